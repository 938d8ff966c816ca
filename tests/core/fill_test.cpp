#include <gtest/gtest.h>

#include "core/fill.hpp"
#include "core/text.hpp"

namespace qv {
namespace {

TEST(Fill, RulesOnTemplateText) {
    struct Case {
        const char* text;
        const char* word;
        const char* value;
        bool once;
        const char* expected;
    } cases[] = {
        {"图片1 and 图片1", "图片1", "a.jpg", false, "a.jpg and a.jpg"},
        {"图片1 and 图片1", "图片1", "a.jpg", true, "a.jpg and 图片1"},
        {"aaaa", "aa", "b", false, "bb"},               // no overlap
        {"abc", "", "x", false, "abc"},                 // empty word
        {"", "a", "x", false, ""},                      // empty text
        {"x图片x", "图片", "", false, "xx"},            // empty value deletes
        {"Abc abc", "abc", "1", false, "Abc 1"},        // case-sensitive
        {"图片10 图片1", "图片1", "p", false, "p0 p"},  // a prefix breaks the longer word
        {"no match", "图片", "p", false, "no match"},
    };
    for (const auto& c : cases) {
        Template t(c.text);
        if (c.once) t.fillOnce(c.word, c.value);
        else t.fill(c.word, c.value);
        EXPECT_EQ(t.str(), c.expected) << c.text << " / " << c.word;
        EXPECT_EQ(fillText(c.text, c.word, c.value, c.once), c.expected) << c.text << " / " << c.word;
    }
}

TEST(Fill, ValuesAreNeverRewrittenButPiecesStayFillable) {
    Template t("<h1>标题</h1><p>字体</p>列表");
    t.fill("标题", "新款字体标签")       // a user value holding later words
        .fillPiece("列表", "<li>字体</li>\n")  // a piece of template
        .fill("字体", "Arial")
        .fill("标签", "x");
    EXPECT_EQ(t.str(), "<h1>新款字体标签</h1><p>Arial</p><li>Arial</li>\r\n");
    EXPECT_TRUE(t.leftoverWords().empty());
}

TEST(Fill, ValueInsertedBySameFillIsNotSearched) {
    Template t("AB");
    t.fill("A", "AAA").fill("B", "B-B");
    EXPECT_EQ(t.str(), "AAAB-B");
    EXPECT_EQ(fillText("AB", "A", "AA"), "AAB");
}

TEST(Fill, TemplateLineEndsBecomeCrLfValuesStayAsTheyAre) {
    Template t("a\n值\n");
    t.fill("值", "x\ny");
    EXPECT_EQ(t.str(), "a\r\nx\ny\r\n");
    EXPECT_EQ(Template("\nA\r\nB\n\n").str(), "\r\nA\r\nB\r\n\r\n");
    // Line ends at the edges of the 64 KiB pieces a large text is read in.
    for (size_t at = 65530; at <= 65540; ++at) {
        std::string text = std::string(at, 'x') + "\r\n\ny\n";
        EXPECT_EQ(Template(text).str(), lfToCrlf(text)) << at;
    }
}

TEST(Fill, LeftoverWordsNameWhatIsStillInTheTemplate) {
    Template t("图片10 图片1");
    t.fill("图片1", "p").fill("缺少", "v");
    EXPECT_EQ(t.leftoverWords(), std::vector<std::string>{});
    Template u("模块高 模块高");
    u.fillOnce("模块高", "5");
    EXPECT_EQ(u.leftoverWords(), std::vector<std::string>{"模块高"});
}

TEST(Fill, FindsAWordAtEveryPlaceOfTextsAroundTheSearchStep) {
    // Texts of every length up to three search steps, the word at every
    // place, with a near miss (same first and last byte) elsewhere.
    for (std::string word : {"ab", "图片", "图片1", "<a href=\"图片地址\">"}) {
        std::string nearMiss = word;
        if (word.size() >= 3) nearMiss[1] = 'x';
        for (size_t length = word.size(); length <= 80 + word.size(); ++length) {
            for (size_t at = 0; at + word.size() <= length; ++at) {
                std::string text(length, '.');
                text.replace(at, word.size(), word);
                std::string expected = std::string(at, '.') + "#" + std::string(length - at - word.size(), '.');
                if (word.size() >= 3 && at >= nearMiss.size()) {
                    text.replace(0, nearMiss.size(), nearMiss);
                    expected.replace(0, nearMiss.size(), nearMiss);
                }
                ASSERT_EQ(fillText(text, word, "#"), expected) << word << " at " << at << " of " << length;
                Template t(text);
                t.fill(word, "#");
                ASSERT_EQ(t.str(), expected) << word << " at " << at << " of " << length;
            }
        }
    }
}

TEST(Fill, ManyValuesKeepTheirPlacesThroughLaterFills) {
    // Values placed among earlier ones, a first-only fill, deleted words
    // moving the text, pieces, and words of one byte and of several.
    const int units = 500;
    std::string text;
    for (int i = 0; i < units; ++i) text += "<p>图片 A 图片1 B</p>尾\n";
    Template t(text);
    t.fill("A", "a+")
        .fillOnce("图片1", "first")
        .fill("图片", "img")
        .fill("B", "")
        .fillPiece("尾", "<i>A</i>")
        .fill("A", "z");
    std::string expected = "<p>img a+ first </p><i>z</i>\r\n";
    for (int i = 1; i < units; ++i) expected += "<p>img a+ img1 </p><i>z</i>\r\n";
    EXPECT_EQ(t.str(), expected);
    EXPECT_TRUE(t.leftoverWords().empty());

    Template adjacent("AB图片B");
    adjacent.fill("B", "1").fill("图片", "333").fill("A", "22");
    EXPECT_EQ(adjacent.str(), "2213331");
}

TEST(Fill, TheByteFFInValuesWordsAndTemplateText) {
    Template t("A B A");
    t.fill("A", "\xFF").fill("B", "v\xFF\xFF");
    t.fill("\xFF", "lost");  // not template text: matches no value
    EXPECT_EQ(t.str(), "\xFF v\xFF\xFF \xFF");
    EXPECT_TRUE(t.leftoverWords().empty());

    // In template text (and pieces) it is not UTF-8 and becomes U+FFFD.
    Template odd("a\xFF\n列表");
    odd.fillPiece("列表", "\xFF").fill("\xFF", "x");
    EXPECT_EQ(odd.str(), "a\xEF\xBF\xBD\r\n\xEF\xBF\xBD");
}

TEST(Fill, CaseInsensitiveForThePreviewMarker) {
    EXPECT_EQ(fillText("<p>MARK</p><p>mark</p>", "Mark", "x", false, true), "<p>x</p><p>x</p>");
    EXPECT_EQ(fillText("这里是自定主内容", "这里是自定主内容", "这里是自定主内容!", false, true), "这里是自定主内容!");
}

}  // namespace
}  // namespace qv
