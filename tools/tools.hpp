#pragma once
// The code tools: windows that work on code the user pastes rather than on
// a form of addresses and sizes.
#include <string>
#include <string_view>

#include "core/pipeline.hpp"
#include "core/registry.hpp"

namespace qv {

WindowDef codePreviewerWindow();
WindowDef gapRemoverWindow();
WindowDef hotspotRemoverWindow();
WindowDef shopCollectorWindow();

void registerToolWindows(Registry& registry);

// The code cleaners' buttons: "清空代码" empties 编辑框1, the generate button
// runs build and copies its code. The tools keep no settings and have no
// preview.
void wireCodeCleaner(Window& w, Build build);

// The shop collector's reading of a home page: the bytes up to the first
// zero byte as text, GBK unless the page declares UTF-8; and the sign's HTML
// between its markers ("<div> <div> <div>" before it), empty when a marker
// is missing, they are in the wrong order or nothing lies between them.
std::string shopPageText(std::string_view bytes);
std::string shopSignCode(std::string_view pageText);

// The code previewer's layout toggle keeps its state in its tag.
inline constexpr const char* kPreviewerCaption = "代码预览器";
inline constexpr const char* kLayoutToggle = "超级按钮3";
inline constexpr const char* kLayoutNormal = "通常";
inline constexpr const char* kLayoutMaximised = "最大化";

}  // namespace qv
