#include "tools/tools.hpp"

namespace qv {

void registerToolWindows(Registry& registry) {
    registry.add(codePreviewerWindow());
    registry.add(gapRemoverWindow());
    registry.add(hotspotRemoverWindow());
    registry.add(shopCollectorWindow());
}

}  // namespace qv
