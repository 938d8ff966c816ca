// "四图普通卡盘": four pictures switched by a column of four thumbnail cards
// on their left or right.
#include "core/choices.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "modules/trays/trays.hpp"

namespace qv {
namespace {

// The picture block is 713 px plus a 2 px border, 715 px; with the 230 px tray and a 5 px gap that
// makes 950. The height 335 is 333 plus the border. Both blocks float the same way, so the side
// choice flips their order.
constexpr const char* kTemplate = R"(<div class="J_TWidget" data-widget-type="Tabs" data-widget-config="{'effect':'动画效果','easing':'切换效果','interval':动画时长,'duration':刷新间隔,'autoplay':自动轮播,'circular':true}" style="width:950px;height:335px;overflow:hidden;float:left;background-color:#背景颜色;" data-title="本代码由Quorvel·特效代码生成器自动生成">
<div style="width:713px;height:333px;overflow:hidden;margin-left:偏移值1px;float:导行位置;border:1px solid #边框颜色;">
<div class="ks-switchable-content">
卡盘图片
</div>
</div>
<div style="width:230px;height:335px;overflow:hidden;float:导行位置;margin-left:偏移值2px;">
<div class="ks-switchable-nav">
卡盘卡片
</div>
</div>
</div>
)";

// 面板显示 is set per panel by build, so only panel 1 is visible before the Tabs widget runs.
constexpr const char* kPanel = R"(<div style="display:面板显示;"><a href="链接序号" 链接打开 style="display:block;width:713px;height:333px;"><img src="图片序号" style="width:713px;height:333px;" /></a></div>)";
// Four cards of 78 px plus a 2 px border, with a 5 px top margin on cards 2 to 4, make 4 × 80 + 15
// = 335, the tray height.
constexpr const char* kCard = R"(<div style="width:228px;height:78px;float:left;border:1px solid #边框颜色;卡片距"><a href="链接序号" 链接打开><img src="缩略图序号" style="width:228px;height:78px;" /></a></div>)";

NumberedRows pictures() { return {"图片", 4}; }
NumberedRows thumbnails() { return {"缩略图", 4}; }
NumberedRows links() { return {"链接", 4}; }

// The tray side: "居左" floats both blocks right, so the thumbnails come
// first on the left; "居右" floats them left.
const ChoiceTable& sideTable() {
    static const ChoiceTable table{{{"居左", "right"}, {"居右", "left"}}};
    return table;
}

std::optional<Template> build(Window& w) {
    Derived d;
    trays::mapSlideChoices(w, d);
    // The mapped value is the float direction itself, "right" or "left", and it also chooses which
    // offset gets the gap.
    const std::string side = mapChoice(w, "导行位置组合框", sideTable(), Unmatched::Previous);
    d.set("导行位置", side);
    // The 5 px gap goes on whichever block floats second: the picture block when floating right,
    // the tray when floating left.
    d.set("偏移值1", side == "right" ? "5" : "0");
    d.set("偏移值2", side == "right" ? "0" : "5");
    // the frame and the plan depend on no control: built once, a copy filled at each generation
    static const Template start = frame(Template(kTemplate), {
        {"卡盘图片", repeatPiece(kPanel, 4, [](int n) { return ItemWords{{"面板显示", n == 1 ? "block" : "none"}}; })},
        {"卡盘卡片", repeatPiece(kCard, 4, [](int n) { return ItemWords{{"卡片距", n == 1 ? "" : "margin-top:5px;"}}; })},
    });
    static const FillPlan plan = concat({
        {derived("切换效果"), derived("动画效果"), derived("链接打开"), derived("自动轮播"), editBox("刷新间隔"),
         editBox("动画时长"), derived("导行位置"), editBox("边框颜色"), editBox("背景颜色")},
        pictures().plan(), thumbnails().plan(), links().plan(),
        {derived("偏移值1"), derived("偏移值2")},
    });
    Template t = start;
    runPlan(t, w, d, plan);
    return t;
}

Form form() {
    Form f("四图普通卡盘", "四图普通卡盘（Quorvel）");
    // The labels run 01 to 04.
    auto number = [](int n) { return "0" + std::to_string(n); };
    f.group("图片（713*333px）");
    pictures().declare(f, samplePictures("trays-four", 4, 713, 333), number);
    f.group("缩略图(228*78px)");
    thumbnails().declare(f, samplePictures("trays-four-card", 4, 228, 78), number);
    f.group("链接");
    links().declare(f, {}, number);
    f.group("全局设置");
    f.combo("导行位置组合框", "导行位置", "居左", {"居左", "居右"});
    hexColourField(f, "边框颜色编辑框", "颜色选择器1", "边框颜色", "C0C0C0");
    hexColourField(f, "背景颜色编辑框", "颜色选择器2", "背景颜色", "ffffff");
    f.group("轮播设置");
    f.number("刷新间隔编辑框", "刷新间隔", "0.5");
    f.number("动画时长编辑框", "动画时长", "4");
    trays::linkAndAutoplayCombos(f);
    trays::effectCombos(f);
    f.outputButtons();
    return f;
}

void wire(Window& w) {
    loadSettingsOnCreate(w);
    wireHexPickers(w, {{"颜色选择器1", "边框颜色编辑框"}, {"颜色选择器2", "背景颜色编辑框"}});
    // Only the per-item boxes are passed for clearing.
    wireOutput(w, build, concat({pictures().boxes(), thumbnails().boxes(), links().boxes()}));
}

}  // namespace

WindowDef fourTrayWindow() { return {form(), "trays", wire}; }

}  // namespace qv
