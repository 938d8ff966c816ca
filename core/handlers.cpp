#include "core/handlers.hpp"

#include "core/program.hpp"
#include "core/window.hpp"

namespace qv {

void showWhileChosen(Window& window, const std::string& combo, std::vector<std::string> boxes, std::string shownFor, bool focus) {
    window.onChoose(combo, [combo, boxes = std::move(boxes), shownFor = std::move(shownFor), focus](Window& w) {
        bool show = w.text(combo) == shownFor;
        for (const auto& box : boxes) w.setVisible(box, show);
        if (show && focus && !boxes.empty()) w.focus(boxes.front());
    });
}

void showWhileChecked(Window& window, const std::string& check, std::vector<std::string> boxes) {
    window.onClick(check, [check, boxes = std::move(boxes)](Window& w) {
        for (const auto& box : boxes) w.setVisible(box, w.checked(check));
    });
}

void loadSettingsOnCreate(Window& window) {
    window.onCreated([](Window& w) { w.program().settings().loadWindow(w); });
}

std::string& kept(Window& window, const std::string& name) { return window.state().kept[name]; }

}  // namespace qv
