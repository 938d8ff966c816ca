/*
 * Fetches one page with libcurl. get checks that the address is http or https, makes a fresh easy
 * handle for the call, and sets protocol, redirect, timeout and size limits from HttpLimits.
 * collect fills a capped Body as data arrives, and failureOf turns the curl code, the overflow
 * flag and the OS error into one HttpResult failure.
 */
#include "net/http_client.hpp"

#include <curl/curl.h>

#include <cerrno>
#include <memory>
#include <mutex>

namespace qv {
namespace {

// cap is maxBodyBytes. overflow lets failureOf tell the cap apart from other write errors, since
// both end curl_easy_perform with a write error.
struct Body {
    std::string bytes;
    size_t cap;
    bool overflow = false;
};

// Example: with a 4 MiB cap, 4 MiB minus 100 bytes held and a 16 KiB chunk arriving, nothing is
// appended and overflow is set.
size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    size_t n = size * count;
    if (body->bytes.size() + n > body->cap) {
        body->overflow = true;
        return 0;  // stops the transfer
    }
    body->bytes.append(data, n);
    return n;
}

bool isWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

HttpResult::Failure failureOf(CURLcode code, bool overflow, long osError) {
    // Overflow is checked first, so a transfer stopped by collect is TooLarge whatever code curl
    // returned.
    if (overflow) return HttpResult::TooLarge;
    switch (code) {
    case CURLE_FILESIZE_EXCEEDED: return HttpResult::TooLarge;
    case CURLE_OPERATION_TIMEDOUT: return HttpResult::TimedOut;
    case CURLE_COULDNT_CONNECT: return osError == ECONNREFUSED ? HttpResult::Refused : HttpResult::NetworkError;
    case CURLE_COULDNT_RESOLVE_HOST: return HttpResult::NoSuchHost;
    case CURLE_HTTP_RETURNED_ERROR: return HttpResult::HttpStatus;
    // The address itself was checked to be http or https: another scheme
    // can only come from a redirect.
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpResult::RedirectRefused;
    case CURLE_URL_MALFORMAT: return HttpResult::NotWebAddress;
    default: return HttpResult::NetworkError;
    }
}

}  // namespace

CurlHttpGet::CurlHttpGet(HttpLimits limits) : limits_(limits) {
    static std::once_flag once;
    // curl_global_init must run once per process before any handle, and call_once keeps concurrent
    // constructors from repeating it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult CurlHttpGet::get(const std::string& url) {
    HttpResult result;
    // A space, CR or LF anywhere is refused before any connection is made.
    if (!isWebAddress(url) || url.find_first_of(" \r\n") != std::string::npos) {
        result.failure = HttpResult::NotWebAddress;
        return result;
    }
    // The handle is cleaned up on every return below.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.failure = HttpResult::NetworkError;
        result.detail = "libcurl could not start";
        return result;
    }
    Body body{{}, limits_.maxBodyBytes};
    // curl fills errorText on failure, and when it stays empty the detail falls back to
    // curl_easy_strerror.
    char errorText[CURL_ERROR_SIZE] = "";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    // A length announced past the cap ends the transfer before the body.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
    // NOSIGNAL keeps curl's timeouts from using signals, so several threads can fetch at once.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Statuses of 400 and up end as CURLE_HTTP_RETURNED_ERROR, which failureOf maps to HttpStatus.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // An empty string offers every encoding curl supports, and curl decodes it, so the cap counts
    // decoded bytes.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Mozilla/5.0 (compatible; Quorvel/3.0)");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    CURLcode code = curl_easy_perform(c);
    long status = 0;
    // The status is read even after a failure, so an HttpStatus failure keeps its code.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    if (code == CURLE_OK && !body.overflow) {
        result.body = std::move(body.bytes);
        return result;
    }
    long osError = 0;
    curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &osError);
    result.detail = errorText[0] ? errorText : curl_easy_strerror(code);
    result.failure = failureOf(code, body.overflow, osError);
    return result;
}

std::unique_ptr<HttpGet> makeHttpClient(HttpLimits limits) { return std::make_unique<CurlHttpGet>(limits); }

}  // namespace qv
