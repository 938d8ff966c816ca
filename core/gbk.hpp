#pragma once
// Conversion between the program's inner UTF-8 text and the GBK bytes of the
// files it reads and writes. Characters outside GBK are written in their
// GB18030 four-byte form, which GBK-labelled pages are read with, so nothing
// typed is ever lost.
#include <string>
#include <string_view>

namespace qv {

std::string utf8ToGbk(std::string_view utf8);

// Bytes that are neither GBK nor GB18030 become U+FFFD, one per bad byte.
std::string gbkToUtf8(std::string_view gbk);

// Invalid UTF-8 sequences replaced by U+FFFD; valid text stays as it is.
std::string sanitizeUtf8(std::string_view text);

// Appends the UTF-8 form of a code point (U+0000..U+10FFFF).
void appendUtf8(std::string& out, char32_t cp);

// Length of the GBK/GB18030 character that starts at bytes[i] (1, 2 or 4).
size_t gbkCharLength(std::string_view bytes, size_t i);

}  // namespace qv
