#include "modules/carousel/carousel.hpp"

namespace qv {

void registerCarouselWindows(Registry& registry) {
    registry.add(numberCarouselWindow());
    registry.add(dotCarouselWindow());
    registry.add(thumbnailCarouselWindow());
    registry.add(titleCarouselWindow());
    registry.add(sideCarouselWindow());
    registry.add(fullscreenItemCarouselWindow());
    registry.add(showcaseCarouselWindow());
    registry.add(blockCarouselWindow());
    registry.add(touchCarouselWindow());
    registry.add(compareCarouselWindow());
}

}  // namespace qv
