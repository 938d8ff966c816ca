// Generator windows on the desktop: the renderer keeps widgets and model in
// step both ways, one copy per window, the frame, closing and reopening,
// and the message box and clipboard after "生成并复制".
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "core/window.hpp"
#include "tests/desktop/support.hpp"

using namespace qv;
using namespace qv::test;

namespace {

// Reads what the test window's handlers wrote under `name` into the program's state for
// `kTestWindow`. The checks compare it with strings of '+' characters, one per recorded event; for
// example, "++" after two creations. A name no handler has written yet reads as an empty string,
// as the checks after model-only changes expect.
std::string kept(Program& program, const char* name) { return program.state(kTestWindow).kept[name]; }

}  // namespace

// Each slot builds its own `Desktop`, so no window, model or handler count carries over from one
// slot to the next.
class GeneratorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void userActionsReachTheModel();
    void modelChangesReachTheWidgetsWithoutEvents();
    void focusRequestsAndGotFocus();
    void colourPickers();
    void oneCopyPerWindowAndNoSecondCreatedHandler();
    void reopenReloadsSettingsWhileStateSurvives();
    void frame();
    void messageBoxAndClipboardAfterGenerate();
    void failedSaveIsToldOncePerWindow();
    void everyRegisteredWindowRenders();
    void faultsInHandlersDoNotEndTheProgram();
    void numberBoxesAndTextColour();
};

// Drives real widgets with keys and mouse clicks and checks that each action lands in the window's
// model and runs the handlers the test registry gives it.
void GeneratorWindowTest::userActionsReachTheModel() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    QVERIFY(window);
    Window& model = *desktop.program().findOpen(kTestWindow);

    // Typing: ASCII keys and Chinese through the input method.
    auto* width = widget<QLineEdit>(window, "宽度编辑框");
    // Clearing first makes the model hold exactly "1921" rather than the default width with the
    // typed digits appended.
    width->clear();
    QTest::keyClicks(width, "1921");
    QCOMPARE(model.text("宽度编辑框"), std::string("1921"));
    auto* address = widget<QLineEdit>(window, "地址编辑框");
    // `commitText` hands over the text the way an input method commits it, so non-ASCII host and
    // path characters arrive whole.
    commitText(address, QStringLiteral("https://店铺.example/图片.jpg"));
    QCOMPARE(model.text("地址编辑框"), std::string("https://店铺.example/图片.jpg"));

    // A multi-line box hands over CR LF line ends.
    auto* code = widget<QPlainTextEdit>(window, "代码编辑框");
    commitText(code, QStringLiteral("<p>第一行</p>"));
    QTest::keyClick(code, Qt::Key_Return);
    commitText(code, QStringLiteral("<p>二</p>"));
    // The widget holds a plain line break, but the model reports CR LF between the two commits.
    // The handler that counts typing must have run three times by now.
    QCOMPARE(model.text("代码编辑框"), std::string("<p>第一行</p>\r\n<p>二</p>"));
    QCOMPARE(kept(desktop.program(), "typed"), std::string(3, '+'));

    // Choosing an item raises the chosen event; its handler shows the custom box.
    auto* gap = widget<QComboBox>(window, "间距组合框");
    // The custom spacing box starts hidden; only the chosen handler reveals it.
    QVERIFY(window->form()->control("间距编辑框")->isHidden());
    gap->setFocus();
    // Two Down keys move the combo from the first item to index 2, "自定义". That user choice raises
    // the chosen event, which shows the box and its unit.
    QTest::keyClick(gap, Qt::Key_Down);
    QTest::keyClick(gap, Qt::Key_Down);
    QCOMPARE(model.current("间距组合框"), 2);
    QCOMPARE(model.text("间距组合框"), std::string("自定义"));
    QVERIFY(!window->form()->control("间距编辑框")->isHidden());
    QVERIFY(!window->form()->unitOf("间距编辑框")->isHidden());
    // Text typed into a combo box that is no item leaves no current item.
    gap->lineEdit()->selectAll();
    // Typing over the selected text replaces it. "15px" matches no item, so the model keeps the
    // text and reports -1 as the current item.
    QTest::keyClicks(gap->lineEdit(), "15px");
    QCOMPARE(model.text("间距组合框"), std::string("15px"));
    QCOMPARE(model.current("间距组合框"), -1);

    // Check box and radio buttons, exclusive within their group.
    auto* enable = widget<QCheckBox>(window, "启用");
    // A user click both checks the box in the model and runs the handler that reveals the extra
    // box with its label.
    QTest::mouseClick(enable, Qt::LeftButton);
    QVERIFY(model.checked("启用"));
    QVERIFY(!window->form()->control("附加编辑框")->isHidden());
    QVERIFY(!window->form()->labelOf("附加编辑框")->isHidden());
    auto* first = widget<QRadioButton>(window, "甲");
    auto* second = widget<QRadioButton>(window, "乙");
    // Choosing "乙" clears "甲" in both the widgets and the model, since the two are exclusive
    // within their group.
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(model.checked("乙") && !model.checked("甲"));
    QVERIFY(second->isChecked() && !first->isChecked());
    // Clicking an already checked radio button leaves it checked, in the widget and in the model
    // alike.
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->isChecked());
    QVERIFY(model.checked("乙"));

    // Double-click and mouse move.
    QTest::mouseDClick(code->viewport(), Qt::LeftButton);
    QCOMPARE(model.text("代码编辑框"), std::string());
    QCOMPARE(code->toPlainText(), QString());
    auto* button = widget<QPushButton>(window, "测试按钮");
    // Merely moving the mouse over the button runs a handler that writes the hint label.
    QTest::mouseMove(button);
    QCOMPARE(widget<QLabel>(window, "提示标签")->text(), QStringLiteral("鼠标在按钮上"));

    // A click whose handler writes into another box.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(width->text(), QStringLiteral("777"));
}

// Changes made through the model's setters must reach the widgets while raising no user events, so
// no handler runs.
void GeneratorWindowTest::modelChangesReachTheWidgetsWithoutEvents() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    Window& model = *desktop.program().findOpen(kTestWindow);

    // Setting a property is no user action: no handler runs.
    model.setText("间距组合框", "自定义");
    auto* gap = widget<QComboBox>(window, "间距组合框");
    QCOMPARE(gap->currentIndex(), 2);
    QVERIFY(window->form()->control("间距编辑框")->isHidden());
    // Text that matches no item leaves no current item, index -1, yet the combo still shows the
    // text.
    model.setText("间距组合框", "不是选项");
    QCOMPARE(gap->currentIndex(), -1);
    QCOMPARE(gap->currentText(), QStringLiteral("不是选项"));
    // `setItems` replaces the whole list, so two items remain.
    model.setItems("间距组合框", {"甲", "乙"});
    QCOMPARE(gap->count(), 2);
    QCOMPARE(gap->itemText(1), QStringLiteral("乙"));

    // The model's CR LF shows as a plain line break in the widget, while the model keeps CR LF.
    // "typed" stays empty because no key was pressed.
    model.setText("代码编辑框", "一\r\n二");
    QCOMPARE(widget<QPlainTextEdit>(window, "代码编辑框")->toPlainText(), QStringLiteral("一\n二"));
    QCOMPARE(model.text("代码编辑框"), std::string("一\r\n二"));
    QCOMPARE(kept(desktop.program(), "typed"), std::string());

    // Checking from the model does not reveal the extra box, whereas the user's click in the
    // previous slot did.
    model.setChecked("启用", true);
    QVERIFY(widget<QCheckBox>(window, "启用")->isChecked());
    QVERIFY(window->form()->control("附加编辑框")->isHidden());

    // Visibility and enabled state include the label and the unit.
    model.setVisible("宽度编辑框", false);
    QVERIFY(window->form()->control("宽度编辑框")->isHidden());
    QVERIFY(window->form()->labelOf("宽度编辑框")->isHidden());
    QVERIFY(window->form()->unitOf("宽度编辑框")->isHidden());
    model.setVisible("宽度编辑框", true);
    QVERIFY(!window->form()->unitOf("宽度编辑框")->isHidden());
    model.setEnabled("测试按钮", false);
    QVERIFY(!window->form()->control("测试按钮")->isEnabled());

    // A button's text is its caption. A label gets CR LF turned into a line break, just as the
    // code box does.
    model.setText("测试按钮", "新标题");
    QCOMPARE(widget<QPushButton>(window, "测试按钮")->text(), QStringLiteral("新标题"));
    model.setText("提示标签", "第一行\r\n第二行");
    QCOMPARE(widget<QLabel>(window, "提示标签")->text(), QStringLiteral("第一行\n第二行"));
}

// Checks which focus changes raise the focused events and that a focus request from a handler is
// carried out once.
void GeneratorWindowTest::focusRequestsAndGotFocus() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    // The window must be active, or `setFocus` gives no real focus and no focus event reaches the
    // handlers.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    Window& model = *desktop.program().findOpen(kTestWindow);

    auto* gap = widget<QComboBox>(window, "间距组合框");
    gap->setFocus();
    // A combo box with its own line edit gets focus twice at the widget level, yet the handler
    // must be counted once.
    QCOMPARE(kept(desktop.program(), "combo focused"), std::string("+"));  // once, not for its line edit too
    QTest::keyClick(gap, Qt::Key_Down);
    QTest::keyClick(gap, Qt::Key_Down);
    // Choosing "自定义" makes a handler ask for focus on the custom box. The request is carried out
    // after the event, hence the retrying check, and then cleared.
    QTRY_VERIFY(window->form()->control("间距编辑框")->hasFocus());
    QCOMPARE(model.focusRequest(), std::string());

    // A focus the user gives raises the event once; coming back to the
    // window does not raise it again.
    QTest::mouseClick(widget<QLineEdit>(window, "宽度编辑框"), Qt::LeftButton);
    QTRY_VERIFY(widget<QLineEdit>(window, "宽度编辑框")->hasFocus());
    QCOMPARE(kept(desktop.program(), "focused"), std::string("+"));
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(QApplication::activeWindow() == &other);
    QApplication::setActiveWindow(window);
    QTRY_VERIFY(QApplication::activeWindow() == window);
    QCOMPARE(kept(desktop.program(), "focused"), std::string("+"));

    // A box the model changes later does not pull the focus back.
    model.setText("间距编辑框", "25");
    QVERIFY(widget<QLineEdit>(window, "宽度编辑框")->hasFocus());
}

// Replaces the colour dialog with a function returning `answer`, so the test sets what the user
// "picks" or cancels.
void GeneratorWindowTest::colourPickers() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    Window& model = *desktop.program().findOpen(kTestWindow);
    std::optional<QColor> answer = QColor(255, 136, 0);
    window->form()->setColourAsk([&answer](const QColor&, QWidget*) { return answer; });

    // Picker 1 stores the pick in the program state as decimal "255,136,0". Picker 2 writes it
    // into the colour box as hex: 255, 136 and 0 give "FF8800".
    QTest::mouseClick(widget<QToolButton>(window, "颜色选择器1"), Qt::LeftButton);
    QCOMPARE(desktop.program().state(kTestWindow).colours["颜色选择器1"], std::string("255,136,0"));
    QTest::mouseClick(widget<QToolButton>(window, "颜色选择器2"), Qt::LeftButton);
    QCOMPARE(widget<QLineEdit>(window, "颜色编辑框")->text(), QStringLiteral("FF8800"));

    // With no value the ask counts as cancelled, so the box text and the picker's colour stay as
    // the earlier pick left them.
    answer.reset();  // cancelled: nothing changes
    QTest::mouseClick(widget<QToolButton>(window, "颜色选择器2"), Qt::LeftButton);
    QCOMPARE(model.text("颜色编辑框"), std::string("FF8800"));
    QVERIFY((model.colour("颜色选择器2") == Colour{255, 136, 0}));
}

// Opening a window that is already open must give back the same top-level window, restored, and
// never build a second one.
void GeneratorWindowTest::oneCopyPerWindowAndNoSecondCreatedHandler() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    QVERIFY(!window->parentWidget());
    QVERIFY(window->isVisible());
    auto* width = widget<QLineEdit>(window, "宽度编辑框");
    width->clear();
    QTest::keyClicks(width, "42");

    // The window is minimised first, so the reopen can be seen to restore it.
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    GeneratorWindow* again = desktop.app().openGenerator(kTestWindow);
    QCOMPARE(again, window);
    QVERIFY(!window->isMinimized());
    QCOMPARE(desktop.program().openCount(), size_t(1));
    // "created" holds a single '+', so the created handler ran only for the first opening. The
    // typed "42" also survives.
    QCOMPARE(kept(desktop.program(), "created"), std::string("+"));
    QCOMPARE(width->text(), QStringLiteral("42"));
    // An unknown caption opens nothing and returns null.
    QCOMPARE(desktop.app().openGenerator("没有这个窗口"), nullptr);
}

// Closing drops the window and its model. Reopening loads the saved settings into the boxes, while
// the program state for the window, its result and colours, outlives the close.
void GeneratorWindowTest::reopenReloadsSettingsWhileStateSurvives() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    window->form()->setColourAsk([](const QColor&, QWidget*) { return std::optional<QColor>(QColor(1, 2, 3)); });
    QTest::mouseClick(widget<QToolButton>(window, "颜色选择器1"), Qt::LeftButton);
    auto* width = widget<QLineEdit>(window, "宽度编辑框");
    width->clear();
    QTest::keyClicks(width, "333");
    // Generating puts each value into the result as a name=value entry ended by ';'. The picked
    // colour appears as decimal "1,2,3".
    QTest::mouseClick(widget<QPushButton>(window, "生成并复制"), Qt::LeftButton);
    const std::string result = desktop.program().state(kTestWindow).result;
    QVERIFY(result.find("宽度=333;") != std::string::npos);
    QVERIFY(result.find("颜色=1,2,3;") != std::string::npos);

    // "超级按钮1" is the frame's close button. After it, neither the desktop nor the program knows the
    // window, and `settle()` lets the pending work of the close finish.
    QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("超级按钮1")), Qt::LeftButton);
    QVERIFY(!desktop.app().generator(kTestWindow));
    QVERIFY(!desktop.program().findOpen(kTestWindow));
    settle();

    window = desktop.app().openGenerator(kTestWindow);
    QCOMPARE(widget<QLineEdit>(window, "宽度编辑框")->text(), QStringLiteral("333"));
    // The created handler runs again on the new window, so the count is now two.
    QCOMPARE(kept(desktop.program(), "created"), std::string("++"));
    QCOMPARE(desktop.program().state(kTestWindow).result, result);
    QCOMPARE(desktop.program().state(kTestWindow).colours["颜色选择器1"], std::string("1,2,3"));
    // The reopened picker button shows white even though the state still holds 1,2,3.
    QCOMPARE(widget<QToolButton>(window, "颜色选择器1")->property("colour").value<QColor>(), QColor(Qt::white));
}

// Checks the frame every generator window gets: its title, the title label, the picture frame, and
// the minimise and close buttons.
void GeneratorWindowTest::frame() {
    Desktop desktop;
    GeneratorWindow* poster = desktop.app().openGenerator("全屏海报");
    QVERIFY(poster);
    QCOMPARE(poster->windowTitle(), QStringLiteral("全屏海报"));
    QCOMPARE(poster->titleLabel()->text(), QStringLiteral("全屏海报－（Quorvel）"));
    QCOMPARE(poster->titleLabel()->objectName(), QStringLiteral("标签31"));
    QVERIFY(poster->findChild<QLabel*>(QStringLiteral("图片框1")));
    QTest::mouseClick(poster->findChild<QToolButton*>(QStringLiteral("超级按钮2")), Qt::LeftButton);
    QTRY_VERIFY(poster->isMinimized());

    // The spy counts destruction, showing that closing deletes the window rather than hiding it.
    QSignalSpy destroyed(poster, &QObject::destroyed);
    QTest::mouseClick(poster->findChild<QToolButton*>(QStringLiteral("超级按钮1")), Qt::LeftButton);
    settle();
    QCOMPARE(destroyed.count(), 1);
    QCOMPARE(desktop.program().openCount(), size_t(0));
}

// Here the real message box appears. `whenModal` reads the box and clicks Ok, without which the
// modal would block the click that opened it.
void GeneratorWindowTest::messageBoxAndClipboardAfterGenerate() {
    Faked real;
    real.messages = false;
    Desktop desktop(testRegistry(), real);
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    auto* code = widget<QPlainTextEdit>(window, "代码编辑框");
    commitText(code, QStringLiteral("第一行"));
    QTest::keyClick(code, Qt::Key_Return);
    commitText(code, QStringLiteral("€ 二"));

    QString title, text;
    int buttons = 0;
    bool ownerless = false;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        ownerless = !box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    // The clipboard gets a known text first, so the check below proves the generate click replaced
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(widget<QPushButton>(window, "生成并复制"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("信息："));
    QCOMPARE(text, QStringLiteral("代码生成并复制成功"));
    QCOMPARE(buttons, 1);
    QVERIFY(ownerless);
    const std::string& result = desktop.program().state(kTestWindow).result;
    // The code box content goes into the result with CR LF line ends, one after each line,
    // including the last, with the non-ASCII "€" kept. The clipboard gets exactly the result.
    QVERIFY(result.find("代码=第一行\r\n€ 二\r\n") != std::string::npos);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(result));

    // A preview run copies nothing and says nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // Preview leaves "kept" on the clipboard and opens no modal box.
    QTest::mouseClick(widget<QPushButton>(window, "预览"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(!QApplication::activeModalWidget());
}

// A file named "confing" sits where the settings folder belongs, so every save fails.
void GeneratorWindowTest::failedSaveIsToldOncePerWindow() {
    Desktop desktop;
    std::ofstream(desktop.dir() / "confing") << "a file where the settings folder should be";
    GeneratorWindow* window = desktop.app().openGenerator("全屏海报");
    // Three generate clicks make three failed saves, yet only one warning must come.
    for (int click = 0; click < 3; ++click) QTest::mouseClick(widget<QPushButton>(window, "生成并复制"), Qt::LeftButton);
    int told = 0;
    // `rfind(prefix, 0) == 0` tests whether the message starts with the prefix. Exactly one
    // message does, and the last one is still the success notice.
    for (const auto& m : desktop.fakes().messages) told += m.rfind("设置没有保存：", 0) == 0;
    QCOMPARE(told, 1);
    QCOMPARE(desktop.fakes().messages.back(), std::string("代码生成并复制成功"));
}

// Opens every registered window and checks that each model control has a widget with its name,
// hidden exactly when the model says so.
void GeneratorWindowTest::everyRegisteredWindowRenders() {
    Desktop desktop;
    for (const auto& def : windowRegistry().all()) {
        const std::string& caption = def->form.caption();
        GeneratorWindow* window = desktop.app().openGenerator(caption);
        QVERIFY2(window, caption.c_str());
        Window& model = *desktop.program().findOpen(caption);
        for (const Control& c : model.controls()) {
            QWidget* w = window->form()->control(c.decl->name);
            QVERIFY2(w, (caption + " / " + c.decl->name).c_str());
            QCOMPARE(w->objectName(), QString::fromStdString(c.decl->name));
            QVERIFY2(w->isHidden() == !c.visible, (caption + " / " + c.decl->name).c_str());
        }
        QVERIFY(window->isVisible());
    }
    // No window was closed, so the open count equals the number of registered windows.
    QCOMPARE(desktop.program().openCount(), windowRegistry().all().size());
}

void GeneratorWindowTest::faultsInHandlersDoNotEndTheProgram() {
    // A local registry built once holds two faulty windows. One's created handler writes a control
    // that does not exist; the other's button handler throws.
    static const Registry registry = [] {
        Registry r;
        Form opensBadly("坏窗口", "坏窗口（Quorvel）");
        opensBadly.edit("编辑框", "编辑框");
        r.add(WindowDef{opensBadly, "test", [](Window& w) {
                            w.onCreated([](Window& win) { win.setText("没有这个控件", "x"); });
                        }});
        Form clicksBadly("坏按钮窗口", "坏按钮窗口（Quorvel）");
        clicksBadly.button("坏按钮");
        r.add(WindowDef{clicksBadly, "test", [](Window& w) {
                            w.onClick("坏按钮", [](Window&) { throw std::runtime_error("坏了"); });
                        }});
        return r;
    }();
    Desktop desktop(registry);
    // The fault in the created handler aborts the opening. The result is no window, nothing
    // counted as open, and one message naming the window.
    QCOMPARE(desktop.app().openGenerator("坏窗口"), nullptr);
    QCOMPARE(desktop.program().openCount(), size_t(0));
    QCOMPARE(desktop.fakes().messages.size(), size_t(1));
    QVERIFY(desktop.fakes().messages[0].find("坏窗口") != std::string::npos);

    GeneratorWindow* window = desktop.app().openGenerator("坏按钮窗口");
    QString said;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        said = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // The exception text appears in a message box, and the window stays open afterwards.
    QTest::mouseClick(widget<QPushButton>(window, "坏按钮"), Qt::LeftButton);
    QVERIFY(said.contains(QStringLiteral("坏了")));
    QVERIFY(window->isVisible());
}


// A number box marks text that is not a number with a border and a hint; other boxes never get the
// mark.
void GeneratorWindowTest::numberBoxesAndTextColour() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    QVERIFY(window);
    Window& model = *desktop.program().findOpen(kTestWindow);
    auto* width = widget<QLineEdit>(window, "宽度编辑框");
    auto* address = widget<QLineEdit>(window, "地址编辑框");

    // Typed or set by code, a number box that holds no number is marked and says why.
    for (const char* text : {"12pt", "abc"}) {
        width->clear();
        QTest::keyClicks(width, text);
        QVERIFY2(width->styleSheet().contains("border"), text);
        QCOMPARE(width->toolTip(), QStringLiteral("请输入数字"));
    }
    // Surrounding spaces do not stop " 950 " counting as a number, so setting it from the model
    // clears the mark and the hint.
    model.setText("宽度编辑框", " 950 ");
    QVERIFY(width->styleSheet().isEmpty());
    QVERIFY(width->toolTip().isEmpty());
    // The address box is no number box, so "abc" leaves its style empty.
    model.setText("地址编辑框", "abc");
    QVERIFY(address->styleSheet().isEmpty());

    // A number with its unit is a number.
    model.setText("宽度编辑框", "12px");
    QVERIFY(width->styleSheet().isEmpty());

    // The colour 0,0,255 becomes "color:#0000FF" in the style sheet. `std::nullopt` removes the
    // style again.
    model.setTextColour("地址编辑框", Colour{0, 0, 255});
    QVERIFY(address->styleSheet().contains("color:#0000FF"));
    model.setTextColour("地址编辑框", std::nullopt);
    QVERIFY(address->styleSheet().isEmpty());
}

QTEST_MAIN(GeneratorWindowTest)
#include "generator_window_test.moc"
