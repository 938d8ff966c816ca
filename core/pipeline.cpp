#include "core/pipeline.hpp"

#include "core/form.hpp"
#include "core/preview.hpp"
#include "core/program.hpp"
#include "core/window.hpp"

namespace qv {
bool generate(Window& window, const Output& output) {
    auto result = output.build(window);
    if (!result) return false;
    StateRecord& state = window.state();
    state.result = result->str();
    state.lastTemplate = std::move(*result);
    const SettingsStore& store = window.program().settings();
    size_t failedBefore = store.failedSaves(), conversionsBefore = store.conversions();
    if (output.save) output.save(window);
    else store.saveWindow(window);
    bool saved = store.failedSaves() == failedBefore;
    bool converted = store.conversions() != conversionsBefore;
    bool previewRun = window.has(kPreviewButton) && window.tag(kPreviewButton) == kPreviewTag;
    if (!previewRun) {
        window.program().copyToClipboard(state.result);
        window.program().message(output.report ? output.report(window) : "代码生成并复制成功");
    }
    // A failed save is told once per window, not on every click; after a
    // save that works, the next failure is told again.
    if (saved) {
        state.settingsFailureTold = false;
    } else if (!state.settingsFailureTold) {
        state.settingsFailureTold = true;
        window.program().message("设置没有保存：" + store.lastFailure());
    }
    if (converted) window.program().message(store.conversionNote());
    return true;
}

void preview(Window& window, const Output& output) {
    window.setTag(kPreviewButton, kPreviewTag);
    bool built = generate(window, output);
    window.setTag(kPreviewButton, "");
    if (built) showInPreviewPage(window.program(), PreviewKind::StandardShop, window.state().result);
}

void clearAddresses(Window& window, const std::vector<std::string>& boxes) {
    for (const auto& box : boxes) window.setText(box, "");
}

void wireOutput(Window& window, Build build, std::vector<std::string> clearList) {
    Output output;
    output.build = std::move(build);
    output.clearList = std::move(clearList);
    wireOutput(window, std::move(output));
}

void wireOutput(Window& window, Output output) {
    auto shared = std::make_shared<Output>(std::move(output));
    window.onClick(kGenerateButton, [shared](Window& w) { generate(w, *shared); });
    if (shared->hasPreview && window.has(kPreviewButton)) window.onClick(kPreviewButton, [shared](Window& w) { preview(w, *shared); });
    if (window.has(kClearButton)) window.onClick(kClearButton, [shared](Window& w) { clearAddresses(w, shared->clearList); });
}

}  // namespace qv
