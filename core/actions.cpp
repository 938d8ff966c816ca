/*
 * Checks and carries out name=value and click actions on a Window, and renders control states as
 * single lines. checkAction refuses an unknown control or a value the control's kind cannot take,
 * so perform can dereference parseState and parseColour without testing them again; perform then
 * turns each action into the userClick, userType, userChoose or userPickColour event that fits the
 * control's kind.
 */
#include "core/actions.hpp"

#include "core/colour.hpp"
#include "core/form.hpp"
#include "core/text.hpp"
#include "core/window.hpp"

namespace qv {

std::optional<bool> parseState(const std::string& v) {
    if (v == "真" || v == "true" || v == "1") return true;
    if (v == "假" || v == "false" || v == "0") return false;
    return std::nullopt;
}

std::string controlNames(const Window& w) {
    std::vector<std::string> list;
    for (const auto& c : w.controls()) list.push_back(c.decl->name);
    return join(list, ", ");
}

void checkAction(const Window& w, const Action& a) {
    if (!w.has(a.name)) throw ActionError("window \"" + w.caption() + "\" has no control \"" + a.name + "\"; controls: " + controlNames(w));
    const ControlDecl& decl = *w.control(a.name).decl;
    // A click is accepted for any known control, whatever its kind.
    if (a.click) return;
    switch (decl.kind) {
    case Kind::Check:
    case Kind::Radio: {
        auto state = parseState(a.value);
        if (!state) throw ActionError("\"" + a.name + "\" takes 真 or 假 (true/false, 1/0), not \"" + a.value + "\"");
        // A radio button is cleared only by checking another in its group, so 假 on a checked one
        // is refused; 假 on an unchecked one passes, and perform then does nothing.
        if (decl.kind == Kind::Radio && !*state && w.checked(a.name))
            throw ActionError("radio button \"" + a.name + "\" is unchecked by clicking another one of its group");
        break;
    }
    case Kind::ColourPicker:
        if (!parseColour(a.value)) throw ActionError("\"" + a.name + "\" takes a colour RRGGBB or r,g,b, not \"" + a.value + "\"");
        break;
    case Kind::Button:
    case Kind::Label:
        throw ActionError("\"" + a.name + "\" is a " + kindWord(decl.kind) + " and takes no value; use click:" + a.name);
    // Kinds not listed here, such as Edit and Combo, take any text.
    default:
        break;
    }
}

void checkActions(const Window& w, const std::vector<Action>& actions) {
    for (const auto& a : actions) checkAction(w, a);
}

void perform(Window& w, const Action& a) {
    if (a.click) {
        w.userClick(a.name);
        return;
    }
    const Control& c = w.control(a.name);
    switch (c.decl->kind) {
    case Kind::Edit: w.userType(a.name, a.value); break;
    case Kind::Combo: {
        // An exact match on an item's text chooses that item by its position; with no match the
        // text is typed instead.
        for (size_t i = 0; i < c.items.size(); ++i) {
            if (c.items[i] == a.value) {
                w.userChoose(a.name, static_cast<int>(i));
                return;
            }
        }
        w.userType(a.name, a.value);
        break;
    }
    case Kind::Check:
    case Kind::Radio:
        // Clicks only when the state differs, so asking for 真 on a box already checked leaves it
        // checked instead of toggling it off.
        if (c.checked != *parseState(a.value)) w.userClick(a.name);
        break;
    case Kind::ColourPicker: w.userPickColour(a.name, *parseColour(a.value)); break;
    default: break;
    }
}

std::string escapeLine(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '\r') out += "\\r";
        else if (ch == '\n') out += "\\n";
        else if (ch == '\t') out += "\\t";
        else out += ch;
    }
    return out;
}

std::string stateText(const Window& w, const std::string& name) {
    const Control& c = w.control(name);
    switch (c.decl->kind) {
    case Kind::Check:
    case Kind::Radio: return c.checked ? "真" : "假";
    case Kind::ColourPicker: return colourToHex(c.colour);
    default: return escapeLine(c.text);
    }
}

}  // namespace qv
