// The table-driven GBK converter gives byte for byte what glibc's iconv
// gave (the reference in tests/support/gbk_iconv.cpp): every scalar value
// both ways, every two-byte and four-byte sequence, and bytes that are not
// GBK at all.
#include <gtest/gtest.h>

#include <random>

#include "core/gbk.hpp"
#include "tests/support/gbk_iconv.hpp"

namespace qv::test {
namespace {

std::string utf8Of(char32_t cp) {
    std::string s;
    appendUtf8(s, cp);
    return s;
}

// Compares both converters on a batch of pieces; on a difference, names the
// first piece that differs on its own.
void expectSameDecoding(const std::vector<std::string>& pieces) {
    std::string all;
    for (const auto& p : pieces) all += p;
    if (gbkToUtf8(all) == iconvGbkToUtf8(all)) return;
    for (const auto& p : pieces) {
        ASSERT_EQ(gbkToUtf8(p), iconvGbkToUtf8(p)) << "bytes " << ::testing::PrintToString(p);
    }
    FAIL() << "only the batch differs";
}

TEST(GbkEquivalence, EveryScalarValueBothWays) {
    std::vector<std::string> encoded;
    std::string batch;
    std::vector<char32_t> inBatch;
    auto check = [&]() {
        if (utf8ToGbk(batch) != iconvUtf8ToGbk(batch)) {
            for (char32_t cp : inBatch) ASSERT_EQ(utf8ToGbk(utf8Of(cp)), iconvUtf8ToGbk(utf8Of(cp))) << "U+" << std::hex << static_cast<uint32_t>(cp);
            FAIL() << "only the batch differs";
        }
        batch.clear();
        inBatch.clear();
    };
    size_t count = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        ++count;
        batch += utf8Of(cp);
        inBatch.push_back(cp);
        encoded.push_back(utf8ToGbk(utf8Of(cp)));
        if (inBatch.size() == 4096) check();
        if (encoded.size() == 4096) {
            expectSameDecoding(encoded);
            encoded.clear();
        }
    }
    check();
    expectSameDecoding(encoded);
    EXPECT_EQ(count, 1112064u);
}

TEST(GbkEquivalence, EveryTwoByteSequence) {
    std::vector<std::string> pieces;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0; trail <= 0xFF; ++trail) {
            // Followed by a letter, so that a lead without its trail shows.
            pieces.push_back(std::string{static_cast<char>(lead), static_cast<char>(trail), 'a'});
        }
    }
    expectSameDecoding(pieces);
}

TEST(GbkEquivalence, EveryFourByteSequence) {
    std::vector<std::string> pieces;
    for (int b0 = 0x81; b0 <= 0xFE; ++b0) {
        for (int b1 = 0x30; b1 <= 0x39; ++b1) {
            for (int b2 = 0x81; b2 <= 0xFE; ++b2) {
                for (int b3 = 0x30; b3 <= 0x39; ++b3)
                    pieces.push_back(std::string{static_cast<char>(b0), static_cast<char>(b1), static_cast<char>(b2), static_cast<char>(b3)});
            }
            expectSameDecoding(pieces);
            pieces.clear();
        }
    }
}

// Short byte strings drawn mostly from the bytes that start, continue or
// cut GBK and GB18030 codes, and invalid UTF-8 the other way.
TEST(GbkEquivalence, InvalidAndCutBytes) {
    const std::string alphabet = std::string("\x80\x81\x82\xA1\xB0\xFE\xFF\x30\x39\x3A\x40\x7F\xE0\xF0\xC0\xED\xBF", 17) + std::string("a\0", 2);
    std::mt19937 random(21);
    std::vector<std::string> pieces;
    for (int n = 0; n < 200000; ++n) {
        std::string s;
        for (size_t len = 1 + random() % 7; s.size() < len;) {
            s += random() % 4 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
        }
        ASSERT_EQ(gbkToUtf8(s), iconvGbkToUtf8(s)) << ::testing::PrintToString(s);
        ASSERT_EQ(utf8ToGbk(s), iconvUtf8ToGbk(s)) << ::testing::PrintToString(s);
    }
}

}  // namespace
}  // namespace qv::test
