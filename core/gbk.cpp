#include "core/gbk.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace qv {
namespace {

// The converter is table-driven and the same on every system. The tables
// (gbk_tables.inc, written by scripts/gbk-tables.py) hold what glibc's
// converters do: a character is written in GBK where GBK has it and in its
// GB18030 form otherwise, and bytes are read as GB18030.
struct TwoByteBeyondBmp {
    uint16_t code;
    char32_t cp;
};
struct FourByteRun {  // four-byte indexes index.. read as cp..
    uint32_t index;
    uint16_t cp;
    uint16_t length;
};
struct CodePointRun {  // characters cp.. are written as four-byte indexes index..
    uint16_t cp;
    uint16_t length;
    uint32_t index;
};
struct EncodingException {  // cp is written as code (one byte below 0x100; 0: four bytes)
    uint16_t cp;
    uint16_t code;
};
#include "core/gbk_tables.inc"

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

constexpr int kTrails = 190;  // 40..7E and 80..FE

int twoByteSlot(unsigned char lead, unsigned char trail) { return (lead - 0x81) * kTrails + (trail < 0x7F ? trail - 0x40 : trail - 0x41); }

// The character of a two-byte code; U+FFFD for none.
char32_t twoByteChar(unsigned char lead, unsigned char trail) {
    uint16_t cp = kTwoByteChars[twoByteSlot(lead, trail)];
    if (cp) return cp;
    uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
    for (const auto& b : kTwoByteBeyondBmp)
        if (b.code == code) return b.cp;
    return kReplacementChar;
}

// The character of a four-byte code of the BMP; U+FFFD for none.
char32_t fourByteChar(uint32_t index) {
    auto it = std::upper_bound(std::begin(kFourByteRuns), std::end(kFourByteRuns), index,
                               [](uint32_t i, const FourByteRun& r) { return i < r.index; });
    if (it == std::begin(kFourByteRuns)) return kReplacementChar;
    --it;
    return index - it->index < it->length ? static_cast<char32_t>(it->cp + (index - it->index)) : kReplacementChar;
}

// For every character of the BMP its one- or two-byte code, 0 where it is
// written in four bytes: the first two-byte code that reads as it, but for
// the exceptions. Built once from the reading table.
class CodeTable {
public:
    CodeTable() : codes_(new uint16_t[0x10000]()) {
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F) continue;
                uint16_t cp = kTwoByteChars[twoByteSlot(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))];
                if (cp >= 0x80 && codes_[cp] == 0) codes_[cp] = static_cast<uint16_t>(lead << 8 | trail);
            }
        }
        for (const auto& e : kEncodingExceptions) codes_[e.cp] = e.code;
    }
    uint16_t operator[](char32_t cp) const { return codes_[cp]; }

private:
    std::unique_ptr<uint16_t[]> codes_;
};

const CodeTable& codeTable() {
    static const CodeTable table;
    return table;
}

// A character of the BMP past ASCII, in GBK or its GB18030 form.
void appendBmp(std::string& out, const CodeTable& codes, char32_t cp) {
    if (uint16_t code = codes[cp]) {
        if (code >= 0x100) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
        return;
    }
    if (const PrivateUse* p = privateUseByCodePoint(cp)) {
        if (p->fourByteIndex) appendFourByte(out, p->fourByteIndex);
        else out += {static_cast<char>(p->lead), static_cast<char>(p->trail)};
        return;
    }
    auto it = std::upper_bound(std::begin(kCodePointRuns), std::end(kCodePointRuns), cp,
                               [](char32_t c, const CodePointRun& r) { return c < r.cp; });
    if (it != std::begin(kCodePointRuns)) {
        --it;
        if (cp - it->cp < it->length) {
            appendFourByte(out, it->index + static_cast<uint32_t>(cp - it->cp));
            return;
        }
    }
    appendFourByte(out, 39417);  // U+FFFD; no character of the BMP gets here
}

bool isTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }
bool isFourByteDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }
bool isFourByteLetter(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace

std::string utf8ToGbk(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    const CodeTable& codes = codeTable();
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t cp;
        i += decodeUtf8(utf8, i, cp);
        if (cp < 0x10000) appendBmp(out, codes, cp);
        else appendFourByte(out, kFourByteSupplementaryStart + static_cast<uint32_t>(cp - 0x10000));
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
    const auto* b = reinterpret_cast<const unsigned char*>(gbk.data());
    const size_t size = gbk.size();
    for (size_t i = 0; i < size;) {
        unsigned char c = b[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (c == 0x80) {
            appendUtf8(out, 0x20AC);  // code page 936's one-byte euro sign
            ++i;
        } else if (c == 0xFF) {
            appendUtf8(out, kReplacementChar);
            ++i;
        } else if (i + 3 < size && isFourByteDigit(b[i + 1]) && isFourByteLetter(b[i + 2]) && isFourByteDigit(b[i + 3])) {
            uint32_t index = fourByteIndex(b + i);
            if (const PrivateUse* p = privateUseByFourByte(index)) appendUtf8(out, p->cp);
            else if (index >= kFourByteSupplementaryStart && index - kFourByteSupplementaryStart <= 0x10FFFF - 0x10000)
                appendUtf8(out, 0x10000 + (index - kFourByteSupplementaryStart));
            else if (index >= kFourByteBmpCount) appendUtf8(out, kReplacementChar);
            else appendUtf8(out, fourByteChar(index));
            i += 4;
        } else if (i + 1 < size && isTrail(b[i + 1])) {
            if (const PrivateUse* p = privateUseByTwoByte(c, b[i + 1])) appendUtf8(out, p->cp);
            else appendUtf8(out, twoByteChar(c, b[i + 1]));
            i += 2;
        } else {
            // A lead byte without its trail: replaced byte by byte so the
            // rest still reads.
            appendUtf8(out, kReplacementChar);
            ++i;
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string sanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        size_t n = decodeUtf8(s, i, cp);
        if (cp == kReplacementChar && n == 1 && static_cast<unsigned char>(s[i]) >= 0x80) appendUtf8(out, cp);
        else out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace qv
