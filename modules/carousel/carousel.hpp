#pragma once
// Full-width navigation carousels: number, dot, thumbnail and title
// navigation, four windows over one carousel engine (engine.hpp).
#include "core/registry.hpp"

namespace qv {

WindowDef numberCarouselWindow();     // "全屏轮播－数字导行"
WindowDef dotCarouselWindow();        // "圆点导行轮播"
WindowDef thumbnailCarouselWindow();  // "缩略图导行"
WindowDef titleCarouselWindow();      // "标题导行"

void registerCarouselWindows(Registry& registry);

}  // namespace qv
