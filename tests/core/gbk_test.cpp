#include <gtest/gtest.h>

#include <random>

#include "core/gbk.hpp"

namespace qv {
namespace {

TEST(Gbk, KnownEncodings) {
    struct Case {
        const char* utf8;
        const char* gbk;
    } cases[] = {
        {"abc", "abc"},
        {"图片", "\xCD\xBC\xC6\xAC"},
        {"全屏海报", "\xC8\xAB\xC6\xC1\xBA\xA3\xB1\xA8"},
        {"１", "\xA3\xB1"},
        {"😀", "\x94\x39\xFC\x36"},   // outside GBK: its GB18030 four-byte form
        {"€", nullptr},                 // either GBK's 0x80 or GB18030's A2E3; must round-trip
    };
    for (const auto& c : cases) {
        std::string bytes = utf8ToGbk(c.utf8);
        if (c.gbk) {
            EXPECT_EQ(bytes, c.gbk) << c.utf8;
        }
        EXPECT_EQ(gbkToUtf8(bytes), c.utf8) << c.utf8;
    }
}

TEST(Gbk, BadBytesReadAsReplacementAndTheRestSurvives) {
    EXPECT_EQ(gbkToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(gbkToUtf8("\xCD\xBC\xC6"), "图\xEF\xBF\xBD");  // a cut double-byte character
    EXPECT_EQ(gbkToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(sanitizeUtf8("ok\xC3("), "ok\xEF\xBF\xBD(");
    EXPECT_EQ(utf8ToGbk("x\xFFy"), "x" + utf8ToGbk("\xEF\xBF\xBD") + "y");
}

TEST(Gbk, RandomTextsRoundTrip) {
    std::mt19937 rng(7);
    const std::vector<std::string> alphabet{"a", "Z", "0", " ", "\r", "\n", "=", "[", "]", "\"", "'", "\t", "\\",
                                            "图", "片", "链", "接", "，", "。", "😀", "𠀀", "é", "€", "\x01", "ｐｘ"};
    for (int round = 0; round < 500; ++round) {
        std::string text;
        int length = static_cast<int>(rng() % 40);
        for (int i = 0; i < length; ++i) text += alphabet[rng() % alphabet.size()];
        EXPECT_EQ(gbkToUtf8(utf8ToGbk(text)), text);
    }
}

}  // namespace
}  // namespace qv
