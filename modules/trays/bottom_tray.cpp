// "五图底部卡盘轮播": a full-width slide of five pictures with a tray of five
// title cards along its bottom.
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "core/window.hpp"
#include "modules/trays/trays.hpp"

namespace qv {
namespace {

// Slide height plus the 30 px tray gives 模块高度. The tray holds two layers stacked at the same spot:
// the 当前标题 cards underneath and the 卡盘标题 trigger cards on top.
constexpr const char* kTemplate = R"(<div class="slider-promo J_TWidget" data-widget-type="Slide" style="width:950px;height:模块高度px;float:left;" data-title="本代码由Quorvelia·特效代码生成器自动生成" data-widget-config="{'effect':'动画效果','easing':'切换效果','prevBtnCls':'prev','interval':动画时长,'duration':刷新间隔,'triggerType':'mouse','autoplay':自动轮播,'navCls': 'fenrik-trigger','contentCls': 'fenrik-main','activeTriggerCls': 'hidden'}">
<div style="height:轮播图高px;overflow:hidden;position:relative;">
<div class="fenrik-main">
卡盘图片
</div>
</div>
<div style="float:left;width:950px;height:30px;position:relative;text-align:center;line-height:30px;opacity:卡盘透明度;">
<div style="position:absolute;left:0;top:0;width:950px;height:30px;">
当前标题
</div>
<div class="fenrik-trigger" style="position:absolute;left:0;top:0;width:950px;height:30px;cursor:pointer;">
卡盘标题
</div>
</div>
</div>
)";

// There is one panel per picture, 950 px wide and 轮播图高 high. The image uses the same height, so
// the slide box clips nothing.
constexpr const char* kPanel = R"(<div class="ks-switchable-panel-internal5885" style="display:block;float:left;"><a href="链接序号" 链接打开 data-spm-anchor-id="quorvel.0.2.序号" style="display:block;width:950px;height:轮播图高px;"><img src="图片序号" width="950" height="轮播图高" /></a></div>)";
// The cards are the triggers; the current one is marked "hidden" and lets
// the card of the row beneath show, in the tray's colours swapped.
constexpr const char* kCard = R"(<div class="dibukapan" style="float:left;height:30px;width:卡宽px;background-color:#卡盘底色;卡边"><span style="color:#ffffff;">标题序号</span></div>)";
// This card keeps the width and border of kCard but swaps the colours: white ground with text in
// the tray colour.
constexpr const char* kCurrentCard = R"(<div style="float:left;height:30px;width:卡宽px;background-color:#ffffff;卡边"><span style="color:#卡盘底色;">标题序号</span></div>)";

// Four cards of 189 px plus a 1 px right border, then a last card of 190 px with no border: 4 ×
// 190 + 190 = 950, the full tray width.
const PieceTable kCards{{"卡宽", "卡边"},
                        {{"189", "border-right:1px solid #ffffff;"},
                         {"189", "border-right:1px solid #ffffff;"},
                         {"189", "border-right:1px solid #ffffff;"},
                         {"189", "border-right:1px solid #ffffff;"},
                         {"190", ""}}};

// Each call returns a fresh five-row set, which the template, form, plan and clear list all use.
NumberedRows pictures() { return {"图片", 5}; }
NumberedRows titles() { return {"标题", 5}; }
NumberedRows links() { return {"链接", 5}; }

// The plan reads 切换效果, 动画效果, 链接打开 and 自动轮播 as derived values, and build sets none of them itself,
// so they come from mapSlideChoices.
std::optional<Template> build(Window& w) {
    Derived d;
    trays::mapSlideChoices(w, d);
    // the slide and the 30 px tray under it
    d.number("模块高度", textToNumber(w.text("轮播图高编辑框")) + 30);
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {
        {"卡盘图片", repeatPiece(kPanel, pictures().count)},
        {"当前标题", repeatPiece(kCurrentCard, kCards)},
        {"卡盘标题", repeatPiece(kCard, kCards)},
    });
    // A slide height of 400 gives a 模块高度 of 430.
    static const FillPlan plan = concat({
        {derived("切换效果"), derived("动画效果"), derived("链接打开"), derived("自动轮播"), editBox("刷新间隔"),
         editBox("动画时长")},
        pictures().plan(), titles().plan(), links().plan(),
        {editBox("轮播图高"), editBox("卡盘底色"), editBox("卡盘透明度"), derived("模块高度")},
    });
    // Filling a copy leaves the static start unfilled for later generations.
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("五图底部卡盘轮播", "五图底部卡盘轮播（Quorvel）");
    // The labels run 01 to 05; the "0" prefix gives two digits only for n below 10.
    auto number = [](int n) { return "0" + std::to_string(n); };
    f.group("图片（713*333px）");
    pictures().declare(f, samplePictures("trays-bottom", 5, 950, 400), number);
    f.group("标题（注意字数）");
    titles().declare(f, {"Quorvel1", "Quorvel2", "Quorvel3", "Quorvel4", "Quorvel5"}, number);
    f.group("链接");
    links().declare(f, {}, number);
    f.group("卡盘设置");
    hexColourField(f, "卡盘底色编辑框", "颜色选择器1", "卡盘底色", "FF80C0");
    f.number("卡盘透明度编辑框", "卡盘透明度", "0.8");
    f.group("全局设置");
    // The width box is not in the plan; the slide width is fixed at 950 in the templates.
    f.number("轮播图宽编辑框", "轮播图尺寸", "950");
    auto& height = f.number("轮播图高编辑框", "X", "400");
    height.unit = "px";
    height.sameRow = true;
    trays::linkAndAutoplayCombos(f);
    f.group("图片设置");
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    f.number("动画时长编辑框", "动画时长", "4");
    trays::effectCombos(f);
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireHexPickers(w, {{"颜色选择器1", "卡盘底色编辑框"}});
    // The clear list holds only the per-item boxes, not the tray or slide settings.
    wireOutput(w, build, concat({pictures().boxes(), titles().boxes(), links().boxes()}));
}

}  // namespace

WindowDef bottomTrayWindow() { return {form(), "trays", wire}; }

}  // namespace qv
