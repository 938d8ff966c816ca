// The fixed carousels (no slide count, arrows or overlays) driven as a user
// would, their code read back with a real HTML parser.
#include <gtest/gtest.h>

#include <regex>

#include "core/fill.hpp"
#include "core/text.hpp"
#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"

namespace qv::test {
namespace {

// Window captions as the registry knows them; run, defaultText and temp.open look windows up by
// these exact strings.
const char* const kSide = "左侧导行轮播";
const char* const kItems = "全屏图片宝贝轮播";
const char* const kShowcase = "宝贝展示轮播";
const char* const kBlocks = "方块导行轮播";
const char* const kTouch = "轮播触控组合";
const char* const kCompare = "五图轮播展示对比";
const char* const kAll[] = {kSide, kItems, kShowcase, kBlocks, kTouch, kCompare};

// Opens the caption in a new TempProgram, applies the actions and returns the generated code. The
// parse-error check is an EXPECT, so a broken page is reported but the caller still gets the code
// and goes on checking it.
std::string run(const std::string& caption, const Actions& actions = {}) {
    TempProgram temp(false);
    std::string code = generate(temp.open(caption), actions);
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    return code;
}

// Reads a control's declared default text from the registered form. An unknown name records a
// failure and returns "?", which then fails the caller's comparison instead of stopping the test.
std::string defaultText(const char* caption, const std::string& name) {
    for (const auto& c : windowRegistry().find(caption)->form.controls())
        if (c.name == name) return c.text;
    ADD_FAILURE() << "no control " << name;
    return "?";
}

// Every element byWidget gives for the widget type, as its raw single-quoted data-widget-config
// text, kept in the order byWidget returns them.
std::vector<std::string> configs(const GumboNode* body, const std::string& type) {
    std::vector<std::string> out;
    for (const GumboNode* e : byWidget(body, type)) out.push_back(attr(e, "data-widget-config"));
    return out;
}

// A widget config as JSON: quotes swapped, line breaks dropped.
bool validConfig(std::string config) {
    // Line feeds go first, then carriage returns, then each single quote becomes a double quote,
    // so {'a':1} is checked as {"a":1}.
    config = fillText(fillText(fillText(config, "\n", ""), "\r", ""), "'", "\"");
    return isValidJson(config);
}

// A property absent from the style attribute is compared with an empty string by the tests below,
// for example the opacity of panels that do not fade.
std::string styleOf(const GumboNode* n, const char* property) { return css(attr(n, "style"))[property]; }

// --- Derived numbers and colours ------------------------------------------

TEST(FixedCarousels, ModuleHeightAndOffset) {
    // The expected numbers fit wrapper height = background height minus the gap (500 − 10 = 490 by
    // default, 500 − 20 = 480, 600 − 10 = 590) and offset = minus half the background width (−1920
    // / 2 = −960, −1921 / 2 = −960.5). A custom gap with its box left empty counts as no gap, just
    // like a typed 0.
    struct Case {
        const char* caption;
        Actions actions;
        const char *height, *offset;
    } cases[] = {
        {kSide, {}, "490px", "-960px"},
        {kSide, {{"缝隙高度组合框", "20px"}}, "480px", "-960px"},
        {kSide, {{"缝隙高度组合框", "自定义"}, {"缝隙高度编辑框", "0"}}, "500px", "-960px"},
        {kSide, {{"缝隙高度组合框", "自定义"}}, "500px", "-960px"},
        {kItems, {}, "490px", "-960px"},
        {kItems, {{"缝隙高度组合框", "20px"}}, "480px", "-960px"},
        {kItems, {{"缝隙高度组合框", "自定义"}, {"缝隙高度编辑框", "0"}}, "500px", "-960px"},
        {kItems, {{"缝隙高度组合框", "自定义"}}, "500px", "-960px"},
        {kItems, {{"背景图宽编辑框", "1921"}, {"背景图高编辑框", "600"}}, "590px", "-960.5px"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + testing::PrintToString(c.actions));
        Document doc(run(c.caption, c.actions));
        // The wrapper is the first element of the body, and its height is what the gap setting
        // shrinks.
        const GumboNode* wrapper = children(doc.body()).at(0);
        EXPECT_EQ(styleOf(wrapper, "height"), c.height);
        // Exactly two triggers are expected; the first always sits at left 50%, and only the
        // second one's offset depends on the settings.
        auto pair = byClass(doc.body(), "footer-more-trigger");
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_EQ(styleOf(pair[0], "left"), "50%");
        EXPECT_EQ(styleOf(pair[1], "left"), c.offset);
    }
}

TEST(FixedCarousels, ItemCarouselGeometry) {
    // Width, height, top margin and right margin are typed. The background keeps the form's
    // default address, and the bottom margin of 10px and the left margin of 0 come from none of
    // these boxes.
    Document doc(run(kItems, {{"背景图宽编辑框", "1921"}, {"背景图高编辑框", "600"}, {"顶边距编辑框", "150"}, {"右边距编辑框", "40"}}));
    // The background is the first child of the second trigger, the one whose left offset follows
    // the width.
    const GumboNode* background = children(byClass(doc.body(), "footer-more-trigger").at(1)).at(0);
    Css style = css(attr(background, "style"));
    EXPECT_EQ(style["width"], "1921px");
    EXPECT_EQ(style["height"], "600px");
    EXPECT_EQ(style["background"], "url(" + defaultText(kItems, "背景图编辑框") + ") no-repeat scroll center top");
    EXPECT_EQ(styleOf(byWidget(doc.body(), "Carousel").at(0), "margin"), "150px 40px 10px 0");
}

// The text of every rgb(...) colour written after property, in order.
std::vector<std::string> rgbAfter(const std::string& code, const std::string& property) {
    // Captures the digits and commas inside rgb(...) right after property. The property text goes
    // into the pattern unescaped, so a caller's property must carry no regex special characters;
    // the ones used here have none.
    std::vector<std::string> out;
    std::regex re(property + R"(rgb\(([0-9,]*)\))");
    for (std::sregex_iterator it(code.begin(), code.end(), re), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
}

TEST(FixedCarousels, ColourDefaultsWhilePickersShowTheirInitialColour) {
    // count is how many rgb colours follow the property in the code, and every one of them must
    // show expected, so a change cannot reach only some of them.
    struct Case {
        const char* caption;
        Actions actions;
        const char *property, *expected;
        size_t count;
    } cases[] = {
        {kSide, {}, "border:solid 1px ", "255,255,255", 4},
        {kSide, {{"颜色选择器1", "1,2,3"}}, "border:solid 1px ", "1,2,3", 4},
        {kSide, {{"颜色选择器1", "1,2,3"}, {"颜色选择器1", "255,255,255"}}, "border:solid 1px ", "255,255,255", 4},
        {kItems, {}, "border:5px solid ", "52,8,31", 6},
        {kItems, {}, "background:", "52,8,31", 6},
        {kItems, {}, ";color:", "255,255,255", 6},
        {kItems, {{"颜色选择器1", "10,20,30"}}, "border:5px solid ", "10,20,30", 6},
        {kItems, {{"颜色选择器1", "10,20,30"}, {"颜色选择器1", "128,0,128"}}, "border:5px solid ", "52,8,31", 6},
        {kItems, {{"颜色选择器2", "1,1,1"}, {"颜色选择器3", "2,2,2"}}, "background:", "1,1,1", 6},
    };
    // For kItems, picking 128,0,128 after another colour brings back the default 52,8,31, so a
    // picker set back to the colour it starts on writes the default. Picker 3 leaves the
    // background colours alone; they keep picker 2's 1,1,1.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.property + " " + testing::PrintToString(c.actions));
        std::string code = run(c.caption, c.actions);
        auto found = rgbAfter(code, c.property);
        EXPECT_EQ(found.size(), c.count) << code;
        for (const auto& f : found) EXPECT_EQ(f, c.expected);
    }
    // Picker 3 colours every span and picker 4 the jim-nav element; without picker 4, jim-nav
    // keeps its default 229,240,158.
    Document doc(run(kItems, {{"颜色选择器3", "2,2,2"}, {"颜色选择器4", "3,3,3"}}));
    EXPECT_EQ(styleOf(byClass(doc.body(), "jim-nav").at(0), "color"), "rgb(3,3,3)");
    for (const GumboNode* span : byTag(doc.body(), GUMBO_TAG_SPAN)) EXPECT_EQ(styleOf(span, "color"), "rgb(2,2,2)");
    Document defaults(run(kItems));
    EXPECT_EQ(styleOf(byClass(defaults.body(), "jim-nav").at(0), "color"), "rgb(229,240,158)");
}

TEST(FixedCarousels, HexPickersWriteTheirOwnBox) {
    // On these two windows, each picker writes the picked hex text into exactly one edit box. The
    // same picker number maps to different boxes per window: picker 1 goes to the border box on
    // the showcase but to the title box on the comparison.
    struct Case {
        const char *caption, *picker, *box;
    } cases[] = {
        {kShowcase, "颜色选择器1", "边框颜色编辑框"}, {kShowcase, "颜色选择器2", "标题颜色编辑框"},
        {kShowcase, "颜色选择器3", "背景颜色编辑框"}, {kCompare, "颜色选择器1", "标题颜色编辑框"},
        {kCompare, "颜色选择器2", "边框颜色编辑框"},  {kCompare, "颜色选择器3", "背景颜色编辑框"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.picker);
        TempProgram temp(false);
        Window& w = temp.open(c.caption);
        // Texts are snapshotted by declared name, so every other control can be shown to be
        // unchanged after the pick.
        std::map<std::string, std::string> before;
        for (const auto& control : w.controls()) before[control.decl->name] = control.text;
        act(w, c.picker, "12AB0F");
        for (const auto& control : w.controls())
            EXPECT_EQ(control.text, control.decl->name == c.box ? "12AB0F" : before[control.decl->name]) << control.decl->name;
    }
}

// --- Fill order and links --------------------------------------------------

TEST(FixedCarousels, TypedWordsStayAsTyped) {
    // Each typed text is the name, or the leading part of the name, of another box typed later.
    // The code must hold both the typed text and that later box's own value, for example url(图片1)
    // for the background and url(p1.jpg) for picture 1.
    struct Case {
        const char* caption;
        Actions actions;
        std::vector<std::string> expected;  // texts that must stand in the code
    } cases[] = {
        {kItems,
         {{"背景图编辑框", "图片1"}, {"图片1编辑框", "p1.jpg"}, {"标题1编辑框", "链接2"}, {"链接2编辑框", "l2"}},
         {"url(图片1) no-repeat scroll", "url(p1.jpg)", ">链接2</span>", "href=\"l2\""}},
        {kSide, {{"链接1编辑框", "缩略图1"}, {"缩略图1编辑框", "t1.jpg"}}, {"href=\"缩略图1\"", "src=\"t1.jpg\""}},
        {kShowcase, {{"标题1", "价格1"}, {"价格1", "99.5"}}, {">价格1</font>", ">99.5</font>"}},
        {kCompare, {{"标题1编辑框", "左图1"}, {"左图1编辑框", "a.jpg"}}, {">左图1</font>", "data-ks-lazyload=\"a.jpg\""}},
        {kTouch, {{"轮播链接1编辑框", "触控图1"}, {"触控图1编辑框", "t.jpg"}}, {"href=\"触控图1\"", "url(t.jpg)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        std::string code = run(c.caption, c.actions);
        for (const auto& text : c.expected) EXPECT_NE(code.find(text), std::string::npos) << text << "\n" << code;
    }
}

TEST(FixedCarousels, LinkTargets) {
    // The choice texts differ per window: 在新窗口/当前窗口 on the side carousel, 新窗口/当前页 elsewhere. A
    // choice containing 新窗口 expects target="_blank" on every anchor, and any other choice expects
    // an empty target. links is the exact anchor count: 4, 3 or 8.
    struct Case {
        const char* caption;
        const char* choice;
        size_t links;  // anchors that follow the choice
    } cases[] = {
        {kSide, "在新窗口", 4}, {kSide, "当前窗口", 4}, {kBlocks, "新窗口", 3},
        {kBlocks, "当前页", 3}, {kTouch, "新窗口", 8}, {kTouch, "当前页", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.choice);
        Document doc(run(c.caption, {{"链接打开组合框", c.choice}}));
        auto anchors = byTag(doc.body(), GUMBO_TAG_A);
        ASSERT_EQ(anchors.size(), c.links);
        bool blank = std::string(c.choice).find("新窗口") != std::string::npos;
        for (const GumboNode* a : anchors) EXPECT_EQ(attr(a, "target"), blank ? "_blank" : "");
    }
}

// --- Counts and configs ----------------------------------------------------

TEST(FixedCarousels, LeftColumnOfThumbnails) {
    // Each of the four slides gets a picture, a thumbnail and a link, numbered so that a slide's
    // index shows which boxes fed it.
    Actions typed;
    for (int n = 1; n <= 4; ++n) {
        std::string i = std::to_string(n);
        typed.push_back({"图片" + i + "编辑框", "p" + i + ".jpg"});
        typed.push_back({"缩略图" + i + "编辑框", "t" + i + ".jpg"});
        typed.push_back({"链接" + i + "编辑框", "l" + i});
    }
    Document doc(run(kSide, typed));
    // The config is compared as text, key order included; its viewSize equals the 1920px slide
    // picture width.
    EXPECT_EQ(configs(doc.body(), "Carousel"),
              std::vector<std::string>{"{'effect':'scrollx','easing':'easeOutStrong','steps':1,'viewSize':[1920],'circular':true,"
                                       "'prevBtnCls':'prev','nextBtnCls':'next','disableBtnCls':'disable','autoplay':true,"
                                       "'duration':1,'interval':4}"});
    // Slides are the children of the content element and thumbnails are the children of the single
    // nav. Slide i and thumbnail i must both come from the boxes numbered i + 1.
    auto slides = children(byClass(doc.body(), "ks-switchable-content").at(0));
    auto navs = byClass(doc.body(), "ks-switchable-nav");
    ASSERT_EQ(slides.size(), 4u);
    ASSERT_EQ(navs.size(), 1u);
    auto thumbnails = children(navs[0]);
    ASSERT_EQ(thumbnails.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        const GumboNode* img = byTag(slides[i], GUMBO_TAG_IMG).at(0);
        EXPECT_EQ(attr(img, "src"), "p" + n + ".jpg");
        EXPECT_EQ(attr(img, "width"), "1920px");
        EXPECT_EQ(attr(byTag(slides[i], GUMBO_TAG_A).at(0), "href"), "l" + n);
        const GumboNode* thumb = byTag(thumbnails[i], GUMBO_TAG_IMG).at(0);
        EXPECT_EQ(attr(thumb, "src"), "t" + n + ".jpg");
        EXPECT_EQ(attr(thumb, "width"), "200px");
        EXPECT_EQ(attr(thumbnails[i], "class"), "") << "the current thumbnail is not marked";
    }
    // The nav's parent carries the column's position and look: by default left 300px, top 45px,
    // opacity 0.8, shown, and 202px wide, two more than the 200px thumbnails.
    Css column = css(attr(navs[0]->parent, "style"));
    EXPECT_EQ(column["left"], "300px");
    EXPECT_EQ(column["top"], "45px");
    EXPECT_EQ(column["opacity"], "0.8");
    EXPECT_EQ(column["display"], "block");
    EXPECT_EQ(column["width"], "202px");

    // Hiding the navigation still writes the column, with display none, and the offset and opacity
    // boxes still reach its style.
    Document hidden(run(kSide, {{"导行显隐组合框", "隐藏"}, {"水平偏移编辑框", "20"}, {"透明度编辑框", "1"}}));
    Css h = css(attr(byClass(hidden.body(), "ks-switchable-nav").at(0)->parent, "style"));
    EXPECT_EQ(h["display"], "none");
    EXPECT_EQ(h["left"], "20px");
    EXPECT_EQ(h["opacity"], "1");
}

TEST(FixedCarousels, LeftColumnSettingsShowWithTheNavigation) {
    // The offset box, picker 1 and the opacity box follow the show/hide choice both ways, so
    // hiding and then showing again brings them back.
    TempProgram temp(false);
    Window& w = temp.open(kSide);
    act(w, "导行显隐组合框", "隐藏");
    for (const char* box : {"水平偏移编辑框", "颜色选择器1", "透明度编辑框"}) EXPECT_FALSE(w.visible(box)) << box;
    act(w, "导行显隐组合框", "显示");
    for (const char* box : {"水平偏移编辑框", "颜色选择器1", "透明度编辑框"}) EXPECT_TRUE(w.visible(box)) << box;
}

TEST(FixedCarousels, SixItemsOnThreePages) {
    // Six items at two per page give three pages and three dots; the effect choice 最原始均速 maps to
    // easing easeNone.
    Actions typed;
    for (int n = 1; n <= 6; ++n) {
        std::string i = std::to_string(n);
        typed.push_back({"图片" + i + "编辑框", "p" + i + ".jpg"});
        typed.push_back({"链接" + i + "编辑框", "l" + i});
        typed.push_back({"标题" + i + "编辑框", "t" + i});
    }
    typed.push_back({"切换效果组合框", "最原始均速"});
    Document doc(run(kItems, typed));
    auto carousel = configs(doc.body(), "Carousel");
    // On this window, interval is written as the string '4' and duration as 1.0, and the test
    // holds that text exactly.
    EXPECT_EQ(carousel, std::vector<std::string>{"{'navCls':'jim-nav','contentCls':'ks-switchable-content','steps':1,"
                                                 "'prevBtnCls':'prev','nextBtnCls':'next','disableBtnCls':'disable',"
                                                 "'circular':true,'effect':'scrollx','easing':'easeNone','duration':1.0,"
                                                 "'interval':'4','autoplay':true}"});
    auto pages = children(byClass(doc.body(), "ks-switchable-content").at(0));
    ASSERT_EQ(pages.size(), 3u);
    for (size_t p = 0; p < 3; ++p) {
        auto items = children(pages[p]);
        ASSERT_EQ(items.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            // Item i on page p is number p × 2 + i + 1, so page 2's second item is 6. Only the
            // first item of each pair gets the 10px right margin.
            std::string n = std::to_string(p * 2 + i + 1);
            Css style = css(attr(items[i], "style"));
            EXPECT_EQ(attr(items[i], "href"), "l" + n);
            EXPECT_EQ(style["background"], "url(p" + n + ".jpg) no-repeat center top");
            EXPECT_EQ(style["margin-right"], i == 0 ? "10px" : "0px");
            EXPECT_EQ(text(byTag(items[i], GUMBO_TAG_SPAN).at(0)), "t" + n);
        }
    }
    // There is one ● dot per page, and the prev and next buttons' text reads as < and >.
    auto dots = children(byClass(doc.body(), "jim-nav").at(0));
    ASSERT_EQ(dots.size(), 3u);
    for (const GumboNode* dot : dots) EXPECT_EQ(text(dot), "●");
    EXPECT_EQ(text(byClass(doc.body(), "prev").at(0)), "<");
    EXPECT_EQ(text(byClass(doc.body(), "next").at(0)), ">");
}

TEST(FixedCarousels, TwoShowcasesOfFourItems) {
    // Fade, no autoplay and a black title colour are set first. Eight items are then typed; on
    // this window the link, title and price boxes carry no 编辑框 suffix.
    Actions typed{{"动画效果组合框", "淡隐淡现"}, {"自动轮播组合框", "否"}, {"标题颜色编辑框", "000000"}};
    for (int n = 1; n <= 8; ++n) {
        std::string i = std::to_string(n);
        typed.push_back({"图片" + i + "编辑框", "p" + i + ".jpg"});
        typed.push_back({"链接" + i, "l" + i});
        typed.push_back({"标题" + i, "t" + i});
        typed.push_back({"价格" + i, "9" + i});
    }
    std::string code = run(kShowcase, typed);
    Document doc(code);
    auto blocks = byWidget(doc.body(), "Carousel");
    ASSERT_EQ(blocks.size(), 2u);
    // The eight items split into two blocks of four, numbered b × 4 + i + 1, so block 1's third
    // item is 7. Both blocks share one config with the typed fade and autoplay false, and only the
    // second block is set off by a 10px left margin.
    for (size_t b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(attr(blocks[b], "data-widget-config"),
                  "{'effect':'fade','contentCls':'lst-main','navCls':'lst-trigger','activeTriggerCls':'ks-suggest-container',"
                  "'easing':'easeOutStrong','steps':1,'circular':true,'interval':6,'duration':0.5,'prevBtnCls':'prev',"
                  "'nextBtnCls':'next','disableBtnCls':'disable','autoplay':false}");
        EXPECT_EQ(styleOf(blocks[b], "margin-left"), b == 0 ? "0px" : "10px");
        EXPECT_EQ(styleOf(blocks[b], "border"), "1px solid #fe5571");
        auto items = children(byClass(blocks[b], "lst-main").at(0));
        auto thumbnails = children(byClass(blocks[b], "lst-trigger").at(0));
        ASSERT_EQ(items.size(), 4u);
        ASSERT_EQ(thumbnails.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            std::string n = std::to_string(b * 4 + i + 1);
            // Pictures are lazy-loaded: src stays empty and the address sits in data-ks-lazyload,
            // on items and thumbnails alike.
            const GumboNode* img = byTag(items[i], GUMBO_TAG_IMG).at(0);
            EXPECT_EQ(attr(img, "src"), "");
            EXPECT_EQ(attr(img, "data-ks-lazyload"), "p" + n + ".jpg");
            EXPECT_EQ(attr(byTag(items[i], GUMBO_TAG_A).at(0), "href"), "l" + n);
            auto fonts = byTag(items[i], GUMBO_TAG_FONT);
            ASSERT_EQ(fonts.size(), 3u);
            EXPECT_EQ(text(fonts[0]), "t" + n);
            EXPECT_EQ(attr(fonts[0], "color"), "#000000");
            EXPECT_EQ(text(fonts[1]), "RMB ");
            EXPECT_EQ(text(fonts[2]), "9" + n);
            const GumboNode* thumb = byTag(thumbnails[i], GUMBO_TAG_IMG).at(0);
            EXPECT_EQ(attr(thumb, "data-ks-lazyload"), "p" + n + ".jpg");
            EXPECT_EQ(styleOf(thumb, "border"), "1px solid #fe5571") << "thumbnail borders keep the frame colour";
            // Only the first thumbnail of each block starts with ks-suggest-container, the
            // config's activeTriggerCls.
            EXPECT_EQ(attr(thumbnails[i], "class"), i == 0 ? "ks-suggest-container" : "");
        }
    }
    EXPECT_EQ(byClass(doc.body(), "skin-box-bt").size(), 1u);
    size_t black = 0;
    // Counts every #000000 in the raw code. Eight means the title colour reached the eight titles
    // and nothing else, not even the frame or the thumbnail borders.
    for (size_t at = code.find("#000000"); at != std::string::npos; at = code.find("#000000", at + 1)) ++black;
    EXPECT_EQ(black, 8u) << "the title colour colours the eight titles only";

    // A separate program checks the effect list. It also checks that each of the three choices
    // writes its effect name as the config's first key, reusing one window for all three
    // generations.
    TempProgram temp(false);
    Window& w = temp.open(kShowcase);
    EXPECT_EQ(w.control("动画效果组合框").items, (std::vector<std::string>{"水平滚动", "垂直滚动", "淡隐淡现"}));
    for (auto [choice, effect] : {std::pair{"水平滚动", "scrollx"}, {"垂直滚动", "scrolly"}, {"淡隐淡现", "fade"}}) {
        std::string c = generate(w, {{"动画效果组合框", choice}});
        EXPECT_NE(c.find("{'effect':'" + std::string(effect) + "'"), std::string::npos) << choice;
    }
}

TEST(FixedCarousels, BlockNavigationSlide) {
    Document doc(run(kBlocks, {{"编辑框1", "300"}, {"编辑框2", "100"}}));
    // The two size boxes are only shown to the user: with 300 and 100 typed, the code is byte for
    // byte the default code, and the panels stay 950 × 400px.
    EXPECT_EQ(run(kBlocks, {{"编辑框1", "300"}, {"编辑框2", "100"}}), run(kBlocks)) << "the size boxes are a hint only";
    EXPECT_EQ(configs(doc.body(), "Slide"),
              std::vector<std::string>{"{'effect':'fade','easing':'backOut','duration':0.5,'interval':'4','autoplay':true,"
                                       "'contentCls':'fenrik_content_fangkuaidaohang','navCls':'fenrik_nav_fangkuaidaohang',"
                                       "'activeTriggerCls':'hidden'}"});
    auto panels = children(byClass(doc.body(), "fenrik_content_fangkuaidaohang").at(0));
    ASSERT_EQ(panels.size(), 3u);
    for (const GumboNode* p : panels) {
        EXPECT_EQ(styleOf(p, "width"), "950px");
        EXPECT_EQ(styleOf(p, "height"), "400px");
    }
    auto buttons = children(byClass(doc.body(), "fenrik_nav_fangkuaidaohang").at(0));
    ASSERT_EQ(buttons.size(), 3u);
    // Each nav button shows a slice of one sprite, 26px further left per button (0, −26 and −52px,
    // all at −11px down). Only the first button carries hidden, which is the config's
    // activeTriggerCls.
    const char* positions[] = {"0px -11px", "-26px -11px", "-52px -11px"};
    std::string sprite = defaultText(kBlocks, "导行按钮编辑框");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hasClass(buttons[i], "hidden"), i == 0);
        EXPECT_EQ(styleOf(children(buttons[i]).at(0), "background"), "url(" + sprite + ") no-repeat " + positions[i]);
    }
}

// The fade effect starts from the last panel over two hidden ones; any
// other effect never resets opacity, so every panel starts opaque.
TEST(FixedCarousels, BlockPanelsStartVisibleUnlessTheyFade) {
    struct Case {
        const char* effect;
        std::vector<std::string> opacity;
    } cases[] = {
        {"淡隐淡现", {"0", "0", "1"}},
        {"普通效果", {"", "", ""}},
        {"水平滚动", {"", "", ""}},
    };
    // The panel styles are read per effect; an empty string means that panel's style has no
    // opacity at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        Document doc(run(kBlocks, {{"动画效果组合框", c.effect}}));
        auto panels = children(byClass(doc.body(), "fenrik_content_fangkuaidaohang").at(0));
        ASSERT_EQ(panels.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(styleOf(panels[i], "opacity"), c.opacity[i]) << i;
    }
}

TEST(FixedCarousels, TouchTilesAreCoveredByTheirOwnPopups) {
    // Interval, speed and autoplay are typed, and the config writes 7 and 0.3 unquoted and
    // autoplay as false.
    Document doc(run(kTouch, {{"停留时间编辑框", "7"}, {"切换速度编辑框", "0.3"}, {"自动轮播组合框", "否"}}));
    EXPECT_EQ(configs(doc.body(), "Carousel"),
              std::vector<std::string>{"{'effect':'scrollx','easing':'backOut','interval':7,'duration':0.3,'autoplay':false}"});
    EXPECT_EQ(children(byClass(doc.body(), "ks-switchable-content").at(0)).size(), 4u);
    // Tiles are listed in document order, each paired with the popup of the same index. The two
    // short tiles stack beside the tall ones: 123 + 4px margin + 123 = 250px.
    struct Tile {
        const char* cls;
        const char *width, *height;
    } tiles[] = {
        {"lunboqietu1_200", "165px", "250px"},
        {"ptps02", "185px", "123px"},
        {"ptps03", "185px", "123px"},
        {"lunboqietu1_201", "165px", "250px"},
    };
    auto popups = byWidget(doc.body(), "Popup");
    ASSERT_EQ(popups.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Tile& t = tiles[i];
        SCOPED_TRACE(t.cls);
        auto blocks = byClass(doc.body(), t.cls);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(styleOf(blocks[0], "width"), t.width);
        EXPECT_EQ(styleOf(blocks[0], "height"), t.height);
        // A popup lives inside the tile it covers, and both its trigger and its align node are
        // that tile's class.
        EXPECT_EQ(popups[i]->parent, blocks[0]);
        // The align offset is minus the tile height without its unit, so "123px" gives [0,-123].
        std::string h = fillText(t.height, "px", "");
        EXPECT_EQ(attr(popups[i], "data-widget-config"),
                  "{'trigger':'." + std::string(t.cls) + "','align':{'node':'." + t.cls + "','offset':[0,-" + h +
                      "],'points':['bc','tc']}}");
        EXPECT_TRUE(validConfig(attr(popups[i], "data-widget-config")));
        const GumboNode* cover = children(popups[i]).at(0);
        const GumboNode* link = byTag(cover, GUMBO_TAG_A).at(0);
        // The cover and the link inside it take their own tile's size, not a size shared by all
        // tiles.
        for (const GumboNode* n : {cover, link}) {
            EXPECT_EQ(styleOf(n, "width"), t.width);
            EXPECT_EQ(styleOf(n, "height"), t.height) << "the link area covers its own tile only";
        }
    }
    // The row fills the 950 px content width: carousel, tile, column, tile.
    EXPECT_EQ(styleOf(byClass(doc.body(), "ptps03").at(0), "margin-top"), "4px");
}

TEST(FixedCarousels, ComparisonPairsShareOneTitleList) {
    // There are five comparison pairs, each with left and right pictures and links and one title;
    // interval 5 and speed 0.8 are typed.
    Actions typed{{"停留时间编辑框", "5"}, {"切换速度编辑框", "0.8"}};
    for (int n = 1; n <= 5; ++n) {
        std::string i = std::to_string(n);
        typed.push_back({"左图" + i + "编辑框", "L" + i + ".jpg"});
        typed.push_back({"右图" + i + "编辑框", "R" + i + ".jpg"});
        typed.push_back({"左链接" + i + "编辑框", "ll" + i});
        typed.push_back({"右链接" + i + "编辑框", "rl" + i});
        typed.push_back({"标题" + i + "编辑框", "t" + i});
    }
    Document doc(run(kCompare, typed));
    auto tabs = byWidget(doc.body(), "Tabs");
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_TRUE(validConfig(attr(tabs[0], "data-widget-config"))) << attr(tabs[0], "data-widget-config");
    // The tabs hold one panel and one tab, the whole comparison, rather than one per pair.
    auto panels = children(byClass(tabs[0], "piaofu").at(0));
    ASSERT_EQ(panels.size(), 1u) << "one panel: the whole comparison";
    EXPECT_EQ(children(byClass(tabs[0], "toseise").at(0)).size(), 1u);

    // Both slides take the typed interval 5, but only the second takes the typed 0.8 speed; the
    // first keeps '1'.
    auto slides = configs(doc.body(), "Slide");
    EXPECT_EQ(slides, (std::vector<std::string>{
                          "{'effect':'fade','easing':'easeOutStrong','contentCls':'listmain','navCls':'listnav','activeTriggerCls':"
                          "'selected','duration':'1','autoplay':1,'interval':5}",
                          "{'effect':'fade','easing':'easeOutStrong','contentCls':'listmain2','navCls':'listnav2',"
                          "'activeTriggerCls':'selected','duration':'0.8','autoplay':1,'interval':5}"}))
        << "both slides switch at the same time, so the pairs stay together";

    // A single element carries both nav classes, so one title list is the nav of both slides.
    auto nav = byClass(doc.body(), "listnav");
    ASSERT_EQ(nav.size(), 1u);
    EXPECT_TRUE(hasClass(nav[0], "listnav2"));
    auto titles = children(nav[0]);
    auto left = children(byClass(doc.body(), "listmain").at(0));
    auto right = children(byClass(doc.body(), "listmain2").at(0));
    ASSERT_EQ(titles.size(), 5u);
    ASSERT_EQ(left.size(), 5u);
    ASSERT_EQ(right.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        std::string n = std::to_string(i + 1);
        EXPECT_EQ(text(byTag(titles[i], GUMBO_TAG_FONT).at(0)), "t" + n);
        EXPECT_EQ(attr(byTag(left[i], GUMBO_TAG_IMG).at(0), "data-ks-lazyload"), "L" + n + ".jpg");
        EXPECT_EQ(attr(byTag(right[i], GUMBO_TAG_IMG).at(0), "data-ks-lazyload"), "R" + n + ".jpg");
        EXPECT_EQ(attr(byTag(left[i], GUMBO_TAG_A).at(0), "href"), "ll" + n);
        EXPECT_EQ(attr(byTag(right[i], GUMBO_TAG_A).at(0), "href"), "rl" + n);
    }
    // Counts every element in the body that carries a lazy-load address.
    auto lazy = find(doc.body(), [](const GumboNode* e) { return !attr(e, "data-ks-lazyload").empty(); });
    EXPECT_EQ(lazy.size(), 12u) << "five left, five right and two theme pictures";
}

// --- Clearing and settings --------------------------------------------------

TEST(FixedCarousels, ClearEmptiesTheAddressesOnly) {
    // cleared matches the full names of the boxes that hold pictures, links, titles or prices. On
    // the showcase, the link, title and price boxes are named without 编辑框.
    struct Case {
        const char* caption;
        std::regex cleared;
    } cases[] = {
        {kSide, std::regex("(图片|缩略图|链接)[1-4]编辑框")},
        {kItems, std::regex("背景图编辑框|(图片|链接|标题)[1-6]编辑框")},
        {kShowcase, std::regex("图片[1-8]编辑框|(链接|标题|价格)[1-8]")},
        {kBlocks, std::regex("(图片|链接)[1-3]编辑框")},
        {kTouch, std::regex("(轮播图|轮播链接|触控图|隐藏图|触控链接)[1-4]编辑框")},
        {kCompare, std::regex("主题图片[12]编辑框|(左图|右图|左链接|右链接)[1-5]编辑框")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TempProgram temp(false);
        Window& w = temp.open(c.caption);
        // Every edit box gets x first, so a box the button empties can be told apart from one that
        // was already empty.
        for (auto& control : w.controls())
            if (control.decl->kind == Kind::Edit) control.text = "x";
        w.userClick("清空地址栏");
        int emptied = 0;
        for (const auto& control : w.controls()) {
            if (control.decl->kind != Kind::Edit) continue;
            bool cleared = std::regex_match(control.decl->name, c.cleared);
            emptied += cleared;
            EXPECT_EQ(control.text, cleared ? "" : "x") << control.decl->name;
        }
        // At least one box must be emptied, so a regex that matches nothing cannot pass.
        EXPECT_GT(emptied, 0);
    }
}

TEST(FixedCarousels, ItemCarouselKeepsItsOwnSection) {
    // This program is built with the default argument, unlike the TempProgram(false) in run, and
    // its settings file is read back below.
    TempProgram temp;
    {
        Window& w = temp.open(kItems);
        // The background text holds =, ; and [ ], and the title holds a space; all of them must
        // come back unchanged after the window is reopened.
        act(w, {{"背景图编辑框", "bg=1;[x].jpg"},
                {"图片6编辑框", "p6.jpg"},
                {"链接1编辑框", "l1"},
                {"标题3编辑框", "标题 三"},
                {"背景图宽编辑框", "1000"},
                {"顶边距编辑框", "1"},
                {"缝隙高度组合框", "20px"},
                {"切换效果组合框", "最原始均速"}});
        // Preview is clicked and the window is closed before the file is read, and the file is
        // read as GBK.
        w.userClick("预览");
        temp.program().closeWindow(kItems);
    }
    std::string file = readGbkFile(temp.settingsFile());
    // The values are stored in the section [标题导行轮播], neither under the window caption nor under
    // the shorter [标题导行].
    EXPECT_NE(file.find("[标题导行轮播]"), std::string::npos) << file;
    EXPECT_EQ(file.find("[全屏图片宝贝轮播]"), std::string::npos) << file;
    EXPECT_EQ(file.find("[标题导行]"), std::string::npos) << file;

    Window& w = temp.open(kItems);
    EXPECT_EQ(w.text("背景图编辑框"), "bg=1;[x].jpg");
    EXPECT_EQ(w.text("图片6编辑框"), "p6.jpg");
    EXPECT_EQ(w.text("链接1编辑框"), "l1");
    EXPECT_EQ(w.text("标题3编辑框"), "标题 三");
    // A box never typed in reopens with its form default. The width, margin and the two combo
    // boxes are not kept either and fall back to their defaults.
    EXPECT_EQ(w.text("图片1编辑框"), defaultText(kItems, "图片1编辑框"));
    for (const char* box : {"背景图宽编辑框", "顶边距编辑框", "缝隙高度组合框", "切换效果组合框"})
        EXPECT_EQ(w.text(box), defaultText(kItems, box)) << box << " is not kept";
}

TEST(FixedCarousels, FormsComeBackFromTheSettingsStore) {
    struct Case {
        // One box per window, several of them far down the numbering (缩略图2, 价格8, 隐藏图4, 右链接5); the
        // showcase's box has no 编辑框 suffix.
        const char *caption, *box;
    } cases[] = {{kSide, "缩略图2编辑框"}, {kShowcase, "价格8"}, {kBlocks, "导行按钮编辑框"}, {kTouch, "隐藏图4编辑框"}, {kCompare, "右链接5编辑框"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TempProgram temp;
        // generate types kept, the window is closed next, and a fresh open in the same TempProgram
        // must show kept again.
        generate(temp.open(c.caption), {{c.box, "kept"}});
        temp.program().closeWindow(c.caption);
        EXPECT_EQ(temp.open(c.caption).text(c.box), "kept");
    }
}

}  // namespace
}  // namespace qv::test
