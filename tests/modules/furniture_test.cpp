// The shop furniture windows driven as a user would.
#include <gtest/gtest.h>

#include "core/samples.hpp"
#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"

namespace qv::test {
namespace {

// Drives the notice-bar, service-centre and chat-code windows through their controls, generates
// their code and reads it back as parsed HTML to check elements, attributes and inline styles.
// Each test opens a window in a TempProgram, acts on controls by caption, calls generate and
// queries the Document with byTag, byClass, attr and css. The fakes record clipboard copies,
// messages and opened pages, which show what a window did besides returning code. only expects
// exactly one match and fails the expectation otherwise, but still returns the first node when
// there are several and null when there are none.
const GumboNode* only(const std::vector<const GumboNode*>& nodes) {
    EXPECT_EQ(nodes.size(), 1u);
    return nodes.empty() ? nullptr : nodes.front();
}

// With no actions the frame has a 1px border but 0px left and right sides, which is the same
// result the open style gives in the next test; the link's title repeats its visible text.
TEST(NoticeBar, DefaultsMakeOneScrollingNotice) {
    TempProgram temp(false);
    Window& w = temp.open("滚动文字公告");
    std::string code = generate(w);
    Document doc(code);
    const GumboNode* bar = only(byClass(doc.body(), "adbar_pop"));
    // ASSERT rather than EXPECT, because the attr and css reads below would otherwise be given a
    // null node.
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
    // Every picture, the icons included, has a non-empty source by default; the whole code is
    // printed on failure.
    for (const GumboNode* img : byTag(doc.body(), GUMBO_TAG_IMG)) EXPECT_NE(attr(img, "src"), "") << code;
    // Generating copies the code to the clipboard, and back() is the latest copy.
    EXPECT_EQ(temp.fakes().clipboardTexts.back(), code);
}

// The closed radio gives 1px sides, and choosing the open radio after it brings back 0px, so the
// last radio set wins. The border-style combo changes only the keyword in all three rules. The
// last case shows a picker's "10,20,30" written as hex 0A141E (10→0A, 20→14, 30→1E) while "ABCDEF"
// and "000001" pass unchanged.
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
    // Each case starts from a newly opened window in its own program, so no earlier case's actions
    // carry over.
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
        // A typed leading # joined to the template's own # would show up here as "##".
        EXPECT_EQ(code.find("##"), std::string::npos) << code;
    }
}

// The typed content and title hold other boxes' captions, and the address holds & and another
// caption. Each must come out as typed and not be filled in as a placeholder.
TEST(NoticeBar, TypedTextsStandAndClearEmptiesLinkAndIcons) {
    TempProgram temp(false);
    Window& w = temp.open("滚动文字公告");
    std::string code = generate(w, {{"公告内容编辑框", "公告链接 <b>"}, {"公告链接编辑框", "https://x/?a=1&b=公告内容"},
                                    {"标题内容编辑框", "滚动速度"}, {"滚动速度编辑框", "5"}});
    Document doc(code);
    const GumboNode* link = only(byTag(doc.body(), GUMBO_TAG_A));
    // The parser decodes entities, so this compares the address as the browser would read it,
    // whatever escaping the code uses.
    EXPECT_EQ(attr(link, "href"), "https://x/?a=1&b=公告内容");
    EXPECT_EQ(attr(only(byTag(doc.body(), GUMBO_TAG_MARQUEE)), "scrollamount"), "5");
    // The clear button empties only the link and the two icon boxes; the content and the border
    // colour (kept as 505050 without #) remain.
    w.userClick("清空地址栏");
    EXPECT_EQ(w.text("公告链接编辑框"), "");
    EXPECT_EQ(w.text("喇叭图标编辑框"), "");
    EXPECT_EQ(w.text("波形图标编辑框"), "");
    EXPECT_EQ(w.text("公告内容编辑框"), "公告链接 <b>");
    EXPECT_EQ(w.text("边框颜色编辑框"), "505050");
}

bool has(const std::string& code, const std::string& part) { return code.find(part) != std::string::npos; }

// Entries are the divs that carry a margin and group tabs are the 20px-wide divs, both in document
// order. The margins show groups of six, two and one: the first entry of a group gets a 15px left
// margin and the last a 15px right margin, and the single ninth entry gets only the left one.
TEST(ServiceCentre, NineEntriesInThreeGroupsWithTheirMargins) {
    TempProgram temp(false);
    Window& w = temp.open("客服中心");
    std::string code = generate(w);
    Document doc(code);
    std::vector<const GumboNode*> entries, tabs;
    for (const GumboNode* div : byTag(doc.body(), GUMBO_TAG_DIV)) {
        Css style = css(attr(div, "style"));
        if (!style["margin"].empty()) entries.push_back(div);
        if (style["width"] == "20px") tabs.push_back(div);
    }
    ASSERT_EQ(entries.size(), 9u) << code;
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(text(tabs[0]), "售前客服");
    EXPECT_EQ(text(tabs[1]), "售后客服");
    EXPECT_EQ(text(tabs[2]), "投诉建议");
    const char* margins[] = {"9px 5px 0px 15px", "9px 5px 0px 5px", "9px 5px 0px 5px", "9px 5px 0px 5px", "9px 5px 0px 5px",
                             "9px 15px 0px 5px", "9px 5px 0px 15px", "9px 15px 0px 5px", "9px 5px 0px 15px"};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(css(attr(entries[i], "style"))["margin"], margins[i]) << i + 1;
        auto links = byTag(entries[i], GUMBO_TAG_A);
        ASSERT_EQ(links.size(), 2u);
        // links[0] is the avatar, with the numbered sample picture as background and status=2 in
        // its address; links[1] is the nickname, with status=1.
        EXPECT_EQ(text(links[1]), "昵称0" + std::to_string(i + 1));
        EXPECT_TRUE(has(css(attr(links[0], "style"))["background-image"], "service-avatar-60x60-" + std::to_string(i + 1) + ".jpg"));
        EXPECT_TRUE(has(attr(links[0], "href"), "status=2")) << attr(links[0], "href");
        EXPECT_TRUE(has(attr(links[1], "href"), "status=1"));
    }
    // the sub-accounts reach every address percent-encoded, the colon as %3A
    for (int n : {7, 8}) {
        for (const GumboNode* a : byTag(entries[n - 1], GUMBO_TAG_A))
            EXPECT_TRUE(has(attr(a, "href"), "%3A%E5%94%AE%E5%90%8E")) << attr(a, "href");
        EXPECT_TRUE(has(attr(only(byTag(entries[n - 1], GUMBO_TAG_IMG)), "src"), "%3A%E5%94%AE%E5%90%8E"));
    }
}

// The account "a b&c" typed into 旺旺3 reaches both anchors and the status image of the third entry,
// with the space as %20 and & as %26 before the next parameter's &. A colour typed with # is not
// doubled, and the picker's 102030 becomes the background colour.
TEST(ServiceCentre, AccountsEncodedInEveryAddressAndTypedTextsStand) {
    TempProgram temp(false);
    Window& w = temp.open("客服中心");
    std::string code = generate(w, {{"旺旺3", "a b&c"}, {"标题内容", "字体 图片1"}, {"昵称4", "图片1"},
                                    {"外框颜色", "#abcdef"}, {"颜色选择器7", "102030"}});
    Document doc(code);
    std::vector<std::string> addresses;
    for (const GumboNode* a : byTag(doc.body(), GUMBO_TAG_A))
        if (has(attr(a, "href"), "touid=a")) addresses.push_back(attr(a, "href"));
    for (const GumboNode* img : byTag(doc.body(), GUMBO_TAG_IMG))
        if (has(attr(img, "src"), "uid=a")) addresses.push_back(attr(img, "src"));
    ASSERT_EQ(addresses.size(), 3u) << code;
    for (const auto& address : addresses) EXPECT_TRUE(has(address, "id=a%20b%26c&")) << address;
    EXPECT_TRUE(has(code, ">字体 图片1</div>")) << code;
    EXPECT_TRUE(has(code, ">图片1</a>"));
    EXPECT_TRUE(has(code, "border:solid 1px #abcdef;"));
    EXPECT_TRUE(has(code, "background-color:#102030;"));
    EXPECT_FALSE(has(code, "##"));
}

// On this window the clear button changes no box: typed values stay, and the ninth picture keeps
// its sample address.
TEST(ServiceCentre, ClearAddressesLeavesEveryBox) {
    TempProgram temp(false);
    Window& w = temp.open("客服中心");
    act(w, {{"图片1", "x.jpg"}, {"旺旺1", "y"}});
    w.userClick("清空地址栏");
    EXPECT_EQ(w.text("图片1"), "x.jpg");
    EXPECT_EQ(w.text("旺旺1"), "y");
    EXPECT_EQ(w.text("图片9"), samplePicture("service-avatar", 60, 60, 9));
}

// The account box holds one account per line. Blank lines are dropped, surrounding spaces and the
// \r are trimmed, and the inner space of "shop a" is kept, which gives three buttons. The space
// becomes %20, the colon %3A and the underscore %5F. The chosen 样式4 becomes s=4, and the tip text
// with quotes and angle brackets is read back intact as alt and title.
TEST(ChatCode, OneButtonPerAccountEncodedInBothAddresses) {
    TempProgram temp(false);
    Window& w = temp.open("旺旺代码生成");
    std::string code = generate(w, {{"旺旺账号编辑框", "shop a\n\n  客服:1 \r\nx_y"},
                                    {"状态图标组合框", "样式4"}, {"提示文字编辑框", "问\"我\" <吧>"}});
    Document doc(code);
    auto links = byTag(doc.body(), GUMBO_TAG_A);
    ASSERT_EQ(links.size(), 3u) << code;
    const char* encoded[] = {"shop%20a", "%E5%AE%A2%E6%9C%8D%3A1", "x%5Fy"};
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_TRUE(has(attr(links[i], "href"), std::string("touid=") + encoded[i] + "&")) << attr(links[i], "href");
        const GumboNode* img = only(byTag(links[i], GUMBO_TAG_IMG));
        EXPECT_TRUE(has(attr(img, "src"), std::string("uid=") + encoded[i] + "&site=cntaobao&s=4&")) << attr(img, "src");
        EXPECT_EQ(attr(img, "alt"), "问\"我\" <吧>");
        EXPECT_EQ(attr(img, "title"), "问\"我\" <吧>");
    }
}

// Defaults give one button using style s=2 and the default tip. An account box of only blank lines
// copies nothing and shows the prompt message, and the official-page button opens a single https
// address.
TEST(ChatCode, DefaultsRefusalAndOfficialPage) {
    TempProgram temp(false);
    Window& w = temp.open("旺旺代码生成");
    Document doc(generate(w));
    const GumboNode* img = only(byTag(doc.body(), GUMBO_TAG_IMG));
    EXPECT_TRUE(has(attr(img, "src"), "&s=2&")) << "the customer-service block's style by default";
    EXPECT_EQ(attr(img, "alt"), "点这里给我发消息");
    w.userClick("清空地址栏");
    EXPECT_EQ(w.text("旺旺账号编辑框"), "");
    // The copy count is taken before generating, so any new copy made without an account would
    // show as a larger size.
    size_t copies = temp.fakes().clipboardTexts.size();
    generate(w, {{"旺旺账号编辑框", " \n \n"}});
    EXPECT_EQ(temp.fakes().clipboardTexts.size(), copies) << "nothing copied without an account";
    EXPECT_EQ(temp.fakes().messages.back(), "请输入旺旺账号，每行一个");
    w.userClick("官方页面");
    ASSERT_EQ(temp.fakes().opened.size(), 1u);
    EXPECT_EQ(temp.fakes().opened.back().rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace qv::test
