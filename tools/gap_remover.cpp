// "模块缝隙消除器": wraps pasted code so that it is pulled up over the gap
// the shop page leaves between modules.
#include "core/choices.hpp"
#include "core/handlers.hpp"
#include "core/pipeline.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "tools/tools.hpp"

namespace qv {
namespace {

// The wrapper closes exactly what it opens: the carousel and the content
// block, then the navigation list the tabs widget expects, then the widget.
constexpr const char* kTemplate =
    R"(<div class="J_TWidget" data-widget-type="Tabs" data-widget-config="{'effect': 'fade', 'circular': true ,'contentCls':'qvdx'}" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div class="qvdx" style="height:模块高度px;">
<div class="J_TWidget" data-widget-config="" data-widget-type="Carousel" style="margin: 0px; padding: 0px; left: 0px; top: -缝隙高度px; width: 950px; z-index: 10;">
自定义代码
</div></div>
<ul class="ks-switchable-nav" style="display:none;"></ul>
</div>
)";

// Unlike the gap-height rule of the generator windows, a text that is no
// item gives the default item's gap rather than the previous one; an empty
// custom box, no gap.
std::string gap(const Window& w) {
    std::string value;
    if (!gapHeight(w.text("缝隙高度组合框"), w.text("缝隙高度编辑框"), value))
        gapHeight(w.control("缝隙高度组合框").decl->text, "", value);
    return value.empty() ? "0" : value;
}

std::optional<Template> build(Window& w) {
    std::string gapValue = gap(w);
    std::string height = numberToText(textToNumber(w.text("模块高度编辑框")) - textToNumber(gapValue));
    Template t(kTemplate);
    t.fill("模块高度", height).fill("缝隙高度", gapValue).fill("自定义代码", w.text("编辑框1"));
    return t;
}

Form form() {
    Form f("模块缝隙消除器", "模块缝隙消除器（Quorvel）");
    f.group("输入自定义代码");
    f.multiEdit("编辑框1");
    f.group("全局设置");
    f.number("模块高度编辑框", "模块高度", "500").unit = "px";
    f.combo("缝隙高度组合框", "缝隙高度", "10px", {"20px", "10px", "自定义"});
    auto& custom = f.edit("缝隙高度编辑框", "");
    custom.unit = "px";
    custom.hidden = custom.sameRow = custom.number = true;
    f.button("清空代码");
    f.button(kGenerateButton).sameRow = true;
    return f;
}

void wire(Window& w) {
    showWhileChosen(w, "缝隙高度组合框", {"缝隙高度编辑框"}, "自定义");
    wireCodeCleaner(w, build);
}

}  // namespace

WindowDef gapRemoverWindow() { return {form(), "tools", wire}; }

}  // namespace qv
