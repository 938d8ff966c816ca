#pragma once
// The code tools: windows that work on code the user pastes rather than on
// a form of addresses and sizes.
#include "core/registry.hpp"

namespace qv {

WindowDef codePreviewerWindow();
WindowDef gapRemoverWindow();
WindowDef hotspotRemoverWindow();

void registerToolWindows(Registry& registry);

// The code previewer's layout toggle keeps its state in its tag.
inline constexpr const char* kPreviewerCaption = "代码预览器";
inline constexpr const char* kLayoutToggle = "超级按钮3";
inline constexpr const char* kLayoutNormal = "通常";
inline constexpr const char* kLayoutMaximised = "最大化";

}  // namespace qv
