#pragma once
// Driving a generator window as a person would, by control name and the
// text one would type or choose.
#include <string>
#include <utility>
#include <vector>

#include "core/window.hpp"

namespace qv::test {

using Actions = std::vector<std::pair<std::string, std::string>>;

// Types into a box; chooses the combo item with that text (or types the
// text into the combo box when no item has it); ticks or unticks a check
// box and clicks a radio button for "真" ("假" leaves a radio button);
// picks "RRGGBB" or "r,g,b" in a colour picker; "click" clicks a button.
void act(Window& w, const std::string& name, const std::string& value);
void act(Window& w, const Actions& actions);

// Acts, clicks "生成并复制" and returns the window's result text.
std::string generate(Window& w, const Actions& actions = {});

// A changed form for any window: types into every enabled box (a number
// into number boxes, a text holding a template word into the others) and
// chooses every combo's last item.
void changeEveryControl(Window& w);

}  // namespace qv::test
