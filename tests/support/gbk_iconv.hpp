#pragma once
// The GBK converter built on glibc's iconv (Linux only): the reference for
// the table-driven converter of core/gbk.hpp.
#include <string>
#include <string_view>

namespace qv::test {

std::string iconvUtf8ToGbk(std::string_view utf8);
std::string iconvGbkToUtf8(std::string_view gbk);

}  // namespace qv::test
