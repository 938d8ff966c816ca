/*
 * Builds the desktop program for tests on a fresh temporary folder and supplies the helpers that
 * tests act through. Desktop holds the folder, the recording fakes and a Services set in which
 * each service chosen in Faked points at those fakes. endProgram and startAgain destroy and
 * recreate the DesktopApp on that same folder, settling deferred deletions in between.
 * testRegistry builds, once per process, one window with a control of each kind, and its handlers
 * leave traces the tests read back.
 */
#include "tests/desktop/support.hpp"

#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QTimer>

#include "core/files.hpp"
#include "core/fill.hpp"
#include "core/gbk.hpp"
#include "core/handlers.hpp"
#include "core/pipeline.hpp"
#include "core/text.hpp"
#include "core/window.hpp"

namespace qv::test {

// Only a pointer to the registry is kept, so the registry must outlive the Desktop; testRegistry's
// static object does.
Desktop::Desktop(const Registry& registry, Faked faked) : registry_(&registry) {
    std::filesystem::create_directories(dir() / "files");
    // Each service chosen in faked is pointed at fakes_; the others are left as they are in
    // overrides_.
    if (faked.clipboard) overrides_.clipboard = &fakes_;
    if (faked.messages) overrides_.messages = &fakes_;
    if (faked.shell) overrides_.shell = &fakes_;
    if (faked.saveDialog) overrides_.saveDialog = &fakes_;
    startAgain();
}

void Desktop::startAgain() {
    // The old app is destroyed and settled before the new one opens the same folder.
    endProgram();
    app_ = std::make_unique<DesktopApp>(dir(), *registry_, overrides_);
}

Desktop::~Desktop() { endProgram(); }

void Desktop::endProgram() {
    app_.reset();
    settle();
}

std::filesystem::path Desktop::dir() const { return pathFromText(dir_.path().toStdString()); }

void Desktop::writePage(const std::string& name, const std::string& utf8Text) {
    WriteOptions options;
    options.createFolder = true;
    // Line ends become CRLF before the GBK encoding, and files/ is created if it is missing.
    writeFileAtomically(dir() / "files" / pathFromText(name), utf8ToGbk(lfToCrlf(utf8Text)), options);
}

namespace {

Form testForm() {
    Form f(kTestWindow, "测试窗口（Quorvel）");
    f.group("尺寸");
    f.number("宽度编辑框", "宽度", "100").unit = "px";
    f.edit("地址编辑框", "地址");
    f.combo("间距组合框", "间距", "10px", {"10px", "20px", "自定义"});
    auto& custom = f.edit("间距编辑框", "");
    custom.unit = "px";
    // Hidden at first; wireTest shows it only while the spacing combo is set to 自定义.
    custom.hidden = custom.sameRow = true;
    f.group("选项");
    f.check("启用", "启用");
    auto& extra = f.edit("附加编辑框", "附加");
    extra.hidden = true;
    f.radio("甲", "甲", true);
    f.radio("乙", "乙").sameRow = true;
    f.group("颜色");
    f.colourPicker("颜色选择器1", "文字颜色", Colour{255, 255, 255});
    f.colourPicker("颜色选择器2", "边框颜色", Colour{0, 0, 0});
    f.edit("颜色编辑框", "", "000000").sameRow = true;
    f.group("代码");
    f.multiEdit("代码编辑框");
    f.label("提示标签", "提示");
    f.button("测试按钮");
    f.outputButtons();
    return f;
}

void wireTest(Window& w) {
    loadSettingsOnCreate(w);
    // Appends one + per creation, so the kept text counts how often the window was created.
    w.onCreated([](Window& win) { kept(win, "created") += "+"; });
    showWhileChosen(w, "间距组合框", {"间距编辑框"}, "自定义", true);
    showWhileChecked(w, "启用", {"附加编辑框"});
    wireRgbPicker(w, "颜色选择器1");
    wireHexPicker(w, "颜色选择器2", "颜色编辑框");
    w.on("宽度编辑框", Event::GotFocus, [](Window& win) { kept(win, "focused") += "+"; });
    w.on("间距组合框", Event::GotFocus, [](Window& win) { kept(win, "combo focused") += "+"; });
    w.on("代码编辑框", Event::TextChanged, [](Window& win) { kept(win, "typed") += "+"; });
    w.on("代码编辑框", Event::DoubleClicked, [](Window& win) { win.setText("代码编辑框", ""); });
    w.on("测试按钮", Event::MouseMoved, [](Window& win) { win.setText("提示标签", "鼠标在按钮上"); });
    w.onClick("测试按钮", [](Window& win) { win.setText("宽度编辑框", "777"); });
    wireOutput(
        w,
        [](Window& win) -> std::optional<Template> {
            Template t("宽度=W;地址=A;颜色=R;代码=C\n");
            t.fill("W", win.text("宽度编辑框")).fill("A", win.text("地址编辑框")).fill("R", rgbColour(win, "颜色选择器1"));
            t.fill("C", win.text("代码编辑框"));
            return t;
        },
        {"地址编辑框"});
}

}  // namespace

const Registry& testRegistry() {
    // Built on the first call only; the static lasts until the program ends, which the registry
    // pointer each Desktop keeps depends on.
    static const Registry registry = [] {
        Registry r;
        r.add(WindowDef{testForm(), "test", wireTest});
        return r;
    }();
    return registry;
}

void commitText(QWidget* target, const QString& text) {
    QInputMethodEvent event;
    // The whole text arrives in one commit, as an input method delivers it, rather than one key
    // per character; sendEvent delivers it synchronously.
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

void whenModal(std::function<void(QWidget*)> answer, QWidget* after) {
    auto* timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    // The timer polls every 10 ms because a modal dialog's exec blocks the caller. Only a timer
    // firing inside the dialog's own event loop can answer it, so tests call this before the click
    // that opens the dialog.
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, answer = std::move(answer), after] {
        QWidget* modal = QApplication::activeModalWidget();
        // after is skipped, so a dialog that was already showing is not taken for the new one.
        bool found = modal && modal != after && modal->isVisible();
        // If no dialog appears within 5 s the timer is removed and answer is never called.
        if (!found && !deadline->hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (found) answer(modal);
    });
    timer->start(10);
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        // Three rounds, because the deletions and events handled in one round can post more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace qv::test
