#include <gtest/gtest.h>

#include <cmath>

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
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(textToNumber(c.text), c.expected) << c.text;
    EXPECT_TRUE(std::isinf(textToNumber("1e999")));
}

TEST(NumberToText, ShortestFormWithThirteenDigits) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {1920.0 / 2, "960"}, {1921.0 / 2, "960.5"}, {0.8, "0.8"},  {-10, "-10"},          {0, "0"},
        {-0.0, "0"},         {490, "490"},          {0.1 + 0.2, "0.3"}, {1e13, "1e+13"}, {1234567890123, "1234567890123"},
    };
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
