// "热点边框消除器": gives every image-map hotspot of pasted code a style that
// keeps the browser from drawing a focus border around a clicked hotspot.
#include "core/pipeline.hpp"
#include "core/window.hpp"
#include "tools/tools.hpp"

namespace qv {
namespace {

// Every "area", also inside a longer word such as "textarea", exactly as
// the fill rules find it: case-sensitive, the inserted text not searched again.
std::optional<Template> build(Window& w) {
    Template t(w.text("编辑框1"));
    t.fill("area", "area  style=\"outline:none;\"");
    return t;
}

// The box starts with a small picture map that shows what to paste here.
constexpr const char* kSample = R"(<img src="https://img.alicdn.com/imgextra/i1/quorvel/sample-hotspots-950x300.jpg" usemap="#qvhot" border="0" />
<map name="qvhot">
<area shape="rect" coords="0,0,475,300" href="https://shop.taobao.com/" target="_blank" />
<area shape="rect" coords="475,0,950,300" href="https://shop.taobao.com/" target="_blank" />
</map>
)";

Form form() {
    Form f("热点边框消除器", "热点边框消除器（Quorvel）");
    f.group("输入自定义代码");
    f.multiEdit("编辑框1", kSample);
    f.group("全局设置");
    f.button("清空代码");
    f.button(kGenerateButton).sameRow = true;
    return f;
}

}  // namespace

WindowDef hotspotRemoverWindow() { return {form(), "tools", [](Window& w) { wireCodeCleaner(w, build); }}; }

}  // namespace qv
