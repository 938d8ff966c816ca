// The desktop's platform services: the shell open rules, the clipboard, the
// save dialog's file types and the screen (the HTTP client has its own tests
// in tests/net).
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QUrl>

#include <vector>

#include "core/files.hpp"
#include "core/program.hpp"
#include "desktop/qt_services.hpp"
#include "tests/desktop/support.hpp"

using namespace qv;
using namespace qv::test;

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void shellOpen();
    void clipboardKeepsUnicodeAndLineEnds();
    void saveDialogFileTypes();
    void screenSize();
};

void ServicesTest::shellOpen() {
    UrlRecorder recorder;
    // Routes QDesktopServices::openUrl for these three schemes to the recorder's open slot, so an
    // opened target is recorded instead of reaching the system; the handlers are removed again at
    // the end.
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    Faked faked;
    // The shell is not faked here, so openExternal goes through the real QtShellOpen and each URL
    // it opens lands in the recorder.
    faked.shell = false;
    Desktop desktop(testRegistry(), faked);
    desktop.writePage("own.html", "<p></p>");
    Program& program = desktop.program();

    struct Case {
        std::string target;
        bool opened;
    } cases[] = {
        {"https://shop.example/首页?id=1", true},
        {"HTTP://shop.example/", true},
        {pathText(desktop.dir() / "files" / "own.html"), true},
        {"file:///etc/passwd", false},
        {"/bin/sh", false},
        {"javascript:alert(1)", false},
        {pathText(desktop.dir() / "files" / ".." / "files" / ".." / "outside.html"), false},
        {"https://shop.example/a b", false},
    };
    for (const auto& c : cases) {
        int before = recorder.urls.size();
        QCOMPARE(program.openExternal(c.target), c.opened);
        // Each accepted target adds exactly one recorded URL and each refused one adds none.
        QCOMPARE(recorder.urls.size(), before + (c.opened ? 1 : 0));
    }
    QCOMPARE(recorder.urls[0], QUrl(QStringLiteral("https://shop.example/首页?id=1")));
    // Index 2 is the third accepted case: a local page path arrives as a file URL.
    QCOMPARE(recorder.urls[2], QUrl::fromLocalFile(QString::fromStdString(pathText(desktop.dir() / "files" / "own.html"))));
    // Five cases are refused and five messages are expected, one per refusal; accepted targets
    // show none.
    QCOMPARE(desktop.fakes().messages.size(), size_t(5));

    // The service itself refuses what the program would never hand it.
    QtShellOpen shell;
    QVERIFY(!shell.open("relative/page.html"));
    QVERIFY(!shell.open("mailto:someone@example.com"));
    // Still three, so neither refusal by the service reached a handler.
    QCOMPARE(recorder.urls.size(), 3);
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void ServicesTest::clipboardKeepsUnicodeAndLineEnds() {
    QtClipboard clipboard;
    // The emoji is a surrogate pair in UTF-16 and the text carries a CRLF; the compare shows
    // neither is split or rewritten on the way through the system clipboard.
    clipboard.setText("<p>店铺 € 😀</p>\r\n<p>二</p>");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<p>店铺 € 😀</p>\r\n<p>二</p>"));
}

void ServicesTest::saveDialogFileTypes() {
    // The expected values show the format: label|patterns pairs become "label (patterns)" with ;
    // turned into spaces and are joined by ;;. In this first case the label already ends with its
    // pattern, so nothing is added.
    QCOMPARE(qtNameFilters("文本文件(*.txt)|*.txt"), QStringLiteral("文本文件(*.txt)"));
    QCOMPARE(qtNameFilters("网页|*.html;*.htm|所有文件|*.*"), QStringLiteral("网页 (*.html *.htm);;所有文件 (*.*)"));
    QCOMPARE(qtNameFilters(""), QString());
}

void ServicesTest::screenSize() {
    QtScreen screen;
    ScreenSize size = screen.size();
    // Compared with the primary screen's full geometry, not its available area.
    QCOMPARE(size.width, QGuiApplication::primaryScreen()->geometry().width());
    QCOMPARE(size.height, QGuiApplication::primaryScreen()->geometry().height());
}

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
