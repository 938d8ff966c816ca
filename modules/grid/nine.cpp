// "九图静态格子": eight small pictures and one wide one in two rows of 938
// pixels inside a 6-pixel frame, each an empty anchor showing its picture.
#include "modules/grid/grid.hpp"

namespace qv {
namespace {

const NumberedRows& pictureRows() {
    static const NumberedRows value{"图片", 8};
    return value;
}
const NumberedRows& linkRows() {
    static const NumberedRows value{"链接", 8};
    return value;
}

constexpr const char* kCell =
    R"(<li style="float:left; overflow:hidden;margin:0 右距 下距 0"><a href="格链" 链接打开 style=" vertical-align:top;display:block; cursor:pointer;width:格宽;height:182px;background:url(格图) no-repeat center 0;"></a></li>)";

// First row: small 1, the wide cell, small 2, small 3; second row: small 4
// to 8. The last cell of a row has no right margin, the second row no bottom
// margin: 182 + 371 + 182 + 182 + 3·7 = 5·182 + 4·7 = 938.
const PieceTable& cells() {
    static const PieceTable value{{"格图", "格链", "格宽", "右距", "下距"},
                        {
                            {"图片1", "链接1", "182px", "7px", "7px"},
                            {"大图地址", "大图链接", "371px", "7px", "7px"},
                            {"图片2", "链接2", "182px", "7px", "7px"},
                            {"图片3", "链接3", "182px", "0px", "7px"},
                            {"图片4", "链接4", "182px", "7px", "0px"},
                            {"图片5", "链接5", "182px", "7px", "0px"},
                            {"图片6", "链接6", "182px", "7px", "0px"},
                            {"图片7", "链接7", "182px", "7px", "0px"},
                            {"图片8", "链接8", "182px", "0px", "0px"},
                        }};
    return value;
}

std::string templateText() {
    return std::string(R"(<div class="qvdx" style=" background:#FFF; overflow:hidden; padding:6px;zoom:1" )") + grid::kSignature +
           ">\n<ul style=\"margin:0; padding:0; list-style:none; width:938px;\">\n" + repeatPiece(kCell, cells()) +
           "\n</ul>\n</div>";
}

std::optional<Template> build(Window& w) {
    static const std::string text = templateText();
    static const FillPlan plan = concat({pictureRows().plan(), linkRows().plan(),
                                         {box("大图地址", "大图地址编辑框"), box("大图链接", "大图链接编辑框"), grid::linkOpen()}});
    Template t(text);
    runPlan(t, w, {}, plan);
    return t;
}

Form form() {
    Form f("九图静态格子", "九图静态格子（Quorvel）");
    f.group("小图片（182*182px）");
    pictureRows().declare(f, samplePictures("grid-nine", 8, 182, 182), [](int n) { return itemNumber(n, Numbering::TwoDigits); });
    f.group("链接");
    linkRows().declare(f, repeated("#", 8));
    f.group("大图片（371*182px）");
    f.edit("大图地址编辑框", "大图地址", samplePicture("grid-nine-wide", 371, 182));
    f.group("链接");
    f.edit("大图链接编辑框", "大图链接", "#");
    f.group("全屏设置");
    grid::linkOpenBox(f);
    grid::actionButtons(f);
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireOutput(w, build, concat({pictureRows().boxes(), linkRows().boxes(), {"大图地址编辑框", "大图链接编辑框"}}));
}

}  // namespace

WindowDef nineGridWindow() { return {form(), "grid", wire}; }

}  // namespace qv
