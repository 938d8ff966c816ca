#include "core/pipeline.hpp"

#include "core/form.hpp"
#include "core/preview.hpp"
#include "core/program.hpp"
#include "core/text.hpp"
#include "core/window.hpp"

namespace qv {
namespace {

// Saves the form; false when the save failed.
struct SaveOutcome {
    bool saved = true;
    bool converted = false;  // the settings file was read as UTF-8 and is now written as GBK
};

SaveOutcome saveWith(Window& window, const Output& output) {
    const SettingsStore& store = window.program().settings();
    size_t failedBefore = store.failedSaves(), conversionsBefore = store.conversions();
    if (output.save) output.save(window);
    else store.saveWindow(window);
    return {store.failedSaves() == failedBefore, store.conversions() != conversionsBefore};
}

// A failed save is told once per window, not on every click; after a save
// that works, the next failure is told again.
void tellSave(Window& window, SaveOutcome outcome) {
    StateRecord& state = window.state();
    const SettingsStore& store = window.program().settings();
    if (outcome.saved) {
        state.settingsFailureTold = false;
    } else if (!state.settingsFailureTold) {
        state.settingsFailureTold = true;
        window.program().message("设置没有保存：" + store.lastFailure());
    }
    if (outcome.converted) window.program().message(store.conversionNote());
}

}  // namespace

bool saveForm(Window& window) {
    const SettingsStore& store = window.program().settings();
    size_t failedBefore = store.failedSaves(), conversionsBefore = store.conversions();
    for (const auto& save : window.formSaves()) save(window);
    SaveOutcome outcome{store.failedSaves() == failedBefore, store.conversions() != conversionsBefore};
    tellSave(window, outcome);
    return outcome.saved;
}

namespace {
// The text between the two boxes of a "宽 X 高" row: no name for a box.
bool separatorLabel(const std::string& label) { return label == "x" || label == "X" || label == "×" || label == "*"; }

// The box's name without its kind ("背景图高" for "背景图高编辑框"); empty
// when that leaves no name ("编辑框1").
std::string nameWithoutKind(const std::string& box) {
    const std::string suffix = "编辑框";
    if (box.size() > suffix.size() && box.compare(box.size() - suffix.size(), suffix.size(), suffix) == 0)
        return box.substr(0, box.size() - suffix.size());
    return {};
}
}  // namespace

std::string boxLabel(const Window& window, const std::string& box) {
    const auto& controls = window.controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].decl->name != box) continue;
        // The second box of a "宽 X 高" row is named by its own name, which
        // says which of the two it is.
        if (separatorLabel(controls[i].decl->label)) {
            if (std::string named = nameWithoutKind(box); !named.empty()) return named;
        }
        // A box without a label of its own is named by the control that
        // starts its row ("缝隙高度" for the custom gap box).
        for (size_t j = i + 1; j-- > 0;) {
            const ControlDecl& d = *controls[j].decl;
            if (!d.label.empty() && !separatorLabel(d.label) && d.kind != Kind::Button) return d.label;
            if (!d.sameRow) break;
        }
        break;
    }
    if (std::string named = nameWithoutKind(box); !named.empty()) return named;
    return box;
}

std::string checkBoxes(Window& window, std::string* first, bool rewrite) {
    std::vector<std::string> notNumbers, notColours;
    std::string firstBad;
    for (const Control& c : window.controls()) {
        const ControlDecl& d = *c.decl;
        if (d.kind != Kind::Edit || !(d.number || d.hex) || !c.visible) continue;
        auto plain = d.number ? plainNumber(c.text) : plainHexColour(c.text);
        if (!plain) {
            (d.number ? notNumbers : notColours).push_back(boxLabel(window, d.name));
            if (firstBad.empty()) firstBad = d.name;
        } else if (rewrite && *plain != c.text) {
            window.setText(d.name, std::move(*plain));
        }
    }
    if (first) *first = firstBad;
    std::string message;
    if (!notNumbers.empty()) message = "这些框需要数字：" + join(notNumbers, "、");
    if (!notColours.empty()) {
        if (!message.empty()) message += "\n";
        message += "这些框需要颜色（三位或六位十六进制，如 FF0000）：" + join(notColours, "、");
    }
    return message;
}

bool generate(Window& window, const Output& output) {
    std::string firstBad;
    if (std::string refusal = checkBoxes(window, &firstBad); !refusal.empty()) {
        window.program().message(refusal);
        tellSave(window, saveWith(window, output));
        window.focus(firstBad);
        return false;
    }
    auto result = output.build(window);
    if (!result) return false;
    StateRecord& state = window.state();
    state.result = result->str();
    state.lastTemplate = std::move(*result);
    SaveOutcome saved = saveWith(window, output);
    bool previewRun = window.has(kPreviewButton) && window.tag(kPreviewButton) == kPreviewTag;
    if (!previewRun) {
        window.program().copyToClipboard(state.result);
        window.program().message(output.report ? output.report(window) : "代码生成并复制成功");
    }
    tellSave(window, saved);
    return true;
}

void preview(Window& window, const Output& output) {
    window.setTag(kPreviewButton, kPreviewTag);
    bool built = generate(window, output);
    window.setTag(kPreviewButton, "");
    if (built) showInPreviewPage(window.program(), PreviewKind::StandardShop, window.state().result);
}

void clearAddresses(Window& window, const std::vector<std::string>& boxes) {
    Window::Texts previous;
    for (const auto& box : boxes)
        if (!window.text(box).empty()) previous.emplace_back(box, window.text(box));
    for (const auto& box : boxes) window.setText(box, "");
    if (!previous.empty()) window.setUndo("已清空地址栏", std::move(previous));
}

void wireOutput(Window& window, Build build, std::vector<std::string> clearList) {
    Output output;
    output.build = std::move(build);
    output.clearList = std::move(clearList);
    wireOutput(window, std::move(output));
}

std::optional<std::string> buildLive(Window& window, std::string* refusal) {
    if (!window.builder()) {
        if (refusal) *refusal = "这个窗口没有实时预览";
        return std::nullopt;
    }
    bool tagged = window.has(kPreviewButton);
    std::string tagBefore = tagged ? window.tag(kPreviewButton) : std::string();
    if (tagged) window.setTag(kPreviewButton, kPreviewTag);
    // A live preview refuses what generation refuses, but leaves the boxes
    // as typed: rewriting a box under the user's cursor would fight the typing.
    if (std::string bad = checkBoxes(window, nullptr, false); !bad.empty()) {
        if (tagged) window.setTag(kPreviewButton, tagBefore);
        if (refusal) *refusal = bad;
        return std::nullopt;
    }
    std::vector<std::string> told;
    std::vector<std::string>* before = window.program().captureMessages(&told);
    std::optional<Template> built;
    try {
        built = window.builder()(window);
    } catch (...) {
        window.program().captureMessages(before);
        if (tagged) window.setTag(kPreviewButton, tagBefore);
        throw;
    }
    window.program().captureMessages(before);
    if (tagged) window.setTag(kPreviewButton, tagBefore);
    if (!built) {
        if (refusal) *refusal = told.empty() ? std::string("窗口没有生成代码") : join(told, "；");
        return std::nullopt;
    }
    return built->str();
}

void wireOutput(Window& window, Output output) {
    window.setBuilder(output.build);
    auto shared = std::make_shared<Output>(std::move(output));
    window.addFormSave([shared](Window& w) { saveWith(w, *shared); });
    window.onClick(kGenerateButton, [shared](Window& w) { generate(w, *shared); });
    if (shared->hasPreview && window.has(kPreviewButton)) window.onClick(kPreviewButton, [shared](Window& w) { preview(w, *shared); });
    if (window.has(kClearButton)) window.onClick(kClearButton, [shared](Window& w) { clearAddresses(w, shared->clearList); });
}

}  // namespace qv
