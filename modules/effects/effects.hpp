#pragma once
// Hover effects: 950 px blocks whose pictures react to the mouse or move by
// themselves (magnifier, accordion, vertical columns, blinds, colour layers).
#include "core/registry.hpp"

namespace qv {

WindowDef magnifierWindow();
WindowDef accordionWindow();
WindowDef verticalScrollWindow();
WindowDef blindsWindow();
WindowDef colourLayersWindow();

void registerEffectsWindows(Registry& registry);

}  // namespace qv
