// The local web server over real HTTP on 127.0.0.1: its routes, and the
// token, Host and Origin rules that keep other sites and other names out.
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "core/files.hpp"
#include "core/program.hpp"
#include "core/registry.hpp"
#include "core/window.hpp"
#include "serve/face.hpp"
#include "serve/server.hpp"

namespace qv::test {
namespace {

class Serve : public ::testing::Test {
protected:
    // Routes clipboard, messages and shell through the fake face, and deferred calls through the
    // serve loop, before building the program and a server with the face enabled. host is the Host
    // value this server accepts, and base is the token prefix that every accepted path needs.
    Serve() {
        services.clipboard = &face;
        services.messages = &face;
        services.shell = &face;
        services.later = &loop;
        program = std::make_unique<Program>(programFolder(), services, windowRegistry(), false);
        ServeOptions options;
        options.face = true;
        server = std::make_unique<Server>(*program, loop, options, &face);
        std::string error;
        EXPECT_TRUE(server->start(&error)) << error;
        host = "127.0.0.1:" + std::to_string(server->port());
        base = "/" + server->token() + "/";
    }
    // The server is stopped before any member is destroyed. It is also the last member declared,
    // so it is the first destroyed.
    ~Serve() override { server->stop(); }

    // Runs a client call on a thread of its own while this thread is the
    // windows' thread, as the program's main loop is.
    template <class F>
    auto whileServing(F call) {
        // The call must run on another thread because the request is answered on this one:
        // loop.run keeps handling queued work until the answer is ready, with the second argument
        // bounding how long it waits.
        auto answer = std::async(std::launch::async, call);
        loop.run([&] { return answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready; }, 5);
        return answer.get();
    }

    httplib::Result get(const std::string& path, httplib::Headers headers = {}) {
        return whileServing([&] {
            httplib::Client client("127.0.0.1", server->port());
            client.set_read_timeout(10, 0);
            // Headers passed in are sent with the request, which lets a case give a different Host
            // value.
            return client.Get(path.c_str(), headers);
        });
    }
    httplib::Result post(const std::string& path, const std::string& body, httplib::Headers headers = {}) {
        return whileServing([&] {
            httplib::Client client("127.0.0.1", server->port());
            client.set_read_timeout(10, 0);
            return client.Post(path.c_str(), headers, body, "text/plain; charset=utf-8");
        });
    }
    // A window's pages live under base/w/<caption>/, with the caption already percent-encoded.
    std::string windowPath(const std::string& encodedCaption) { return base + "w/" + encodedCaption + "/"; }

    ServeLoop loop;
    FaceServices face;
    Services services;
    std::unique_ptr<Program> program;
    std::unique_ptr<Server> server;
    std::string host, base;
};

// 全屏海报, percent-encoded as browsers write it.
const std::string kPoster = "%E5%85%A8%E5%B1%8F%E6%B5%B7%E6%8A%A5";

TEST_F(Serve, ListensOnLoopbackWithATokenInEveryAddress) {
    EXPECT_EQ(server->address(), "http://127.0.0.1:" + std::to_string(server->port()) + base);
    // The token is 32 characters long. A second server started beside the first gets its own token
    // and its own port.
    EXPECT_EQ(server->token().size(), 32u);
    Server other(*program, loop, ServeOptions{}, nullptr);
    ASSERT_TRUE(other.start(nullptr));
    EXPECT_NE(other.token(), server->token());
    EXPECT_NE(other.port(), server->port());
}

TEST_F(Serve, RoutesAndRefusals) {
    struct Case {
        std::string what, path;
        httplib::Headers headers;
        int status;
        std::string contains;
    };
    const std::string port = std::to_string(server->port());
    // Same length as a real token, so only its value differs.
    const std::string wrongToken = "/" + std::string(32, '0') + "/";
    const std::vector<Case> cases = {
        {"catalogue", base, {}, 200, "data-window=\"全屏海报\""},
        {"catalogue by localhost", base, {{"Host", "localhost:" + port}}, 200, "data-window="},
        {"no token", "/", {}, 403, ""},
        {"wrong token", wrongToken, {}, 403, ""},
        {"token with more after it", "/" + server->token() + "x/", {}, 403, ""},
        {"foreign host", base, {{"Host", "attacker.example:" + port}}, 403, ""},
        {"loopback on another port", base, {{"Host", "127.0.0.1:1"}}, 403, ""},
        {"window page", windowPath(kPoster), {}, 200, "<iframe name=\"preview\""},
        {"form data", windowPath(kPoster) + "form", {}, 200, "\"name\":\"图片宽度编辑框\""},
        {"live page", windowPath(kPoster) + "live", {}, 200, "data-quorvel-live"},
        {"widget script", base + "files/quorvel-widgets.js", {}, 200, "QuorvelWidgets"},
        {"a file not in the table", base + "files/Quorvel-淘宝网.html", {}, 404, ""},
        {"up and out", base + "files/../../CMakeCache.txt", {}, 404, ""},
        {"up and out, encoded", base + "files/..%2f..%2fconfing%2f%E9%85%8D%E7%BD%AE.ini", {}, 404, ""},
        {"encoded up in a caption", base + "w/..%2f..%2fquorvel-cli/live", {}, 404, ""},
        {"unknown window", windowPath("nothing") + "live", {}, 404, ""},
    };
    for (const auto& c : cases) {
        auto res = get(c.path, c.headers);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what;
        if (!c.contains.empty()) {
            EXPECT_NE(res->body.find(c.contains), std::string::npos) << c.what;
        }
        EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store") << c.what;
        if (c.status != 200) {
            EXPECT_EQ(res->body.find("QuorvelWidgets"), std::string::npos) << c.what;
        }
    }
}

TEST_F(Serve, ActionsGoThroughTheWindowAndRefuseForeignOrigins) {
    const std::string port = std::to_string(server->port());
    const std::string act = windowPath(kPoster) + "act?set=%E5%9B%BE%E7%89%87%E5%AE%BD%E5%BA%A6%E7%BC%96%E8%BE%91%E6%A1%86";
    auto foreign = post(act, "1234", {{"Origin", "http://attacker.example"}});
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 403);
    auto otherPort = post(act, "1234", {{"Origin", "http://127.0.0.1:1"}});
    EXPECT_EQ(otherPort->status, 403);
    // A valid Origin does not help a wrong token.
    auto wrongToken = post("/" + std::string(32, 'f') + "/w/" + kPoster + "/act?set=x", "1", {{"Origin", "http://127.0.0.1:" + port}});
    EXPECT_EQ(wrongToken->status, 403);
    // After the three refusals the width box is still empty, whether or not any request opened the
    // window.
    EXPECT_EQ(program->findOpen("全屏海报") ? program->findOpen("全屏海报")->text("图片宽度编辑框") : "", "");

    auto typed = post(act, "1234", {{"Origin", "http://127.0.0.1:" + port}});
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->status, 200);
    EXPECT_EQ(program->findOpen("全屏海报")->text("图片宽度编辑框"), "1234");
    EXPECT_EQ(typed->get_header_value("Cache-Control"), "no-store");

    auto clicked = post(windowPath(kPoster) + "act?click=%E7%94%9F%E6%88%90%E5%B9%B6%E5%A4%8D%E5%88%B6", "", {{"Origin", "http://localhost:" + port}});
    ASSERT_TRUE(clicked);
    EXPECT_EQ(clicked->status, 200);
    // The click's answer is JSON that carries the messages shown and the clipboard text, which
    // includes the width typed before.
    EXPECT_NE(clicked->body.find("\"messages\":[\"代码生成并复制成功\"]"), std::string::npos);
    EXPECT_NE(clicked->body.find("1234"), std::string::npos);  // the clipboard text carries the width

    // An unknown control name gets 400 with a reason, not 403 or 404.
    auto unknown = post(windowPath(kPoster) + "act?set=nothing", "1");
    EXPECT_EQ(unknown->status, 400);
    EXPECT_NE(unknown->body.find("has no control"), std::string::npos);
    // act only answers POST, so the same click sent as GET is 404.
    auto viaGet = get(windowPath(kPoster) + "act?click=%E7%94%9F%E6%88%90%E5%B9%B6%E5%A4%8D%E5%88%B6");
    EXPECT_EQ(viaGet->status, 404);
}

// A live page's stream brings the module again once the form has changed.
TEST_F(Serve, EventsFollowTheForm) {
    auto page = get(windowPath(kPoster) + "live");
    ASSERT_TRUE(page);
    // Loading the live page gives the window a version above 0, and the page records that version
    // in data-version.
    LiveState first = server->live().snapshot("全屏海报");
    ASSERT_GT(first.version, 0u);
    EXPECT_NE(page->body.find("data-version=\"" + std::to_string(first.version) + "\""), std::string::npos);

    std::string received;
    // The events stream runs on its own thread from the page's version. Returning false from the
    // content receiver stops reading once a blank line ends the first event.
    auto stream = std::async(std::launch::async, [&] {
        httplib::Client client("127.0.0.1", server->port());
        client.set_read_timeout(10, 0);
        return client.Get((windowPath(kPoster) + "events?since=" + std::to_string(first.version)).c_str(),
                          [&](const char* data, size_t length) {
                              received.append(data, length);
                              return received.find("\n\n") == std::string::npos;
                          });
    });
    // The change is posted through whileServing, so this thread handles it while the stream waits.
    auto typed = whileServing([&] {
        httplib::Client client("127.0.0.1", server->port());
        return client.Post((windowPath(kPoster) + "act?set=%E5%9B%BE%E7%89%87%E5%AE%BD%E5%BA%A6%E7%BC%96%E8%BE%91%E6%A1%86").c_str(),
                           "4321", "text/plain");
    });
    ASSERT_TRUE(typed);
    // The loop keeps running until the stream thread has its event and returns.
    loop.run([&] { return stream.wait_for(std::chrono::seconds(0)) != std::future_status::ready; }, 5);
    stream.get();
    // The event is a server-sent data line holding JSON that includes the new width and comes with
    // a higher version.
    EXPECT_EQ(received.rfind("data: {", 0), 0u) << received;
    EXPECT_NE(received.find("4321"), std::string::npos);
    EXPECT_GT(server->live().snapshot("全屏海报").version, first.version);
}

}  // namespace
}  // namespace qv::test
