/*
 * Registers the five tray windows under their captions, and gives the tray forms their shared
 * combo boxes and the mapping from those boxes to derived values. mapSlideChoices reads the combos
 * that effectCombos and linkAndAutoplayCombos add, so a form whose slide is mapped needs both.
 * trayEffectTable is built once, on first use, from three entries of effectTable.
 */
#include "modules/trays/trays.hpp"

#include "core/choices.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/plan.hpp"
#include "core/window.hpp"

namespace qv {

void registerTrayWindows(Registry& registry) {
    registry.add("四图普通卡盘", fourTrayWindow);
    registry.add("五图底部卡盘", overlayGridWindow);
    registry.add("五图底部卡盘轮播", bottomTrayWindow);
    registry.add("八图轮播卡盘", eightTrayWindow);
    registry.add("八图立体轮播", framedTabsWindow);
}

namespace trays {

const ChoiceTable& trayEffectTable() {
    static const ChoiceTable table = effectTable().pick({"普通效果", "淡隐淡现", "水平滚动"});
    return table;
}

void effectCombos(Form& f) {
    f.combo("切换效果组合框", "切换效果", "跑过头->返回", easingTable().shownTexts());
    f.combo("动画效果组合框", "动画效果", "水平滚动", trayEffectTable().shownTexts());
}

void linkAndAutoplayCombos(Form& f) {
    f.combo("链接打开组合框", "链接打开", "新窗口", {"新窗口", "当前页"});
    f.combo("自动轮播组合框", "自动轮播", "是", {"是", "否"});
}

void mapSlideChoices(Window& w, Derived& d) {
    d.set("切换效果", mapChoice(w, "切换效果组合框", easingTable(), Unmatched::Previous));
    d.set("动画效果", mapChoice(w, "动画效果组合框", trayEffectTable(), Unmatched::Previous));
    d.set("自动轮播", mapChoice(w, "自动轮播组合框", autoplayTable(), Unmatched::Previous));
    d.set("链接打开", linkOpenAttribute(w.text("链接打开组合框")));
}

}  // namespace trays
}  // namespace qv
