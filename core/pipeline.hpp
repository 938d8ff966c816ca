#pragma once
// The generate-and-copy flow, the preview protocol and the clear-addresses
// button that every generator window shares.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fill.hpp"

namespace qv {

class Window;

// Builds the window's code: map choices, derive numbers, build pieces, fill.
// Returning nothing refuses (the builder has told the user why); the result
// text, clipboard and settings then stay as they were.
using Build = std::function<std::optional<Template>(Window&)>;

struct Output {
    Build build;
    std::vector<std::string> clearList;            // boxes emptied by "清空地址栏"
    std::function<void(Window&)> save;             // default: the settings store
    bool hasPreview = true;
    // The message after a generation that was copied; default
    // "代码生成并复制成功".
    std::function<std::string(Window&)> report;
};

// Rebuilds the result text, saves the form and, unless the preview tag is
// set, copies the result and reports. A save that fails is reported
// ("设置没有保存：" and the reason) once per window until a save works again.
// False when the builder refused.
//
// First the visible number and hex colour boxes are checked (plainNumber,
// plainHexColour) and their texts made plain ("500px" becomes "500",
// "#ff0000" "ff0000"). When one holds something else nothing is built or
// copied: the form is saved, the message names the boxes by their labels
// ("这些框需要数字：停留时间、图片宽度") and the focus goes to the first.
bool generate(Window& window, const Output& output);
// Saves the window's form as its generations do (a failure is told once,
// as there); a window without output buttons saves nothing. False when the
// save failed.
bool saveForm(Window& window);
// The refusal message for the window's number and hex colour boxes, empty
// when all of them hold what generation can use; first is set to the first
// box that does not. Boxes that are fine get their plain text, unless
// rewrite is off.
std::string checkBoxes(Window& window, std::string* first = nullptr, bool rewrite = true);
// The label a user sees for a box: its own, or that of the row it sits on.
std::string boxLabel(const Window& window, const std::string& box);
// The preview protocol: a generation without copy and message, then the
// standard shop page.
void preview(Window& window, const Output& output);
// Empties the boxes; what they held can be undone until the next change.
void clearAddresses(Window& window, const std::vector<std::string>& boxes);

// The code the form gives now, for the live preview: a preview run of the
// window's builder that keeps no result, saves nothing, copies nothing and
// tells nobody. Nothing when the window has no builder or refuses; then
// refusal holds the window's reason.
std::optional<std::string> buildLive(Window& window, std::string* refusal);

// Wires the output buttons that the form declares.
void wireOutput(Window& window, Output output);
void wireOutput(Window& window, Build build, std::vector<std::string> clearList = {});

}  // namespace qv
