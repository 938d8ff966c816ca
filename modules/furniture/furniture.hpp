#pragma once
// Shop furniture: the notice bar and the other pieces that dress the shop
// around its modules.
#include "core/registry.hpp"

namespace qv {

WindowDef noticeBarWindow();

void registerFurnitureWindows(Registry& registry);

}  // namespace qv
