/*
 * Turns control names and typed text into the window's user events: each value goes by the
 * control's kind to a choose, type, click or colour pick, and a list of pairs is applied in order.
 * generate then clicks the generate button and reads the result, while changeEveryControl fills
 * every enabled box and combo.
 */
#include "tests/support/drive.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/colour.hpp"
#include "core/form.hpp"

namespace qv::test {

void act(Window& w, const std::string& name, const std::string& value) {
    const Control& c = w.control(name);
    switch (c.decl->kind) {
    case Kind::Combo: {
        auto it = std::find(c.items.begin(), c.items.end(), value);
        if (it != c.items.end()) return w.userChoose(name, static_cast<int>(it - c.items.begin()));
        return w.userType(name, value);
    }
    case Kind::Check:
        // Clicks only when the box's state differs from the wanted one, so "真" on a ticked box, or
        // any other text on an unticked one, does nothing.
        if (c.checked != (value == "真")) w.userClick(name);
        return;
    case Kind::Radio:
        if (value == "真") w.userClick(name);
        return;
    case Kind::ColourPicker: {
        auto colour = parseColour(value);
        if (!colour) throw std::invalid_argument("a colour as RRGGBB or r,g,b: " + value);
        return w.userPickColour(name, *colour);
    }
    case Kind::Button:
        return w.userClick(name);
    default:
        return w.userType(name, value);
    }
}

void act(Window& w, const Actions& actions) {
    for (const auto& [name, value] : actions) act(w, name, value);
}

std::string generate(Window& w, const Actions& actions) {
    act(w, actions);
    w.userClick(kGenerateButton);
    return w.state().result;
}

void changeEveryControl(Window& w) {
    int n = 0;
    for (size_t i = 0; i < w.controls().size(); ++i) {
        const Control c = w.controls()[i];  // a copy: acting runs the window's handlers
        if (!c.enabled) continue;
        const std::string& name = c.decl->name;
        // One counter n runs across all boxes so their values differ: number boxes get 7 to 11 in
        // turn (n=0 gives "7", n=6 gives "8"), and hex boxes get a1b2c0 to a1b2c9.
        if (c.decl->kind == Kind::Edit && c.decl->number) act(w, name, std::to_string(7 + n++ % 5));
        else if (c.decl->kind == Kind::Edit && c.decl->hex) act(w, name, "a1b2c" + std::to_string(n++ % 10));
        else if (c.decl->kind == Kind::Edit) act(w, name, "值" + std::to_string(n++) + "图片2");
        else if (c.decl->kind == Kind::Combo && !c.items.empty()) act(w, name, c.items.back());
    }
}

}  // namespace qv::test
