// "五图触控换图": one large picture beside a block of four small ones, on
// the side 大图位置组合框 chooses; each picture's hover layer follows it.
#include "modules/grid/grid.hpp"

namespace qv {
namespace {

// Builds the five-picture hover template: block 1 at 372×380 beside a 567-pixel column holding
// blocks 2 to 5, each an anchored picture whose size, margins and hover offset come from kLayout.
// The template text is assembled anew on every build, because block leaves out the hover layer of
// any block whose 隐藏图 box is empty. The fill plan is a static shared by all builds. The derived
// word 参数1 becomes left or right from 大图位置组合框 and fills both floats and the column's margin side.
const grid::HoverRows& rows() {
    static const grid::HoverRows value(5);
    return value;
}

struct Picture {
    const char* size;    // width and height in pixels, "372,380"
    const char* place;   // margins in the small block
    const char* offset;  // of the hover layer
};
// Entry n − 1 describes block n. Its size is split at the comma by anchor, block and form, so each
// size needs exactly one comma.
const Picture kLayout[5] = {
    {"372,380", "", "0,0"},
    {"317,184", "", "0,0"},
    {"238,184", "margin-left:11px;", "-5,0"},
    {"238,184", "margin-top:11px;", "0,-6"},
    {"317,184", "margin-left:11px;margin-top:11px;", "-5,-6"},
};

// picture is the placeholder word, 图片 or 隐藏图, with n appended for the plan to fill. For n = 3,
// "238,184" gives width:238px;height:184px. n must be 1 to 5.
std::string anchor(int n, const std::string& picture) {
    std::string size(kLayout[n - 1].size);
    std::string w = size.substr(0, size.find(',')), h = size.substr(size.find(',') + 1);
    std::string number = std::to_string(n);
    return "<a href=\"链接" + number + "\" 链接打开><img src=\"" + picture + number + "\" style=\"width:" + w + "px;height:" + h +
           "px;\" /></a>";
}

std::string blockClass(int n) { return "fenriko150123215549_" + std::to_string(n); }

// Block n; its hover layer when its hover box holds a picture.
std::string block(Window& w, int n) {
    const Picture& p = kLayout[n - 1];
    std::string size(p.size);
    // Block 1 keeps its own fixed size. Small blocks take their width from size, a fixed 184
    // height, and the entry's margins; for n = 5 that is 317 wide with both 11-pixel margins.
    std::string style = n == 1 ? "float:参数1;width:372px;height:380px;overflow:hidden;"
                               : "float:left;width:" + size.substr(0, size.find(',')) + "px;height:184px;overflow:hidden;" + p.place;
    std::string out = "<div class=\"" + blockClass(n) + "\" style=\"" + style + "\">" + anchor(n, "图片") + "</div>";
    // The check reads the window at build time, which is why the template cannot be a static.
    if (!grid::hasHoverPicture(w, rows().hovers, n)) return out;
    // The layer is tied to its block by sharing blockClass(n) and takes the entry's offset.
    HoverLayer layer(blockClass(n), p.offset);
    layer.cls = "J_TWidget hidden";
    layer.style = "display:none";
    layer.content = anchor(n, "隐藏图");
    return out + "\n" + hoverLayer(layer);
}

std::optional<Template> build(Window& w) {
    static const FillPlan plan = concat({rows().plan(), {grid::linkOpen(), derived("参数1")}});
    Derived d;
    // Only the exact text 居左 gives left. Any other text gives right, which also turns the column's
    // margin-参数1 into margin-right.
    d.set("参数1", w.text("大图位置组合框") == "居左" ? "left" : "right");
    std::string small;
    for (int n = 2; n <= 5; ++n) small += block(w, n) + "\n";
    Template t(std::string(R"(<div class="qvdx" style="height:380px;width:950px;" )") + grid::kSignature + ">\n" + block(w, 1) +
               "\n<div style=\"float:参数1;width:567px;height:380px;margin-参数1:11px;\">\n" + small + "</div>\n</div>");
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("五图触控换图", "五图触控换图（Quorvel）");
    const char* labels[5] = {"（372*380px）", "(317*184px)", "(238*184px)", "(238*184px)", "(317*184px)"};
    std::vector<std::string> pictures, hover;
    for (int n = 1; n <= 5; ++n) {
        std::string size(kLayout[n - 1].size);
        int width = std::stoi(size.substr(0, size.find(','))), height = std::stoi(size.substr(size.find(',') + 1));
        pictures.push_back(samplePicture("grid-five", width, height, n));
        hover.push_back(samplePicture("grid-five-hover", width, height, n));
    }
    f.group("图片");
    rows().pictures.declare(f, pictures, [&labels](int n) { return rows().pictures.word(n) + labels[n - 1]; });
    f.group("隐藏图");
    rows().hovers.declare(f, hover);
    f.group("链接");
    rows().links.declare(f);
    f.group("全局设置");
    grid::linkOpenBox(f);
    f.combo("触控效果组合框", "触控效果", "换图", {"换图", "不换图"});
    f.combo("大图位置组合框", "大图位置", "居左", {"居左", "居右"});
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    grid::wireTouchEffect(w, rows().hovers);
    wireOutput(w, build, rows().boxes());
}

}  // namespace

WindowDef fiveHoverWindow() { return {form(), "grid", wire}; }

}  // namespace qv
