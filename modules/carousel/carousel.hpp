#pragma once
// Carousels: number, dot, thumbnail and title navigation, four full-width
// windows over one carousel engine (engine.hpp), and the fixed carousels
// built beside it from the shared pieces.
#include "core/registry.hpp"

namespace qv {

WindowDef numberCarouselWindow();     // "全屏轮播－数字导行"
WindowDef dotCarouselWindow();        // "圆点导行轮播"
WindowDef thumbnailCarouselWindow();  // "缩略图导行"
WindowDef titleCarouselWindow();      // "标题导行"

// Fixed carousels beside the engine, each a window of its own.
WindowDef sideCarouselWindow();            // "左侧导行轮播"
WindowDef fullscreenItemCarouselWindow();  // "全屏图片宝贝轮播"
WindowDef showcaseCarouselWindow();        // "宝贝展示轮播"
WindowDef blockCarouselWindow();           // "方块导行轮播"
WindowDef touchCarouselWindow();           // "轮播触控组合"
WindowDef compareCarouselWindow();         // "五图轮播展示对比"

void registerCarouselWindows(Registry& registry);

}  // namespace qv
