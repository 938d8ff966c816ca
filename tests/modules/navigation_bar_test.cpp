// "T自定义导行条": the two stylesheets rule by rule, the window's own
// settings sections, the clear buttons and the colour chart.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "core/files.hpp"
#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

// Caption passed to temp.open by every test here; the window saves under the section names
// "自定义导航条" and "自定义导航条B", and OwnSectionsOnePageAtATime checks that nothing is stored under this
// caption.
constexpr const char* kCaption = "T自定义导行条";

// The stylesheet's rules by selector; comments are skipped. A selector that
// stands twice is a fault of the sheet.
std::map<std::string, Css> rules(const std::string& sheet) {
    // Selectors map to their parsed bodies; std::map keeps them sorted, so the rule counts below
    // compare distinct selectors, not the order they were written in.
    std::map<std::string, Css> out;
    std::istringstream lines(sheet);
    std::string line;
    while (std::getline(lines, line)) {
        // Drops a trailing carriage return so a sheet with CRLF line ends parses like one with LF;
        // otherwise line.back() would be '\r' and every rule would fail the closing-brace check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.rfind("/*", 0) == 0) continue;
        size_t open = line.find('{');
        // Each rule must sit on one line, from selector through '{' to '}' as its last character;
        // a line without '{' is reported here and dropped by the next line, so parsing goes on
        // past a bad line.
        EXPECT_TRUE(open != std::string::npos && line.back() == '}') << line;
        if (open == std::string::npos) continue;
        // The selector is the text before '{' taken verbatim, spaces included, so "a {" and "a{"
        // are different keys; the expected selectors are written with no space before the brace.
        std::string selector = line.substr(0, open);
        // A repeated selector is reported, but the assignment below still runs, so the later
        // rule's body replaces the earlier one.
        EXPECT_EQ(out.count(selector), 0u) << selector;
        // The length size - open - 2 cuts off both braces: for "a{x:1}" open is 1 and size 6,
        // giving substr(2, 3) == "x:1".
        out[selector] = css(line.substr(open + 1, line.size() - open - 2));
    }
    return out;
}

// One expected value: a property of the rule with the given selector; value is a std::string
// because colourRules and pictureRules build it by concatenation.
struct Declaration {
    const char* selector;
    const char* property;
    std::string value;
};

// Parses the sheet once and checks only the listed declarations; rules or properties the list does
// not name are not looked at, which is why the tests also count rules.
void expectDeclarations(const std::string& sheet, const std::vector<Declaration>& expected) {
    auto sheetRules = rules(sheet);
    for (const auto& d : expected) {
        auto it = sheetRules.find(d.selector);
        // ASSERT in a void helper returns from the helper only: after the first missing selector
        // the remaining declarations go unchecked, but the calling test carries on.
        ASSERT_NE(it, sheetRules.end()) << d.selector << "\n" << sheet;
        EXPECT_EQ(it->second[d.property], d.value) << d.selector << " " << d.property;
    }
}

// Each colour box with its picker and a colour of its own, so a rule that
// takes the wrong box shows.
struct ColourBox {
    // Name of the colour text box that the stylesheet rules read from.
    const char* box;
    // Name of the picker control that, acted on with a colour, fills that box.
    const char* picker;
    // Six hex digits without "#"; the tests add the "#" themselves or type it as part of the
    // value.
    const char* colour;
};
// Eighteen boxes of the colour page; their colours count up in hex from 000001 to 000012, so no
// two boxes share a colour and a rule reading the wrong box gets a mismatched value.
const ColourBox kColourBoxes[] = {
    {"导航背景颜色", "颜色选择器q1", "000001"},
    {"导航文字颜色", "颜色选择器q2", "000002"},
    {"导航分隔竖线颜色", "颜色选择器q3", "000003"},
    {"鼠标移至导航背景颜色", "颜色选择器q4", "000004"},
    {"鼠标移至导航文字颜色", "颜色选择器q5", "000005"},
    {"一级下拉菜单背影颜色", "颜色选择器一1", "000006"},
    {"一级下拉菜单文字颜色", "颜色选择器一2", "000007"},
    {"一级下拉菜单上边框颜色", "颜色选择器一3", "000008"},
    {"鼠标移至一级下拉菜单背景颜色", "颜色选择器一4", "000009"},
    {"鼠标移至一级下拉菜单文字颜色", "颜色选择器一5", "00000A"},
    {"所有分类背景颜色", "颜色选择器s1", "00000B"},
    {"所有分类文字颜色", "颜色选择器s2", "00000C"},
    {"鼠标移至所有分类背景颜色", "颜色选择器s3", "00000D"},
    {"鼠标移至所有分类文字颜色", "颜色选择器s4", "00000E"},
    {"二级下拉菜单背影颜色", "颜色选择器二1", "00000F"},
    {"二级下拉菜单文字颜色", "颜色选择器二2", "000010"},
    {"鼠标移至二级下拉菜单背景颜色", "颜色选择器二3", "000011"},
    {"鼠标移至二级下拉菜单文字颜色", "颜色选择器二4", "000012"},
};
// The four text colour boxes of the picture page, with colours 0000B1 to 0000B4 that cannot clash
// with the colour page's.
const ColourBox kPictureColourBoxes[] = {
    {"导行文字颜色B", "颜色选择器B1", "0000B1"},
    {"所有分类文字颜色B", "颜色选择器B2", "0000B2"},
    {"一级下拉菜单文字颜色B", "颜色选择器B3", "0000B3"},
    {"二级下拉菜单文字颜色B", "颜色选择器B4", "0000B4"},
};
// The eight picture boxes of the picture page; PicturePageEveryPictureAndColourInItsRule numbers
// them from 1 in this order, so "导行背景图" gets 1.png, which that test's expected header comment
// relies on.
const char* const kPictureBoxes[] = {"导行背景图",         "鼠标移至导行背景图",         "所有分类背景图",     "鼠标移至所有分类背景图",
                                     "一级下拉菜单背景图", "鼠标移至一级下拉菜单背景图", "二级下拉菜单背景图", "鼠标移至二级下拉菜单背景图"};

// The colour stylesheet's declarations, each colour written by box name.
std::vector<Declaration> colourRules(const std::function<std::string(const std::string&)>& c, const std::string& weight,
                                     const std::string& family) {
    // c turns a box name into the expected colour text, "#" included; weight and family are the
    // expected font values. Its 27 distinct selectors are as many as the rules ColourPageDefaults
    // counts.
    return {
        {".skin-box-bd", "background", c("导航背景颜色")},
        {".skin-box-bd .menu-list", "background", c("导航背景颜色")},
        {".skin-box-bd .menu-list .menu", "background", c("导航背景颜色")},
        {".skin-box-bd .menu-list .menu", "border", "none"},
        {".skin-box-bd .menu-list .menu .link", "background", c("导航背景颜色")},
        {".skin-box-bd .menu-list .menu .link", "border-right", "1px solid " + c("导航分隔竖线颜色")},
        {".all-cats .link", "background", c("所有分类背景颜色")},
        {".all-cats .link:hover", "background", c("鼠标移至所有分类背景颜色")},
        {".all-cats .link .title", "color", c("所有分类文字颜色")},
        {".all-cats .link .title", "font-weight", weight},
        {".all-cats .link .title", "font-family", family},
        {".all-cats .link .title:hover", "color", c("鼠标移至所有分类文字颜色")},
        {".skin-box-bd .menu-list .menu .link:hover", "background", c("鼠标移至导航背景颜色")},
        {".skin-box-bd .menu-list .menu .link .title", "color", c("导航文字颜色")},
        {".skin-box-bd .menu-list .menu .link .title", "background", "none"},
        {".skin-box-bd .menu-list .menu .link .title", "font-weight", weight},
        {".skin-box-bd .menu-list .menu .link .title", "font-family", family},
        // the selected item: mouse-over background, normal text colour
        {".skin-box-bd .menu-list .menu-selected .link", "background", c("鼠标移至导航背景颜色")},
        {".skin-box-bd .menu-list .menu .link .title:hover", "color", c("鼠标移至导航文字颜色")},
        {".skin-box-bd .menu-list .menu-selected .link .title", "color", c("导航文字颜色")},
        {".popup-content", "padding", "0px"},
        {".popup-content .popup-inner", "background", c("一级下拉菜单背影颜色")},
        {".popup-inner .cats-tree .fst-cat", "background", c("一级下拉菜单背影颜色")},
        {".popup-inner .cats-tree .fst-cat", "border-top", "solid 1px " + c("一级下拉菜单上边框颜色")},
        {".popup-inner .cats-tree .fst-cat:hover", "background", c("鼠标移至一级下拉菜单背景颜色")},
        {".popup-inner .cats-tree .fst-cat .cat-hd .fst-cat-name", "color", c("一级下拉菜单文字颜色")},
        {".popup-inner .cats-tree .fst-cat .cat-hd .fst-cat-name:hover", "color", c("鼠标移至一级下拉菜单文字颜色")},
        {".popup-content .menu-popup-cats .sub-cat", "background", c("一级下拉菜单背影颜色")},
        {".popup-content .menu-popup-cats .sub-cat .cat-name", "color", c("一级下拉菜单文字颜色")},
        {".popup-content .menu-popup-cats .sub-cat .cat-name", "background", c("一级下拉菜单背影颜色")},
        {".popup-content .menu-popup-cats .sub-cat .cat-name:hover", "color", c("鼠标移至一级下拉菜单文字颜色")},
        {".popup-content .menu-popup-cats .sub-cat .cat-name:hover", "background", c("鼠标移至一级下拉菜单背景颜色")},
        {".snd-pop-inner", "height", "auto"},
        {".snd-pop-inner .fst-cat-bd", "background-color", c("二级下拉菜单背影颜色")},
        {".snd-pop-inner .fst-cat-bd .snd-cat-hd", "background-color", c("二级下拉菜单背影颜色")},
        {".snd-pop-inner .fst-cat-bd .snd-cat-name", "color", c("二级下拉菜单文字颜色")},
        {".snd-pop-inner .fst-cat-bd .snd-cat-name:hover", "color", c("鼠标移至二级下拉菜单文字颜色")},
        {".snd-pop-inner .fst-cat-bd .snd-cat-name:hover", "background-color", c("鼠标移至二级下拉菜单背景颜色")},
    };
}

// The picture stylesheet's declarations: pictures as url(…), text colours
// by box name. The drop-downs' mouse-over text takes the navigation colour.
std::vector<Declaration> pictureRules(const std::function<std::string(const std::string&)>& url,
                                      const std::function<std::string(const std::string&)>& c, const std::string& weight,
                                      const std::string& family) {
    // Unlike the colour page, the divider is "0px solid", the first level's mouse-over picture
    // goes on the .cat-hd-hover selector and the second level's picture on bare .fst-cat-bd. Its
    // 21 distinct selectors are two fewer than the 23 rules the picture test counts, so two rules
    // are checked only by that count.
    return {
        {".skin-box-bd", "background", url("导行背景图")},
        {".skin-box-bd .menu-list", "background", url("导行背景图")},
        {".skin-box-bd .menu-list .menu", "background", url("导行背景图")},
        {".skin-box-bd .menu-list .menu .link", "background", url("导行背景图")},
        {".skin-box-bd .menu-list .menu .link", "border-right", "0px solid"},
        {".all-cats .link", "background", url("所有分类背景图")},
        {".all-cats .link:hover", "background", url("鼠标移至所有分类背景图")},
        {".all-cats .link .title", "color", c("所有分类文字颜色B")},
        {".all-cats .link .title", "font-weight", weight},
        {".all-cats .link .title", "font-family", family},
        {".skin-box-bd .menu-list .menu .link:hover", "background", url("鼠标移至导行背景图")},
        {".skin-box-bd .menu-list .menu .link .title", "color", c("导行文字颜色B")},
        {".skin-box-bd .menu-list .menu .link .title", "font-weight", weight},
        {".skin-box-bd .menu-list .menu .link .title", "font-family", family},
        {".popup-content .popup-inner", "background", url("一级下拉菜单背景图")},
        {".popup-inner .cats-tree .fst-cat", "background", url("一级下拉菜单背景图")},
        {".popup-inner .cats-tree .fst-cat .cat-hd .fst-cat-name", "color", c("一级下拉菜单文字颜色B")},
        {".popup-inner .cats-tree .fst-cat .cat-hd .fst-cat-name:hover", "color", c("导行文字颜色B")},
        {".popup-content .menu-popup-cats .sub-cat", "background", url("一级下拉菜单背景图")},
        {".popup-content .menu-popup-cats .sub-cat .cat-name", "color", c("一级下拉菜单文字颜色B")},
        {".popup-content .menu-popup-cats .sub-cat .cat-name", "background", url("一级下拉菜单背景图")},
        {".popup-content .menu-popup-cats .sub-cat .cat-name:hover", "color", c("导行文字颜色B")},
        {".snd-pop-inner .fst-cat-bd", "margin", "0px"},
        {".snd-pop-inner .fst-cat-bd .snd-cat-name", "color", c("二级下拉菜单文字颜色B")},
        {".skin-box-bd .popup-content .cats-tree .cat-hd-hover", "background", url("鼠标移至一级下拉菜单背景图")},
        {".fst-cat-bd", "background", url("二级下拉菜单背景图")},
        {".snd-pop-inner .fst-cat-bd .snd-cat-name:hover", "background", url("鼠标移至二级下拉菜单背景图")},
    };
}

// Generates the colour page with nothing entered, so every expected value is one the form starts
// with; generation must also copy the sheet and show one success message.
TEST(NavigationBar, ColourPageDefaults) {
    TempProgram temp(false);
    Window& w = temp.open(kCaption);
    std::string sheet = generate(w);
    auto rule = rules(sheet);
    EXPECT_EQ(rule[".skin-box-bd"]["background"], "#3f7fce");
    EXPECT_EQ(rule[".skin-box-bd .menu-list .menu .link"]["border-right"], "1px solid #ffffff");
    EXPECT_EQ(rule[".all-cats .link"]["background"], "#0060C0");
    EXPECT_EQ(rule[".all-cats .link .title"]["font-weight"], "normal");
    // With the font left on its starting item the family is empty, as the "默认" case of the picture
    // test also expects.
    EXPECT_EQ(rule[".all-cats .link .title"]["font-family"], "");
    // 27 distinct selectors, the same number colourRules lists, so an added or dropped rule shows
    // here even when every expected declaration still matches.
    EXPECT_EQ(rule.size(), 27u);
    // rules() skips the header comment, so its text is checked here on its own; on this page it is
    // expected with a bare "#".
    EXPECT_NE(sheet.find("/*页头背景色设置成#可以做成宽屏的导航*/"), std::string::npos);
    // No '<' anywhere, so the sheet is not wrapped in a style element.
    EXPECT_EQ(sheet.find('<'), std::string::npos) << "pure CSS, no markup";
    // Exactly one clipboard text, equal to the returned sheet: one generation copies once.
    EXPECT_EQ(temp.fakes().clipboardTexts, std::vector<std::string>{sheet});
    EXPECT_EQ(temp.fakes().messages, std::vector<std::string>{"代码生成并复制成功"});
}

// Every colour lands in its rules, whether picked, typed or typed with its
// own "#" (which is not doubled); both font tables on the page.
TEST(NavigationBar, ColourPageEveryColourInItsRule) {
    // The three ways a colour reaches a box; TypedWithHash checks that a "#" the user types is
    // kept single in the output.
    enum class Entry { Picked, Typed, TypedWithHash };
    const struct {
        Entry entry;
        // weightItem and familyItem are combo box item texts; weight and family are the CSS values
        // each must produce.
        const char *weightItem, *familyItem, *weight, *family;
    } cases[] = {
        {Entry::Picked, "粗体", "微软雅黑", "bold", "microsoft yahei"},
        {Entry::Typed, "更粗", "宋体", "bolder", "simsun"},
        {Entry::TypedWithHash, "更细", "黑体", "lighter", "simhei"},
    };
    // Each case gets its own program and window, so values from one case never carry into the
    // next.
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open(kCaption);
        // Box name to bare colour, read by the lambda below to build each expected value.
        std::map<std::string, std::string> colourOf;
        for (const auto& b : kColourBoxes) {
            colourOf[b.box] = b.colour;
            // Picked acts on the picker with the bare colour; the other entries type into the box
            // itself, adding "#" only for TypedWithHash.
            if (c.entry == Entry::Picked) act(w, b.picker, b.colour);
            else act(w, b.box, (c.entry == Entry::TypedWithHash ? "#" : "") + std::string(b.colour));
        }
        // generate() applies the extra actions before generating; here they pick the font items,
        // so font-weight and font-family vary per case.
        std::string sheet = generate(w, {{"字体样式组合框", c.weightItem}, {"字体组合框", c.familyItem}});
        SCOPED_TRACE(c.weightItem);
        // The expected colour is "#" plus the bare colour for every entry kind, so a typed
        // "#000001" must come out as "#000001".
        expectDeclarations(sheet, colourRules([&](const std::string& box) { return "#" + colourOf.at(box); }, c.weight, c.family));
        // A doubled "#" anywhere would mean a typed "#" got another one prefixed.
        EXPECT_EQ(sheet.find("##"), std::string::npos) << sheet;
    }
}

// picked true uses the pickers with bare colours, false types each colour with its "#"; the first
// case leaves both fonts on "默认", which must give normal weight and an empty family.
TEST(NavigationBar, PicturePageEveryPictureAndColourInItsRule) {
    const struct {
        bool picked;
        const char *weightItem, *familyItem, *weight, *family;
    } cases[] = {
        {true, "默认", "默认", "normal", ""},
        {false, "粗体", "黑体", "bold", "simhei"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open(kCaption);
        // picture holds the URL typed into each picture box, colourOf the bare colour of each text
        // colour box.
        std::map<std::string, std::string> picture, colourOf;
        int n = 0;
        // The assignment inside the call both records and passes the URL; n starts at 1, so the
        // boxes get 1.png to 8.png in kPictureBoxes order.
        for (const char* box : kPictureBoxes) act(w, box, picture[box] = "http://pic.test/" + std::to_string(++n) + ".png");
        for (const auto& b : kPictureColourBoxes) {
            colourOf[b.box] = b.colour;
            if (c.picked) act(w, b.picker, b.colour);
            else act(w, b.box, "#" + std::string(b.colour));
        }
        // The picture page's fonts are set through its own combo boxes, whose names end in B.
        act(w, {{"字体样式组合框B", c.weightItem}, {"字体组合框B", c.familyItem}});
        // The picture page has its own button, and its sheet is read from the window state rather
        // than through generate().
        w.userClick("生成并复制B");
        const std::string& sheet = w.state().result;
        SCOPED_TRACE(c.weightItem);
        expectDeclarations(sheet, pictureRules([&](const std::string& box) { return "url(" + picture.at(box) + ")"; },
                                               [&](const std::string& box) { return "#" + colourOf.at(box); }, c.weight, c.family));
        // 23 rules on the picture page against 27 on the colour page.
        EXPECT_EQ(rules(sheet).size(), 23u);
        // The header comment carries the first picture box's URL inside url(...), here 1.png.
        EXPECT_NE(sheet.find("/*页头背景颜色B设置成url(http://pic.test/1.png)可以做成宽屏的导航*/"), std::string::npos) << sheet;
        EXPECT_EQ(sheet.find("##"), std::string::npos) << sheet;
        // One clipboard text only, equal to this sheet, so the colour page was not generated too.
        EXPECT_EQ(temp.fakes().clipboardTexts, std::vector<std::string>{sheet});
    }
}

// With no pictures typed, each picture rule still appears, with an empty url() rather than being
// left out.
TEST(NavigationBar, EmptyPicturesGiveEmptyUrls) {
    TempProgram temp(false);
    Window& w = temp.open(kCaption);
    w.userClick("生成并复制B");
    auto rule = rules(w.state().result);
    EXPECT_EQ(rule[".skin-box-bd"]["background"], "url()");
    // The picture page's navigation text colour starts at ffffff, as MissingKeysGiveFormDefaults
    // also expects.
    EXPECT_EQ(rule[".skin-box-bd .menu-list .menu .link .title"]["color"], "#ffffff");
}

// Values that hold other boxes' words stand as typed; colour boxes that
// hold words are refused by their labels.
TEST(NavigationBar, TypedWordsAreNotFilledAgain) {
    TempProgram temp(false);
    Window& w = temp.open(kCaption);
    // One box gets another box's name and the other a non-colour word; both are refused, so
    // generation stops before anything is copied.
    act(w, {{"鼠标移至导航背景颜色", "导航背景颜色"}, {"导航背景颜色", "字体"}});
    w.userClick(kGenerateButton);
    // The refusal lists every refused box in one message, compared here as a whole string.
    EXPECT_EQ(temp.fakes().messages.back(), "这些框需要颜色（三位或六位十六进制，如 FF0000）：导航背景颜色、鼠标移至，导航背景颜色");
    EXPECT_TRUE(w.state().result.empty());
    // Valid colours go back in so the refusal does not hold up the generation that follows.
    act(w, {{"鼠标移至导航背景颜色", "0099ff"}, {"导航背景颜色", "3f7fce"}});
    // The picture value contains another picture box's name; it must reach the sheet unchanged,
    // not be replaced by that box's value.
    w.userType("导行背景图", "鼠标移至导行背景图.png");
    w.userClick("生成并复制B");
    EXPECT_EQ(rules(w.state().result)[".skin-box-bd"]["background"], "url(鼠标移至导行背景图.png)");
}

// Each page writes only its own section under the box names, never the
// numbered keys of the settings store; fonts are not kept.
TEST(NavigationBar, OwnSectionsOnePageAtATime) {
    // Default TempProgram, unlike the other tests here; the test reads the program's settings
    // store through a const reference.
    TempProgram temp;
    const SettingsStore& store = temp.program().settings();
    {
        Window& w = temp.open(kCaption);
        // Colour page generation with a "#" typed on one colour, fonts chosen and a picture box
        // filled, to see which of these reach the store.
        generate(w, {{"导航背景颜色", "111111"}, {"鼠标移至二级下拉菜单文字颜色", "#222222"}, {"字体样式组合框", "粗体"},
                     {"字体组合框", "宋体"}, {"导行背景图", "unsaved.png"}});
        EXPECT_EQ(store.read("自定义导航条", "导航背景颜色", "?"), "111111");
        EXPECT_EQ(store.read("自定义导航条", "鼠标移至二级下拉菜单文字颜色", "?"), "222222") << "the \"#\" is dropped";
        // A box never touched is written with its starting value, so the whole section is saved,
        // not just the edited boxes.
        EXPECT_EQ(store.read("自定义导航条", "所有分类背景颜色", "?"), "0060C0");
        // "?" is the fallback, so it means the key is absent: the colour page does not write the
        // picture section.
        EXPECT_EQ(store.read("自定义导航条B", "导行背景图", "?"), "?") << "the picture page is not saved";
        // No numbered edit box or combo box key is written under the window caption.
        EXPECT_EQ(store.read(kCaption, "编辑框1", "?"), "?");
        EXPECT_EQ(store.read(kCaption, "组合框1", "?"), "?");

        // Both pages change now, but only the picture page is generated next.
        act(w, {{"导航背景颜色", "333333"}, {"导行背景图", "nav.png"}, {"二级下拉菜单文字颜色B", "444444"},
                {"字体组合框B", "黑体"}});
        w.userClick("生成并复制B");
        EXPECT_EQ(store.read("自定义导航条B", "导行背景图", "?"), "nav.png");
        EXPECT_EQ(store.read("自定义导航条B", "二级下拉菜单文字颜色B", "?"), "444444");
        // An empty picture box is written as an empty value, distinct from the "?" of a missing
        // key.
        EXPECT_EQ(store.read("自定义导航条B", "鼠标移至导行背景图", "?"), "");
        EXPECT_EQ(store.read("自定义导航条", "导航背景颜色", "?"), "111111") << "the colour page is not saved";
        // Closing and reopening makes the window load its boxes from the store.
        temp.program().closeWindow(kCaption);
    }
    Window& w = temp.open(kCaption);
    EXPECT_EQ(w.text("导航背景颜色"), "111111");
    EXPECT_EQ(w.text("鼠标移至二级下拉菜单文字颜色"), "222222");
    // Never typed, so this box shows the starting value saved at the first generation.
    EXPECT_EQ(w.text("导航文字颜色"), "ffffff");
    EXPECT_EQ(w.text("导行背景图"), "nav.png");
    EXPECT_EQ(w.text("二级下拉菜单文字颜色B"), "444444");
    // All four font combo boxes are back on "默认" whatever was chosen before closing.
    for (const char* font : {"字体样式组合框", "字体组合框", "字体样式组合框B", "字体组合框B"}) EXPECT_EQ(w.text(font), "默认") << font;
}

TEST(NavigationBar, MissingKeysGiveFormDefaults) {
    TempProgram temp;
    // write returns false on failure; ASSERT stops the test, since the reads below would mean
    // nothing.
    ASSERT_TRUE(temp.program().settings().write("自定义导航条", "导航文字颜色", "abcdef"));
    ASSERT_TRUE(temp.program().settings().write("自定义导航条B", "所有分类背景图", "cats.png"));
    Window& w = temp.open(kCaption);
    EXPECT_EQ(w.text("导航文字颜色"), "abcdef");
    // Keys absent from the store fall back to the form's starting values: 3f7fce, an empty picture
    // and ffffff.
    EXPECT_EQ(w.text("导航背景颜色"), "3f7fce");
    EXPECT_EQ(w.text("所有分类背景图"), "cats.png");
    EXPECT_EQ(w.text("导行背景图"), "");
    EXPECT_EQ(w.text("导行文字颜色B"), "ffffff");
}

// Each clear button empties the boxes of its own page only.
TEST(NavigationBar, ClearButtonsEmptyOnlyTheirPage) {
    const struct {
        const char* button;
        bool colourPageEmptied, picturePageEmptied;
    } cases[] = {{"清空全部", true, false}, {"清空全部B", false, true}};
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open(kCaption);
        // The picture boxes start empty, so they are filled first to make clearing them visible;
        // the colour boxes already hold starting values.
        for (const char* box : kPictureBoxes) act(w, box, "x.png");
        w.userClick(c.button);
        // .empty() is compared with the flag, so a box must be empty exactly when its page was
        // cleared.
        for (const auto& b : kColourBoxes) EXPECT_EQ(w.text(b.box).empty(), c.colourPageEmptied) << c.button << " " << b.box;
        for (const auto& b : kPictureColourBoxes) EXPECT_EQ(w.text(b.box).empty(), c.picturePageEmptied) << c.button << " " << b.box;
        for (const char* box : kPictureBoxes) EXPECT_EQ(w.text(box).empty(), c.picturePageEmptied) << c.button << " " << box;
        // Clearing leaves the font combo box on its starting item.
        EXPECT_EQ(w.text("字体样式组合框"), "默认");
        // Clearing copies nothing to the clipboard.
        EXPECT_TRUE(temp.fakes().clipboardTexts.empty());
    }
}

// Each iteration uses a fresh program, so the file copied during one iteration does not exist at
// the start of the next.
TEST(NavigationBar, ColourChartIsOurOwnPage) {
    for (const char* button : {"颜色表", "颜色表B"}) {
        TempProgram temp(false);
        Window& w = temp.open(kCaption);
        w.userClick(button);
        // Without the chart file in the program's files directory nothing is opened and exactly
        // one message is shown.
        EXPECT_TRUE(temp.fakes().opened.empty()) << "no chart in files/: nothing is opened";
        EXPECT_EQ(temp.fakes().messages.size(), 1u);

        // pathFromText turns the UTF-8 file name into a path; the chart is taken from the files
        // directory beside the test source tree.
        std::filesystem::copy_file(std::filesystem::path(QUORVEL_TEST_SOURCE_DIR) / ".." / "files" / pathFromText("颜色表.html"),
                                   temp.dir() / "files" / pathFromText("颜色表.html"));
        w.userClick(button);
        ASSERT_EQ(temp.fakes().opened.size(), 1u) << button;
        // The opened path must be the one under program().filesDir(), so that directory is
        // temp.dir() / "files".
        EXPECT_EQ(std::filesystem::path(pathFromText(temp.fakes().opened[0])), temp.program().filesDir() / pathFromText("颜色表.html"));
        // Still one message: opening the chart adds none.
        EXPECT_EQ(temp.fakes().messages.size(), 1u);
    }
}

}  // namespace
}  // namespace qv::test
