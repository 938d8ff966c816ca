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

void wireHexPicker(Window& window, const std::string& picker, const std::string& box) {
    window.on(picker, Event::ColourChanged, [picker, box](Window& w) { w.setText(box, colourToHex(w.colour(picker))); });
}

void wireRgbPicker(Window& window, const std::string& picker) {
    window.on(picker, Event::ColourChanged, [picker](Window& w) { w.state().colours[picker] = colourToRgb(w.colour(picker)); });
}

std::string rgbColour(Window& window, const std::string& picker) { return window.state().colours[picker]; }

std::string rgbColour(Window& window, const std::string& picker, const std::string& defaultIfInitial) {
    const Control& c = window.control(picker);
    if (c.colour == c.decl->colour) window.state().colours[picker] = defaultIfInitial;
    return window.state().colours[picker];
}

std::string& kept(Window& window, const std::string& name) { return window.state().kept[name]; }

}  // namespace qv
