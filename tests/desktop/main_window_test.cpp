// The main window: the section and category marks, the catalogue, the link
// and tutorial buttons, the tray menu, and when the program's work is done.
#include <QDesktopServices>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "app/catalogue.hpp"
#include "core/files.hpp"
#include "core/settings.hpp"
#include "core/window.hpp"
#include "desktop/main_window.hpp"
#include "tests/desktop/support.hpp"

using namespace qv;
using namespace qv::test;

// Records what the desktop's default handler was given.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // The addresses the desktop handed on, in the order they came.
    QList<QUrl> urls;
public slots:
    // `setUrlHandler` names this slot by the string "open", so the two must match.
    void open(const QUrl& url) { urls << url; }
};

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void marksAreIndependent_data();
    void marksAreIndependent();
    void catalogueButtons();
    void bothCodeWrapperButtonsOpenOneWindow();
    void linkAndTutorialButtons();
    void resetSettingsButton();
    void minimiseMenuAndTray();
    void programEndsWithItsLastWindow();
};

// Each row gives the buttons to click, then the page expected, the section button expected checked
// and the category button expected checked.
void MainWindowTest::marksAreIndependent_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("category");
    QTest::newRow("start") << QStringList{} << 0 << "旺铺特效" << "全屏特效";
    QTest::newRow("section then category") << QStringList{"快捷方式", "轮播特效"} << 1 << "快捷方式" << "轮播特效";
    // A section click keeps the marked category. After "自定义辅助" then "旺铺特效", page 0 shows while
    // "自定义辅助" stays marked.
    QTest::newRow("category then section") << QStringList{"自定义辅助", "旺铺特效"} << 0 << "旺铺特效" << "自定义辅助";
    QTest::newRow("help page") << QStringList{"格子代码", "帮助教程"} << 8 << "帮助教程" << "格子代码";
    QTest::newRow("a marked button clicked again stays marked") << QStringList{"开发教程", "开发教程"} << 9 << "开发教程" << "全屏特效";
    QTest::newRow("other code") << QStringList{"素材宝库", "其它代码"} << 3 << "素材宝库" << "其它代码";
}

void MainWindowTest::marksAreIndependent() {
    QFETCH(QStringList, clicks);
    QFETCH(int, page);
    QFETCH(QString, section);
    QFETCH(QString, category);
    Desktop desktop;
    MainWindow* main = desktop.app().showMainWindow();
    // Buttons are found by object name, so every name in a row must exist.
    for (const QString& name : clicks) QTest::mouseClick(main->findChild<QPushButton*>(name), Qt::LeftButton);
    QCOMPARE(main->pages()->currentIndex(), page);
    // Each of the five section and five category buttons is checked exactly when its name is the
    // one expected.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(main->sectionButton(i)->isChecked(), main->sectionButton(i)->objectName() == section);
        QCOMPARE(main->categoryButton(i)->isChecked(), main->categoryButton(i)->objectName() == category);
    }
}

void MainWindowTest::catalogueButtons() {
    Desktop desktop;
    MainWindow* main = desktop.app().showMainWindow();
    QCOMPARE(main->windowTitle(), QStringLiteral("Quorvel"));
    QCOMPARE(main->size(), QSize(900, 600));
    QCOMPARE(main->findChild<QLabel*>(QStringLiteral("标签1"))->text(), QStringLiteral("当前v3.0版本"));
    QCOMPARE(main->pages()->count(), 10);
    QCOMPARE(main->pages()->tabText(4), QStringLiteral("自定辅助"));

    // Tile counts per catalogue page: 18 on pages 0 to 2, and 6 on pages 3 and 4.
    const int sizes[] = {18, 18, 18, 6, 6};
    for (int page = 0; page < 5; ++page) {
        QWidget* widget = main->page(page);
        auto tiles = widget->findChildren<QToolButton*>();
        QCOMPARE(tiles.size(), sizes[page]);
        for (const CatalogueButton& entry : cataloguePage(page)) {
            auto* button = widget->findChild<QToolButton*>(QString::fromStdString(entry.text));
            QVERIFY2(button, entry.text.c_str());
            QVERIFY(button->isVisibleTo(widget));
            // A tile is enabled only when the registry has a window for its caption. The others
            // show the "coming" hint.
            bool built = windowRegistry().find(entry.caption) != nullptr;
            QCOMPARE(button->isEnabled(), built);
            if (!built) QCOMPARE(button->toolTip(), QString::fromUtf8(kComingTip));
        }
        // Only pages 3 and 4 carry the update notes label.
        QCOMPARE(widget->findChild<QLabel*>(QStringLiteral("更新说明")) != nullptr, page >= 3);
    }
    QCOMPARE(main->page(6)->findChildren<QToolButton*>().size(), 24);

    // Every registered generator window has its button somewhere.
    for (const auto& def : windowRegistry().all()) {
        bool listed = false;
        for (int page = 0; page < 5; ++page)
            for (const auto& entry : cataloguePage(page)) listed = listed || entry.caption == def->form.caption();
        QVERIFY2(listed, def->form.caption().c_str());
    }

    // A catalogue button opens its window.
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("自定义辅助")), Qt::LeftButton);
    QTest::mouseClick(main->page(4)->findChild<QToolButton*>(QStringLiteral("模块缝隙消除器")), Qt::LeftButton);
    QVERIFY(desktop.app().generator("模块缝隙消除器"));
}

// Two tiles on different pages share one object name, and both lead to the same single window.
void MainWindowTest::bothCodeWrapperButtonsOpenOneWindow() {
    Desktop desktop;
    MainWindow* main = desktop.app().showMainWindow();
    auto* first = main->page(0)->findChild<QToolButton*>(QStringLiteral("全屏代码生成"));
    auto* second = main->page(4)->findChild<QToolButton*>(QStringLiteral("全屏代码生成"));
    QVERIFY(first && second && first != second);
    first->click();
    GeneratorWindow* window = desktop.app().generator("全屏代码生成");
    QVERIFY(window);
    second->click();
    QCOMPARE(desktop.app().generator("全屏代码生成"), window);
    QCOMPARE(desktop.program().openCount(), size_t(1));
}

void MainWindowTest::linkAndTutorialButtons() {
    Faked faked;
    // The test takes over the http, https and file handlers, so the addresses are recorded instead
    // of opened.
    faked.shell = false;  // the desktop's own shell; the test takes the addresses it hands on
    Desktop desktop(windowRegistry(), faked);
    UrlRecorder recorder;
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    MainWindow* main = desktop.app().showMainWindow();

    const LinkButton& shopEditor = linkButtons().front();
    main->page(kLinkPage)->findChild<QToolButton*>(QString::fromStdString(shopEditor.text))->click();
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls.last(), QUrl(QString::fromStdString(shopEditor.address)));
    // Every link address must pass the program's check before it may be opened.
    for (const auto& link : linkButtons()) QVERIFY2(desktop.program().isSafeToOpen(link.address), link.address.c_str());

    // A tutorial opens our own help page from files/help.
    const HelpButton& help = decorationTutorials().front();
    // The expected local path of the first decoration tutorial page, written just below so that it
    // exists.
    auto page = desktop.dir() / "files" / "help" / pathFromText(help.page);
    desktop.writePage("help/" + help.page, "<html></html>");
    main->page(kHelpPage)->findChild<QPushButton*>(QString::fromStdString(help.text))->click();
    QCOMPARE(recorder.urls.size(), 2);
    QCOMPARE(recorder.urls.last(), QUrl::fromLocalFile(QString::fromStdString(pathText(page))));
    QVERIFY(desktop.fakes().messages.empty());

    // One that is not there is not opened.
    const HelpButton& missing = developmentTutorials().back();
    QVERIFY(missing.page != help.page);
    main->page(kDevPage)->findChild<QPushButton*>(QString::fromStdString(missing.text))->click();
    QCOMPARE(recorder.urls.size(), 2);
    QCOMPARE(desktop.fakes().messages.size(), size_t(1));

    // Removing the handlers stops the recorder from receiving addresses after this slot.
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// Generating saves the settings file; the reset button on the help page deletes it after the user
// confirms with Ok.
void MainWindowTest::resetSettingsButton() {
    Desktop desktop(testRegistry());
    GeneratorWindow* window = desktop.app().openGenerator(kTestWindow);
    auto* width = widget<QLineEdit>(window, "宽度编辑框");
    width->clear();
    QTest::keyClicks(width, "555");
    QTest::mouseClick(widget<QPushButton>(window, "生成并复制"), Qt::LeftButton);
    QVERIFY(std::filesystem::exists(settingsFilePath(desktop.dir())));

    MainWindow* main = desktop.app().showMainWindow();
    whenModal([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); });
    main->page(kHelpPage)->findChild<QPushButton*>(QString::fromUtf8(kResetButton))->click();
    QVERIFY(!std::filesystem::exists(settingsFilePath(desktop.dir())));
    QCOMPARE(desktop.fakes().messages.back(), std::string("初始化软件成功"));
    // The reset leaves the open window untouched, so `startAgain()`, whose close saves that
    // window, brings "555" back.
    QCOMPARE(width->text(), QStringLiteral("555"));  // an open window keeps its values, which closing saves

    desktop.startAgain();
    window = desktop.app().openGenerator(kTestWindow);
    QCOMPARE(widget<QLineEdit>(window, "宽度编辑框")->text(), QStringLiteral("555"));
    // With the window closed before the second reset, nothing saves again, so the reopened window
    // shows the default "100".
    desktop.app().generator(kTestWindow)->close();
    settle();
    desktop.app().showMainWindow();
    whenModal([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); });
    desktop.app().mainWindow()->page(kHelpPage)->findChild<QPushButton*>(QString::fromUtf8(kResetButton))->click();
    window = desktop.app().openGenerator(kTestWindow);
    QCOMPARE(widget<QLineEdit>(window, "宽度编辑框")->text(), QStringLiteral("100"));
}

// The main window's "软件" menu has two actions. A tray icon exists only when the platform offers a
// system tray.
void MainWindowTest::minimiseMenuAndTray() {
    Desktop desktop;
    MainWindow* main = desktop.app().showMainWindow();
    QCOMPARE(main->menu()->title(), QStringLiteral("软件"));
    QCOMPARE(main->menu()->actions().size(), 2);
    // The offscreen desktop has no system tray; the program runs without one.
    QCOMPARE(main->tray() != nullptr, QSystemTrayIcon::isSystemTrayAvailable());

    // "超级按钮3" minimises the window, and "打开软件" in the menu restores the same one.
    QTest::mouseClick(main->findChild<QToolButton*>(QStringLiteral("超级按钮3")), Qt::LeftButton);
    QTRY_VERIFY(main->isMinimized());
    main->menu()->findChild<QAction*>(QStringLiteral("打开软件"))->trigger();
    QTRY_VERIFY(!main->isMinimized());
    QVERIFY(main->isVisible());
    QCOMPARE(desktop.app().showMainWindow(), main);

    // "超级按钮4" leaves the main window visible.
    QTest::mouseClick(main->findChild<QToolButton*>(QStringLiteral("超级按钮4")), Qt::LeftButton);
    QVERIFY(main->isVisible());

    QSignalSpy gone(main, &QObject::destroyed);
    // "关闭软件" destroys the main window, after which the desktop reports none.
    main->menu()->findChild<QAction*>(QStringLiteral("关闭软件"))->trigger();
    settle();
    QCOMPARE(gone.count(), 1);
    QVERIFY(!desktop.app().mainWindow());
}

// The spy counts `lastWindowClosed`, which must fire once, only after the last generator window
// closes.
void MainWindowTest::programEndsWithItsLastWindow() {
    Desktop desktop;
    QSignalSpy done(&desktop.app(), &DesktopApp::lastWindowClosed);
    MainWindow* main = desktop.app().showMainWindow();
    GeneratorWindow* poster = desktop.app().openGenerator("全屏海报");
    GeneratorWindow* wrapper = desktop.app().openGenerator("全屏代码生成");

    // Closed while generator windows are open, the main window hides; the
    // menu of the tray brings it back.
    QTest::mouseClick(main->findChild<QToolButton*>(QStringLiteral("超级按钮2")), Qt::LeftButton);
    settle();
    QCOMPARE(desktop.app().mainWindow(), main);
    QVERIFY(main->isHidden());
    QCOMPARE(done.count(), 0);
    main->menu()->findChild<QAction*>(QStringLiteral("打开软件"))->trigger();
    QVERIFY(main->isVisible());
    main->close();
    settle();
    QVERIFY(main->isHidden());

    // The generator windows keep working without the main window.
    QTest::mouseClick(widget<QPushButton>(poster, "生成并复制"), Qt::LeftButton);
    QVERIFY(!desktop.fakes().messages.empty());
    QCOMPARE(desktop.fakes().messages.back(), std::string("代码生成并复制成功"));

    poster->close();
    settle();
    QCOMPARE(done.count(), 0);
    // The hidden main window is not counted, so one open window remains after the poster closes.
    QCOMPARE(desktop.app().openWindowCount(), 1);
    wrapper->close();
    settle();
    QCOMPARE(done.count(), 1);
    QCOMPARE(desktop.app().openWindowCount(), 0);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
