// "双图触控换图": two 470-pixel pictures side by side, each with its hover
// layer right after it.
#include "modules/grid/grid.hpp"

namespace qv {
namespace {

// Holds one picture row, one hidden-picture row and one link row for each of the two items. The
// form declares the three sets one by one, and the plan and output take them together.
const grid::HoverRows& rows() {
    static const grid::HoverRows value(2);
    return value;
}

constexpr const char* kSize = "width:470px;height:图片高px;";

// Returns item n's visible box followed by its hover layer. The words 图片n, 隐藏图n and 链接n are left
// for the row plan to fill.
std::string block(int n) {
    std::string cls = "img_e1501221435430" + std::to_string(n);
    std::string number = std::to_string(n);
    auto anchor = [&](const std::string& picture) {
        return std::string("<a 链接打开 href=\"链接") + number + "\" style=\"display:block;" + kSize + "\"><img src=\"" + picture + number +
               "\" style=\"" + kSize + "\" /></a>";
    };
    HoverLayer layer(cls, "0,0");
    layer.points = "'tl','tl'";
    layer.cls = "J_TWidget hidden";
    // Unlike the six-cell grid, this layer gets no inline style; its class list carries J_TWidget
    // and hidden instead.
    layer.style.clear();
    layer.content = anchor("隐藏图");
    // The second item's 10-pixel gap fills the row exactly: 470 + 10 + 470 = 950, the width of the
    // enclosing div.
    return "<div class=\"" + cls + "\" style=\"float:left;margin-left:" + (n == 1 ? "0px" : "10px") + ";\">" + anchor("图片") + "</div>\n" +
           hoverLayer(layer);
}

std::string templateText() {
    return std::string(R"(<div class="pelmarosint_vip_code" style="height:图片高px;margin-top:上间距px;" )") + grid::kSignature +
           ">\n<div class=\"vostra_abs\" style=\"float:left;width:950px;height:图片高px;\">\n" + repeatPieces(2, block) + "\n</div>\n</div>";
}

std::optional<Template> build(Window& w) {
    static const std::string text = templateText();
    static const FillPlan plan = concat({{box("上间距", "上间距编辑框"), box("图片高", "图片高编辑框"), grid::linkOpen()},
                                         rows().plan()});
    Template t(text);
    // There are no derived words here: every word comes from a box, the link-open choice or the
    // rows.
    runPlan(t, w, {}, plan);
    return t;
}

Form form() {
    Form f("双图触控换图", "双图触控换图（Quorvel）");
    f.group("图片");
    rows().pictures.declare(f, samplePictures("grid-two", 2, 470, 470));
    f.group("隐藏图");
    rows().hovers.declare(f, samplePictures("grid-two-hover", 2, 470, 470));
    f.group("链接");
    rows().links.declare(f);
    f.group("全局设置");
    // The width box is kept and stored; the pictures are fixed at 470 pixels.
    f.number("图片宽编辑框", "图片尺寸", "470");
    auto& height = f.number("图片高编辑框", "x", "470");
    height.sameRow = true;
    height.unit = "px";
    f.number("上间距编辑框", "上间距", "0").unit = "px";
    grid::linkOpenBox(f);
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireOutput(w, build, rows().boxes());
}

}  // namespace

WindowDef twoHoverWindow() { return {form(), "grid", wire}; }

}  // namespace qv
