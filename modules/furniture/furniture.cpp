#include "modules/furniture/furniture.hpp"

namespace qv {

void registerFurnitureWindows(Registry& registry) {
    registry.add(noticeBarWindow());
    registry.add(serviceCentreWindow());
    registry.add(chatCodeWindow());
    registry.add(navigationBarWindow());
    registry.add(footerWindow());
    registry.add(shopSignWindow());
    registry.add(messageBoardWindow());
}

}  // namespace qv
