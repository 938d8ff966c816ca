// "三图触控换图" and "四图触控换图": one row of pictures shown as block
// backgrounds, each with its hover layer inside; the gap box recomputes the
// picture width. The clickable anchor of a layer is as wide as the picture.
#include <memory>

#include "modules/grid/grid.hpp"

namespace qv {
namespace {

// Defines the three- and four-picture row hover windows, one RowSpec each. rowHoverWindow builds
// the template text and fill plan once per window definition. It holds them in shared pointers
// captured by the wire handler, so the local HoverRows can go out of scope when the function
// returns. Each block draws its picture as a background sized by 图片宽 and 图片高 and contains its
// hover layer. wireImageGap rewrites 图片宽 whenever the gap changes.
struct RowSpec {
    int count;
    const char* caption;
    const char* outerClass;
    const char* blockClass;  // the numbered class of each block, without its two-digit number
    const char* defaultWidth;
};

// The default widths match pictureWidthForGap with the default gap of 10: 3·310 + 2·10 = 950 and
// 4·230 + 3·10 = 950.
const RowSpec kThree{3, "三图触控换图", "vostrazhuli", "l150122194919", "310"};
const RowSpec kFour{4, "四图触控换图", "qvdx", "f150122201945", "230"};

std::string block(const RowSpec& s, int n) {
    std::string number = std::to_string(n);
    std::string cls = s.blockClass + itemNumber(n, Numbering::TwoDigits);
    // The offset holds the 图片高 word, which the plan fills like any other.
    HoverLayer layer(cls, "0,-图片高");
    layer.points = "'bc','tc'";
    layer.cls = "J_TWidget hidden";
    layer.style.clear();
    layer.content = "<div style=\"width:图片宽px;background:url(隐藏图" + number + ");height:图片高px\"><a href=\"链接" + number +
                    "\" target=\"_blank\" style=\"display:block;width:图片宽px;height:图片高px;\"></a></div>";
    // Only blocks after the first get the 图片间距 left margin, so count widths plus count − 1 gaps
    // fill the row.
    return "<div class=\"vostrazhuli " + cls +
           "\" style=\"cursor:pointer;margin-top:上间距px;width:图片宽px;background:url(图片" + number +
           ");float:left;height:图片高px" + (n > 1 ? ";margin-left:图片间距px" : "") + "\">\n" + hoverLayer(layer) + "\n</div>";
}

std::string templateText(const RowSpec& s) {
    return "<div class=\"" + std::string(s.outerClass) + "\" style=\"width:950px;height:图片高px;\" " + grid::kSignature +
           ">\n<div style=\"width:950px;height:图片高px;margin-left:0px;\">\n" +
           repeatPieces(s.count, [&s](int n) { return block(s, n); }) + "\n</div>\n</div>";
}

WindowDef rowHoverWindow(const RowSpec& s) {
    const grid::HoverRows rows(s.count);
    auto text = std::make_shared<const std::string>(templateText(s));
    // The plan lists the size and margin words first, then the picture, hover and link rows.
    auto plan = std::make_shared<const FillPlan>(concat({
        {box("上间距", "上间距编辑框"), box("图片高", "图片高编辑框"), box("图片宽", "图片宽编辑框"), box("图片间距", "图片间距编辑框")},
        rows.plan(),
    }));

    Form f(s.caption, std::string(s.caption) + "（Quorvel）");
    std::string name = "grid-row" + std::to_string(s.count);
    int width = std::stoi(s.defaultWidth);
    f.group("图片");
    rows.pictures.declare(f, samplePictures(name, s.count, width, width));
    f.group("隐藏图");
    rows.hovers.declare(f, samplePictures(name + "-hover", s.count, width, width));
    f.group("链接");
    rows.links.declare(f);
    f.group("全局设置");
    f.number("图片宽编辑框", "图片尺寸", s.defaultWidth);
    // Width and height both default to defaultWidth, and the sample pictures are square at that
    // size.
    auto& height = f.number("图片高编辑框", "x", s.defaultWidth);
    height.sameRow = true;
    height.unit = "px";
    f.number("图片间距编辑框", "图片间距", "10").unit = "px";
    f.number("上间距编辑框", "上间距", "0").unit = "px";
    f.outputButtons();

    // Copied out of rows because rows is destroyed when this function returns.
    std::vector<std::string> clear = rows.boxes();
    int count = s.count;
    return {std::move(f), "grid", [text, plan, clear, count](Window& w) {
                loadSettingsOnCreate(w);
                grid::wireImageGap(w, count);
                wireOutput(
                    w,
                    [text, plan](Window& win) -> std::optional<Template> {
                        // Each build fills a fresh copy of the shared text.
                        Template t(*text);
                        runPlan(t, win, {}, *plan);
                        return t;
                    },
                    clear);
            }};
}

}  // namespace

WindowDef threeHoverWindow() { return rowHoverWindow(kThree); }
WindowDef fourHoverWindow() { return rowHoverWindow(kFour); }

}  // namespace qv
