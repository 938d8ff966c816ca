// The WinHTTP client under Wine against the tests' local server, which runs
// as a Linux program on 127.0.0.1 (tests/windows/run.sh starts it and sets
// QUORVEL_TEST_SERVER_PORT): the same pages, redirects, caps and time
// limits as the libcurl client's tests.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "net/http_client.hpp"

namespace qv::test {
namespace {

// An empty string means the port variable is unset, which the test takes as there being no server.
std::string serverUrl(const std::string& path) {
    const char* port = std::getenv("QUORVEL_TEST_SERVER_PORT");
    return port ? "http://127.0.0.1:" + std::string(port) + path : "";
}

TEST(WinHttpGet, BodyOrNothingWithinItsLimits) {
    if (serverUrl("/").empty()) GTEST_SKIP() << "no test server (QUORVEL_TEST_SERVER_PORT)";
    const struct {
        const char* what;
        std::string path, body;
        HttpResult::Failure failure;
    } cases[] = {
        {"page", "/page", "<html>店铺</html>", HttpResult::None},
        {"redirect to http", "/to-page", "<html>店铺</html>", HttpResult::None},
        {"redirect to a local file", "/to-file", "", HttpResult::RedirectRefused},
        {"endless redirects", "/loop", "", HttpResult::RedirectRefused},
        {"body over the cap", "/big", "", HttpResult::TooLarge},
        {"not found", "/missing", "", HttpResult::HttpStatus},
        {"slower than the total timeout", "/slow", "", HttpResult::TimedOut},
        {"a server that never answers", "/silent", "", HttpResult::TimedOut},
    };
    // Each limit decides one case: 1000 ms lies below /slow's 3 s and /silent's 60 s, 16 KiB below
    // /big's 64 KiB, and 3 redirects let /to-page through while /loop runs out.
    HttpLimits limits;
    limits.totalTimeoutMs = 1000;
    limits.maxBodyBytes = 16 * 1024;
    limits.maxRedirects = 3;
    auto http = makeHttpClient(limits);
    for (const auto& c : cases) {
        auto start = std::chrono::steady_clock::now();
        HttpResult r = http->get(serverUrl(c.path));
        EXPECT_EQ(r.body, c.body) << c.what;
        EXPECT_EQ(r.failure, c.failure) << c.what << ": " << r.detail;
        // /slow answers after 3 s, so a client that ignored the 1 s limit would fail here as well
        // as on the body.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << c.what << " took too long";
    }
}

TEST(WinHttpGet, RefusesOtherSchemesWithoutAsking) {
    auto http = makeHttpClient();
    // The addresses are not web addresses because of a file scheme, an ftp scheme, no scheme at
    // all, and CR LF inside the address.
    for (const std::string& url : std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:1/page", "127.0.0.1:1/page",
                                                           "http://127.0.0.1:1/page\r\nX: y"})
        EXPECT_EQ(http->get(url).failure, HttpResult::NotWebAddress) << url;
    EXPECT_EQ(http->get("http://127.0.0.1:1/").failure, HttpResult::Refused);  // closed port: quickly
}

}  // namespace
}  // namespace qv::test
