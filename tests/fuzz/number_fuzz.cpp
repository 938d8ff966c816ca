// Numbers read from boxes and written into code: always finite, never
// "inf" or "nan" in the text.
#include <cmath>

#include "core/text.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The raw fuzz bytes go in without being mended to UTF-8, and the number read back must still
    // be a finite double.
    double value = textToNumber(text);
    fuzz::check(std::isfinite(value), "a number read is finite", std::string(text));
    // The last value overflows to infinity once the absolute value passes about 1.8e8, since 1.8e8
    // × 1e300 exceeds the largest double near 1.8e308, so numberToText must cope with an infinite
    // input as well.
    for (double v : {value, value * 2, value / 3, roundToWhole(value), -value * 1e300}) {
        std::string written = numberToText(v);
        fuzz::check(written.find("inf") == std::string::npos && written.find("nan") == std::string::npos, "no inf or nan in the code",
                    written);
        fuzz::check(std::isfinite(textToNumber(written)), "a number written reads back finite", written);
    }
    std::string ascii = fullWidthToAscii(text);
    fuzz::check(ascii.size() <= text.size(), "full-width forms only shrink");
    return 0;
}
