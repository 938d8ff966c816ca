/*
 * Pins the text and number helpers: reading a number out of loose user text, printing numbers
 * back, rounding, and line-end conversion. Text with no leading number reads as 0. Values beyond a
 * double's range clamp to ±DBL_MAX or 0 instead of becoming infinite, and printed text always
 * reads back as a finite number.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "core/text.hpp"

namespace qv {
namespace {

TEST(TextToNumber, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"500", 500},       {"0.8", 0.8},      {"-20px", -20},   {"-10px", -10},  {"abc", 0},
        {"", 0},            {"  42 ", 42},     {"+7", 7},        {".5", 0.5},     {"5.", 5},
        {"1e3px", 1000},    {"1e", 1},         {"-", 0},         {"px10", 0},     {"１９２０", 1920},
        {"－１０ｐｘ", -10}, {"　12", 12},      {"1e-400", 0},    {"3,5", 3},
    };
    // Reading stops at the first character that cannot continue a number: "3,5" gives 3, and "1e"
    // drops the bare exponent. Full-width digits, signs and spaces count like ASCII.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(textToNumber(c.text), c.expected) << c.text;
}

TEST(TextToNumber, NumbersOutOfRangeStayFinite) {
    const std::string zeros(400, '0');
    struct Case {
        std::string text;
        double expected;
    } cases[] = {
        {"0." + zeros + "1", 0},          {"-0." + zeros + "1px", 0},    {"1e-400", 0},
        {"0.001e-99999999999999999999", 0}, {"1" + zeros, DBL_MAX},       {"-1" + zeros + ".5", -DBL_MAX},
        {"1e999", DBL_MAX},               {"0.1e400", DBL_MAX},          {"1e99999999999999999999", DBL_MAX},
        {"0." + zeros + "1e500", 1e99},   {"１e９９９", DBL_MAX},        {"0" + zeros + "7", 7},
    };
    // Digits and exponent combine before the range check. "0." with 400 zeros then "1" is 1e-401,
    // and with "1e500" it becomes 1e99, not 0.
    for (const auto& c : cases) EXPECT_EQ(textToNumber(c.text), c.expected) << c.text;
}

TEST(NumberToText, NeverInfinityOrNan) {
    for (double v : {HUGE_VAL, -HUGE_VAL, DBL_MAX * 2, std::nan("")}) {
        std::string text = numberToText(v);
        EXPECT_EQ(text.find_first_of("ni"), std::string::npos) << text;
        EXPECT_TRUE(std::isfinite(textToNumber(text))) << text;
    }
    // Negative infinity prints as -DBL_MAX with thirteen significant digits.
    EXPECT_EQ(numberToText(-HUGE_VAL), "-1.797693134862e+308");
}

TEST(NumberToText, ShortestFormWithThirteenDigits) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {1920.0 / 2, "960"}, {1921.0 / 2, "960.5"}, {0.8, "0.8"},  {-10, "-10"},          {0, "0"},
        {-0.0, "0"},         {490, "490"},          {0.1 + 0.2, "0.3"}, {1e13, "1e+13"}, {1234567890123, "1234567890123"},
    };
    // Thirteen significant digits turn 0.1+0.2 into 0.3 and keep 1234567890123 whole. 1e13 needs
    // fourteen digits and switches to exponent form.
    for (const auto& c : cases) EXPECT_EQ(numberToText(c.value), c.expected) << c.value;
}

TEST(RoundToWhole, HalvesAwayFromZero) {
    struct Case {
        double value, expected;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {0.5, 1}, {-0.4, 0}, {525, 525}, {224.99999999999997, 225}};
    for (const auto& c : cases) EXPECT_EQ(roundToWhole(c.value), c.expected) << c.value;
}

TEST(LineEnds, LoneLfBecomesCrLf) {
    EXPECT_EQ(lfToCrlf("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(lfToCrlf("\n\n"), "\r\n\r\n");
}

}  // namespace
}  // namespace qv
