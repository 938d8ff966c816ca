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

// Colour pickers. Hex wiring: a new colour is written into box as RRGGBB.
void wireHexPicker(Window& window, const std::string& picker, const std::string& box);
// R,g,b wiring: a new colour is kept in the state record as "r,g,b".
void wireRgbPicker(Window& window, const std::string& picker);
// The picker's r,g,b text for generation. With a default: when the picker
// still shows its initial colour, the text becomes the default first.
std::string rgbColour(Window& window, const std::string& picker);
std::string rgbColour(Window& window, const std::string& picker, const std::string& defaultIfInitial);

// A kept choice value of the window's state record (empty until first set).
std::string& kept(Window& window, const std::string& name);

}  // namespace qv
