// The desktop's platform services: libcurl against a small HTTP server of
// our own on 127.0.0.1, the shell open rules, the clipboard, the save
// dialog's file types and the screen.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "core/files.hpp"
#include "core/program.hpp"
#include "desktop/http_client.hpp"
#include "desktop/qt_services.hpp"
#include "tests/desktop/support.hpp"

using namespace qv;
using namespace qv::test;

namespace {

// Answers each connection on its own thread by the request's path:
//   /page       200 with a short body
//   /big        200 with 64 KiB
//   /to-page    302 to /page          /to-file   302 to file:///etc/passwd
//   /loop       302 to itself         /missing   404
//   /slow       waits 3 s before it answers
class LocalServer {
public:
    LocalServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        accepting_ = std::thread([this] { acceptLoop(); });
    }
    ~LocalServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        accepting_.join();
        std::lock_guard lock(mutex_);
        for (auto& t : workers_) t.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }

private:
    void acceptLoop() {
        while (!stopping_) {
            int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, client] { answer(client); });
        }
    }
    void answer(int client) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        ++requests_;
        std::string path = request.substr(4, request.find(' ', 4) - 4);
        std::string response;
        auto ok = [](const std::string& body) {
            return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        };
        auto redirect = [](const std::string& to) {
            return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        };
        if (path == "/page") response = ok("<html>店铺</html>");
        else if (path == "/big") response = ok(std::string(64 * 1024, 'x'));
        else if (path == "/to-page") response = redirect(url("/page"));
        else if (path == "/to-file") response = redirect("file:///etc/passwd");
        else if (path == "/loop") response = redirect(url("/loop"));
        else if (path == "/slow") {
            for (int i = 0; i < 30 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            response = ok("late");
        } else response = "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnone";
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread accepting_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace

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
    void httpGet_data();
    void httpGet();
    void httpRefusesOtherSchemesWithoutAsking();
    void shellOpen();
    void clipboardKeepsUnicodeAndLineEnds();
    void saveDialogFileTypes();
    void screenSize();
};

void ServicesTest::httpGet_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("body");
    QTest::newRow("page") << "/page" << "<html>店铺</html>";
    QTest::newRow("redirect to http") << "/to-page" << "<html>店铺</html>";
    QTest::newRow("redirect to a local file") << "/to-file" << "";
    QTest::newRow("endless redirects") << "/loop" << "";
    QTest::newRow("body over the cap") << "/big" << "";
    QTest::newRow("not found") << "/missing" << "";
    QTest::newRow("slower than the total timeout") << "/slow" << "";
}

void ServicesTest::httpGet() {
    QFETCH(QString, path);
    QFETCH(QString, body);
    LocalServer server;
    HttpLimits limits;
    limits.totalTimeoutMs = 1000;
    limits.maxBodyBytes = 16 * 1024;
    limits.maxRedirects = 3;
    CurlHttpGet http(limits);
    QCOMPARE(QString::fromStdString(http.get(server.url(path.toStdString()))), body);
}

void ServicesTest::httpRefusesOtherSchemesWithoutAsking() {
    LocalServer server;
    CurlHttpGet http;
    const std::string port = server.url("").substr(std::string("http://127.0.0.1:").size());
    for (const std::string& url : std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/page", "gopher://127.0.0.1:" + port + "/",
                                   "127.0.0.1:" + port + "/page", "http://127.0.0.1:" + port + "/page\r\nX: y"})
        QVERIFY2(http.get(url).empty(), url.c_str());
    QCOMPARE(server.requests(), 0);
    // Closed port: nothing, quickly.
    QVERIFY(http.get("http://127.0.0.1:1/").empty());
}

void ServicesTest::shellOpen() {
    UrlRecorder recorder;
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    Faked faked;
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
        QCOMPARE(recorder.urls.size(), before + (c.opened ? 1 : 0));
    }
    QCOMPARE(recorder.urls[0], QUrl(QStringLiteral("https://shop.example/首页?id=1")));
    QCOMPARE(recorder.urls[2], QUrl::fromLocalFile(QString::fromStdString(pathText(desktop.dir() / "files" / "own.html"))));
    QCOMPARE(desktop.fakes().messages.size(), size_t(5));

    // The service itself refuses what the program would never hand it.
    QtShellOpen shell;
    QVERIFY(!shell.open("relative/page.html"));
    QVERIFY(!shell.open("mailto:someone@example.com"));
    QCOMPARE(recorder.urls.size(), 3);
    for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void ServicesTest::clipboardKeepsUnicodeAndLineEnds() {
    QtClipboard clipboard;
    clipboard.setText("<p>店铺 € 😀</p>\r\n<p>二</p>");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<p>店铺 € 😀</p>\r\n<p>二</p>"));
}

void ServicesTest::saveDialogFileTypes() {
    QCOMPARE(qtNameFilters("文本文件(*.txt)|*.txt"), QStringLiteral("文本文件(*.txt)"));
    QCOMPARE(qtNameFilters("网页|*.html;*.htm|所有文件|*.*"), QStringLiteral("网页 (*.html *.htm);;所有文件 (*.*)"));
    QCOMPARE(qtNameFilters(""), QString());
}

void ServicesTest::screenSize() {
    QtScreen screen;
    ScreenSize size = screen.size();
    QCOMPARE(size.width, QGuiApplication::primaryScreen()->geometry().width());
    QCOMPARE(size.height, QGuiApplication::primaryScreen()->geometry().height());
}

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
