// "代码预览器": any code pasted into one big box, previewed in one of the
// three preview pages or saved as a text file. It has no template, keeps no
// settings and no result text: the box is the code.
#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/preview.hpp"
#include "core/program.hpp"
#include "core/window.hpp"
#include "tools/tools.hpp"

namespace qv {
namespace {

constexpr const char* kCode = "编辑框1";
constexpr const char* kHint = "标签1";
constexpr const char* kSave = "保存代码";

// The hint line says what the control under the mouse does; it keeps the
// last hint when the mouse leaves.
const std::pair<const char*, const char*> kHints[] = {
    {kCode, "双击可清空代码"},
    {kSave, "保存代码"},
    {"html预览", "预览静态的html代码"},
    {"天猫预览", "使用系统默认浏览器预览天猫代码"},
    {"市集预览", "使用系统默认浏览器预览旺铺专业版代码"},
};

const std::pair<const char*, PreviewKind> kPreviews[] = {
    {"html预览", PreviewKind::PlainCode},
    {"天猫预览", PreviewKind::TmallShop},
    {"市集预览", PreviewKind::StandardShop},
};

void saveCode(Window& w) {
    SaveDialog* dialog = w.program().services().saveDialog;
    if (!dialog) return;
    SaveRequest request;
    request.title = "特效代码";
    request.suggestedName = "特效代码.txt";
    request.filter = "文本文件(*.txt)|*.txt|网页文件|*.html;*.htm";
    request.defaultExtension = "txt";
    auto path = dialog->chooseSaveFile(request);
    if (!path || path->empty()) return;  // cancelled
    FileWrite written = writeFileAtomically(pathFromText(*path), utf8ToGbk(w.text(kCode)));
    if (!written.ok()) w.program().message("代码没有保存，无法写入文件 " + *path + "：" + written.error);
}

Form form() {
    Form f(kPreviewerCaption, "代码预览器（Quorvel）");
    f.multiEdit(kCode);
    f.button(kSave);
    for (const auto& [button, kind] : kPreviews) f.button(button).sameRow = true;
    f.label(kHint, "双击可清空代码");
    f.label("标签3", "|").sameRow = true;
    f.label("标签2", "版本：T1.2").sameRow = true;
    f.button(kLayoutToggle, "□");
    return f;
}

void wire(Window& w) {
    w.onCreated([](Window& win) { win.setTag(kLayoutToggle, kLayoutNormal); });
    w.on(kCode, Event::DoubleClicked, [](Window& win) {
        if (win.text(kCode).empty()) return;
        Window::Texts previous{{kCode, win.text(kCode)}};
        win.setText(kCode, "");
        win.setUndo("已清空代码", std::move(previous));
    });
    for (const auto& [control, hint] : kHints)
        w.on(control, Event::MouseMoved, [hint = std::string(hint)](Window& win) { win.setText(kHint, hint); });
    w.onClick(kSave, saveCode);
    for (const auto& [button, kind] : kPreviews)
        w.onClick(button, [kind = kind](Window& win) { showInPreviewPage(win.program(), kind, win.text(kCode)); });
    // The face applies the layout the tag names; any other tag does nothing.
    w.onClick(kLayoutToggle, [](Window& win) {
        const std::string& tag = win.tag(kLayoutToggle);
        if (tag == kLayoutNormal) win.setTag(kLayoutToggle, kLayoutMaximised);
        else if (tag == kLayoutMaximised) win.setTag(kLayoutToggle, kLayoutNormal);
    });
}

}  // namespace

WindowDef codePreviewerWindow() { return {form(), "tools", wire}; }

}  // namespace qv
