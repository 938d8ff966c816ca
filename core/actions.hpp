#pragma once
// Acting on a window by control name, as a user would: "NAME=VALUE" types
// into a box, chooses a combo item (or types its text), sets a check box or
// radio button (真/假, true/false, 1/0) or picks a colour (RRGGBB or r,g,b);
// "click:NAME" clicks. The command line and the browser face both read their
// actions here.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

class Window;

struct Action {
    bool click = false;
    std::string name, value;
};

// An action the window cannot take; the message says why.
class ActionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 真/true/1 and 假/false/0; anything else is no state.
std::optional<bool> parseState(const std::string& value);

// The names of the window's controls, for a message.
std::string controlNames(const Window& window);

// Checks every action against the window before anything is done; throws
// ActionError for an unknown control or a value the control cannot take.
void checkActions(const Window& window, const std::vector<Action>& actions);
void checkAction(const Window& window, const Action& action);

// Does one checked action, raising the events a user would.
void perform(Window& window, const Action& action);

// A control's state as one line of text: 真/假 for check boxes and radio
// buttons, RRGGBB for colour pickers, else the text with CR, LF and TAB
// written as \r, \n, \t.
std::string stateText(const Window& window, const std::string& name);
std::string escapeLine(const std::string& text);

}  // namespace qv
