#pragma once
// Handler shapes many windows share, and the fields built on them: the gap
// field, choice mapping and own settings sections.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

class Window;
class Form;
struct ChoiceTable;
struct Output;

// When an item of combo is chosen, the boxes are shown while the item with
// text shownFor is current and hidden otherwise; with focus, choosing it
// also puts the focus into the first box.
void showWhileChosen(Window& window, const std::string& combo, std::vector<std::string> boxes, std::string shownFor,
                     bool focus = false);

// When an item of combo is chosen, handler gets its position; a text that
// is no item (no current item) calls nothing.
void onItem(Window& window, const std::string& combo, std::function<void(Window&, int)> handler);

// A "显示" / "隐藏" combo box: its first item shows the boxes, its second
// hides them.
void showHideByItem(Window& window, const std::string& combo, std::vector<std::string> boxes);

// When check is clicked, the boxes are shown exactly while it is checked.
void showWhileChecked(Window& window, const std::string& check, std::vector<std::string> boxes);

// The created handler of most windows: restore the form from the settings store.
void loadSettingsOnCreate(Window& window);

// Colour pickers. Hex wiring: a new colour is written into box as RRGGBB;
// the picker shows the box's colour when the window has opened (after its
// settings were loaded) and follows what is typed into the box.
void wireHexPicker(Window& window, const std::string& picker, const std::string& box);
// R,g,b wiring: a new colour is kept in the state record as "r,g,b".
void wireRgbPicker(Window& window, const std::string& picker);
// The picker's r,g,b text for generation. With a default: when the picker
// still shows its initial colour, the text becomes the default first.
std::string rgbColour(Window& window, const std::string& picker);
std::string rgbColour(Window& window, const std::string& picker, const std::string& defaultIfInitial);

// A hex colour box and, on its row, the picker that writes it; the picker
// starts at the box's colour. wireHexPickers wires (picker, box) pairs.
void hexColourField(Form& form, const std::string& box, const std::string& picker, const std::string& label,
                    const std::string& hex);
void wireHexPickers(Window& window, const std::vector<std::pair<std::string, std::string>>& pickerBoxes);

// A kept choice value of the window's state record (empty until first set).
std::string& kept(Window& window, const std::string& name);

// Choice mapping: the value of the combo box's text in table. A text that
// matches no row (typed, or restored from an edited settings file) maps
//   - with Unmatched::Previous, to the value the combo box mapped to at the
//     window's previous generation in this run, when there was one;
//   - otherwise to the value of the form's default item (the table's first
//     row when the default is no row either),
// so an unmatched text never gives the empty text.
enum class Unmatched { Default, Previous };
std::string mapChoice(Window& window, const std::string& combo, const ChoiceTable& table,
                      Unmatched unmatched = Unmatched::Default);

// The gap field: 缝隙高度组合框 with its items and, on its row, the custom
// box 缝隙高度编辑框 with its "px" unit, hidden at first.
inline const std::vector<std::string> kGapItemsTenFirst{"10px", "20px", "自定义"};
inline const std::vector<std::string> kGapItemsTwentyFirst{"20px", "10px", "自定义"};
void gapField(Form& form, const std::string& defaultText, const std::vector<std::string>& items,
              const std::string& label = "缝隙高度");
// Shows the custom box while "自定义" is chosen (and, with focus, puts the
// focus into it); hides it for the other items.
void wireGapField(Window& window, bool focus = true);
// The gap value by the gap-height rule, kept in the state record: a text
// that is none of the items keeps the previous generation's value (before
// the first, the value of the form's default item).
std::string gapValue(Window& window);
// The same rule for a gap combo box and custom box of other names, kept
// under keptName.
std::string keptGap(Window& window, const std::string& combo, const std::string& custom, const std::string& keptName);
// A gap written as a whole CSS length: the chosen item as it stands
// ("-10px"), or for the last item "自定义" the custom box's number with its
// unit ("5" and "5px" both give "5px"). A text that is no item keeps the
// previous generation's length (before the first, the default item's).
std::string gapLength(Window& window, const std::string& combo, const std::string& custom, const std::string& keptName);

// Own settings sections: a window that keeps chosen boxes under a section of
// its own, each under a key of its own, instead of the numbered keys of the
// settings store. The boxes are read when the window opens (a missing key
// leaves the form's text) and written by every generation, previews too.
struct OwnKey {
    std::string key, box;
};
std::vector<OwnKey> keysNamedAfterBoxes(const std::vector<std::string>& boxes);
void keepOwnSettings(Window& window, Output& output, const std::string& section, std::vector<OwnKey> keys);

}  // namespace qv
