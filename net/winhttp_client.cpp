// The HTTP client on Windows: WinHTTP, part of the system, under the same
// rules as the libcurl client (http_client.cpp). Redirects are followed
// here, one at a time, so that the rules hold for every hop: only http and
// https, at most limits.maxRedirects of them.
#include <windows.h>
#include <winhttp.h>

#include <chrono>
#include <memory>

#include "net/http_client.hpp"

namespace qv {
namespace {

// Closes a WinHTTP handle at scope exit. In fetch the request is declared after the connection and
// closes first, and the session in get outlives both.
struct HandleCloser {
    void operator()(HINTERNET h) const { WinHttpCloseHandle(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Uses two calls: the first, with no buffer, returns the UTF-16 length, and the second fills a
// string of that length. Empty text returns before either call.
std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// Converts back to UTF-8 with the same two-call pattern, for the Location header.
std::string narrow(const std::wstring& text) {
    if (text.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

bool isWebAddress(const std::string& url) {
    std::string start = lower(url.substr(0, 8));
    return start.rfind("http://", 0) == 0 || start.rfind("https://", 0) == 0;
}

// Where a Location header points, read against the address that sent it;
// empty when it leaves http and https (file:, ftp:, …).
std::string resolveLocation(const std::string& base, const std::string& location) {
    if (isWebAddress(location)) return location;
    size_t colon = location.find(':');
    size_t slash = location.find('/');
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) return {};  // another scheme
    size_t schemeEnd = base.find("://");
    std::string scheme = base.substr(0, schemeEnd + 1);
    if (location.rfind("//", 0) == 0) return scheme + location;
    size_t hostEnd = base.find_first_of("/?#", schemeEnd + 3);
    std::string origin = base.substr(0, hostEnd);
    if (location.rfind("/", 0) == 0) return origin + location;
    std::string path = hostEnd == std::string::npos ? "/" : base.substr(hostEnd);
    path = path.substr(0, path.find_first_of("?#"));
    return origin + path.substr(0, path.rfind('/') + 1) + location;
}

}  // namespace

class WinHttpGet : public HttpGet {
public:
    explicit WinHttpGet(HttpLimits limits) : limits_(limits) {}

    // Each hop is one fetch under the same session and deadline, and each Location is resolved
    // against the address that sent it.
    HttpResult get(const std::string& first) override {
        if (!isWebAddress(first) || first.find_first_of(" \r\n") != std::string::npos) return failure(HttpResult::NotWebAddress);
        Handle session(WinHttpOpen(L"Mozilla/5.0 (compatible; Quorvel/3.0)", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                   WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
        if (!session) return systemFailure();
        // One deadline for all hops, so the total timeout covers every redirect and every body
        // read.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits_.totalTimeoutMs);
        std::string url = first;
        // hop runs from 0 to maxRedirects. With 5, the first address and five redirect targets are
        // fetched, and a sixth Location ends the loop.
        for (long hop = 0; hop <= limits_.maxRedirects; ++hop) {
            std::string location;
            HttpResult r = fetch(session.get(), url, deadline, location);
            // A failure, or an answer without a Location (a body or an error status), is the final
            // result.
            if (!r.ok() || location.empty()) return r;
            url = resolveLocation(url, location);
            // An empty result means another scheme. A target containing a space, CR or LF is
            // refused as the first address would be.
            if (url.empty() || url.find_first_of(" \r\n") != std::string::npos) return failure(HttpResult::RedirectRefused, location);
        }
        return failure(HttpResult::RedirectRefused, "more than " + std::to_string(limits_.maxRedirects) + " redirects");
    }

private:
    // Sets only failure and detail on a fresh HttpResult.
    static HttpResult failure(HttpResult::Failure why, std::string detail = {}) {
        HttpResult r;
        r.failure = why;
        r.detail = std::move(detail);
        return r;
    }

    // WSAETIMEDOUT: Wine's WinHTTP passes the socket's own time-out on
    // instead of ERROR_WINHTTP_TIMEOUT.
    static constexpr DWORD kSocketTimedOut = 10060;

    // The failure of the WinHTTP call that just failed.
    static HttpResult systemFailure() {
        // Must run right after the failing WinHTTP call, before anything else can change the last
        // error.
        DWORD code = GetLastError();
        std::string detail = "WinHTTP error " + std::to_string(code);
        switch (code) {
        case ERROR_WINHTTP_TIMEOUT:
        case kSocketTimedOut: return failure(HttpResult::TimedOut, detail);
        case ERROR_WINHTTP_CANNOT_CONNECT: return failure(HttpResult::Refused, detail);
        case ERROR_WINHTTP_NAME_NOT_RESOLVED: return failure(HttpResult::NoSuchHost, detail);
        default: return failure(HttpResult::NetworkError, detail);
        }
    }

    // One request: its body, or (location set) where it redirects.
    HttpResult fetch(HINTERNET session, const std::string& url, std::chrono::steady_clock::time_point deadline, std::string& location) {
        // parts' pointers point into wurl, so wurl must stay alive while host and target are
        // copied out of it.
        std::wstring wurl = wide(url);
        URL_COMPONENTS parts{};
        parts.dwStructSize = sizeof parts;
        // A length of -1 with a null pointer asks WinHttpCrackUrl for pointers into the URL
        // instead of copies.
        parts.dwHostNameLength = static_cast<DWORD>(-1);
        parts.dwUrlPathLength = static_cast<DWORD>(-1);
        parts.dwExtraInfoLength = static_cast<DWORD>(-1);
        if (!WinHttpCrackUrl(wurl.c_str(), 0, 0, &parts)) return failure(HttpResult::NotWebAddress, url);
        // An address WinHTTP can parse but whose scheme is neither http nor https is refused here
        // too.
        if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return failure(HttpResult::NotWebAddress, url);
        std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
        std::wstring target = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                              std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);
        if (target.empty()) target = L"/";
        Handle connection(WinHttpConnect(session, host.c_str(), parts.nPort, 0));
        if (!connection) return systemFailure();
        // WINHTTP_FLAG_SECURE gives https requests TLS. The port comes from parts.nPort, so
        // default and explicit ports both work.
        Handle request(WinHttpOpenRequest(connection.get(), L"GET", target.c_str(), nullptr, WINHTTP_NO_REFERER,
                                          WINHTTP_DEFAULT_ACCEPT_TYPES, parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0));
        if (!request) return systemFailure();
        // The limits go on the request itself: set only on the session, a
        // silent server could hold a request far longer (Wine).
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        // Earlier hops may already have used up the deadline.
        if (left <= 0) return failure(HttpResult::TimedOut);
        // Example: limits of 5000 connect and 10000 total with 3000 ms left give 3000 for resolve
        // and connect and 3000 for send and receive. On the first hop, connect gets 5000 and the
        // waits 10000.
        int connectMs = static_cast<int>(std::min<long long>(limits_.connectTimeoutMs, left));
        int waitMs = static_cast<int>(left);
        WinHttpSetTimeouts(request.get(), connectMs, connectMs, waitMs, waitMs);
        DWORD responseMs = static_cast<DWORD>(waitMs);  // the wait for the answer's headers
        WinHttpSetOption(request.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &responseMs, sizeof responseMs);
        // Automatic redirects are off, so each 3xx comes back to get, which applies the scheme and
        // count rules to every hop.
        DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
        WinHttpSetOption(request.get(), WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects, sizeof noRedirects);
        if (!WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0)) return systemFailure();
        if (!WinHttpReceiveResponse(request.get(), nullptr)) return systemFailure();
        DWORD status = 0, size = sizeof status;
        if (!WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                                 &status, &size, WINHTTP_NO_HEADER_INDEX))
            return systemFailure();
        HttpResult r;
        r.status = static_cast<int>(status);
        // For a 3xx, r carries only the status, location carries the header, and get fetches the
        // next hop.
        if (status >= 300 && status < 400) {
            DWORD bytes = 0;
            // Queried with no buffer, the header's size comes back in bytes. The buffer gets one
            // more wchar_t for the terminating null.
            WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_LOCATION, WINHTTP_HEADER_NAME_BY_INDEX, nullptr, &bytes, WINHTTP_NO_HEADER_INDEX);
            std::wstring where(bytes / sizeof(wchar_t) + 1, L'\0');
            // A 3xx answer with no Location, or one that cannot be read, is a network error.
            if (bytes == 0 || !WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_LOCATION, WINHTTP_HEADER_NAME_BY_INDEX, where.data(), &bytes,
                                                   WINHTTP_NO_HEADER_INDEX))
                return failure(HttpResult::NetworkError, "a redirect without its address");
            where.resize(bytes / sizeof(wchar_t));
            location = narrow(where);
            return r;
        }
        // Statuses of 400 and up are failures with their status, as on libcurl with FAILONERROR.
        if (status >= 400) {
            r.failure = HttpResult::HttpStatus;
            r.detail = "HTTP " + std::to_string(status);
            return r;
        }
        DWORD announced = 0;
        size = sizeof announced;
        // A Content-Length over the cap ends the fetch before any body is read. Without that
        // header, only the running count in the loop applies.
        if (WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                                &announced, &size, WINHTTP_NO_HEADER_INDEX) &&
            announced > limits_.maxBodyBytes)
            return failure(HttpResult::TooLarge);
        char buffer[65536];
        for (;;) {
            // The deadline is checked between reads, and a single read is bounded by the receive
            // timeout set above.
            if (std::chrono::steady_clock::now() >= deadline) return failure(HttpResult::TimedOut);
            DWORD read = 0;
            if (!WinHttpReadData(request.get(), buffer, sizeof buffer, &read)) return systemFailure();
            // A read of zero bytes ends the body.
            if (read == 0) return r;
            // Example: with a 4 MiB cap, 4 MiB minus 10 bytes held and 64 bytes just read, the
            // fetch fails as TooLarge.
            if (r.body.size() + read > limits_.maxBodyBytes) return failure(HttpResult::TooLarge);
            r.body.append(buffer, read);
        }
    }

    HttpLimits limits_;
};

// On Windows this factory gives the WinHTTP client, under the same HttpLimits defaults as the
// libcurl one.
std::unique_ptr<HttpGet> makeHttpClient(HttpLimits limits) { return std::make_unique<WinHttpGet>(limits); }

}  // namespace qv
