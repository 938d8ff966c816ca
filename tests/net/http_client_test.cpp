// The libcurl client against a small HTTP server of our own on 127.0.0.1:
// pages, redirects, the body cap, timeouts and the schemes it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http_client.hpp"
#include "tests/support/local_server.hpp"

namespace qv::test {
namespace {

TEST(CurlHttpGet, BodyOrNothingWithinItsLimits) {
    const struct {
        const char* what;
        std::string path, body;
    } cases[] = {
        {"page", "/page", "<html>店铺</html>"},
        {"redirect to http", "/to-page", "<html>店铺</html>"},
        {"redirect to a local file", "/to-file", ""},
        {"endless redirects", "/loop", ""},
        {"body over the cap", "/big", ""},
        {"not found", "/missing", ""},
        {"slower than the total timeout", "/slow", ""},
        {"a server that never answers", "/silent", ""},
    };
    LocalServer server;
    HttpLimits limits;
    limits.totalTimeoutMs = 1000;
    limits.maxBodyBytes = 16 * 1024;
    limits.maxRedirects = 3;
    CurlHttpGet http(limits);
    for (const auto& c : cases) EXPECT_EQ(http.get(server.url(c.path)), c.body) << c.what;
}

TEST(CurlHttpGet, RefusesOtherSchemesWithoutAsking) {
    LocalServer server;
    CurlHttpGet http;
    const std::string port = std::to_string(server.port());
    for (const std::string& url : std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/page", "gopher://127.0.0.1:" + port + "/",
                                   "127.0.0.1:" + port + "/page", "http://127.0.0.1:" + port + "/page\r\nX: y"})
        EXPECT_TRUE(http.get(url).empty()) << url;
    EXPECT_EQ(server.requests(), 0);
    // Closed port: nothing, quickly.
    EXPECT_TRUE(http.get("http://127.0.0.1:1/").empty());
}

}  // namespace
}  // namespace qv::test
