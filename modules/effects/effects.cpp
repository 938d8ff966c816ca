/*
 * Adds the five effect windows to a registry, each under its Chinese name and paired with the
 * function that returns its definition.
 */
#include "modules/effects/effects.hpp"

namespace qv {

void registerEffectsWindows(Registry& registry) {
    registry.add("宝贝放大镜", magnifierWindow);
    registry.add("四图手风琴", accordionWindow);
    registry.add("双图垂直滚动", verticalScrollWindow);
    registry.add("四图百叶窗", blindsWindow);
    registry.add("五图变色特效", colourLayersWindow);
}

}  // namespace qv
