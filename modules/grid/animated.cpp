// "三图动感格子": twenty small carousels in five columns and four rows that
// together show three full pictures, changing in a wave from the top-left
// cell; one hover layer over the whole grid carries the links.
#include "core/choices.hpp"
#include "core/text.hpp"
#include "modules/grid/grid.hpp"

namespace qv {
namespace {

// Builds a five-by-four grid of small carousels that together show three full pictures. Each cell
// shows its own piece of the same picture by shifting the background by minus its column and row
// offsets. Each cell's duration grows by 0.5 s per step of column plus row, so the change sweeps
// diagonally from the top-left cell. code() writes the cells and a hidden full-size hover layer
// whose carousel carries the three links. build() caches that text in statics, rewrites it only
// when the width or height box changes, and then fills the carousel settings, pictures and links
// from a static plan.
const NumberedRows& pictureRows() {
    static const NumberedRows value{"图片", 3};
    return value;
}
const NumberedRows& linkRows() {
    static const NumberedRows value{"链接", 3};
    return value;
}
// Cells are width / 5 by height / 4, so the default 950 × 400 gives 190 × 100 px cells.
constexpr int kColumns = 5, kRows = 4;
constexpr const char* kGridClass = "fenrik_taobao_com_dggz";

const ChoiceTable& effects() {
    static const ChoiceTable table = effectTable().pick({"普通效果", "淡隐淡现", "水平滚动"});
    return table;
}

// The words 自动轮播, 动画效果, 切换效果 and 停留时间 stay in the text and are filled later by the choices and
// boxes in build()'s plan. Only the duration is written in here.
std::string slideConfig(const std::string& duration) {
    return "{'hasTriggers':false,'contentCls':'lst-main','autoplay':自动轮播,'effect':'动画效果','easing':'切换效果','interval':'停留时间','duration':'" +
           duration + "','pauseOnHover':false}";
}

// A length in pixels; "0px" for zero.
std::string px(double value) { return numberToText(value == 0 ? 0.0 : value) + "px"; }

// The cell in column c, row r: its piece of each picture, and a duration
// growing by half a second per step from the top-left corner.
std::string cell(int c, int r, double cellWidth, double cellHeight) {
    std::string size = "width:" + px(cellWidth) + ";height:" + px(cellHeight) + ";";
    // For example, c = 2 and r = 1 with 190 × 100 cells gives "-380px -100px".
    std::string position = px(-cellWidth * c) + " " + px(-cellHeight * r);
    std::string out = "<div style=\"display:block;float:left;overflow:hidden;" + size + "\">\n";
    // Durations run from 1 at the top-left cell to 1 + 0.5 × 7 = 4.5 at column 4, row 3.
    out += "<div class=\"J_TWidget\" data-widget-type=\"Slide\" data-widget-config=\"" + slideConfig(numberToText(1 + 0.5 * (c + r))) +
           "\" style=\"position:relative;overflow:hidden;" + size + "\">\n<ul class=\"stage lst-main\" style=\"margin:0;padding:0;list-style:none;\">\n";
    // Each cell holds the three pictures in order as placeholders 图片1 to 图片3, which
    // pictureRows().plan() fills.
    for (int n = 1; n <= 3; ++n)
        out += "<li style=\"display:block;" + size + "background-image:url(图片" + std::to_string(n) +
               ");background-repeat:no-repeat;background-position:" + position + ";\"></li>\n";
    return out + "</ul>\n</div>\n</div>";
}

std::string code(double width, double height) {
    std::string size = "width:" + px(width) + ";height:" + px(height);
    std::string out = std::string("<div class=\"") + kGridClass + "\" style=\"" + size + "\" " + grid::kSignatureZ + ">\n";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) out += cell(c, r, width / kColumns, height / kRows) + "\n";
    HoverLayer layer(kGridClass, "0,0");
    layer.points = "'tl','tl'";
    layer.cls = "J_TWidget hidden";
    layer.style.clear();
    // The layer's carousel always uses a duration of 1 and the full grid size. Its three items
    // take 链接1 to 链接3 and share the single 隐藏格子图 picture.
    layer.content = "<div class=\"J_TWidget\" data-widget-type=\"Slide\" data-widget-config=\"" + slideConfig("1") +
                    "\" style=\"position:relative;overflow:hidden;" + size + ";\">\n<ul class=\"stage lst-main\" style=\"margin:0;padding:0;list-style:none;\">\n" +
                    repeatPiece("<li style=\"display:block;" + size + ";\"><a href=\"链接序号\" 链接打开><img src=\"隐藏格子图\" style=\"display:block;" + size + ";\" /></a></li>", 3) +
                    "\n</ul>\n</div>";
    return out + hoverLayer(layer) + "\n</div>";
}

std::optional<Template> build(Window& w) {
    static const FillPlan plan = concat({
        {choice("切换效果", "切换效果组合框", easingTable()), choice("动画效果", "动画效果组合框", effects()), grid::linkOpen(),
         choice("自动轮播", "自动轮播组合框", autoplayTable()), box("隐藏格子图", "隐藏格子图编辑框"), box("停留时间", "停留时间编辑框")},
        pictureRows().plan(),
        linkRows().plan(),
    });
    // The cells are written again only when the size changes (one thread).
    static double width = -1, height = -1;
    // These statics outlive each call. An empty text forces code() on the first generation, and
    // later calls reuse the text until a size box changes.
    static std::string text;
    double newWidth = textToNumber(w.text("图片宽度编辑框")), newHeight = textToNumber(w.text("图片高度编辑框"));
    if (text.empty() || newWidth != width || newHeight != height) {
        width = newWidth;
        height = newHeight;
        text = code(width, height);
    }
    // The template is made from the cached text at each call, so the cache itself stays unfilled.
    Template t(text);
    // No derived values are needed: every word comes from a combo, a box or the row plans.
    runPlan(t, w, {}, plan);
    return t;
}

Form form() {
    Form f("三图动感格子", "三图动感格子（Quorvel）");
    f.page("生成代码");
    f.group("图片");
    // Picture rows are labelled with two-digit numbers.
    pictureRows().declare(f, samplePictures("grid-animated", 3, 950, 400), [](int n) { return itemNumber(n, Numbering::TwoDigits); });
    f.group("链接");
    linkRows().declare(f);
    f.group("轮播设置");
    f.edit("隐藏格子图编辑框", "隐藏格子图", samplePicture("grid-animated-hover", 950, 400, 0, "png"));
    f.number("停留时间编辑框", "停留时间", "6");
    grid::linkOpenBox(f);
    f.combo("自动轮播组合框", "自动轮播", "是", autoplayTable().shownTexts());
    f.combo("切换效果组合框", "切换效果", "先快后慢(强)", easingTable().shownTexts());
    f.combo("动画效果组合框", "动画效果", "水平滚动", effects().shownTexts());
    f.group("全局设置（此代码发布后，个别浏览器会出现裂缝，属正常现象。建议图片不要太高）");
    f.number("图片宽度编辑框", "图片尺寸", "950");
    // The height box sits beside the width on the same row and shows "px" as its unit.
    auto& height = f.number("图片高度编辑框", "X", "400");
    height.sameRow = true;
    height.unit = "px";
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // Clearing empties only the three picture boxes and the three link boxes.
    wireOutput(w, build, concat({pictureRows().boxes(), linkRows().boxes()}));
}

}  // namespace

WindowDef animatedGridWindow() { return {form(), "grid", wire}; }

}  // namespace qv
