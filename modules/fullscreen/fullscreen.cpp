#include "modules/fullscreen/fullscreen.hpp"

namespace qv {

void registerFullscreenWindows(Registry& registry) {
    registry.add(posterWindow());
    registry.add(videoWindow());
    registry.add(codeWrapperWindow());
    registry.add(fixedBackgroundWindow());
    registry.add(countdownAWindow());
    registry.add(countdownBWindow());
    registry.add(tenPictureMarqueeWindow());
    registry.add(marqueeWindow());
    registry.add(tvWallWindow());
    registry.add(interlockWindow());
    registry.add(showcaseWindow());
    registry.add(hoverSwitchWindow());
}

}  // namespace qv
