// The shop furniture windows driven as a user would.
#include <gtest/gtest.h>

#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"

namespace qv::test {
namespace {

const GumboNode* only(const std::vector<const GumboNode*>& nodes) {
    EXPECT_EQ(nodes.size(), 1u);
    return nodes.empty() ? nullptr : nodes.front();
}

TEST(NoticeBar, DefaultsMakeOneScrollingNotice) {
    TempProgram temp(false);
    Window& w = temp.open("滚动文字公告");
    std::string code = generate(w);
    Document doc(code);
    const GumboNode* bar = only(byClass(doc.body(), "adbar_pop"));
    ASSERT_NE(bar, nullptr);
    Css frame = css(attr(bar, "style"));
    EXPECT_EQ(frame["border"], "1px dotted #505050");
    EXPECT_EQ(frame["border-left"], "0px dotted #505050");
    EXPECT_EQ(frame["border-right"], "0px dotted #505050");
    EXPECT_EQ(attr(bar, "data-title"), "本代码由Quorvel-特效代码生成器自动生成");
    const GumboNode* marquee = only(byTag(doc.body(), GUMBO_TAG_MARQUEE));
    ASSERT_NE(marquee, nullptr);
    EXPECT_EQ(attr(marquee, "scrollamount"), "2");
    const GumboNode* link = only(byTag(marquee, GUMBO_TAG_A));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(attr(link, "href"), "#");
    EXPECT_EQ(attr(link, "title"), text(link));
    EXPECT_EQ(css(attr(link, "style"))["color"], "#808080");
    EXPECT_EQ(css(attr(only(byClass(doc.body(), "mlable")), "style"))["color"], "#363636");
    for (const GumboNode* img : byTag(doc.body(), GUMBO_TAG_IMG)) EXPECT_NE(attr(img, "src"), "") << code;
    EXPECT_EQ(temp.fakes().clipboardTexts.back(), code);
}

TEST(NoticeBar, SidesBorderStyleAndColours) {
    const struct {
        Actions actions;
        std::string border, side, title, notice;
    } cases[] = {
        {{{"封闭样式单选框", "真"}}, "1px dotted #505050", "1px dotted #505050", "#363636", "#808080"},
        {{{"封闭样式单选框", "真"}, {"开放样式单选框", "真"}}, "1px dotted #505050", "0px dotted #505050", "#363636", "#808080"},
        {{{"边框样式组合框", "无边框"}}, "1px none #505050", "0px none #505050", "#363636", "#808080"},
        {{{"边框样式组合框", "实线"}}, "1px solid #505050", "0px solid #505050", "#363636", "#808080"},
        // one typed "#" is not doubled; the pickers write RRGGBB
        {{{"边框颜色编辑框", "#ff0000"}, {"标题颜色编辑框", "#00ff00"}, {"公告颜色编辑框", "#123456"}},
         "1px dotted #ff0000", "0px dotted #ff0000", "#00ff00", "#123456"},
        {{{"颜色选择器1", "10,20,30"}, {"颜色选择器2", "ABCDEF"}, {"颜色选择器3", "000001"}},
         "1px dotted #0A141E", "0px dotted #0A141E", "#ABCDEF", "#000001"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("滚动文字公告");
        std::string code = generate(w, c.actions);
        Document doc(code);
        Css frame = css(attr(only(byClass(doc.body(), "adbar_pop")), "style"));
        EXPECT_EQ(frame["border"], c.border) << code;
        EXPECT_EQ(frame["border-left"], c.side) << code;
        EXPECT_EQ(frame["border-right"], c.side) << code;
        EXPECT_EQ(css(attr(only(byClass(doc.body(), "mlable")), "style"))["color"], c.title);
        EXPECT_EQ(css(attr(only(byTag(doc.body(), GUMBO_TAG_A)), "style"))["color"], c.notice);
        EXPECT_EQ(code.find("##"), std::string::npos) << code;
    }
}

TEST(NoticeBar, TypedTextsStandAndClearEmptiesLinkAndIcons) {
    TempProgram temp(false);
    Window& w = temp.open("滚动文字公告");
    std::string code = generate(w, {{"公告内容编辑框", "公告链接 <b>"}, {"公告链接编辑框", "https://x/?a=1&b=公告内容"},
                                    {"标题内容编辑框", "滚动速度"}, {"滚动速度编辑框", "5"}});
    Document doc(code);
    const GumboNode* link = only(byTag(doc.body(), GUMBO_TAG_A));
    EXPECT_EQ(attr(link, "href"), "https://x/?a=1&b=公告内容");
    EXPECT_EQ(attr(only(byTag(doc.body(), GUMBO_TAG_MARQUEE)), "scrollamount"), "5");
    w.userClick("清空地址栏");
    EXPECT_EQ(w.text("公告链接编辑框"), "");
    EXPECT_EQ(w.text("喇叭图标编辑框"), "");
    EXPECT_EQ(w.text("波形图标编辑框"), "");
    EXPECT_EQ(w.text("公告内容编辑框"), "公告链接 <b>");
    EXPECT_EQ(w.text("边框颜色编辑框"), "505050");
}

}  // namespace
}  // namespace qv::test
