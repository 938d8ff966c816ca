// "六图触控换图": six pictures in two columns, each column followed by the
// hover layers of its pictures. The boxes are kept under a settings section
// of the window's own, one key per placeholder word; the combo boxes are
// not stored.
#include "modules/grid/grid.hpp"

namespace qv {
namespace {

const grid::HoverRows& rows() {
    static const grid::HoverRows value(6);
    return value;
}
constexpr const char* kSection = "六图触控换图";

const int kSizes[6][2] = {{550, 310}, {230, 160}, {320, 160}, {200, 200}, {200, 200}, {400, 270}};

std::string blockClass(int n) { return "q150124153049" + std::to_string(n); }

std::string anchor(int n, const std::string& picture) {
    std::string number = std::to_string(n);
    return "<a 链接打开 href=\"链接" + number + "\"><img src=\"" + picture + number + "\" width=\"" + std::to_string(kSizes[n - 1][0]) +
           "\" height=\"" + std::to_string(kSizes[n - 1][1]) + "\" /></a>";
}

// Pictures first … last in a column of the given width, then their hover
// layers (none for a picture whose hover box is empty).
std::string column(Window& w, int first, int last, int width) {
    std::string out = "<div style=\"float:left;width:" + std::to_string(width) + "px;height:470px;overflow:hidden;\">\n";
    for (int n = first; n <= last; ++n)
        out += "<div class=\"" + blockClass(n) + "\" style=\"float:left;width:" + std::to_string(kSizes[n - 1][0]) +
               "px;height:" + std::to_string(kSizes[n - 1][1]) + "px;overflow:hidden;\">" + anchor(n, "图片") + "</div>\n";
    out += "</div>\n";
    for (int n = first; n <= last; ++n) {
        if (!grid::hasHoverPicture(w, rows().hovers, n)) continue;
        HoverLayer layer(blockClass(n), "0,0");
        layer.cls = "J_TWidget hidden";
        layer.style.clear();
        layer.content = anchor(n, "隐藏图");
        out += hoverLayer(layer) + "\n";
    }
    return out;
}

std::optional<Template> build(Window& w) {
    static const FillPlan plan = concat({rows().plan(), {grid::linkOpen()}});
    Template t(std::string(R"(<div class="vostrazhuli" style="width:950px;height:470px;overflow:hidden;" )") + grid::kSignature + ">\n" +
               column(w, 1, 3, 550) + column(w, 4, 6, 400) + "</div>");
    runPlan(t, w, {}, plan);
    return t;
}

Form form() {
    Form f("六图触控换图", "六图触控换图（Quorvel）");
    const char* labels[6] = {"（550*310px）", "(230*160px)", "(320*160px)", "(200*200px)", "(200*200px)", "(400*270px)"};
    std::vector<std::string> pictures, hover;
    for (int n = 1; n <= 6; ++n) {
        pictures.push_back(samplePicture("grid-six", kSizes[n - 1][0], kSizes[n - 1][1], n));
        hover.push_back(samplePicture("grid-six-hover", kSizes[n - 1][0], kSizes[n - 1][1], n));
    }
    f.group("底图");
    rows().pictures.declare(f, pictures, [&labels](int n) { return rows().pictures.word(n) + labels[n - 1]; });
    f.group("隐藏图");
    rows().hovers.declare(f, hover);
    f.group("链接");
    rows().links.declare(f);
    f.group("全局设置");
    grid::linkOpenBox(f);
    f.combo("触控效果组合框", "触控效果", "换图", {"换图", "不换图"});
    f.outputButtons();
    return f;
}

// The eighteen keys in order: 图片1 … 图片6, 隐藏图1 … 隐藏图6, 链接1 … 链接6.
std::vector<OwnKey> ownKeys() {
    std::vector<OwnKey> keys;
    for (const NumberedRows* rows : {&rows().pictures, &rows().hovers, &rows().links})
        for (int n = 1; n <= 6; ++n) keys.push_back({rows->word(n), rows->box(n)});
    return keys;
}

void wire(Window& w) {
    grid::wireTouchEffect(w, rows().hovers);
    Output output;
    output.build = build;
    output.clearList = rows().boxes();
    keepOwnSettings(w, output, kSection, ownKeys());
    wireOutput(w, std::move(output));
}

}  // namespace

WindowDef sixHoverWindow() { return {form(), "grid", wire}; }

}  // namespace qv
