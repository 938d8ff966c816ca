// "四图手风琴": four pictures behind coloured vertical title bars; the
// picture of the bar under the mouse opens.
#include "core/choices.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/effects/effects.hpp"

namespace qv {
namespace {

// Generates four accordion bars inside a fading tabs widget; each bar is a coloured title strip
// beside a panel that holds its picture and link. build copies a frame made once, with the bar
// markup repeated for each kBars row, and fills it from the controls. form declares the controls.
// wire links the colour pickers to their hex boxes, keeps the read-only picture width in step with
// the module width, and passes build to the output buttons.
constexpr const char* kTemplate = R"(<div class="J_TWidget" data-widget-type="Tabs" data-title="本代码由Quorvel·特效代码生成器自动生成" data-widget-config="{'effect':'fade','interval':停留时间,'duration':切换速度,'circular':true,'contentCls':'piaofu' }" style="height:图片高度px;width:模块宽度px;">
<div class="piaofu">
<div class="slider-promo J_TWidget ks-switchable-panel-internal859" style="height:图片高度px;width:950px;display:block;opacity:1;z-index:9;">
<div style="overflow:hidden;border:#边框颜色 1px solid;height:图片高度px;width:948px;">
<div class="J_TWidget" data-widget-type="Accordion" data-widget-config="{'triggerType':'mouse','autoplay':自动轮播,'triggerCls':'fenrik','panelCls':'ci','multiple':false,'hasTriggers':true}">
<div class="J_TWidget section2" style="height:图片高度px;width:950px;">
手风琴栏
</div>
</div>
</div>
</div>
</div>
<ul class="ks-switchable-nav ks-switchable-panel-internal859" style="display:block;opacity:0;z-index:1;"></ul>
</div>
)";

constexpr const char* kBar = R"(<!-- 下面是第栏号栏}}} -->
<div align="center" class="fenrik ks-switchable-trigger-internal863当前类" style="overflow:hidden;cursor:pointer;height:图片高度px;border-right:#边框颜色 1px solid;float:left;padding-bottom:0px;padding-top:0px;width:30px;background-color:#颜色序号;">
<table width="15"><tr><td height="图片高度"><a style="font-weight:normal;color:#标题颜色;line-height:14px;">标题序号</a></td></tr></table>
</div>
<div class="ci te ks-switchable-panel-internal864" style="overflow:hidden;height:图片高度px;float:left;display:面板显示;width:图片宽度px;">
<a href="链接序号" 链接打开><img border="0" src="图片序号" style="height:图片高度px;width:图片宽度px;"></a>
</div>)";

// One row per bar. The first bar starts open, with the active classes in 当前类 and its panel shown
// as block, while the other three have no extra class and hidden panels.
const PieceTable kBars{{"栏号", "当前类", "面板显示"},
                       {{"1", " ks-active ks-switchable-select", "block"},
                        {"2", "", "none"},
                        {"2", "", "none"},
                        {"2", "", "none"}}};

// Each call makes a fresh four-row set, and form, plan and output each build their own from the
// same prefix and count.
NumberedRows pictures() { return {"图片", 4}; }
NumberedRows links() { return {"链接", 4}; }
NumberedRows titles() { return {"标题", 4}; }
NumberedRows colours() { return {"颜色", 4}; }

// The picture width that goes with a module width, and the colour it is
// shown in.
constexpr Colour kWideColour{0, 0, 255};
constexpr Colour kNarrowColour{255, 0, 0};

std::optional<Template> build(Window& w) {
    Derived d;
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
    // Any width other than 950px, which the combo only offers as 750px, gives 750.
    d.set("模块宽度", w.text("模块宽度组合框") == "950px" ? "950" : "750");
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {{"手风琴栏", repeatPiece(kBar, kBars)}});
    static const FillPlan plan = concat({
        {editBox("切换速度"), derived("模块宽度"), derived("链接打开"), editBox("停留时间"),
         choice("自动轮播", "自动轮播组合框", autoplayTable()), editBox("边框颜色"), editBox("标题颜色")},
        pictures().plan(), titles().plan(), links().plan(), colours().plan(),
        {editBox("图片高度"), editBox("图片宽度")},
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("四图手风琴", "四图手风琴（Quorvel）");
    auto number = [](int n) { return "0" + std::to_string(n); };
    f.page("生成代码");
    f.group("图片（713*333px）");
    pictures().declare(f, samplePictures("effects-accordion", 4, 825, 400), number);
    f.group("链接");
    links().declare(f, {}, number);
    f.group("卡盘标题");
    titles().declare(f, {"Quorvel代码生成器1", "Quorvel代码生成器2", "Quorvel代码生成器3", "Quorvel代码生成器4"}, number);
    f.group("背景颜色");
    const char* defaults[] = {"FF99CC", "71C01D", "00BBFA", "E06900"};
    // Bar colours use pickers 3 to 6, since pickers 1 and 2 serve the border and title colours
    // below. Defaults go in order, so bar 1 gets FF99CC.
    for (int n = 1; n <= 4; ++n)
        hexColourField(f, colours().box(n), "颜色选择器" + std::to_string(n + 2), number(n), defaults[n - 1]);
    f.group("全局设置（图片宽度为限定值，不可修改）");
    hexColourField(f, "标题颜色编辑框", "颜色选择器2", "标题颜色", "ffffff");
    hexColourField(f, "边框颜色编辑框", "颜色选择器1", "边框颜色", "ffffff");
    f.combo("模块宽度组合框", "模块宽度", "950px", {"950px", "750px"});
    f.number("图片高度编辑框", "图片尺寸", "400");
    // The picture width is shown read-only on the height's row, and only the module width choice
    // changes it.
    auto& width = f.number("图片宽度编辑框", "x", "825");
    width.unit = "px";
    width.sameRow = width.readOnly = true;
    f.group("其它设置");
    f.number("停留时间编辑框", "停留时间", "4");
    f.number("切换速度编辑框", "切换速度", "0.5");
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.combo("自动轮播组合框", "自动轮播", "是", {"是", "否"});
    f.outputButtons();
    return f;
}

// The text is blue when the module width is 950px and red otherwise, so a stored width can be
// checked against the current module width.
void showWidthColour(Window& w) {
    w.setTextColour("图片宽度编辑框", w.text("模块宽度组合框") == "950px" ? kWideColour : kNarrowColour);
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    // Each picker writes its hex value into the paired edit box.
    wireHexPickers(w, {{"颜色选择器1", "边框颜色编辑框"},
                            {"颜色选择器2", "标题颜色编辑框"},
                            {"颜色选择器3", "颜色1编辑框"},
                            {"颜色选择器4", "颜色2编辑框"},
                            {"颜色选择器5", "颜色3编辑框"},
                            {"颜色选择器6", "颜色4编辑框"}});
    // The width box keeps the width it was stored with; its colour says which
    // module width it belongs to.
    w.onCreated(showWidthColour);
    w.onChoose("模块宽度组合框", [](Window& win) {
        // Both pairs differ by 125: 950 − 825 and 750 − 625.
        win.setText("图片宽度编辑框", win.text("模块宽度组合框") == "950px" ? "825" : "625");
        showWidthColour(win);
    });
    // The bar colour boxes are not in the list handed to the output buttons; only pictures, titles
    // and links are.
    wireOutput(w, build, concat({pictures().boxes(), titles().boxes(), links().boxes()}));
}

}  // namespace

// Registers the window under effects with its form and its wiring.
WindowDef accordionWindow() { return {form(), "effects", wire}; }

}  // namespace qv
