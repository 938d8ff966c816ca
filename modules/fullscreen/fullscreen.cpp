/*
 * Adds the twelve full-screen windows to a registry, each under its Chinese name and paired with
 * the function returning its definition; the hpp also holds their shared sample addresses.
 */
#include "modules/fullscreen/fullscreen.hpp"

namespace qv {

void registerFullscreenWindows(Registry& registry) {
    registry.add("全屏海报", posterWindow);
    registry.add("全屏视频定位", videoWindow);
    registry.add("全屏代码生成", codeWrapperWindow);
    registry.add("全屏固定背景", fixedBackgroundWindow);
    registry.add("全屏倒数计时A", countdownAWindow);
    registry.add("全屏倒数计时B", countdownBWindow);
    registry.add("十图全屏跑马灯", tenPictureMarqueeWindow);
    registry.add("全屏跑马灯", marqueeWindow);
    registry.add("立体电视墙", tvWallWindow);
    registry.add("八图交错联动", interlockWindow);
    registry.add("五图宝贝展台", showcaseWindow);
    registry.add("全屏触控换图", hoverSwitchWindow);
}

}  // namespace qv
