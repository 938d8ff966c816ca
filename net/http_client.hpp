#pragma once
// A plain HTTP GET with libcurl: http and https only (redirects included),
// a bounded number of redirects, connect and total timeouts, and a cap on
// the body counted while it arrives. A failure says what went wrong.
#include <cstddef>
#include <memory>
#include <string>

#include "core/services.hpp"

namespace qv {

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;  // everything: connecting, redirects, the body
    size_t maxBodyBytes = 4 * 1024 * 1024;
    long maxRedirects = 5;
};

class CurlHttpGet : public HttpGet {
public:
    explicit CurlHttpGet(HttpLimits limits = {});
    HttpResult get(const std::string& url) override;

private:
    HttpLimits limits_;
};

// The HTTP client of this system: libcurl, or WinHTTP on Windows.
std::unique_ptr<HttpGet> makeHttpClient(HttpLimits limits = {});

}  // namespace qv
