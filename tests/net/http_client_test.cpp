// The libcurl client against a small HTTP server of our own on 127.0.0.1:
// pages, redirects, the body cap, timeouts and the schemes it refuses, each
// failure with its cause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http_client.hpp"
#include "tests/support/local_server.hpp"

namespace qv::test {
namespace {

// One client handles every case in turn, so each result must come from its own request only.
TEST(CurlHttpGet, BodyOrWhatWentWrongWithinItsLimits) {
    LocalServer server;
    const std::string port = std::to_string(server.port());
    // Each case gives the expected failure kind, the last HTTP status received (0 when no response
    // arrived, 302 when a redirect was refused), and the body, which is empty on every failure.
    const struct {
        const char* what;
        std::string url;
        HttpResult::Failure failure;
        int status;
        std::string body;
    } cases[] = {
        {"page", server.url("/page"), HttpResult::None, 200, "<html>店铺</html>"},
        {"redirect to http", server.url("/to-page"), HttpResult::None, 200, "<html>店铺</html>"},
        {"redirect to a local file", server.url("/to-file"), HttpResult::RedirectRefused, 302, ""},
        {"endless redirects", server.url("/loop"), HttpResult::RedirectRefused, 302, ""},
        {"body over the cap", server.url("/big"), HttpResult::TooLarge, 200, ""},
        {"not found", server.url("/missing"), HttpResult::HttpStatus, 404, ""},
        {"slower than the total timeout", server.url("/slow"), HttpResult::TimedOut, 0, ""},
        {"a server that never answers", server.url("/silent"), HttpResult::TimedOut, 0, ""},
        {"nothing listening", "http://127.0.0.1:" + std::to_string(LocalServer::closedPort()) + "/", HttpResult::Refused, 0, ""},
        {"a file address", "file:///etc/passwd", HttpResult::NotWebAddress, 0, ""},
        {"ftp", "ftp://127.0.0.1:" + port + "/page", HttpResult::NotWebAddress, 0, ""},
        {"gopher", "gopher://127.0.0.1:" + port + "/", HttpResult::NotWebAddress, 0, ""},
        {"no scheme", "127.0.0.1:" + port + "/page", HttpResult::NotWebAddress, 0, ""},
        {"a header smuggled in", server.url("/page") + "\r\nX: y", HttpResult::NotWebAddress, 0, ""},
    };
    // Tight limits so the slow and silent routes fail fast: 1 s in all, a 16 KiB body cap that
    // /big exceeds, and at most three redirects, which /loop goes past.
    HttpLimits limits;
    limits.totalTimeoutMs = 1000;
    limits.maxBodyBytes = 16 * 1024;
    limits.maxRedirects = 3;
    CurlHttpGet http(limits);
    for (const auto& c : cases) {
        HttpResult r = http.get(c.url);
        EXPECT_EQ(r.failure, c.failure) << c.what << ": " << r.detail;
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.body, c.body) << c.what;
        // ok() must agree with the failure kind in every case, success and failure alike.
        EXPECT_EQ(r.ok(), c.failure == HttpResult::None) << c.what;
    }
    EXPECT_EQ(server.requests("/page"), 2) << "the page itself and the redirect to it; nothing for the refused addresses";
}

// Checks the default limits rather than ones set by a test: at most 10000 ms in all and 5000 ms to
// connect.
TEST(CurlHttpGet, ALookupIsBoundedByTenSecondsInAllAndFiveToConnect) {
    HttpLimits limits;
    EXPECT_LE(limits.totalTimeoutMs, 10000);
    EXPECT_LE(limits.connectTimeoutMs, 5000);
}

}  // namespace
}  // namespace qv::test
