// "四图静态格子": four pictures over four caption blocks (tag, title, price
// and sales) in a 950-pixel table.
#include "modules/grid/grid.hpp"

namespace qv {
namespace {

// Builds a fixed 950-pixel table with one row of four linked pictures, then one row of four
// caption cells. The caption cells take their tag, title, price and sales text and five colours
// from the form. Each row set is a function-local static NumberedRows. Their plans, the colour
// plan, and the tag and link-open steps are joined into one static fill plan, which runs over a
// template text that is also built once. form declares the boxes in the order the window shows
// them, and wire hooks up the colour pickers and output.
const NumberedRows& pictureRows() {
    static const NumberedRows value{"图片", 4};
    return value;
}
const NumberedRows& linkRows() {
    static const NumberedRows value{"链接", 4};
    return value;
}
const NumberedRows& titleRows() {
    static const NumberedRows value{"标题", 4};
    return value;
}
const NumberedRows& priceRows() {
    static const NumberedRows value{"价格", 4};
    return value;
}
const NumberedRows& salesRows() {
    static const NumberedRows value{"销量", 4};
    return value;
}

// Each entry pairs a box with its picker. hexColourPlan strips 编辑框, so 背景颜色编辑框 fills the 背景颜色 word
// in the table tag.
const std::vector<grid::HexColour>& colours() {
    static const std::vector<grid::HexColour> value{
    {"背景颜色编辑框", "颜色选择器1", "背景颜色", "ffffff"},
    {"标签背景编辑框", "颜色选择器2", "标签背景", "f58c89"},
    {"标题背景编辑框", "颜色选择器3", "标题背景", "8cd3c3"},
    {"底部背景编辑框", "颜色选择器4", "底部背景", "e8e6d9"},
    {"价格文字编辑框", "颜色选择器5", "价格文字", "f58c89"},
};
    return value;
}

// The pictures are fixed to the 950-pixel row: 230 wide in 237-pixel cells.
constexpr const char* kPictureCell =
    R"(<td width="237" align="center"><a href="链接序号" 链接打开><img height="图片高" src="图片序号" style="float: none; margin: 0px; width: 230px" width="230" /></a></td>)";

constexpr const char* kCaptionCell = R"(<td width="237" height="60" valign="top" align="center">
<table width="230" border="0" cellpadding="0" cellspacing="0">
<tr>
<td width="55" height="30" align="center" bgcolor="#标签背景"><font color="#FFFFFF" face="Bauhaus 93">标签</font></td>
<td width="175" height="30" bgcolor="#标题背景"><font color="#FFFFFF" face="微软雅黑">&nbsp;&nbsp;标题序号</font></td>
</tr>
<tr>
<td colspan="2" height="30" bgcolor="#底部背景"><b><font size="2" color="#价格文字">&nbsp;Rmb 价格序号</font></b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<font color="#666666">已售销量序号笔</font></td>
</tr>
</table>
</td>)";

// Four 237-pixel cells per row take 948 of the table's 950 pixels.
std::string templateText() {
    return std::string(R"(<table align="center" bgcolor="#背景颜色" width="950" border="0" cellpadding="0" cellspacing="0" )") +
           grid::kSignature + ">\n<tr>\n" + repeatPiece(kPictureCell, 4) + "\n</tr>\n<tr>\n" +
           repeatPiece(kCaptionCell, 4) + "\n</tr>\n</table>";
}

std::optional<Template> build(Window& w) {
    // Built once, since the text depends on no box.
    static const std::string text = templateText();
    // "标签背景" goes before "标签", which it contains.
    static const FillPlan plan = concat({{box("图片高", "图片高编辑框")}, pictureRows().plan(), linkRows().plan(), titleRows().plan(),
                                         priceRows().plan(), salesRows().plan(), grid::hexColourPlan(colours()),
                                         {box("标签", "标签编辑框"), grid::linkOpen()}});
    Template t(text);
    runPlan(t, w, {}, plan);
    return t;
}

Form form() {
    Form f("四图静态格子", "四图静态格子（Quorvel）");
    auto numbered = [](int n) { return itemNumber(n, Numbering::TwoDigits); };
    f.group("图片");
    // The sample pictures are 230 square, matching the fixed 230-pixel picture width in each cell.
    pictureRows().declare(f, samplePictures("grid-four", 4, 230, 230), numbered);
    f.group("链接");
    linkRows().declare(f, repeated("#", 4));
    f.group("标题（注意字数）");
    titleRows().declare(f, repeated("Quorvel特效代码生成软件", 4));
    f.group("价格");
    priceRows().declare(f, repeated("30", 4));
    f.group("销量");
    salesRows().declare(f, repeated("100", 4));
    f.group("颜色设置");
    f.edit("标签编辑框", "标签", "HOT");
    grid::declareHexColours(f, colours());
    f.group("全局设置");
    // The width box is kept and stored; the row is fixed to 950 pixels.
    f.number("图片宽编辑框", "图片尺寸", "230");
    // The height box sits on the width box's row with a px unit; only 图片高 reaches the template.
    auto& height = f.number("图片高编辑框", "x", "230");
    height.sameRow = true;
    height.unit = "px";
    grid::linkOpenBox(f);
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    grid::wireHexPickers(w, colours());
    // The clear list holds only the numbered rows. The colour, tag, size and link-open boxes are
    // not in it.
    wireOutput(w, build, concat({pictureRows().boxes(), titleRows().boxes(), linkRows().boxes(), priceRows().boxes(), salesRows().boxes()}));
}

}  // namespace

WindowDef fourGridWindow() { return {form(), "grid", wire}; }

}  // namespace qv
