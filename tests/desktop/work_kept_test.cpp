// What a day's work at the desktop relies on: typed work is kept when a
// window closes or the program ends; a form with broken numbers is refused
// with its boxes named, the focus on the first; the output buttons stay in
// reach; emptying can be undone; Qt's own texts are Chinese; swatches show
// their boxes' colours; a lookup says that it runs; closing the main
// window is no dead end; an About box.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/catalogue.hpp"
#include "core/settings.hpp"
#include "core/window.hpp"
#include "desktop/main_window.hpp"
#include "desktop/single_instance.hpp"
#include "tests/desktop/support.hpp"
#include "tests/support/local_server.hpp"
#include "tools/tools.hpp"

using namespace qv;
using namespace qv::test;

namespace {

// The saved text of the test window's second edit box (地址编辑框).
std::string savedAddress(const std::filesystem::path& dir) {
    SettingsStore store(settingsFilePath(dir), true);
    // The key 编辑框2 goes by position in the form, not by control name; the "(none)" default tells a
    // missing entry apart from an empty saved text.
    return store.read(kTestWindow, "编辑框2", "(none)");
}

}  // namespace

class WorkKeptTest : public QObject {
    Q_OBJECT
private slots:
    void formIsSavedWhenTheWindowClosesAndWhenTheProgramEnds();
    void brokenNumbersAreRefusedWithTheirLabels();
    void actionBarStaysOutsideTheScrollingForm();
    void emptyingCanBeUndone();
    void resetAsksFirst();
    void qtTextsAreChinese();
    void swatchesShowTheirBoxesColours();
    void lookupSaysThatItRuns();
    void closingTheMainWindowIsNoDeadEnd();
    void aboutBox();
    void catalogueByKeyboardAndSearch();
    void windowsRememberTheirPlaces();
    void oneProgramAtATime();
};

void WorkKeptTest::formIsSavedWhenTheWindowClosesAndWhenTheProgramEnds() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    QTest::keyClicks(widget<QLineEdit>(window, "地址编辑框"), "a.jpg");
    // Closing the window and settling saves the form without showing any message.
    window->close();
    settle();
    QCOMPARE(savedAddress(desktop.dir()), std::string("a.jpg"));
    QVERIFY(desktop.fakes().messages.empty());

    // Reopened, the typed text is back; typed again and the program ends
    // with the window open.
    window = desktop.app().openGenerator(kTestWindow);
    QCOMPARE(widget<QLineEdit>(window, "地址编辑框")->text(), QStringLiteral("a.jpg"));
    QTest::keyClicks(widget<QLineEdit>(window, "地址编辑框"), "b");
    // Ending the program with the window still open saves the form too.
    desktop.endProgram();
    QCOMPARE(savedAddress(desktop.dir()), std::string("a.jpgb"));
}

void WorkKeptTest::brokenNumbersAreRefusedWithTheirLabels() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    // The window must be active for hasFocus to become true later.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* width = widget<QLineEdit>(window, "宽度编辑框");
    width->clear();
    // 12a is not a number, so generation must be refused.
    QTest::keyClicks(width, "12a");
    QTest::keyClicks(widget<QLineEdit>(window, "地址编辑框"), "x.jpg");
    // Focus is moved away so the check below proves that the refusal moved it back to 宽度编辑框.
    widget<QLineEdit>(window, "地址编辑框")->setFocus();
    widget<QPushButton>(window, "生成并复制")->click();

    // The message names the box by its label, 宽度.
    QCOMPARE(desktop.fakes().messages, std::vector<std::string>{"这些框需要数字：宽度"});
    QVERIFY(desktop.fakes().clipboardTexts.empty());
    QVERIFY(desktop.program().state(kTestWindow).result.empty());
    QTRY_VERIFY(width->hasFocus());
    // The typed address is in the settings file even though generation was refused.
    QCOMPARE(savedAddress(desktop.dir()), std::string("x.jpg"));

    // Mended with a unit and full-width digits: generated, the box plain.
    width->clear();
    // Full-width １２, an ASCII 0 and a unit are normalised to 120 and written back into the box.
    commitText(width, QStringLiteral("１２0 px"));
    widget<QPushButton>(window, "生成并复制")->click();
    QCOMPARE(desktop.fakes().messages.back(), std::string("代码生成并复制成功"));
    QCOMPARE(width->text(), QStringLiteral("120"));
    // 宽度=120; comes from the W placeholder of the test window's output template.
    QVERIFY(desktop.program().state(kTestWindow).result.find("宽度=120;") != std::string::npos);
}

void WorkKeptTest::actionBarStaysOutsideTheScrollingForm() {
    Desktop desktop;
    // A catalogue window from the default registry, which has an action bar.
    GeneratorWindow* window = desktop.app().openGenerator("全屏海报");
    QWidget* bar = window->actionBar();
    QVERIFY(bar && bar->isVisible());
    auto* scroll = window->findChild<QScrollArea*>();
    // Each of these three buttons must sit directly in the bar and never inside the scrolling
    // form.
    for (const char* name : {"预览", "清空地址栏", "生成并复制"}) {
        QWidget* button = window->form()->control(name);
        QVERIFY2(button && button->parentWidget() == bar, name);
        QVERIFY2(!scroll->isAncestorOf(button), name);
    }
    // No child named 输出 is created.
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("输出")));
    // However small the window, the bar stays below the form in full.
    window->resize(620, 220);
    // At 620×220 the bar's bottom still reaches the window's bottom edge.
    QTRY_COMPARE(bar->geometry().bottom(), window->rect().bottom());

    // Ctrl+Enter generates, Esc closes (and saves).
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* height = widget<QLineEdit>(window, "图片高度编辑框");
    height->setFocus();
    height->clear();
    QTest::keyClicks(height, "640");
    QTest::keyClick(height, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(desktop.fakes().messages.back(), std::string("代码生成并复制成功"));
    // This is typed after generating, so the saved 6401 can only come from the save made when Esc
    // closes the window.
    QTest::keyClicks(height, "1");
    // destroyed fires once the closed window is deleted, which settle lets happen.
    QSignalSpy gone(window, &QObject::destroyed);
    QTest::keyClick(height, Qt::Key_Escape);
    settle();
    QCOMPARE(gone.count(), 1);
    SettingsStore store(settingsFilePath(desktop.dir()), true);
    // 图片高度编辑框 is saved under the key 编辑框2.
    QCOMPARE(store.read("全屏海报", "编辑框2", "?"), std::string("6401"));
}

void WorkKeptTest::emptyingCanBeUndone() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    auto* address = widget<QLineEdit>(window, "地址编辑框");
    QTest::keyClicks(address, "a.jpg");
    // Clearing the address offers an undo in the status line.
    QTest::mouseClick(widget<QPushButton>(window, "清空地址栏"), Qt::LeftButton);
    QCOMPARE(address->text(), QString());
    QVERIFY(window->statusLine()->text().contains(QStringLiteral("撤销")));
    // The link in the status line undoes it.
    emit window->statusLine()->linkActivated(QStringLiteral("undo"));
    QCOMPARE(address->text(), QStringLiteral("a.jpg"));
    QVERIFY(!window->statusLine()->text().contains(QStringLiteral("撤销")));

    // Ctrl+Z too, until the next change.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(widget<QPushButton>(window, "清空地址栏"), Qt::LeftButton);
    // Ctrl+Z is sent to the clear button rather than the address box, and it still restores the
    // address.
    QTest::keyClick(widget<QPushButton>(window, "清空地址栏"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(address->text(), QStringLiteral("a.jpg"));
    QTest::mouseClick(widget<QPushButton>(window, "清空地址栏"), Qt::LeftButton);
    QTest::keyClicks(widget<QLineEdit>(window, "宽度编辑框"), "5");
    // A later change, here typing into the width box, drops the undo and clears its offer.
    QVERIFY(!desktop.program().findOpen(kTestWindow)->canUndo());
    QVERIFY(window->statusLine()->text().isEmpty());

    // The code previewer's double-click clear.
    GeneratorWindow* previewer = desktop.app().openGenerator(kPreviewerCaption);
    // The previewer is not in testRegistry, so openGenerator returns null.
    QVERIFY(!previewer);  // not in the test registry
    // A second Desktop, on its own folder and with the default registry.
    Desktop full;
    previewer = full.app().openGenerator(kPreviewerCaption);
    auto* code = widget<QPlainTextEdit>(previewer, "编辑框1");
    commitText(code, QStringLiteral("<p>代码</p>"));
    // The double-click goes to the viewport, which receives a QPlainTextEdit's mouse events.
    QTest::mouseDClick(code->viewport(), Qt::LeftButton);
    QCOMPARE(code->toPlainText(), QString());
    QVERIFY(previewer->statusLine()->isVisible());
    QApplication::setActiveWindow(previewer);
    QVERIFY(QTest::qWaitForWindowActive(previewer));
    // With focus in the editor, Ctrl+Z brings back the cleared code.
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(code->toPlainText(), QStringLiteral("<p>代码</p>"));
}

void WorkKeptTest::resetAsksFirst() {
    Desktop desktop;
    MainWindow* main = desktop.app().showMainWindow();
    SettingsStore store(settingsFilePath(desktop.dir()), true);
    // A stored setting makes the settings file exist before the reset.
    QVERIFY(store.write("全屏海报", "编辑框1", "999"));
    auto* reset = main->page(kHelpPage)->findChild<QPushButton*>(QString::fromUtf8(kResetButton));
    QVERIFY(reset);
    // Cancel comes first, so the file is still there for the Ok round to delete.
    for (auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        QString asked;
        // This is set up before the click, because the question blocks in its own event loop until
        // it is answered.
        whenModal([&, answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            asked = box->text();
            box->button(answer)->click();
        });
        reset->click();
        QVERIFY(asked.contains(QStringLiteral("确定要初始化吗")));
        bool kept = answer == QMessageBox::Cancel;
        // The file survives only when the reset is cancelled.
        QCOMPARE(std::filesystem::exists(store.file()), kept);
    }
    // Cancelling shows no message; only the confirmed reset does.
    QCOMPARE(desktop.fakes().messages, std::vector<std::string>{"初始化软件成功"});
}

void WorkKeptTest::qtTextsAreChinese() {
    Desktop desktop;
    QMessageBox box(QMessageBox::Information, QStringLiteral("信息："), QStringLiteral("x"), QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    QColorDialog colours;
    // This gives Qt's own drawn dialog, so its QDialogButtonBox exists to be found.
    colours.setOption(QColorDialog::DontUseNativeDialog);
    auto* buttons = colours.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
}

void WorkKeptTest::swatchesShowTheirBoxesColours() {
    Desktop desktop;
    SettingsStore store(settingsFilePath(desktop.dir()), true);
    // Saved under key 编辑框1 of 客服中心; the window shows this value in 外框颜色.
    QVERIFY(store.write("客服中心", "编辑框1", "123456"));
    GeneratorWindow* window = desktop.app().openGenerator("客服中心");
    Window& model = *desktop.program().findOpen("客服中心");
    // Each swatch shows its box: the saved one and the form's own.
    QCOMPARE(model.text("外框颜色"), std::string("123456"));
    // The hex pairs 12, 34 and 56 give the swatch's red, green and blue.
    QCOMPARE(model.colour("颜色选择器1"), (Colour{0x12, 0x34, 0x56}));
    // An unsaved box keeps the form's default 333333, and its swatch follows it.
    QCOMPARE(model.text("文字颜色1"), std::string("333333"));
    QCOMPARE(model.colour("颜色选择器4"), (Colour{0x33, 0x33, 0x33}));
    // Typing a colour moves the swatch; the dialog opens at it.
    auto* box = widget<QLineEdit>(window, "外框颜色");
    box->clear();
    // The short form with #: #f00 becomes 255, 0, 0.
    QTest::keyClicks(box, "#f00");
    QCOMPARE(model.colour("颜色选择器1"), (Colour{255, 0, 0}));
    QColor asked;
    // Takes the place of the colour dialog: it records the colour the dialog would open at and
    // answers as if cancelled.
    window->form()->setColourAsk([&](const QColor& initial, QWidget*) -> std::optional<QColor> {
        asked = initial;
        return std::nullopt;
    });
    widget<QToolButton>(window, "颜色选择器1")->click();
    QCOMPARE(asked, QColor(255, 0, 0));
}

void WorkKeptTest::lookupSaysThatItRuns() {
    LocalServer server;
    // The slow page keeps the lookup running long enough for its status and cursor to be seen.
    server.serve("/slow-shop", "shopId=31;userId", {}, 800);
    server.serve("/empty", "nothing here");
    Desktop desktop;
    GeneratorWindow* window = desktop.app().openGenerator("尾页模块");
    commitText(widget<QLineEdit>(window, "店铺地址编辑框"), QString::fromStdString(server.url("/slow-shop")));
    QTRY_COMPARE_WITH_TIMEOUT(window->statusLine()->text(), QStringLiteral("正在读取店铺…"), 3000);
    // The generate button shows a busy cursor while the lookup runs and the arrow cursor again
    // afterwards.
    QCOMPARE(window->form()->control("生成并复制")->cursor().shape(), Qt::BusyCursor);
    QTRY_VERIFY_WITH_TIMEOUT(window->statusLine()->text().contains(QStringLiteral("31")), 5000);
    QCOMPARE(window->form()->control("生成并复制")->cursor().shape(), Qt::ArrowCursor);

    // A page that holds no id: the reason.
    auto* address = widget<QLineEdit>(window, "店铺地址编辑框");
    address->clear();
    commitText(address, QString::fromStdString(server.url("/empty")));
    // For a page with no shop id, the status line ends with the reason.
    QTRY_VERIFY_WITH_TIMEOUT(window->statusLine()->text().startsWith(QStringLiteral("没有读取到店铺ID：")), 5000);
}

void WorkKeptTest::closingTheMainWindowIsNoDeadEnd() {
    Desktop desktop(testRegistry());
    // lastWindowClosed must not fire when only the main window closes.
    QSignalSpy done(&desktop.app(), &DesktopApp::lastWindowClosed);
    MainWindow* main = desktop.app().showMainWindow();
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    QTest::keyClicks(widget<QLineEdit>(window, "地址编辑框"), "c.jpg");
    // Closing the main window only hides it, and the program keeps running.
    main->close();
    settle();
    QVERIFY(main->isHidden());
    QCOMPARE(done.count(), 0);
    // The tray's "关闭软件" closes every window, saving its form.
    main->menu()->findChild<QAction*>(QStringLiteral("关闭软件"))->trigger();
    settle();
    // Both windows are gone, and lastWindowClosed has fired just once.
    QVERIFY(!desktop.app().mainWindow());
    QVERIFY(!desktop.app().generator(kTestWindow));
    QCOMPARE(done.count(), 1);
    QCOMPARE(savedAddress(desktop.dir()), std::string("c.jpg"));
}

void WorkKeptTest::aboutBox() {
    Desktop desktop;
    MainWindow* main = desktop.app().showMainWindow();
    QString text;
    // Answers the About box once it shows and keeps its text.
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        box->accept();
    });
    main->page(kHelpPage)->findChild<QPushButton*>(QStringLiteral("关于本软件"))->click();
    // The box names the version and the settings file 配置.ini, and it mentions 许可.
    QVERIFY(text.contains(QString::fromUtf8(kVersionText)));
    QVERIFY(text.contains(QStringLiteral("配置.ini")));
    QVERIFY(text.contains(QStringLiteral("许可")));
}

void WorkKeptTest::catalogueByKeyboardAndSearch() {
    Desktop desktop;
    MainWindow* main = desktop.app().showMainWindow();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto* first = main->findChild<QToolButton*>(QStringLiteral("数字导行轮播"));
    QVERIFY(first);
    // The tile must be reachable with Tab.
    QCOMPARE(first->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    first->setFocus(Qt::TabFocusReason);
    // Arrow keys move the focus between tiles: Right goes to another tile and Left comes back to
    // the first.
    QTest::keyClick(first, Qt::Key_Right);
    QWidget* second = QApplication::focusWidget();
    QVERIFY(second && second != first && qobject_cast<QToolButton*>(second));
    QTest::keyClick(second, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), first);
    // Return opens the tile's window, whose caption differs from the tile's object name.
    QTest::keyClick(first, Qt::Key_Return);
    QVERIFY(desktop.app().generator("全屏轮播－数字导行"));
    desktop.app().generator("全屏轮播－数字导行")->close();
    settle();
    first->setFocus(Qt::TabFocusReason);
    // Space opens the window too, after it was closed and settled.
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(desktop.app().generator("全屏轮播－数字导行"));

    // The search box filters every page by any part of a name.
    commitText(main->searchBox(), QStringLiteral("倒数"));
    QVERIFY(main->searchResults()->isVisible());
    QVERIFY(!main->pages()->isVisible());
    auto tiles = main->searchResults()->findChildren<QToolButton*>();
    QVERIFY(!tiles.isEmpty());
    for (QToolButton* tile : tiles) QVERIFY2(tile->text().contains(QStringLiteral("倒数")) || tile->toolTip().contains(QStringLiteral("倒数")), qPrintable(tile->text()));
    // Clearing the search box brings the pages back.
    main->searchBox()->clear();
    QVERIFY(main->pages()->isVisible());
    QVERIFY(!main->searchResults()->isVisible());
}

void WorkKeptTest::windowsRememberTheirPlaces() {
    Desktop desktop(testRegistry());
    MainWindow* main = desktop.app().showMainWindow();
    main->sectionButton(1)->click();
    // The page and the position chosen here must survive a restart.
    int page = main->pages()->currentIndex();
    main->move(40, 50);
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    window->setGeometry(70, 80, 640, 420);
    // The geometry is read back, so the compare uses the place the window actually got.
    QRect placed = window->geometry();
    window->close();
    settle();
    window = desktop.app().openGenerator(kTestWindow);
    // Reopened in the same run, the window comes back at the same place.
    QCOMPARE(window->geometry(), placed);

    // A new app on the same folder takes its places from what the old one wrote.
    desktop.startAgain();
    main = desktop.app().showMainWindow();
    QCOMPARE(main->pages()->currentIndex(), page);
    QCOMPARE(main->pos(), QPoint(40, 50));
    QCOMPARE(desktop.app().openGenerator(kTestWindow)->geometry(), placed);
    // Places are stored in 窗口位置.ini inside the confing folder.
    QVERIFY(std::filesystem::exists(desktop.dir() / "confing" / "窗口位置.ini"));
}

void WorkKeptTest::oneProgramAtATime() {
    QTemporaryDir dir;
    const auto folder = std::filesystem::path(dir.path().toStdString());
    SingleInstance running(folder);
    // The first instance claims the folder.
    QVERIFY(running.claim());
    QSignalSpy asked(&running, &SingleInstance::showRequested);
    SingleInstance second(folder);
    // A second claim on the same folder fails and asks the running instance to show itself.
    QVERIFY(!second.claim());
    // QTRY is used because the request arrives through the event loop.
    QTRY_COMPARE(asked.count(), 1);
    // No quorvel.show file is left behind in confing.
    QVERIFY(!std::filesystem::exists(folder / "confing" / "quorvel.show"));
}

QTEST_MAIN(WorkKeptTest)
#include "work_kept_test.moc"
