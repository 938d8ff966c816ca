#include "core/gbk.hpp"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace qv {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns the count of input bytes used.
    // Stops at the first sequence it cannot convert.
    size_t convert(std::string_view in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[16384];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) break;
        }
        return in.size() - srcLeft;
    }

private:
    iconv_t cd_;
};

Converter& toGbk() {
    thread_local Converter c("GBK", "UTF-8");
    return c;
}
Converter& toGb18030() {
    thread_local Converter c("GB18030", "UTF-8");
    return c;
}
Converter& fromGb18030() {
    thread_local Converter c("UTF-8", "GB18030");
    return c;
}

size_t utf8CharLength(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return i + n <= s.size() ? n : s.size() - i;
}

const std::string kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string utf8ToGbk(std::string_view utf8) {
    std::string clean = sanitizeUtf8(utf8);
    std::string_view rest = clean;
    std::string out;
    out.reserve(rest.size());
    while (!rest.empty()) {
        size_t used = toGbk().convert(rest, out);
        rest.remove_prefix(used);
        if (rest.empty()) break;
        // One character GBK does not have: its GB18030 form.
        size_t n = utf8CharLength(rest, 0);
        if (toGb18030().convert(rest.substr(0, n), out) != n) out += '?';
        rest.remove_prefix(n);
    }
    return out;
}

size_t gbkCharLength(std::string_view bytes, size_t i) {
    auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x81 || c == 0xFF || i + 1 >= bytes.size()) return 1;
    auto c2 = static_cast<unsigned char>(bytes[i + 1]);
    if (c2 >= 0x30 && c2 <= 0x39) return i + 3 < bytes.size() ? 4 : 1;
    return 2;
}

std::string gbkToUtf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() + gbk.size() / 2);
    std::string_view rest = gbk;
    while (!rest.empty()) {
        size_t used = fromGb18030().convert(rest, out);
        rest.remove_prefix(used);
        if (rest.empty()) break;
        // GBK's one-byte euro sign; anything else that does not decode is
        // replaced byte by byte so the rest still reads.
        out += static_cast<unsigned char>(rest[0]) == 0x80 ? "\xE2\x82\xAC" : kReplacement;
        rest.remove_prefix(1);
    }
    return out;
}

std::string sanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += s[i++];
            continue;
        }
        size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = n != 0 && i + n <= s.size();
        unsigned cp = n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (size_t k = 1; ok && k < n; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        if (ok) {
            ok = !((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
                   (cp >= 0xD800 && cp <= 0xDFFF));
        }
        if (ok) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

}  // namespace qv
