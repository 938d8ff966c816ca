/*
 * Adds the ten carousel windows to the registry, each under its caption and paired with the
 * function that builds its definition.
 */
#include "modules/carousel/carousel.hpp"

namespace qv {

void registerCarouselWindows(Registry& registry) {
    registry.add("全屏轮播－数字导行", numberCarouselWindow);
    registry.add("圆点导行轮播", dotCarouselWindow);
    registry.add("缩略图导行", thumbnailCarouselWindow);
    registry.add("标题导行", titleCarouselWindow);
    registry.add("左侧导行轮播", sideCarouselWindow);
    registry.add("全屏图片宝贝轮播", fullscreenItemCarouselWindow);
    registry.add("宝贝展示轮播", showcaseCarouselWindow);
    registry.add("方块导行轮播", blockCarouselWindow);
    registry.add("轮播触控组合", touchCarouselWindow);
    registry.add("五图轮播展示对比", compareCarouselWindow);
}

}  // namespace qv
