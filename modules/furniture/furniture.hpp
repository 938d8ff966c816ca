#pragma once
// Shop furniture: the notice bar and the other pieces that dress the shop
// around its modules.
#include "core/registry.hpp"

namespace qv {

WindowDef noticeBarWindow();
WindowDef serviceCentreWindow();
WindowDef chatCodeWindow();
WindowDef navigationBarWindow();
WindowDef footerWindow();
WindowDef shopSignWindow();
WindowDef messageBoardWindow();

void registerFurnitureWindows(Registry& registry);

// A made-up chat account the forms start with.
inline constexpr const char* kSampleChatAccount = "quorvel示例店";

}  // namespace qv
