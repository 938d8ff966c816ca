#pragma once
// Shared by the fuzz targets: cutting one input into several texts, and
// stopping with a message when a rule does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace qv::fuzz {

// The input cut at each 0x00 0x01 pair into up to max parts; the rest of the
// input is the last part. A pair that never occurs in text keeps the parts
// free to hold any byte, NUL included.
inline std::vector<std::string> parts(const uint8_t* data, size_t size, size_t max) {
    std::string_view all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> out;
    while (out.size() + 1 < max) {
        size_t cut = all.find(std::string_view("\0\1", 2));
        if (cut == std::string_view::npos) break;
        out.emplace_back(all.substr(0, cut));
        all.remove_prefix(cut + 2);
    }
    out.emplace_back(all);
    return out;
}

[[noreturn]] inline void broken(const char* rule, const std::string& detail = {}) {
    std::fprintf(stderr, "rule broken: %s\n%s\n", rule, detail.c_str());
    std::abort();
}

inline void check(bool holds, const char* rule, const std::string& detail = {}) {
    if (!holds) broken(rule, detail);
}

}  // namespace qv::fuzz
