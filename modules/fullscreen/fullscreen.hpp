#pragma once
// Full-screen poster, video placement, code wrapper, fixed background,
// countdowns, marquees, TV wall, interlock, showcase stand and hover switch.
#include "core/registry.hpp"

namespace qv {

WindowDef posterWindow();
WindowDef videoWindow();
WindowDef codeWrapperWindow();
WindowDef fixedBackgroundWindow();
WindowDef countdownAWindow();
WindowDef countdownBWindow();
WindowDef hoverSwitchWindow();
WindowDef marqueeWindow();
WindowDef tenPictureMarqueeWindow();
WindowDef tvWallWindow();
WindowDef interlockWindow();
WindowDef showcaseWindow();

void registerFullscreenWindows(Registry& registry);

// Sample addresses the forms start with.
inline constexpr const char* kSamplePoster = "https://img.alicdn.com/imgextra/i1/quorvel/sample-poster-1920x500.jpg";
inline constexpr const char* kSampleBackground = "https://img.alicdn.com/imgextra/i2/quorvel/sample-background-1920x500.jpg";
inline constexpr const char* kSampleVideo = "https://cloud.video.taobao.com/quorvel/sample-video.swf";
inline constexpr const char* kSamplePageBackground = "https://img.alicdn.com/imgextra/i3/quorvel/sample-page-background-1920x1080.jpg";
inline constexpr const char* kFixedBackgroundTutorial = "https://img.alicdn.com/imgextra/i4/quorvel/tutorial-fixed-background.jpg";
inline constexpr const char* kFlashPlayerPage = "https://www.adobe.com/go/getflashplayer";

}  // namespace qv
