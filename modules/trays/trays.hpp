#pragma once
// Card trays: a picture area with a tray of small cards (thumbnails, titles
// or pictures) that switch or decorate it.
#include <string>

#include "core/registry.hpp"

namespace qv {

class Form;
class Window;
struct ChoiceTable;
class Derived;

WindowDef fourTrayWindow();
WindowDef overlayGridWindow();
WindowDef bottomTrayWindow();
WindowDef eightTrayWindow();
WindowDef framedTabsWindow();

void registerTrayWindows(Registry& registry);

namespace trays {

// The transparent picture lazily loaded pictures show until the page's
// lazy loader moves their address into src.
inline constexpr const char* kLazyPlaceholder = "https://assets.alicdn.com/kissy/1.0.0/build/imglazyload/spaceball.gif";

// The effect choices of the trays' forms.
const ChoiceTable& trayEffectTable();  // 普通效果, 淡隐淡现, 水平滚动
void effectCombos(Form& f);            // 切换效果组合框, 动画效果组合框
void linkAndAutoplayCombos(Form& f);   // 链接打开组合框, 自动轮播组合框

// The choices of a tray's slide: 切换效果, 动画效果, 自动轮播 (a text that is
// no item keeps what it mapped to at the previous generation, the form's
// default before the first) and 链接打开 (the link-open rule).
void mapSlideChoices(Window& w, Derived& d);

}  // namespace trays
}  // namespace qv
