// "三图不规则格子": one 390×470 picture beside two 550×230 ones, each
// showing its hover picture while the mouse rests on it. "居左" puts the
// large picture on the left; any other text on the right.
#include "modules/grid/grid.hpp"

namespace qv {
namespace {

// Builds one of two fixed templates: a 390×470 picture beside a 550-pixel column of two 550×230
// pictures, each block followed by its hover layer. Both variants are built once as statics, and
// 大图位置组合框 picks one on each build. The fill plan then puts in the top margin, the background
// colour and the numbered picture, hover and link words. Unlike the five- and six-picture windows,
// every hover layer is written even when its box is empty, and links always carry target="_blank".
const grid::HoverRows& rows() {
    static const grid::HoverRows value(3);
    return value;
}
const std::vector<grid::HexColour>& colours() {
    static const std::vector<grid::HexColour> value{{"背景颜色编辑框", "颜色选择器1", "背景颜色", "ffffff"}};
    return value;
}

struct Block {
    int n;               // picture number
    const char* cls;     // the block's own class
    const char* offset;  // of its hover layer
    const char* style;   // place in its column
};

// A block and its hover layer right after it.
std::string block(const Block& b) {
    // Picture 3 is the large one; pictures 1 and 2 share the wide size.
    std::string size = b.n == 3 ? R"(width="390" height="470")" : R"(width="550" height="230")";
    std::string box = b.n == 3 ? "width:390px;height:470px;" : "width:550px;height:230px;";
    std::string n = std::to_string(b.n);
    std::string anchor = "<a href=\"链接" + n + "\" target=\"_blank\"><img src=\"图片" + n + "\" " + size + " /></a>";
    HoverLayer layer(b.cls, b.offset);
    layer.cls = "J_TWidget hidden";
    layer.style.clear();
    // The hover content wraps the 隐藏图 picture and its link in a div of the block's own size.
    layer.content = "<div style=\"" + box + "\"><a href=\"链接" + n + "\" target=\"_blank\"><img src=\"隐藏图" + n + "\" " + size + " /></a></div>";
    return "<div class=\"" + std::string(b.cls) + "\" style=\"" + box + b.style + "\">" + anchor + "</div>\n" + hoverLayer(layer);
}

std::string outer(const std::string& inside) {
    return std::string(R"(<div class="vostrazhuli" style="width:950px;height:470px;overflow:hidden;background:#背景颜色;margin-top:上间距px;" )") +
           grid::kSignatureZ + ">\n" + inside + "\n</div>";
}

std::string column(const std::string& style, const std::string& inside) {
    return "<div style=\"" + style + "\">\n" + inside + "\n</div>";
}

// The large picture on the left, the two wide ones stacked on the right.
std::string leftVariant() {
    // The widths add up to 950 as 390 + 10 + 550, and the column's 230 + 10 + 230 matches the 470
    // height.
    return outer(block({3, "d15012219003503", "0,0", "float:left;margin-left:0px;"}) + "\n" +
                 column("float:left;width:550px;height:470px;margin-left:10px;",
                        block({1, "d15012219003501", "-5,0", ""}) + "\n" +
                            block({2, "d15012219003502", "0,-5", "margin-top:10px;"})));
}

std::string rightVariant() {
    // Here the column comes first and block 3 follows with the 10-pixel margin. The blocks get
    // their own class names, and block 1 gets a 0,0 offset.
    return outer(column("float:left;width:550px;height:470px;",
                        block({1, "x15012219134101", "0,0", ""}) + "\n" +
                            block({2, "x15012219134102", "0,-5", "margin-top:10px;"})) +
                 "\n" + block({3, "x15012219134103", "0,0", "float:left;margin-left:10px;"}));
}

std::optional<Template> build(Window& w) {
    // Neither variant depends on a box, so each is built once.
    static const std::string left = leftVariant(), right = rightVariant();
    static const FillPlan plan =
        concat({{box("上间距", "上间距编辑框")}, grid::hexColourPlan(colours()), rows().plan()});
    Template t(w.text("大图位置组合框") == "居左" ? left : right);
    runPlan(t, w, {}, plan);
    return t;
}

Form form() {
    Form f("三图不规则格子", "三图不规则格子（Quorvel）");
    f.group("图片");
    // The sample sizes follow the blocks: pictures 1 and 2 are 550×230, and picture 3 is 390×470.
    rows().pictures.declare(f, {samplePicture("grid-irregular", 550, 230, 1), samplePicture("grid-irregular", 550, 230, 2),
                          samplePicture("grid-irregular", 390, 470, 3)},
                      [](int n) { return n == 3 ? "390*470px" : "550*230px"; });
    f.group("隐藏图");
    rows().hovers.declare(f, {samplePicture("grid-irregular-hover", 550, 230, 1, "png"),
                       samplePicture("grid-irregular-hover", 550, 230, 2, "png"),
                       samplePicture("grid-irregular-hover", 390, 470, 3, "png")});
    f.group("链接");
    rows().links.declare(f);
    f.group("输出");
    grid::declareHexColours(f, colours());
    f.combo("大图位置组合框", "大图位置", "居左", {"居左", "居右"});
    f.number("上间距编辑框", "上间距", "0").unit = "px";
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    grid::wireHexPickers(w, colours());
    // Only the picture, hover and link rows are in the clear list.
    wireOutput(w, build, rows().boxes());
}

}  // namespace

WindowDef irregularGridWindow() { return {form(), "grid", wire}; }

}  // namespace qv
