// "六图触控格子": six 310-pixel cells in two rows; hovering a cell shows its
// second picture with a caption band of title and price.
#include "core/text.hpp"
#include "modules/grid/grid.hpp"

namespace qv {
namespace {

// Each of the five row sets counts six items under one stem. The plan in build, the form
// declarations and the output wiring all read the same static set, so a change of count here
// reaches all three.
const NumberedRows& pictureRows() {
    static const NumberedRows value{"图片", 6};
    return value;
}
const NumberedRows& hoverRows() {
    static const NumberedRows value{"弹出图", 6};
    return value;
}
const NumberedRows& linkRows() {
    static const NumberedRows value{"链接", 6};
    return value;
}
const NumberedRows& titleRows() {
    static const NumberedRows value{"标题", 6};
    return value;
}
const NumberedRows& priceRows() {
    static const NumberedRows value{"价格", 6};
    return value;
}

// Each hex colour entry holds an edit box, its picker, the template word it fills and a default.
// The same list drives the form, the picker wiring and the plan.
const std::vector<grid::HexColour>& backgroundColour() {
    static const std::vector<grid::HexColour> value{{"背景颜色编辑框", "颜色选择器1", "背景颜色", "ffffff"}};
    return value;
}
const std::vector<grid::HexColour>& textColours() {
    static const std::vector<grid::HexColour> value{
    {"标题颜色编辑框", "颜色选择器3", "标题颜色", "666666"},
    {"价格颜色编辑框", "颜色选择器4", "价格颜色", "000000"},
    {"后辍颜色编辑框", "颜色选择器5", "后辍颜色", "333333"},
};
    return value;
}
// This picker gives the popup band's colour as r,g,b rather than hex, because the layer writes it
// inside rgba(…, 透明度).
constexpr const char* kPopupPicker = "颜色选择器2";

// The band's top margin puts its 100 pixels (80 high, 10 above and below)
// at the bottom of the picture; the anchor keeps that margin inside it
// (overflow:hidden), so the layer stays the picture's size and centres on
// its cell.
constexpr const char* kCell = R"(<li style="float:left; 格距 overflow:hidden; width:310px;">
<div class="格类" style=" display:block; width:310px; height:图片高px; background:url(图片序号) no-repeat center 0;"></div>
格层
</li>)";

// The 序号 words are numbered for each item when the cells are built. 参数1, 弹出背景颜色, 透明度, the three
// text colours and 价格后辍 stay as words for the plan to fill on each build.
constexpr const char* kLayerContent =
    R"(<a href="链接序号" 链接打开 style="display:block; overflow:hidden; width:310px; height:图片高px; background:url(弹出图序号) no-repeat center 0; text-decoration:none;"><span style="display:block; background:rgba(弹出背景颜色,透明度); margin-top:参数1px; height:80px; padding:10px 0;"><span style="display:block; height:36px; line-height:18px; overflow:hidden; color:#标题颜色;">标题序号</span><span style="display:block; color:#后辍颜色;"><b style="font-size:24px; color:#价格颜色;">&yen;价格序号</b> 价格后辍 </span></span></a>)";

std::string templateText() {
    // Cells 3 and 6 close a row, so they drop the right margin: each row is 3 × 310 + 2 × 2 = 934
    // pixels.
    std::string cells = repeatPiece(kCell, 6, [](int n) {
        // The layer class joins a fixed prefix with the item's two-digit number, so item 4's class
        // ends in 04. The inline display:none keeps the layer hidden at first.
        HoverLayer layer("tmallpsq150124165724" + itemNumber(n, Numbering::TwoDigits), "0,0");
        layer.style = " display:none;";
        layer.content = itemPiece(kLayerContent, n);
        // The cell's picture div takes layer.block as its class. The layer's markup replaces 格层 in
        // that cell.
        return ItemWords{{"格类", layer.block}, {"格距", n % 3 == 0 ? "margin:0 0 2px 0px;" : "margin:0 2px 2px 0px;"}, {"格层", hoverLayer(layer)}};
    });
    return std::string(R"(<div class="fenrik-mb" style=" font-family:arial; background:#背景颜色; padding:6px 6px 5px 6px;" )") + grid::kSignature +
           ">\n<ul style=\"clear:both; overflow:hidden;zoom:1;color:#FFF; text-align:center; margin:0; padding:0; list-style:none;\">\n" + cells +
           "\n</ul>\n</div>";
}

std::optional<Template> build(Window& w) {
    // The text depends on no control, so it is built once per process. Each build copies it into a
    // fresh Template and fills only the per-window words.
    static const std::string text = templateText();
    // "弹出背景颜色" goes before "背景颜色", which it contains.
    static const FillPlan plan = concat({
        pictureRows().plan(), hoverRows().plan(), linkRows().plan(), titleRows().plan(), priceRows().plan(),
        {derived("参数1"), derived("弹出背景颜色"), box("图片高", "图片高编辑框")},
        grid::hexColourPlan(backgroundColour()), grid::hexColourPlan(textColours()),
        {box("透明度", "透明度编辑框"), grid::linkOpen(), box("价格后辍", "颜色1编辑框1")},
    });
    Derived d;
    // With the default height of 310, 参数1 is 210, and 210 plus the band's 100 lands exactly on the
    // picture's bottom edge.
    d.number("参数1", textToNumber(w.text("图片高编辑框")) - 100);
    d.set("弹出背景颜色", rgbColour(w, kPopupPicker, "255,255,255"));
    Template t(text);
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("六图触控格子", "六图触控格子（Quorvel）");
    f.group("底图");
    pictureRows().declare(f, samplePictures("grid-six-cells", 6, 310, 310));
    f.group("弹出图");
    hoverRows().declare(f, samplePictures("grid-six-cells-hover", 6, 310, 310));
    f.group("链接");
    linkRows().declare(f);
    f.group("标题");
    titleRows().declare(f, repeated("Quorvel淘宝装修软件", 6));
    f.group("价格");
    priceRows().declare(f, repeated("30", 6));
    f.group("全局设置");
    // The width box is kept and stored; the cells are fixed at 310 pixels.
    f.number("图片宽编辑框", "图片尺寸", "310");
    // The height box shares the width box's row, so the pair reads as 310 x 310 px.
    auto& height = f.number("图片高编辑框", "x", "310");
    height.sameRow = true;
    height.unit = "px";
    f.number("透明度编辑框", "透明度", "0.8");
    grid::declareHexColours(f, backgroundColour());
    // Its white default matches the "255,255,255" that build passes with this picker.
    f.colourPicker(kPopupPicker, "弹出背景颜色", Colour{255, 255, 255});
    grid::declareHexColours(f, textColours());
    // The word after each price, between spaces.
    f.edit("颜色1编辑框1", "价格后辍", "RMB");
    grid::linkOpenBox(f);
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    grid::wireHexPickers(w, backgroundColour());
    grid::wireHexPickers(w, textColours());
    wireRgbPicker(w, kPopupPicker);
    // Output runs build and hands it the boxes of all five row sets.
    wireOutput(w, build, concat({pictureRows().boxes(), hoverRows().boxes(), linkRows().boxes(), titleRows().boxes(), priceRows().boxes()}));
}

}  // namespace

// Each call builds a fresh form. The window is filed under "grid", and wire is its set-up step.
WindowDef sixHoverGridWindow() { return {form(), "grid", wire}; }

}  // namespace qv
