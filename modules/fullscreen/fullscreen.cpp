#include "modules/fullscreen/fullscreen.hpp"

namespace qv {

void registerFullscreenWindows(Registry& registry) {
    registry.add(posterWindow());
    registry.add(videoWindow());
    registry.add(codeWrapperWindow());
    registry.add(fixedBackgroundWindow());
}

}  // namespace qv
