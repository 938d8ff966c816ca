#include "modules/effects/effects.hpp"

namespace qv {

void registerEffectsWindows(Registry& registry) {
    registry.add(magnifierWindow());
    registry.add(accordionWindow());
    registry.add(verticalScrollWindow());
    registry.add(blindsWindow());
    registry.add(colourLayersWindow());
}

}  // namespace qv
