#include <gtest/gtest.h>

#include <random>

#include "core/fill.hpp"
#include "core/text.hpp"
#include "tests/support/fill_reference.hpp"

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

// A fill script: steps run on a Template and on the plain reference.
struct Step {
    char mode;  // 'v' fill, '1' fill once, 'p' fill with a piece
    std::string word, value;
};

template <typename T>
void run(T& t, const Step& step) {
    if (step.mode == 'v') t.fill(step.word, step.value);
    else if (step.mode == '1') t.fillOnce(step.word, step.value);
    else t.fillPiece(step.word, step.value);
}

// Runs the script on both after each step; the first step a Template differs at.
// indexedCopy: the Template is a copy of one indexed before any fill, as a
// window keeps its frame.
std::string compareWithReference(const std::string& text, const std::vector<Step>& steps, bool indexedCopy = false) {
    Template t(text);
    if (indexedCopy) {
        const Template indexed = Template(text).index();
        t = indexed;
    }
    test::ReferenceTemplate r(text);
    for (size_t i = 0; i < steps.size(); ++i) {
        run(t, steps[i]);
        run(r, steps[i]);
        if (t.str() != r.str())
            return "step " + std::to_string(i) + " (" + steps[i].word + "): " + t.str() + " instead of " + r.str();
    }
    if (t.leftoverWords() != r.leftoverWords()) return "leftover words " + testing::PrintToString(t.leftoverWords());
    return {};
}

TEST(Fill, ScriptsGiveWhatThePlainRulesGive) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Step> steps;
        std::string expected;
    } cases[] = {
        {"a later word overlapping a value does not match", "图片链接", {{'v', "片链", "1"}, {'v', "图片", "2"}, {'v', "链接", "3"}}, "图1接"},
        {"a word matches across a deleted word", "前图片后 前后", {{'v', "图片", ""}, {'v', "前后", "x"}}, "x x"},
        {"and across two", "测图试片验", {{'v', "图", ""}, {'v', "片", ""}, {'v', "测试验", "ok"}}, "ok"},
        {"an ASCII word across deleted words", "A图B片C", {{'v', "图", ""}, {'v', "片", ""}, {'v', "ABC", "x"}}, "x"},
        {"never across a value", "前图片后", {{'v', "图片", "-"}, {'v', "前后", "x"}, {'v', "前-后", "y"}}, "前-后"},
        {"a value holding later words stays", "标题 字体", {{'v', "标题", "字体标题"}, {'v', "字体", "宋体"}, {'v', "标题", "x"}}, "字体标题 宋体"},
        {"once takes the first remaining occurrence", "图片 图片 图片",
         {{'1', "图片", "1"}, {'1', "图片", "2"}, {'v', "图片", "3"}}, "1 2 3"},
        {"once finds a word joined by a deletion first", "图A片 图片", {{'v', "A", ""}, {'1', "图片", "1"}, {'v', "图片", "2"}}, "1 2"},
        {"overlapping occurrences: the leftmost, then after it", "啊啊啊啊啊", {{'v', "啊啊", "x"}, {'v', "啊", "y"}}, "xxy"},
        {"a prefix breaks the longer word", "图片10 图片1", {{'v', "图片1", "p"}, {'v', "图片10", "q"}}, "p0 p"},
        {"pieces stay fillable, values keep their places", "标题 列表 标题 列表",
         {{'1', "标题", "T"}, {'p', "列表", "<li>标题</li>"}, {'v', "标题", "U"}, {'v', "li", "ul"}},
         "T <ul>U</ul> U <ul>U</ul>"},
        {"a piece joins the text around it", "链接打开前列表后",
         {{'v', "链接打开", ""}, {'p', "列表", "中"}, {'v', "前中后", "x"}}, "x"},
        {"a piece's own word is not searched in it", "列表", {{'p', "列表", "列表列表"}, {'v', "列表", "x"}}, "xx"},
        {"a two-byte character before a deleted word", "é图片看 é看", {{'v', "图片", ""}, {'v', "é看", "x"}}, "x x"},
        {"a lead byte before a deleted word makes a character with the text after",
         "\xE5X\x9B\xBE 图", {{'v', "X", ""}, {'v', "图", "t"}}, "t t"},
        {"mark bytes in template text are U+FFFD", "a\xFE\xFF" "b",
         {{'v', "\xFE", "x"}, {'v', "\xEF\xBF\xBD", "-"}}, "a--b"},
        {"a word holding a mark byte matches nothing", "图片", {{'v', "图片", "\xFF"}, {'v', "\xFF", "x"}}, "\xFF"},
        {"empty words, values and texts", "", {{'v', "", "x"}, {'v', "图片", "x"}, {'p', "列表", ""}}, ""},
        {"a piece holding words deleted before", "A列表B", {{'v', "图片", ""}, {'p', "列表", "图片"}, {'v', "图片", "ok"}}, "AokB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareWithReference(c.text, c.steps), "") << c.what;
        // Again after two fills that find nothing: a template searched once
        // finds its words from the second search on through an index of
        // places, which then is there from the first step of the case.
        std::vector<Step> afterAMiss{{'v', "缺少", "-"}, {'v', "没有", "-"}};
        afterAMiss.insert(afterAMiss.end(), c.steps.begin(), c.steps.end());
        EXPECT_EQ(compareWithReference(c.text, afterAMiss), "") << c.what << ", after a miss";
        EXPECT_EQ(compareWithReference(c.text, c.steps, true), "") << c.what << ", on an indexed copy";
        test::ReferenceTemplate r(c.text);
        for (const auto& step : c.steps) run(r, step);
        EXPECT_EQ(r.str(), c.expected) << c.what;
    }
}

TEST(Fill, RandomScriptsOverLargeTemplatesGiveWhatThePlainRulesGive) {
    // Texts of a few characters over and over, so that words, their
    // prefixes and near misses occur often; words cut from the text as it
    // stands; values left empty often (deletions join text), holding words,
    // or pieces; a share of bytes that are not UTF-8.
    const std::vector<std::string> alphabet{"图", "片", "链", "接", "a", "b", "é", "\n", "\xE5", "\x9B", "\xBE", "序号"};
    std::mt19937 random(20261214);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    auto randomText = [&](size_t characters) {
        std::string text;
        for (size_t i = 0; i < characters; ++i) text += alphabet[pick(pick(4) == 0 ? alphabet.size() : 4)];
        return text;
    };
    for (int script = 0; script < 300; ++script) {
        const std::string text = randomText(script % 10 == 0 ? 3000 : 20 + pick(200));
        test::ReferenceTemplate current(text);
        std::vector<Step> steps;
        for (int i = 0; i < 40; ++i) {
            std::string now = current.str();
            std::string word;
            if (pick(5) == 0 || now.empty()) word = randomText(1 + pick(3));
            else {
                size_t at = pick(now.size());
                word = now.substr(at, 1 + pick(9));
            }
            std::string value = pick(3) == 0 ? "" : randomText(pick(4));
            char mode = pick(8) == 0 ? 'p' : pick(5) == 0 ? '1' : 'v';
            steps.push_back({mode, word, value});
            run(current, steps.back());
        }
        ASSERT_EQ(compareWithReference(text, steps, script % 2 == 1), "") << "script " << script;
    }
}

}  // namespace
}  // namespace qv
