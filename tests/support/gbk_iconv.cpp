// The GBK converter as it was built on glibc's iconv, kept as the reference
// that the table-driven converter (core/gbk.cpp) is compared with on Linux.
#include "tests/support/gbk_iconv.hpp"

#include "core/gbk.hpp"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace qv::test {
namespace {

// glibc's "WCHAR_T" is its inner form (one 32-bit code point per
// character), so each conversion below is a single step: a character the
// target lacks stops iconv exactly there, at no cost to what came before.
static_assert(sizeof(wchar_t) == 4, "code points are passed to iconv as 32-bit wchar_t");

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    iconv_t get() { return cd_; }

private:
    iconv_t cd_;
};

iconv_t toGbk() {
    thread_local Converter c("GBK", "WCHAR_T");
    return c.get();
}
iconv_t toGb18030() {
    thread_local Converter c("GB18030", "WCHAR_T");
    return c.get();
}
iconv_t fromGb18030() {
    thread_local Converter c("WCHAR_T", "GB18030");
    return c.get();
}

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the character at s[i]: its code point and its length. Anything
// that is not well-formed UTF-8 (a stray byte, a cut sequence, an overlong
// form, a surrogate, a value past U+10FFFF) is U+FFFD of length 1.
size_t decodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    cp = kReplacementChar;
    if (n == 0 || i + n > s.size()) return 1;
    char32_t v = n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (size_t k = 1; k < n; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 1;
        v = (v << 6) | (cc & 0x3Fu);
    }
    if ((n == 2 && v < 0x80) || (n == 3 && v < 0x800) || (n == 4 && v < 0x10000) || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return 1;
    cp = v;
    return n;
}

// GB18030 four-byte codes count up from 81 30 81 30 (index 0): bytes 1 and 3
// run 0x81..0xFE, bytes 2 and 4 run 0x30..0x39.
constexpr uint32_t kFourByteBmpCount = 39420;         // 81308130..8431A439 hold the BMP
constexpr uint32_t kFourByteSupplementaryStart = 189000;  // 90308130 is U+10000

void appendFourByte(std::string& out, uint32_t index) {
    char b[4];
    b[3] = static_cast<char>(0x30 + index % 10);
    index /= 10;
    b[2] = static_cast<char>(0x81 + index % 126);
    index /= 126;
    b[1] = static_cast<char>(0x30 + index % 10);
    b[0] = static_cast<char>(0x81 + index / 10);
    out.append(b, 4);
}

uint32_t fourByteIndex(const unsigned char* b) {
    return ((static_cast<uint32_t>(b[0] - 0x81) * 10 + (b[1] - 0x30)) * 126 + (b[2] - 0x81)) * 10 + (b[3] - 0x30);
}

// The 24 private-use characters that glibc's GB18030 table leaves out: it
// gives their old two-byte codes to the standard characters those codes
// stand for today. GB18030-2022 moves 18 of them into the four-byte places
// that the standard's ranges give to U+FE10..U+FE19 and U+9FB4..U+9FBB (now
// two-byte characters); the other 6 keep their two-byte codes FE51.. of code
// page 936, which browsers also read as these characters. Both directions
// use this table, so every code point comes back.
struct PrivateUse {
    char32_t cp;
    uint32_t fourByteIndex;  // or 0 with the two-byte code below
    unsigned char lead, trail;
};
constexpr PrivateUse kPrivateUse[] = {
    {0xE78D, 39076, 0, 0}, {0xE78E, 39077, 0, 0}, {0xE78F, 39078, 0, 0}, {0xE790, 39079, 0, 0},
    {0xE791, 39080, 0, 0}, {0xE792, 39081, 0, 0}, {0xE793, 39082, 0, 0}, {0xE794, 39083, 0, 0},
    {0xE795, 39084, 0, 0}, {0xE796, 39085, 0, 0}, {0xE81E, 19057, 0, 0}, {0xE826, 19058, 0, 0},
    {0xE82B, 19059, 0, 0}, {0xE82C, 19060, 0, 0}, {0xE832, 19061, 0, 0}, {0xE843, 19062, 0, 0},
    {0xE854, 19063, 0, 0}, {0xE864, 19064, 0, 0}, {0xE816, 0, 0xFE, 0x51},  {0xE817, 0, 0xFE, 0x52},
    {0xE818, 0, 0xFE, 0x53},  {0xE831, 0, 0xFE, 0x6C},  {0xE83B, 0, 0xFE, 0x76},  {0xE855, 0, 0xFE, 0x91},
};

const PrivateUse* privateUseByCodePoint(char32_t cp) {
    if (cp < 0xE78D || cp > 0xE864) return nullptr;
    for (const auto& p : kPrivateUse)
        if (p.cp == cp) return &p;
    return nullptr;
}

const PrivateUse* privateUseByFourByte(uint32_t index) {
    if (!((index >= 19057 && index <= 19064) || (index >= 39076 && index <= 39085))) return nullptr;
    for (const auto& p : kPrivateUse)
        if (p.fourByteIndex == index) return &p;
    return nullptr;
}

const PrivateUse* privateUseByTwoByte(unsigned char lead, unsigned char trail) {
    if (lead != 0xFE) return nullptr;
    for (const auto& p : kPrivateUse)
        if (p.fourByteIndex == 0 && p.trail == trail) return &p;
    return nullptr;
}

// A character of the BMP that GBK lacks, in its GB18030 form.
void appendOutsideGbk(std::string& out, char32_t cp) {
    if (const PrivateUse* p = privateUseByCodePoint(cp)) {
        if (p->fourByteIndex) appendFourByte(out, p->fourByteIndex);
        else out += {static_cast<char>(p->lead), static_cast<char>(p->trail)};
        return;
    }
    wchar_t in = static_cast<wchar_t>(cp);
    char buffer[8];
    char* src = reinterpret_cast<char*>(&in);
    size_t srcLeft = sizeof in;
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv_t cd = toGb18030();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && dst != buffer) {
        out.append(buffer, static_cast<size_t>(dst - buffer));
    } else {
        appendFourByte(out, 39417);  // U+FFFD; no character of the BMP gets here
    }
}

// Collects code points of the BMP and converts them to GBK in one iconv call
// per batch; each character GBK lacks is written in its GB18030 form where
// iconv stops, and the batch goes on behind it.
class GbkWriter {
public:
    explicit GbkWriter(std::string& out) : out_(out) {}
    void add(char32_t cp) {
        batch_[count_++] = static_cast<wchar_t>(cp);
        if (count_ == kBatch) flush();
    }
    bool empty() const { return count_ == 0; }
    void flush() {
        char* src = reinterpret_cast<char*>(batch_);
        size_t srcLeft = count_ * sizeof(wchar_t);
        count_ = 0;
        iconv_t cd = toGbk();
        while (srcLeft > 0) {
            char buffer[kBatch * 2 + 16];
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
            out_.append(buffer, static_cast<size_t>(dst - buffer));
            if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
            // EILSEQ: the character at src is not in GBK.
            wchar_t cp;
            std::memcpy(&cp, src, sizeof cp);
            appendOutsideGbk(out_, static_cast<char32_t>(cp));
            src += sizeof(wchar_t);
            srcLeft -= sizeof(wchar_t);
        }
    }

private:
    static constexpr size_t kBatch = 4096;
    std::string& out_;
    wchar_t batch_[kBatch];
    size_t count_ = 0;
};

// Collects whole GB18030 characters that glibc decodes and decodes them in
// one iconv call per run.
class Utf8Writer {
public:
    explicit Utf8Writer(std::string& out) : out_(out) {}
    bool empty() const { return run_.empty(); }
    void add(std::string_view bytes) { run_ = run_.empty() ? bytes : std::string_view(run_.data(), run_.size() + bytes.size()); }
    void flush() {
        char* src = const_cast<char*>(run_.data());
        size_t srcLeft = run_.size();
        run_ = {};
        iconv_t cd = fromGb18030();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        while (srcLeft > 0) {
            wchar_t buffer[2048];
            char* dst = reinterpret_cast<char*>(buffer);
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
            size_t n = static_cast<size_t>(dst - reinterpret_cast<char*>(buffer)) / sizeof(wchar_t);
            for (size_t k = 0; k < n; ++k) appendUtf8(out_, static_cast<char32_t>(buffer[k]));
            if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
            // A code glibc does not know: one replacement for the character.
            appendUtf8(out_, kReplacementChar);
            size_t skip = gbkCharLength(std::string_view(src, srcLeft), 0);
            src += skip;
            srcLeft -= skip;
        }
    }

private:
    std::string& out_;
    std::string_view run_;
};

bool isTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }
bool isFourByteDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }
bool isFourByteLetter(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace

std::string iconvUtf8ToGbk(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    GbkWriter gbk(out);
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80 && gbk.empty()) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t cp;
        i += decodeUtf8(utf8, i, cp);
        if (cp < 0x10000) {
            gbk.add(cp);
        } else {
            // Past the BMP GB18030 counts straight on; glibc's GBK would drop
            // the tag characters U+E0000..U+E007F without a word.
            gbk.flush();
            appendFourByte(out, kFourByteSupplementaryStart + static_cast<uint32_t>(cp - 0x10000));
        }
    }
    gbk.flush();
    return out;
}

std::string iconvGbkToUtf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() + gbk.size() / 2);
    Utf8Writer run(out);
    auto special = [&](char32_t cp) {
        if (!run.empty()) run.flush();
        appendUtf8(out, cp);
    };
    const auto* b = reinterpret_cast<const unsigned char*>(gbk.data());
    const size_t size = gbk.size();
    for (size_t i = 0; i < size;) {
        unsigned char c = b[i];
        if (c < 0x80) {
            if (run.empty()) out += static_cast<char>(c);
            else run.add(gbk.substr(i, 1));
            ++i;
        } else if (c == 0x80) {
            special(0x20AC);  // code page 936's one-byte euro sign
            ++i;
        } else if (c == 0xFF) {
            special(kReplacementChar);
            ++i;
        } else if (i + 3 < size && isFourByteDigit(b[i + 1]) && isFourByteLetter(b[i + 2]) && isFourByteDigit(b[i + 3])) {
            uint32_t index = fourByteIndex(b + i);
            if (const PrivateUse* p = privateUseByFourByte(index)) special(p->cp);
            else if (index >= kFourByteSupplementaryStart && index - kFourByteSupplementaryStart <= 0x10FFFF - 0x10000)
                special(0x10000 + (index - kFourByteSupplementaryStart));
            else if (index >= kFourByteBmpCount) special(kReplacementChar);
            else run.add(gbk.substr(i, 4));
            i += 4;
        } else if (i + 1 < size && isTrail(b[i + 1])) {
            if (const PrivateUse* p = privateUseByTwoByte(c, b[i + 1])) special(p->cp);
            else run.add(gbk.substr(i, 2));
            i += 2;
        } else {
            // A lead byte without its trail: replaced byte by byte so the
            // rest still reads.
            special(kReplacementChar);
            ++i;
        }
    }
    if (!run.empty()) run.flush();
    return out;
}

}  // namespace qv::test
