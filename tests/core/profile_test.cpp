#include <gtest/gtest.h>

#include <random>

#include "core/gbk.hpp"
#include "core/profile.hpp"

namespace qv {
namespace {

ProfileFile fromText(const std::string& utf8) { return ProfileFile::fromBytes(utf8ToGbk(utf8)); }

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

TEST(Profile, PlainValuesReadAtMost10239Bytes) {
    std::string longValue(20000, 'x');
    ProfileFile p = fromText("[s]\r\nk=" + longValue + "\r\nc=" + std::string(10238, 'y') + "图\r\n");
    EXPECT_EQ(p.get("s", "k")->size(), 10239u);
    EXPECT_EQ(*p.get("s", "c"), std::string(10238, 'y'));  // a character is not cut in half
}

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
    ProfileFile g = ProfileFile::fromBytes(garbage + "\n[s]\nk=v\n");
    EXPECT_EQ(g.get("s", "k"), "v");

    std::string huge = "[s]\r\nk=" + std::string(100 * 1024 * 1024, 'x');  // 100 MB, no line end
    ProfileFile h = ProfileFile::fromBytes(std::move(huge));
    EXPECT_EQ(h.get("s", "k")->size(), ProfileFile::kMaxPlainValueBytes);

    ProfileFile utf16 = ProfileFile::fromBytes(std::string("\xFF\xFE[\0s\0]\0", 8));  // another encoding: nothing readable
    EXPECT_FALSE(utf16.get("s", "k"));
}

}  // namespace
}  // namespace qv
