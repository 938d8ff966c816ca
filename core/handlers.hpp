#pragma once
// Handler shapes many windows share.
#include <string>
#include <vector>

namespace qv {

class Window;

// When an item of combo is chosen, the boxes are shown while the item with
// text shownFor is current and hidden otherwise; with focus, choosing it
// also puts the focus into the first box.
void showWhileChosen(Window& window, const std::string& combo, std::vector<std::string> boxes, std::string shownFor,
                     bool focus = false);

// When check is clicked, the boxes are shown exactly while it is checked.
void showWhileChecked(Window& window, const std::string& check, std::vector<std::string> boxes);

// The created handler of most windows: restore the form from the settings store.
void loadSettingsOnCreate(Window& window);

// A kept choice value of the window's state record (empty until first set).
std::string& kept(Window& window, const std::string& name);

}  // namespace qv
