// "实时预览" in the desktop: the live page, read by a real headless chromium
// (driven over its DevTools pipe), follows what is typed into the window,
// without saving or copying, and says "窗口已关闭" once the window closes.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

#include "core/files.hpp"
#include "core/settings.hpp"
#include "tests/desktop/support.hpp"

namespace qv::test {
namespace {

const char* kChromium = "/usr/bin/chromium";

#ifndef _WIN32
// Chromium with --remote-debugging-pipe: commands go to its fd 3, answers
// come from its fd 4, each a JSON text ended by a NUL byte. While waiting
// for an answer the Qt event loop keeps running (the server's work is done
// there).
class Chromium {
public:
    bool start(const QString& address) {
        if (pipe(toBrowser_) != 0 || pipe(fromBrowser_) != 0) return false;
        fcntl(fromBrowser_[0], F_SETFL, O_NONBLOCK);
        fcntl(fromBrowser_[0], F_SETFD, FD_CLOEXEC);
        fcntl(toBrowser_[1], F_SETFD, FD_CLOEXEC);
        int in = toBrowser_[0], out = fromBrowser_[1];
        process_.setChildProcessModifier([in, out] {
            // out of the way of 3 and 4 first, then onto them
            int high[2] = {fcntl(in, F_DUPFD, 10), fcntl(out, F_DUPFD, 10)};
            dup2(high[0], 3);
            dup2(high[1], 4);
        });
        process_.start(QString::fromUtf8(kChromium),
                       {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                        "--disable-background-networking", "--disable-component-update", "--disable-sync",
                        "--user-data-dir=" + profile_.path(), "--remote-debugging-pipe", address});
        ::close(toBrowser_[0]);
        ::close(fromBrowser_[1]);
        if (!process_.waitForStarted(10000)) return false;
        QJsonObject targets = call("Target.getTargets", {});
        for (const auto& t : targets["targetInfos"].toArray()) {
            if (t.toObject()["type"].toString() == "page") {
                session_ = call("Target.attachToTarget", {{"targetId", t.toObject()["targetId"]}, {"flatten", true}})["sessionId"].toString();
                break;
            }
        }
        return !session_.isEmpty();
    }
    ~Chromium() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) process_.kill();
            process_.waitForFinished(5000);
        }
        ::close(toBrowser_[1]);
        ::close(fromBrowser_[0]);
    }
    // The value of a JavaScript expression in the page.
    QJsonValue evaluate(const QString& expression) {
        return call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}}, session_)["result"].toObject()["value"];
    }
    // Waits (at most 30 s) until the expression is true in the page.
    bool waitUntil(const QString& expression) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            if (evaluate(expression).toBool()) return true;
            QTest::qWait(20);
        }
        return false;
    }

private:
    QJsonObject call(const QString& method, const QJsonObject& params, const QString& session = {}) {
        QJsonObject message{{"id", ++lastId_}, {"method", method}, {"params", params}};
        if (!session.isEmpty()) message["sessionId"] = session;
        QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0';
        if (write(toBrowser_[1], bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size()) return {};
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            int end;
            while ((end = buffer_.indexOf('\0')) >= 0) {
                QJsonObject answer = QJsonDocument::fromJson(buffer_.left(end)).object();
                buffer_.remove(0, end + 1);
                if (answer["id"].toInt() == lastId_) return answer["result"].toObject();
            }
            char chunk[65536];
            ssize_t n = read(fromBrowser_[0], chunk, sizeof chunk);
            if (n > 0) buffer_.append(chunk, static_cast<int>(n));
            else QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return {};
    }

    QProcess process_;
    QTemporaryDir profile_;
    int toBrowser_[2] = {-1, -1}, fromBrowser_[2] = {-1, -1};
    int lastId_ = 0;
    QString session_;
    QByteArray buffer_;
};
#endif

}  // namespace

class LivePreviewTest : public QObject {
    Q_OBJECT
private slots:
    void followsTypingAndEndsWithTheWindow();
};

void LivePreviewTest::followsTypingAndEndsWithTheWindow() {
#ifdef _WIN32
    QSKIP("the DevTools pipe is driven with POSIX pipes here");
#else
    if (!QFile::exists(kChromium)) QSKIP("no /usr/bin/chromium");
    Faked faked;
    faked.clipboard = true;
    Desktop desktop(windowRegistry(), faked);
    for (const char* name : {"Quorvel-淘宝网.html", "quorvel-widgets.js", "quorvel-shop.css", "quorvel-live.js"})
        std::filesystem::copy_file(programFolder() / "files" / pathFromText(name), desktop.dir() / "files" / pathFromText(name));

    GeneratorWindow* window = desktop.app().openGenerator("全屏海报");
    QVERIFY(window);
    auto* live = window->findChild<QPushButton*>(QStringLiteral("实时预览"));
    QVERIFY(live);
    QTest::mouseClick(live, Qt::LeftButton);
    QCOMPARE(desktop.fakes().opened.size(), size_t{1});
    const QString address = QString::fromStdString(desktop.fakes().opened.back());
    QVERIFY2(address.startsWith("http://127.0.0.1:") && address.endsWith("/live"), qPrintable(address));
    // One server for the program: a second window's page is on the same one.
    GeneratorWindow* other = desktop.app().openGenerator("全屏倒数计时A");
    QTest::mouseClick(other->findChild<QPushButton*>(QStringLiteral("实时预览")), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(desktop.fakes().opened.back()).section('/', 0, 3), address.section('/', 0, 3));

    Chromium chromium;
    QVERIFY(chromium.start(address));
    const QString module = "document.querySelector('[data-quorvel-live]')";
    QVERIFY(chromium.waitUntil(module + " && " + module + ".innerHTML.includes('<img')"));

    auto* picture = widget<QLineEdit>(window, "图片编辑框");
    QVERIFY(picture);
    picture->setFocus();
    picture->selectAll();
    QTest::keyClicks(picture, "https://img.example/typed-1920x500.jpg");
    QVERIFY(chromium.waitUntil(module + ".innerHTML.includes('https://img.example/typed-1920x500.jpg')"));
    QTest::keyClicks(picture, "?v=2");
    QVERIFY(chromium.waitUntil(module + ".innerHTML.includes('typed-1920x500.jpg?v=2')"));

    // Following the form neither saves it nor copies anything.
    QVERIFY(!std::filesystem::exists(settingsFilePath(desktop.dir())));
    QVERIFY(desktop.fakes().clipboardTexts.empty());
    QVERIFY(desktop.fakes().messages.empty());

    window->close();
    QVERIFY(chromium.waitUntil("(document.querySelector('[data-quorvel-live-bar]') || {}).textContent === '窗口已关闭'"));
    QVERIFY(chromium.evaluate(module + ".innerHTML.includes('typed-1920x500.jpg?v=2')").toBool());
#endif
}

}  // namespace qv::test

QTEST_MAIN(qv::test::LivePreviewTest)
#include "live_preview_test.moc"
