/*
 * Text helpers for numbers that users type: full-width forms are folded to ASCII first, then
 * parsed leniently (textToNumber) or checked strictly (plainNumber, plainHexColour). numberToText
 * and roundToWhole format and round results, and the rest are small string utilities. Parsing uses
 * from_chars, so the locale never changes the decimal point.
 */
#include "core/text.hpp"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv {

std::string fullWidthToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // U+FF01..U+FF5E are EF BC 81..EF BC BF and EF BD 80..EF BD 9E in UTF-8.
        if (c == 0xEF && i + 2 < text.size()) {
            auto b1 = static_cast<unsigned char>(text[i + 1]);
            auto b2 = static_cast<unsigned char>(text[i + 2]);
            // This decodes the three-byte sequence: full-width 'Ａ' (U+FF21) maps to 0xFF21 -
            // 0xFF01 + 0x21 = 0x41, which is 'A'. Other bytes, including incomplete sequences at
            // the end, are copied unchanged.
            unsigned cp = ((c & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80 && cp >= 0xFF01 && cp <= 0xFF5E) {
                out += static_cast<char>(cp - 0xFF01 + 0x21);
                i += 3;
                continue;
            }
        }
        // U+3000 ideographic space is E3 80 80.
        if (c == 0xE3 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            static_cast<unsigned char>(text[i + 2]) == 0x80) {
            out += ' ';
            i += 3;
            continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

namespace {

// The power of ten of the first significant digit of a decimal number
// ("123" 2, "0.05" -2, "1e-400" -400), saturating far beyond the range of a
// double; a number without a significant digit counts as 0.
long long decimalExponent(std::string_view number) {
    size_t e = number.find_first_of("eE");
    std::string_view mantissa = number.substr(0, e);
    size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    long long position = 0;
    if (size_t nonzero = whole.find_first_not_of('0'); nonzero != std::string_view::npos) {
        // For digits before the point, "123" has its first nonzero at index 0 and size 3, so
        // position 2; leading zeros are skipped.
        position = static_cast<long long>(whole.size() - nonzero) - 1;
    } else if (point != std::string_view::npos) {
        std::string_view fraction = mantissa.substr(point + 1);
        size_t first = fraction.find_first_not_of('0');
        if (first == std::string_view::npos) return 0;
        // In "0.05" the first nonzero fraction digit is at index 1, giving -2.
        position = -static_cast<long long>(first) - 1;
    } else {
        return 0;
    }
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        bool minus = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        // Capping at 1e9 on each step keeps the sum from overflowing long long, however many
        // exponent digits there are.
        for (char d : digits) exponent = std::min(exponent * 10 + (d - '0'), 1000000000LL);
        if (minus) exponent = -exponent;
    }
    return position + exponent;
}

}  // namespace

double textToNumber(std::string_view text) {
    std::string ascii = fullWidthToAscii(text);
    size_t i = 0;
    auto isSpace = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f'; };
    auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    while (i < ascii.size() && isSpace(ascii[i])) ++i;
    size_t start = i;
    if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) ++i;
    size_t digits = 0;
    while (i < ascii.size() && isDigit(ascii[i])) ++i, ++digits;
    if (i < ascii.size() && ascii[i] == '.') {
        ++i;
        while (i < ascii.size() && isDigit(ascii[i])) ++i, ++digits;
    }
    // No digit in the mantissa ("", "-", ".", "abc") gives 0. Trailing text after the number is
    // ignored, so "12abc" gives 12.
    if (digits == 0) return 0.0;
    size_t end = i;
    if (i < ascii.size() && (ascii[i] == 'e' || ascii[i] == 'E')) {
        size_t j = i + 1;
        if (j < ascii.size() && (ascii[j] == '+' || ascii[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < ascii.size() && isDigit(ascii[j])) ++j, ++expDigits;
        // An 'e' without digits is not part of the number: "3e" parses as 3.
        if (expDigits > 0) end = j;
    }
    // from_chars ignores the locale (the desktop sets one) and takes no '+'.
    const char* first = ascii.data() + start;
    bool negative = *first == '-';
    if (*first == '+' || *first == '-') ++first;
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, ascii.data() + end, value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        std::string_view number(first, static_cast<size_t>(ascii.data() + end - first));
        // from_chars leaves value unset on overflow, so the decimal exponent decides: "1e-400"
        // becomes 0 and "1e400" becomes DBL_MAX, before the sign is applied.
        value = decimalExponent(number) < 0 ? 0.0 : DBL_MAX;
    }
    return negative ? -value : value;
}

std::string numberToText(double value) {
    if (std::isnan(value)) return "0";
    // Arithmetic on the largest numbers may overflow; the text stays a number.
    if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;
    if (value == 0) return "0";  // also turns -0 into 0
    char buffer[64];
    // 13 significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3". Very large or tiny
    // values switch to exponent form, as in "1e+20".
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return buffer;
}

double roundToWhole(double value) {
    if (!std::isfinite(value)) return value;
    // Halves round away from zero. The 1e-12 nudge lets a value stored just below .5, such as
    // 2.4999999999999996, round up to 3. NaN and infinities pass through unchanged.
    double magnitude = std::fabs(value) + 1e-12;
    double whole = std::floor(magnitude);
    if (magnitude - whole >= 0.5) whole += 1;
    return value < 0 ? -whole : whole;
}

std::string lfToCrlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    size_t start = 0;
    for (size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1)) {
        out.append(text.substr(start, lf - start));
        // A lone '\n' gets a '\r' before it, and an existing "\r\n" is left alone, so "a\nb\r\n"
        // becomes "a\r\nb\r\n". The '\n' itself starts the next copied piece.
        if (lf == 0 || text[lf - 1] != '\r') out += '\r';
        start = lf;
    }
    out.append(text.substr(start));
    return out;
}

std::string_view trimBlanks(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    return text.substr(b, e - b);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

namespace {
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isHexDigit(char ch) { return isDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'); }

// Blanks and a trailing "px" (any case) dropped.
std::string_view withoutUnit(std::string_view text) {
    text = trimBlanks(text);
    // OR-ing with 0x20 lowercases ASCII letters, so "px", "PX" and "Px" all match.
    if (text.size() >= 2 && (text[text.size() - 2] | 0x20) == 'p' && (text[text.size() - 1] | 0x20) == 'x')
        text = trimBlanks(text.substr(0, text.size() - 2));
    return text;
}
}  // namespace

std::optional<std::string> plainNumber(std::string_view text) {
    std::string ascii = fullWidthToAscii(text);
    // Blank text, including text of only full-width spaces, is accepted as the empty number rather
    // than rejected.
    if (trimBlanks(ascii).empty()) return std::string();
    std::string_view t = withoutUnit(ascii);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    size_t wholeStart = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    std::string_view whole = t.substr(wholeStart, i - wholeStart);
    std::string_view fraction;
    if (i < t.size() && t[i] == '.') {
        size_t fractionStart = ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
        fraction = t.substr(fractionStart, i - fractionStart);
    }
    // Anything left after the digits, or no digit at all, rejects the text. "5." gives "5" and
    // "-.5" gives "-0.5", while "." and "5a" give nullopt; leading zeros are kept.
    if (i != t.size() || (whole.empty() && fraction.empty())) return std::nullopt;
    std::string out = negative ? "-" : "";
    out += whole.empty() ? "0" : std::string(whole);
    if (!fraction.empty()) out += "." + std::string(fraction);
    return out;
}

bool isNumberText(std::string_view text) { return plainNumber(text).has_value(); }

std::optional<std::string> plainHexColour(std::string_view text) {
    std::string_view t = trimBlanks(text);
    if (!t.empty() && t.front() == '#') t.remove_prefix(1);
    // Only truly blank text gives the empty colour; a lone "#" is rejected by the length check.
    // Letters keep their case.
    if (t.empty() && trimBlanks(text).empty()) return std::string();
    if (t.size() != 3 && t.size() != 6) return std::nullopt;
    for (char ch : t)
        if (!isHexDigit(ch)) return std::nullopt;
    return std::string(t);
}

}  // namespace qv
