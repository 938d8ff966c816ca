#include "modules/furniture/furniture.hpp"

namespace qv {

void registerFurnitureWindows(Registry& registry) {
    registry.add(noticeBarWindow());
}

}  // namespace qv
