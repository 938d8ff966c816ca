#include "modules/carousel/carousel.hpp"

namespace qv {

void registerCarouselWindows(Registry& registry) {
    registry.add(numberCarouselWindow());
    registry.add(dotCarouselWindow());
    registry.add(thumbnailCarouselWindow());
    registry.add(titleCarouselWindow());
}

}  // namespace qv
