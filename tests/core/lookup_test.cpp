// Shop-id lookups as windows use them: real libcurl against a local server,
// the command line's task loop as the run-later service.
#include <gtest/gtest.h>

#include "core/later.hpp"
#include "core/lookup.hpp"
#include "core/program.hpp"
#include "core/registry.hpp"
#include "core/window.hpp"
#include "net/http_client.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/local_server.hpp"

namespace qv::test {
namespace {

// A window that shows the id of the typed address once typing pauses, and
// counts the answers it was handed.
const Registry& lookupRegistry() {
    // Built once on first use and shared by every TempProgram in these tests; the answer box
    // starts at "0" so that std::stoi can count answers from the first one.
    static const Registry registry = [] {
        Registry r;
        Form f("查店铺", "查店铺");
        f.edit("店铺地址编辑框", "店铺地址");
        f.edit("店铺ID编辑框", "店铺ID");
        f.edit("答复编辑框", "答复", "0");
        // The function given with the form installs, on each window it is handed, a text-change
        // handler on the address box that starts a lookup once typing pauses.
        r.add({f, "test", [](Window& w) {
                   w.on("店铺地址编辑框", Event::TextChanged, [](Window& win) {
                       lookUpShopIdWhenTypingPauses(win, "店铺地址编辑框", [](Window& answered, const ShopIdAnswer& a) {
                           // A found id is shown bare, a failure inside full-width brackets, so
                           // each case can tell an id from a message by the shown text alone.
                           answered.setText("店铺ID编辑框", a.found() ? a.id : "（" + a.failure() + "）");
                           // Adds one per answer, so a test can tell how many answers reached the
                           // window, not only the last one.
                           answered.setText("答复编辑框", std::to_string(std::stoi(answered.text("答复编辑框")) + 1));
                       });
                   });
               }});
        return r;
    }();
    return registry;
}

class WindowLookup : public ::testing::Test {
protected:
    // shortLimits is static so it can build the client before any other member is needed; the
    // services are pointed at http and loop only in the body, after all members exist.
    WindowLookup() : http(shortLimits()) {
        server.serve("/shop", "<script>var g={shopId=4321;userId=99}</script>");
        server.serve("/other", "shopId:77;userId");
        server.serve("/plain", "<html>a shop page</html>");
        temp.program().services().http = &http;
        temp.program().services().later = &loop;
    }
    // The timeouts are short so that the failing cases end well within a test run.
    static HttpLimits shortLimits() {
        HttpLimits limits;
        limits.connectTimeoutMs = 500;
        limits.totalTimeoutMs = 800;
        limits.maxBodyBytes = 16 * 1024;
        limits.maxRedirects = 3;
        return limits;
    }
    // Opens the lookup window through the temporary program and returns it by reference.
    Window& window() { return temp.open("查店铺"); }

    LocalServer server;
    CurlHttpGet http;
    TaskLoop loop;
    // Declared last so it is built after server, http and loop and destroyed before them, leaving
    // the program's service pointers valid for its whole life.
    TempProgram temp{false, lookupRegistry()};
};

// Each userType changes the address and so restarts the wait; nothing runs until runUntilIdle
// drains the loop, and then only the final, complete address is fetched, giving one request and
// one answer.
TEST_F(WindowLookup, FastTypingSendsOneRequestOncePaused) {
    Window& w = window();
    const std::string address = server.url("/shop");
    for (size_t n = 8; n <= address.size(); ++n) w.userType("店铺地址编辑框", address.substr(0, n));
    EXPECT_EQ(server.requests(), 0) << "nothing is fetched while typing goes on";
    loop.runUntilIdle();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(server.requests("/shop"), 1);
    EXPECT_EQ(w.text("店铺ID编辑框"), "4321");
    EXPECT_EQ(w.text("答复编辑框"), "1");
}

// Each address is typed into the same window and the loop drained before the next, so each shown
// text belongs to that case alone.
TEST_F(WindowLookup, AnswersSayWhatFailed) {
    const std::string port = std::to_string(server.port());
    const struct {
        std::string address, shown;
    } cases[] = {
        {server.url("/other"), "77"},
        {server.url("/plain"), "（页面里没有找到店铺编号）"},
        {server.url("/missing"), "（店铺首页没有取到（服务器回答 HTTP 404））"},
        {server.url("/silent"), "（店铺首页没有取到（等待超时，服务器没有及时回应））"},
        {server.url("/big"), "（店铺首页没有取到（页面太大））"},
        {server.url("/to-file"), "（店铺首页没有取到（转向被拒绝：转向太多次，或转向了 http/https 以外的地址））"},
        {server.url("/loop"), "（店铺首页没有取到（转向被拒绝：转向太多次，或转向了 http/https 以外的地址））"},
        {"http://127.0.0.1:" + std::to_string(LocalServer::closedPort()) + "/", "（店铺首页没有取到（连接被拒绝））"},
        {"ftp://127.0.0.1:" + port + "/page", "（店铺地址不是 http:// 或 https:// 开头的网址）"},
        {"127.0.0.1:" + port + "/page", "（店铺地址不是 http:// 或 https:// 开头的网址）"},
    };
    Window& w = window();
    for (const auto& c : cases) {
        w.userType("店铺地址编辑框", c.address);
        loop.runUntilIdle();
        EXPECT_EQ(w.text("店铺ID编辑框"), c.shown) << c.address;
    }
    // The ftp and scheme-less cases point at /page on the live server, so a count of zero shows
    // they were turned away before any request.
    EXPECT_EQ(server.requests("/page"), 0) << "an address that is not http(s) is never asked for";
}

// lookUpShopId is started directly rather than through typing; the page is still fetched once, but
// because the address box changed before the answer came, the answer must not be written into the
// id box.
TEST_F(WindowLookup, AnAnswerForAnAddressSinceChangedIsDropped) {
    Window& w = window();
    w.setText("店铺地址编辑框", server.url("/shop"));
    lookUpShopId(w, "店铺地址编辑框", [](Window& answered, const ShopIdAnswer& a) { answered.setText("店铺ID编辑框", a.id); });
    w.setText("店铺地址编辑框", server.url("/other"));  // changed while the page is on its way
    loop.runUntilIdle();
    EXPECT_EQ(server.requests("/shop"), 1);
    EXPECT_EQ(w.text("店铺ID编辑框"), "");

}

// The window closes after the request is started but before the loop runs it, so the fetch still
// happens while no callback may run.
TEST_F(WindowLookup, AClosedWindowGetsNoAnswer) {
    Window& w = window();
    w.setText("店铺地址编辑框", server.url("/shop"));
    lookUpShopId(w, "店铺地址编辑框", [](Window&, const ShopIdAnswer&) { FAIL() << "answered a closed window"; });
    temp.program().closeWindow("查店铺");
    loop.runUntilIdle();
    EXPECT_EQ(server.requests("/shop"), 1);
    // The lookup state kept for the window under its title holds no address.
    EXPECT_EQ(temp.program().shopLookup("查店铺").last.address, "");
    // Opened again, the window starts from its form.
    EXPECT_EQ(window().text("店铺ID编辑框"), "");
}

// This TempProgram sets no run-later service, so the fake HTTP answer is handled inside userType
// and is visible as soon as it returns.
TEST(WindowLookupAtOnce, WithoutRunLaterTheAnswerIsInBeforeTheCallReturns) {
    TempProgram temp{false, lookupRegistry()};
    temp.fakes().httpBody = "shopId=5;userId";
    Window& w = temp.open("查店铺");
    w.userType("店铺地址编辑框", "http://127.0.0.1:1/shop");
    EXPECT_EQ(w.text("店铺ID编辑框"), "5");
    EXPECT_EQ(temp.fakes().httpRequests.size(), 1u);

    // No HTTP service at all (the engine benchmark): the empty id at once.
    TempProgram bare{false, lookupRegistry()};
    // With the HTTP service removed, the lookup reports the missing service as its failure instead
    // of fetching.
    bare.program().services().http = nullptr;
    Window& b = bare.open("查店铺");
    b.userType("店铺地址编辑框", "http://127.0.0.1:1/shop");
    EXPECT_EQ(b.text("店铺ID编辑框"), "（店铺首页没有取到（没有网络服务））");
}

}  // namespace
}  // namespace qv::test
