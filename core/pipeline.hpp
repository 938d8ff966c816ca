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
bool generate(Window& window, const Output& output);
// The preview protocol: a generation without copy and message, then the
// standard shop page.
void preview(Window& window, const Output& output);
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
