#include "modules/furniture/furniture.hpp"

namespace qv {

void registerFurnitureWindows(Registry& registry) {
    registry.add(noticeBarWindow());
    registry.add(serviceCentreWindow());
}

}  // namespace qv
