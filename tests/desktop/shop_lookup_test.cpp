// Shop-id lookups on the desktop: the real libcurl client against a local
// server, the event loop's timers as the run-later service, the footer
// window typed into as a user would.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "core/window.hpp"
#include "tests/desktop/support.hpp"
#include "tests/support/local_server.hpp"

using namespace qv;
using namespace qv::test;

namespace {

// Caption of the window that every test here opens; its controls are looked up by name inside it.
constexpr const char* kFooter = "尾页模块";

// Reads the generated favourites link from 链接6编辑框; the window must already be open when this is
// called.
std::string favourites(Desktop& desktop) { return desktop.program().findOpen(kFooter)->text("链接6编辑框"); }

}  // namespace

class ShopLookupTest : public QObject {
    Q_OBJECT
private slots:
    void staysResponsiveWhileASlowPageComes();
    void fastTypingSendsOneRequest();
    void aStaleAnswerIsDropped();
    void anEmptyAddressShowsItsHintAndAFailureItsCause();
};

void ShopLookupTest::staysResponsiveWhileASlowPageComes() {
    LocalServer server;
    // The 2000 passed here marks this as the slow page, longer than the 1500 ms bound checked
    // below, so the lookup is still pending while the window is used.
    server.serve("/slow-shop", "shopId=31;userId", {}, 2000);
    Desktop desktop;
    GeneratorWindow* window = desktop.app().openGenerator(kFooter);
    auto* address = widget<QLineEdit>(window, "店铺地址编辑框");
    QVERIFY(address);
    // commitText hands the whole address over in one event, so the lookup starts on the complete
    // address.
    commitText(address, QString::fromStdString(server.url("/slow-shop")));

    // While the page is on its way the event loop keeps running: timers
    // fire and typing into another box reaches the window at once.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // At 20 ms per tick the 500 ms wait below allows about 25 ticks; requiring at least 10 only
    // holds if the pending lookup does not block the event loop.
    ticker.start(20);
    // Waits until the request has reached the server, so the following checks run while its answer
    // is still outstanding.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests("/slow-shop"), 1, 3000);
    QElapsedTimer clock;
    clock.start();
    auto* title = widget<QLineEdit>(window, "导行2编辑框");
    title->clear();
    commitText(title, QStringLiteral("上新"));
    QCOMPARE(desktop.program().findOpen(kFooter)->text("导行2编辑框"), std::string("上新"));
    QTest::qWait(500);
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    // Under 1500 ms for the typing plus the 500 ms wait shows that neither step waited for the
    // page.
    QVERIFY(clock.elapsed() < 1500);
    // No link yet, and the hint says the lookup is running.
    QCOMPARE(favourites(desktop), std::string());
    QCOMPARE(desktop.program().findOpen(kFooter)->text("店铺ID提示"), std::string("正在查找店铺ID…"));

    // Once the page arrives, the shop id 31 from the served text appears in the link.
    QTRY_VERIFY_WITH_TIMEOUT(favourites(desktop).find("id=31&itemid=31") != std::string::npos, 5000);
}

void ShopLookupTest::fastTypingSendsOneRequest() {
    LocalServer server;
    server.serve("/shop", "shopId=42;userId");
    Desktop desktop;
    GeneratorWindow* window = desktop.app().openGenerator(kFooter);
    auto* address = widget<QLineEdit>(window, "店铺地址编辑框");
    // keyClicks sends one key per character, so the box passes through every partial address on
    // its way.
    QTest::keyClicks(address, QString::fromStdString(server.url("/shop")));
    QCOMPARE(address->text(), QString::fromStdString(server.url("/shop")));
    QCOMPARE(desktop.program().findOpen(kFooter)->text("链接1编辑框"), server.url("/shop"));
    QTRY_VERIFY_WITH_TIMEOUT(favourites(desktop).find("id=42&itemid=42") != std::string::npos, 3000);
    QTest::qWait(700);
    // One request in all, for the finished address; the 700 ms wait gives any late request from a
    // partial value time to reach the server.
    QCOMPARE(server.requests(), 1);
}

void ShopLookupTest::aStaleAnswerIsDropped() {
    LocalServer server;
    server.serve("/old", "shopId=1;userId", {}, 1500);
    server.serve("/new", "shopId=2;userId");
    Desktop desktop;
    GeneratorWindow* window = desktop.app().openGenerator(kFooter);
    auto* address = widget<QLineEdit>(window, "店铺地址编辑框");
    commitText(address, QString::fromStdString(server.url("/old")));
    // The address is switched only after the old request has reached the server, so its answer is
    // truly pending when the new address is given.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests("/old"), 1, 3000);
    address->clear();
    commitText(address, QString::fromStdString(server.url("/new")));
    QTRY_VERIFY_WITH_TIMEOUT(favourites(desktop).find("id=2&itemid=2") != std::string::npos, 3000);
    // The old page arrives later and changes nothing.
    QTest::qWait(1500);
    QVERIFY(favourites(desktop).find("id=2&itemid=2") != std::string::npos);
    QCOMPARE(server.requests("/old"), 1);
}

void ShopLookupTest::anEmptyAddressShowsItsHintAndAFailureItsCause() {
    LocalServer server;
    Desktop desktop;
    GeneratorWindow* window = desktop.app().openGenerator(kFooter);
    auto* address = widget<QLineEdit>(window, "店铺地址编辑框");
    // The box starts empty and shows only its placeholder.
    QCOMPARE(address->text(), QString());
    QCOMPARE(address->placeholderText(), QStringLiteral("https://店铺名.taobao.com"));
    // Nothing is served at /missing, so the server answers 404 and the hint names that status.
    commitText(address, QString::fromStdString(server.url("/missing")));
    auto* note = widget<QLabel>(window, "店铺ID提示");
    QVERIFY(note);
    QTRY_COMPARE_WITH_TIMEOUT(note->text(), QStringLiteral("收藏链接没有生成：店铺首页没有取到（服务器回答 HTTP 404）"), 3000);
}

QTEST_MAIN(ShopLookupTest)
#include "shop_lookup_test.moc"
