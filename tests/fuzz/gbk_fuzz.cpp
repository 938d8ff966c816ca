// GBK conversion: any bytes decode to valid UTF-8, and any UTF-8 text comes
// back from its GBK form exactly.
#include "core/gbk.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string decoded = gbkToUtf8(bytes);
    fuzz::check(sanitizeUtf8(decoded) == decoded, "decoding gives valid UTF-8");
    for (size_t i = 0; i < bytes.size(); i += gbkCharLength(bytes, i)) {
        size_t n = gbkCharLength(bytes, i);
        fuzz::check(n >= 1 && i + n <= bytes.size(), "a character lies inside the bytes");
    }

    std::string text = sanitizeUtf8(bytes);
    fuzz::check(sanitizeUtf8(text) == text, "mending is done once");
    std::string gbk = utf8ToGbk(text);
    fuzz::check(gbkToUtf8(gbk) == text, "text comes back from GBK", text);
    fuzz::check(utf8ToGbk(bytes) == gbk, "invalid UTF-8 converts as its mended text");
    return 0;
}
