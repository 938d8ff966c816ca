#include <gtest/gtest.h>

#include "core/fill.hpp"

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
}

TEST(Fill, LeftoverWordsNameWhatIsStillInTheTemplate) {
    Template t("图片10 图片1");
    t.fill("图片1", "p").fill("缺少", "v");
    EXPECT_EQ(t.leftoverWords(), std::vector<std::string>{});
    Template u("模块高 模块高");
    u.fillOnce("模块高", "5");
    EXPECT_EQ(u.leftoverWords(), std::vector<std::string>{"模块高"});
}

TEST(Fill, CaseInsensitiveForThePreviewMarker) {
    EXPECT_EQ(fillText("<p>MARK</p><p>mark</p>", "Mark", "x", false, true), "<p>x</p><p>x</p>");
    EXPECT_EQ(fillText("这里是自定主内容", "这里是自定主内容", "这里是自定主内容!", false, true), "这里是自定主内容!");
}

}  // namespace
}  // namespace qv
