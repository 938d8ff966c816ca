/*
 * Wires controls to each other through the window's event callbacks: combo boxes and checks show
 * or hide boxes, colour pickers stay in step with hex boxes or store r,g,b text, and gap and
 * choice fields turn combo text into values. Values that must outlast one generation live in the
 * window's state record (state().kept and state().colours) under a name, so later calls in the
 * same run can fall back on them. Each handler captures control names by value, so it still works
 * after the registering call has returned.
 */
#include "core/handlers.hpp"

#include <memory>
#include <optional>

#include "core/choices.hpp"
#include "core/form.hpp"
#include "core/pipeline.hpp"
#include "core/program.hpp"
#include "core/text.hpp"
#include "core/window.hpp"

namespace qv {

void showWhileChosen(Window& window, const std::string& combo, std::vector<std::string> boxes, std::string shownFor, bool focus) {
    window.onChoose(combo, [combo, boxes = std::move(boxes), shownFor = std::move(shownFor), focus](Window& w) {
        // The whole combo text is compared, so typing exactly shownFor shows the boxes just as
        // choosing that item does.
        bool show = w.text(combo) == shownFor;
        for (const auto& box : boxes) w.setVisible(box, show);
        if (show && focus && !boxes.empty()) w.focus(boxes.front());
    });
}

void onItem(Window& window, const std::string& combo, std::function<void(Window&, int)> handler) {
    window.onChoose(combo, [combo, handler = std::move(handler)](Window& w) {
        // current() below zero means the text is no item, so the handler never sees a negative
        // position.
        if (int item = w.current(combo); item >= 0) handler(w, item);
    });
}

void showHideByItem(Window& window, const std::string& combo, std::vector<std::string> boxes) {
    onItem(window, combo, [boxes = std::move(boxes)](Window& w, int item) {
        // Only the first two items act: 0 shows and 1 hides; any later item leaves the boxes as
        // they are.
        if (item > 1) return;
        for (const auto& box : boxes) w.setVisible(box, item == 0);
    });
}

void showWhileChecked(Window& window, const std::string& check, std::vector<std::string> boxes) {
    window.onClick(check, [check, boxes = std::move(boxes)](Window& w) {
        // Visibility follows checked() as read inside the click handler, not a toggle, so repeated
        // clicks cannot drift out of step.
        for (const auto& box : boxes) w.setVisible(box, w.checked(check));
    });
}

void loadSettingsOnCreate(Window& window) {
    window.onCreated([](Window& w) { w.program().settings().loadWindow(w); });
}

namespace {
// The colour of a hex colour box's text ("f00" is ff0000); nothing for a
// text that is no colour.
std::optional<Colour> hexBoxColour(const std::string& text) {
    std::string plain = plainHexColour(text).value_or("");
    // Expands the short form digit by digit, "f00" to "ff0000"; other lengths go to parseColour
    // unchanged.
    if (plain.size() == 3) plain = {plain[0], plain[0], plain[1], plain[1], plain[2], plain[2]};
    return plain.empty() ? std::nullopt : parseColour(plain);
}
}  // namespace

void wireHexPicker(Window& window, const std::string& picker, const std::string& box) {
    window.on(picker, Event::ColourChanged, [picker, box](Window& w) { w.setText(box, colourToHex(w.colour(picker))); });
    auto follow = [picker, box](Window& w) {
        // Setting the picker only when the colour differs means text the picker itself wrote into
        // the box, which reads back as the same colour, does not set the picker again.
        if (auto colour = hexBoxColour(w.text(box)); colour && *colour != w.colour(picker)) w.setColour(picker, *colour);
    };
    window.on(box, Event::TextChanged, follow);
    // Runs at creation too, so a box text already there when the window opens sets the picker.
    window.onCreated(follow);
}

void wireRgbPicker(Window& window, const std::string& picker) {
    window.on(picker, Event::ColourChanged, [picker](Window& w) { w.state().colours[picker] = colourToRgb(w.colour(picker)); });
}

std::string rgbColour(Window& window, const std::string& picker) { return window.state().colours[picker]; }

std::string rgbColour(Window& window, const std::string& picker, const std::string& defaultIfInitial) {
    const Control& c = window.control(picker);
    // Compares with the declared colour each time, so a picker moved back to its initial colour
    // also gets the default.
    if (c.colour == c.decl->colour) window.state().colours[picker] = defaultIfInitial;
    return window.state().colours[picker];
}

// Returns a reference into the state record; callers such as keptGap write the kept value through
// it.
std::string& kept(Window& window, const std::string& name) { return window.state().kept[name]; }

}  // namespace qv

namespace qv {

std::string mapChoice(Window& window, const std::string& combo, const ChoiceTable& table, Unmatched unmatched) {
    auto& keptValues = window.state().kept;
    const std::string key = "choice:" + combo;
    const std::string& text = window.text(combo);
    // With Previous, an unmatched text returns the value kept from the last call and does not
    // overwrite it.
    if (unmatched == Unmatched::Previous && !table.has(text)) {
        if (auto it = keptValues.find(key); it != keptValues.end()) return it->second;
    }
    const std::string& defaultText = window.control(combo).decl->text;
    // Falls back from text to default text to first row; e.g. rows A→a, B→b, default "B", text "X"
    // gives "b".
    std::string value = table.has(text) ? table.lookup(text) : table.has(defaultText) ? table.lookup(defaultText) : table.at(0);
    if (unmatched == Unmatched::Previous) keptValues[key] = value;
    return value;
}

void hexColourField(Form& form, const std::string& box, const std::string& picker, const std::string& label,
                    const std::string& hex) {
    form.edit(box, label, hex).hex = true;
    // A hex that does not parse starts the picker at Colour{}.
    form.colourPicker(picker, "", parseColour(hex).value_or(Colour{})).sameRow = true;
}

void wireHexPickers(Window& window, const std::vector<std::pair<std::string, std::string>>& pickerBoxes) {
    for (const auto& [picker, box] : pickerBoxes) wireHexPicker(window, picker, box);
}

void gapField(Form& form, const std::string& defaultText, const std::vector<std::string>& items, const std::string& label) {
    form.combo("缝隙高度组合框", label, defaultText, items);
    ControlDecl& custom = form.edit("缝隙高度编辑框", "");
    custom.unit = "px";
    custom.hidden = custom.sameRow = true;
    custom.number = true;
}

void wireGapField(Window& window, bool focus) {
    showWhileChosen(window, "缝隙高度组合框", {"缝隙高度编辑框"}, "自定义", focus);
}

std::string keptGap(Window& window, const std::string& combo, const std::string& custom, const std::string& keptName) {
    std::string& gap = kept(window, keptName);
    // When the combo text yields no value and nothing is kept yet, the form's default item text is
    // tried instead.
    if (!gapHeight(window.text(combo), window.text(custom), gap) && gap.empty())
        gapHeight(window.control(combo).decl->text, window.text(custom), gap);
    return gap;
}

std::string gapValue(Window& window) { return keptGap(window, "缝隙高度组合框", "缝隙高度编辑框", "gap"); }

std::string gapLength(Window& window, const std::string& combo, const std::string& custom, const std::string& keptName) {
    std::string& gap = kept(window, keptName);
    const Control& c = window.control(combo);
    // The last item counts as the custom choice; a custom box with no number gives "0px".
    if (c.current >= 0 && c.current + 1 == static_cast<int>(c.items.size())) {
        std::string number = plainNumber(window.text(custom)).value_or("");
        gap = (number.empty() ? "0" : number) + "px";
    } else if (c.current >= 0) gap = c.text;
    else if (gap.empty()) gap = c.decl->text;
    return gap;
}

std::vector<OwnKey> keysNamedAfterBoxes(const std::vector<std::string>& boxes) {
    std::vector<OwnKey> keys;
    for (const auto& box : boxes) keys.push_back({box, box});
    return keys;
}

void keepOwnSettings(Window& window, Output& output, const std::string& section, std::vector<OwnKey> keys) {
    // Shared so the created handler and the save handler use one copy of the key list.
    auto shared = std::make_shared<const std::vector<OwnKey>>(std::move(keys));
    // One reading of the file when the window opens, one save per generation.
    auto current = [shared](const Window& w) {
        SettingsStore::KeyValues values;
        for (const OwnKey& k : *shared) values.emplace_back(k.key, w.text(k.box));
        return values;
    };
    window.onCreated([section, shared, current](Window& w) {
        SettingsStore::KeyValues read = w.program().settings().readKeys(section, current(w));
        // The result is indexed by position, so readKeys must return pairs in the order of the
        // keys it was given.
        for (size_t i = 0; i < read.size(); ++i) w.setText((*shared)[i].box, std::move(read[i].second));
    });
    output.save = [section, current](Window& w) { w.program().settings().writeKeys(section, current(w)); };
}

}  // namespace qv
