/*
 * Tests ProfileFile, a section-and-key settings store that is read from and written as GBK bytes,
 * with fromText encoding UTF-8 text before parsing it. The cases cover loosely written files
 * (blanks, quotes, mixed line ends, names in any case), the 10239-byte cap on plain values and the
 * whole return of longer ones, names that would break the line format, in-place updates that keep
 * every other line, and loading garbage, huge or differently encoded input.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/gbk.hpp"
#include "core/profile.hpp"

namespace qv {
namespace {

// Lets cases be written as UTF-8 while the parser sees the GBK bytes a file would hold.
ProfileFile fromText(const std::string& utf8) { return ProfileFile::fromBytes(utf8ToGbk(utf8)); }

// The expectations show the reading rules: blanks around a value are trimmed unless it is quoted,
// a matching pair of double or single quotes is removed but a lone quote stays, only the first =
// splits the line, backslashes are kept as written, a lone LF or CR also ends a line, and section
// and key names match regardless of ASCII case.
TEST(Profile, ReadsFilesWrittenPlainly) {
    ProfileFile p = fromText(
        "[全屏海报]\r\n编辑框1=1920\r\n编辑框2 =  500  \r\n编辑框3=\"  quoted  \"\r\n编辑框4='single'\r\n"
        "编辑框5=\"half\r\n编辑框6=a=b\r\n编辑框7=C:\\path\\n\r\n[Other]\nKey=1\rkey2=2\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"全屏海报", "编辑框1", "1920"},  {"全屏海报", "编辑框2", "500"},   {"全屏海报", "编辑框3", "  quoted  "},
        {"全屏海报", "编辑框4", "single"}, {"全屏海报", "编辑框5", "\"half"}, {"全屏海报", "编辑框6", "a=b"},
        {"全屏海报", "编辑框7", "C:\\path\\n"}, {"other", "KEY", "1"}, {"OTHER", "Key2", "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(p.get(c.section, c.key).value_or("<missing>"), c.expected) << c.key;
    EXPECT_FALSE(p.get("全屏海报", "编辑框9"));
    EXPECT_FALSE(p.get("none", "编辑框1"));
    EXPECT_EQ(p.get("none", "k", "fallback"), "fallback");
}

// The 20000-byte value is cut to 10239 bytes. For c, 10238 y plus the two GBK bytes of 图 would
// make 10240, so the whole character is dropped and 10238 bytes remain.
TEST(Profile, PlainValuesReadAtMost10239Bytes) {
    std::string longValue(20000, 'x');
    ProfileFile p = fromText("[s]\r\nk=" + longValue + "\r\nc=" + std::string(10238, 'y') + "图\r\n");
    EXPECT_EQ(p.get("s", "k")->size(), 10239u);
    EXPECT_EQ(*p.get("s", "c"), std::string(10238, 'y'));  // a character is not cut in half
}

// Values written with set must come back whole through bytes and fromBytes even past the plain
// cap. accents is 4000 × 4 = 16000 GBK bytes; atLimit is 10237 + 2 = 10239 GBK bytes, exactly the
// cap, stored under "k10240" after its UTF-8 size; pastLimit is 10238 + 2 = 10240 GBK bytes, one
// over.
TEST(Profile, ValuesLongerThanAPlainValueInGbkComeBackWhole) {
    // The limit of a plain value counts GBK bytes: "À" is 2 bytes in UTF-8
    // and 4 in the file.
    std::string accents;
    for (int i = 0; i < 4000; ++i) accents += "À";
    std::string atLimit = std::string(10237, 'y') + "图";   // 10239 bytes in GBK, 10240 in UTF-8
    std::string pastLimit = std::string(10238, 'y') + "图";  // 10240 bytes in GBK
    ProfileFile p;
    for (const auto& v : {accents, atLimit, pastLimit}) p.set("s", "k" + std::to_string(v.size()), v);
    ProfileFile back = ProfileFile::fromBytes(p.bytes());
    for (const auto& v : {accents, atLimit, pastLimit}) EXPECT_EQ(back.get("s", "k" + std::to_string(v.size())), v) << v.size();
    // atLimit, under key k10240, is written as a plain value because its 10239 GBK bytes fit.
    EXPECT_NE(p.bytes().find("k10240=" + std::string(10237, 'y')), std::string::npos) << "a value that fits stays plain";
}

// Every GBK character whose second byte is "]" (or "["), as UTF-8.
std::vector<std::string> charactersWithBracketTrail() {
    // Keeps only two-byte sequences that decode without a replacement and encode back to the same
    // bytes; each puts a bracket byte inside one character, which a byte-by-byte search for "]"
    // would take as the end of a section name.
    std::vector<std::string> out;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (char trail : {']', '['}) {
            std::string bytes{static_cast<char>(lead), trail};
            std::string text = gbkToUtf8(bytes);
            if (text.find("\xEF\xBF\xBD") == std::string::npos && utf8ToGbk(text) == bytes) out.push_back(text);
        }
    }
    return out;
}

TEST(Profile, SectionNamesAreReadByCharacters) {
    auto characters = charactersWithBracketTrail();
    ASSERT_FALSE(characters.empty());
    ProfileFile p;
    for (const auto& c : characters) p.set("窗口" + c, "键", c);
    std::string once = p.bytes();
    ProfileFile back = ProfileFile::fromBytes(once);
    for (const auto& c : characters) {
        EXPECT_EQ(back.get("窗口" + c, "键"), c) << c;
        back.set("窗口" + c, "键", c);
    }
    // Setting each key again must find the section that was just read back and reuse it, leaving
    // the bytes identical.
    EXPECT_EQ(back.bytes(), once) << "saving again must not add copies of sections";
    EXPECT_EQ(fromText("[註]\r\nk=1\r\n").get("註", "k"), "1");
}

// Spaces and tabs around section and key names are ignored both when reading and when setting, so
// all three spellings reach the same value.
TEST(Profile, BlanksAroundNamesNeverCount) {
    ProfileFile p = fromText("[ 全屏海报 ]\r\n\t编辑框1 = 1920\r\n");
    struct Case {
        const char* section;
        const char* key;
    } reads[] = {{"全屏海报", "编辑框1"}, {" 全屏海报\t", " 编辑框1 "}, {"\t全屏海报", "编辑框1\t"}};
    for (const auto& c : reads) EXPECT_EQ(p.get(c.section, c.key), "1920") << "[" << c.section << "] " << c.key;
    p.set(" 全屏海报 ", " 编辑框1", "1921");
    p.set("全屏海报", "编辑框2 ", "500");
    ProfileFile back = ProfileFile::fromBytes(p.bytes());
    EXPECT_EQ(back.get(" 全屏海报", "编辑框1 "), "1921");
    EXPECT_EQ(back.get("全屏海报", " 编辑框2"), "500");
    // No "[" after the first byte means both sets landed in the one section that was already
    // there.
    EXPECT_EQ(p.bytes().find("[", 1), std::string::npos) << "one section";
}

// Keys that start with "[" after blanks, hold "=", are empty or blank, or hold CR, LF or NUL are
// refused, as are section names holding "]", CR, LF or NUL; each refusal must fill the error and
// leave the file untouched.
TEST(Profile, NamesThatWouldBreakTheFileAreRefused) {
    struct Case {
        std::string section, key;
    } cases[] = {
        {"s", "[k"}, {"s", " [k"}, {"s", "a=b"}, {"s", ""}, {"s", "  "}, {"s", "k\r"}, {"s", "k\nx=1"},
        {"s", std::string("k\0x", 3)}, {"a]b", "k"}, {"s\r\n[evil]", "k"}, {"s\n", "k"}, {std::string("s\0", 2), "k"},
    };
    ProfileFile p = fromText("[s]\r\nk=1\r\n");
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(p.set(c.section, c.key, "v", &error)) << c.section << "/" << c.key;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(p.bytes(), utf8ToGbk("[s]\r\nk=1\r\n")) << "nothing was changed";
    EXPECT_TRUE(p.set("[s", "k", "v")) << "a section name may start with [";
    EXPECT_TRUE(p.set("a=b", "k", "v")) << "and hold =";
}

// Values holding line ends, quotes, backslashes, an escape byte, NUL, text shaped like a section
// header, or 30000 bytes must all come back exactly, and none may start a section of its own; the
// fixed seed gives the same 300 random values each run.
TEST(Profile, EveryValueRoundTrips) {
    std::mt19937 rng(11);
    const std::vector<std::string> alphabet{"a", " ", "\t", "\r", "\n", "=", "[", "]", "\"", "'", "\\", "\\n", ";",
                                            "图", "😀", "\x1b", "x=y", "[s]", "\r\n[evil]\r\nk=v"};
    std::vector<std::string> values{"", " ", "\"\"", "'x'", "\"x\"", "  padded  ", "\x1b", "\x1bz", std::string(30000, 'q'),
                                    "line1\r\nline2\nline3\r", std::string("nul\0byte", 8)};
    for (int i = 0; i < 300; ++i) {
        std::string v;
        int n = static_cast<int>(rng() % 12);
        for (int k = 0; k < n; ++k) v += alphabet[rng() % alphabet.size()];
        values.push_back(v);
    }
    ProfileFile p;
    for (size_t i = 0; i < values.size(); ++i) p.set("节", "key" + std::to_string(i), values[i]);
    p.set("other", "k", "kept");
    ProfileFile back = ProfileFile::fromBytes(p.bytes());
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(back.get("节", "key" + std::to_string(i)), values[i]) << i;
    EXPECT_EQ(back.get("other", "k"), "kept");
    EXPECT_FALSE(back.get("evil", "k")) << "a value added a section";
}

// A key matched in any case is replaced on its own line and written with the new spelling; a new
// key in an existing section goes straight after that section's last key, before the blank line;
// an unknown section is added at the end; the comment and the unreadable line stay byte for byte.
TEST(Profile, SetReplacesInPlaceAndKeepsOtherLines) {
    std::string original = "; comment\r\n[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\ngarbage \xFF\xFE line\r\n";
    ProfileFile p = ProfileFile::fromBytes(original);
    p.set("A", "X", "10");
    p.set("a", "z", "3");
    p.set("c", "w", "4");
    EXPECT_EQ(p.bytes(), "; comment\r\n[a]\r\nX=10\r\nz=3\r\n\r\n[b]\r\ny=2\r\ngarbage \xFF\xFE line\r\n[c]\r\nw=4\r\n");
}

TEST(Profile, GarbageAndHugeFilesLoadWhatTheyCan) {
    std::mt19937 rng(3);
    std::string garbage;
    for (int i = 0; i < 100000; ++i) garbage += static_cast<char>(rng());
    // A newline after the random bytes puts the section header at the start of a line, where it
    // must still be found.
    ProfileFile g = ProfileFile::fromBytes(garbage + "\n[s]\nk=v\n");
    EXPECT_EQ(g.get("s", "k"), "v");

    // 100 MiB with no line end: the value is read, cut to the plain cap, rather than refused.
    std::string huge = "[s]\r\nk=" + std::string(100 * 1024 * 1024, 'x');  // 100 MB, no line end
    ProfileFile h = ProfileFile::fromBytes(std::move(huge));
    EXPECT_EQ(h.get("s", "k")->size(), ProfileFile::kMaxPlainValueBytes);

    // In UTF-16 a NUL follows each character, so no line reads as the header [s] and nothing is
    // found.
    ProfileFile utf16 = ProfileFile::fromBytes(std::string("\xFF\xFE[\0s\0]\0", 8));  // another encoding: nothing readable
    EXPECT_FALSE(utf16.get("s", "k"));
}

}  // namespace
}  // namespace qv
