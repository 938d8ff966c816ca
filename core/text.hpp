#pragma once
// Number and text helpers shared by every generator window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Reads the leading decimal number of a box's text. Full-width ASCII forms
// count as their ASCII characters; a text without a leading number gives 0.
// The result is always finite: a number too small for a double gives 0, one
// too large the largest double of its sign.
double textToNumber(std::string_view text);

// Shortest text of the value with at most 13 significant digits
// ("960", "960.5", "-10", "1e+13"). Never "inf" or "nan": infinities are
// written as the largest double of their sign, NaN as 0.
std::string numberToText(double value);

// Nearest whole number, halves away from zero (1e-12 is added to the
// magnitude first so that 2.4999999999999 style values of halves round up).
double roundToWhole(double value);

// Turns the full-width ASCII forms (U+FF01..U+FF5E) and the ideographic
// space into their ASCII characters; everything else stays.
std::string fullWidthToAscii(std::string_view text);

// Every lone LF becomes CR LF; existing CR LF pairs stay as they are.
std::string lfToCrlf(std::string_view text);

// Blanks (space and tab) removed from both ends.
std::string_view trimBlanks(std::string_view text);

bool startsWith(std::string_view text, std::string_view prefix);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

// A number box's text as generation uses it: full-width forms become ASCII,
// blanks around it, a trailing "px" and a "+" sign are dropped ("　５００px "
// gives "500", ".5" gives "0.5", "5." gives "5"; "05" stays "05", as a
// date's digits must).
// A number is an optional sign and digits with at most one decimal point;
// any other text gives nothing. The empty text stays empty (an empty box
// reads as 0).
std::optional<std::string> plainNumber(std::string_view text);

// True when plainNumber reads the text.
bool isNumberText(std::string_view text);

// A hex colour box's text as generation uses it: three or six hex digits,
// with blanks around and one leading "#" dropped ("#ff0000" gives
// "ff0000"); any other text gives nothing. The empty text stays empty.
std::optional<std::string> plainHexColour(std::string_view text);

}  // namespace qv
