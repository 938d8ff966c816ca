#include "tools/tools.hpp"

#include "core/window.hpp"

namespace qv {

void wireCodeCleaner(Window& w, Build build) {
    w.onClick("清空代码", [](Window& win) { win.setText("编辑框1", ""); });
    Output output;
    output.build = std::move(build);
    output.save = [](Window&) {};
    output.hasPreview = false;
    wireOutput(w, std::move(output));
}

void registerToolWindows(Registry& registry) {
    registry.add(codePreviewerWindow());
    registry.add(gapRemoverWindow());
    registry.add(hotspotRemoverWindow());
    registry.add(shopCollectorWindow());
}

}  // namespace qv
