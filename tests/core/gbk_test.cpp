/*
 * Checks the GBK converter pair from the outside: utf8ToGbk must give the listed byte forms, and
 * gbkToUtf8 must bring every UTF-8 text back, from single characters and tag sequences to every
 * scalar value at once and random mixes. Bytes that are neither GBK nor UTF-8 become U+FFFD (EF BF
 * BD in UTF-8), and the bytes around them must come through unchanged.
 */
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
        {"\xC2\x80", "\x81\x30\x81\x30"},  // U+0080, the first four-byte character
        {"\xF3\xA0\x80\x81", "\xD3\x36\x95\x39"},  // U+E0001, a tag character
        {"\xEE\x9E\x8D", "\x84\x31\x82\x36"},  // U+E78D, private use: GB18030-2022's four-byte code
        {"\xEE\xA0\x9E", "\x82\x35\x90\x37"},  // U+E81E, likewise
        {"\xEE\xA0\x96", "\xFE\x51"},          // U+E816 keeps its two-byte code
        {"\xF0\xA0\x82\x87", "\x95\x32\x90\x31"},  // U+20087, read from FE51 by glibc
        {"\xEF\xB8\x90", "\xA6\xD9"},          // U+FE10, the two-byte code U+E78D had
    };
    // A case with a null gbk only has to round-trip; every case, null or not, must decode back to
    // the UTF-8 it started from.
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
    // The last byte C6 is a lead with no trail, so it becomes one replacement while the complete
    // character before it decodes.
    EXPECT_EQ(gbkToUtf8("\xCD\xBC\xC6"), "图\xEF\xBF\xBD");  // a cut double-byte character
    // Built with an explicit length so the NUL is part of the text rather than its end; it must
    // pass through as a plain byte.
    EXPECT_EQ(gbkToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(sanitizeUtf8("ok\xC3("), "ok\xEF\xBF\xBD(");
    // Invalid UTF-8 going the other way is encoded exactly as U+FFFD would be.
    EXPECT_EQ(utf8ToGbk("x\xFFy"), "x" + utf8ToGbk("\xEF\xBF\xBD") + "y");
}

// Surrogates D800 to DFFF are skipped because they are not scalar values and have no UTF-8 form of
// their own.
TEST(Gbk, EveryScalarValueComesBack) {
    std::string all;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp < 0xD800 || cp > 0xDFFF) appendUtf8(all, cp);
    }
    std::string bytes = utf8ToGbk(all);
    // One conversion of the whole text is the fast path; only when it fails is each value tried
    // alone, with at most 20 reported so the log stays readable.
    if (gbkToUtf8(bytes) == all) return;
    int reported = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF && reported < 20; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::string one;
        appendUtf8(one, cp);
        if (gbkToUtf8(utf8ToGbk(one)) != one) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp) << " does not come back";
            ++reported;
        }
    }
    // Reached only after the whole text failed, so the test fails even when every character comes
    // back on its own and only the joined text does not.
    ADD_FAILURE() << "the whole text does not come back";
}

TEST(Gbk, TagSequencesSurvive) {
    const std::string scotland = "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3\xF3\xA0\x81\xA3\xF3\xA0\x81\xB4\xF3\xA0\x81\xBF";
    EXPECT_EQ(gbkToUtf8(utf8ToGbk("旗" + scotland + "旗")), "旗" + scotland + "旗");
    EXPECT_EQ(utf8ToGbk(scotland).size(), 28u) << "seven characters of four bytes";
}

TEST(Gbk, FourByteCodesThatAreNoCharacterReadAsOneReplacement) {
    struct Case {
        const char* gbk;
        const char* utf8;
    } cases[] = {
        {"a\x84\x31\xA5\x30" "b", "a\xEF\xBF\xBD" "b"},  // past the last four-byte code of the BMP
        {"a\xE3\x32\x9A\x36" "b", "a\xEF\xBF\xBD" "b"},  // past U+10FFFF
        {"\xFE\x51", "\xEE\xA0\x96"},
        {"\x84\x31\x82\x36", "\xEE\x9E\x8D"},
        {"\x80", "\xE2\x82\xAC"},
    };
    // Each input in these cases must give exactly one replacement or exactly the listed character,
    // with the letters around it kept.
    for (const auto& c : cases) EXPECT_EQ(gbkToUtf8(c.gbk), c.utf8) << c.gbk;
}

// The fixed seed draws the same 500 texts each run; lengths run from 0 to 39 pieces, so the empty
// text is covered too.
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
