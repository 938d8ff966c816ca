// The registry of every generator window. A new window family adds its
// register call here. Before adding a family, read docs/DEVELOPING.md.
#include "core/registry.hpp"
#include "modules/carousel/carousel.hpp"
#include "modules/effects/effects.hpp"
#include "modules/fullscreen/fullscreen.hpp"
#include "modules/grid/grid.hpp"
#include "modules/shows/shows.hpp"
#include "modules/trays/trays.hpp"
#include "modules/furniture/furniture.hpp"
#include "tools/tools.hpp"

namespace qv {

const Registry& windowRegistry() {
    static const Registry registry = [] {
        Registry r;
        registerCarouselWindows(r);
        registerFullscreenWindows(r);
        registerGridWindows(r);
        registerShowWindows(r);
        registerEffectsWindows(r);
        registerTrayWindows(r);
        registerFurnitureWindows(r);
        registerToolWindows(r);
        return r;
    }();
    return registry;
}

}  // namespace qv
