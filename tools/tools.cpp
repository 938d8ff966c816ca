/*
 * Wires the code cleaners' shared buttons and registers the four tool windows by caption.
 */
#include "tools/tools.hpp"

#include "core/window.hpp"

namespace qv {

void wireCodeCleaner(Window& w, Build build) {
    // Empties the box directly, with no undo, unlike the previewer's double-click.
    w.onClick("清空代码", [](Window& win) { win.setText("编辑框1", ""); });
    Output output;
    output.build = std::move(build);
    output.save = [](Window&) {};
    output.hasPreview = false;
    wireOutput(w, std::move(output));
}

void registerToolWindows(Registry& registry) {
    registry.add("代码预览器", codePreviewerWindow);
    registry.add("模块缝隙消除器", gapRemoverWindow);
    registry.add("热点边框消除器", hotspotRemoverWindow);
    registry.add("旺铺信息采集", shopCollectorWindow);
}

}  // namespace qv
