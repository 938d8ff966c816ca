// The four full-width navigation carousels driven as a user would, their
// code read back with a real HTML parser.
#include <gtest/gtest.h>
#include <gumbo.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/text.hpp"
#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"

namespace qv::test {
namespace {

const char* const kNumber = "全屏轮播－数字导行";
const char* const kDots = "圆点导行轮播";
const char* const kThumbnails = "缩略图导行";
const char* const kTitles = "标题导行";
// The tests compare a caption with these constants by pointer, as in caption == kTitles, so only
// the pointers held here and in kAll match; a copy of the same text would not.
const char* const kAll[] = {kNumber, kDots, kThumbnails, kTitles};

// --- Reading the generated carousel --------------------------------------

struct Slide {
    // Parsed from the slide element's own style attribute.
    Css style;
    // image is the first img's src when the slide has one, otherwise the url(...) inside its
    // background style, so both slide forms read the same way.
    std::string image, link;           // the picture (plain) or background picture (animated), the link
    std::vector<std::string> embeds;   // the overlay animations of an animated slide
    // The style attribute of the slide's first anchor; it stays empty when the slide has no link.
    Css linkStyle;
};

// One li of a navigation list: its class attribute, its text, the src of its first img (empty if
// none) and its parsed style.
struct Item {
    std::string cls, text, image;
    Css style;
};

// One element with the class ks-switchable-nav, holding its parsed style and one Item per child.
struct List {
    Css style;
    std::vector<Item> items;
};

// What a carousel's code says, read from its elements.
struct Carousel {
    // The generated code as given, kept so tests can search it for text that must not appear.
    std::string code;
    // wrapper is the style of the body's first child; navigation is the style of the parent of the
    // first navigation list.
    Css wrapper, navigation;
    // The data-widget-config of the last element whose widget type is Carousel, since read
    // overwrites it on each match.
    std::string config;
    std::vector<Slide> slides;
    // In document order, so read leaves the trigger list at index 0 and the underlay list at index
    // 1.
    std::vector<List> lists;  // trigger list, underlay list
    // arrowOffset and arrowHeight hold bare numbers with no px, so one table column serves both
    // arrow layouts.
    std::string arrowOffset, arrowHeight, arrowDisplay, leftArrow, rightArrow;
};

// The x and y of a pop-up's offset.
std::pair<std::string, std::string> offsetOf(const std::string& config) {
    // Captures two signed decimal numbers, for example 'offset':[-525,225] gives "-525" and "225";
    // it is static so the pattern is built only once.
    static const std::regex offset(R"('offset':\[(-?[0-9.]*),(-?[0-9.]*)\])");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(config, m, offset)) << config;
    // A failed search leaves m empty, so the caller gets two empty strings after the EXPECT above
    // has already failed, and it can go on checking.
    return m.empty() ? std::pair<std::string, std::string>{} : std::pair{m[1].str(), m[2].str()};
}

// Each .at(0) below throws when an expected element is missing, which fails the calling test
// instead of indexing out of range.
Carousel read(const std::string& code) {
    Carousel c;
    c.code = code;
    GumboOutput* out = gumbo_parse(code.c_str());
    const GumboNode* body = byTag(out->root, GUMBO_TAG_BODY).at(0);
    const GumboNode* wrapper = children(body).at(0);
    c.wrapper = css(attr(wrapper, "style"));
    // With more than one Carousel element, the last one's config wins.
    for (const GumboNode* e : find(body, [](auto* e) { return attr(e, "data-widget-type") == "Carousel"; })) c.config = attr(e, "data-widget-config");

    // Each child of the first ks-switchable-content element counts as one slide.
    const GumboNode* content = find(body, [](auto* e) { return hasClass(e, "ks-switchable-content"); }).at(0);
    for (const GumboNode* piece : children(content)) {
        Slide s;
        s.style = css(attr(piece, "style"));
        for (const GumboNode* e : byTag(piece, GUMBO_TAG_EMBED)) s.embeds.push_back(attr(e, "src"));
        auto images = byTag(piece, GUMBO_TAG_IMG);
        // A slide with no img falls back to a background of the form url(x); for url(a.jpg), of
        // size 10, substr(4, 5) yields a.jpg.
        if (!images.empty()) s.image = attr(images[0], "src");
        else if (std::string background = s.style["background"]; startsWith(background, "url(")) s.image = background.substr(4, background.size() - 5);
        auto links = byTag(piece, GUMBO_TAG_A);
        if (!links.empty()) {
            s.link = attr(links[0], "href");
            s.linkStyle = css(attr(links[0], "style"));
        }
        c.slides.push_back(std::move(s));
    }

    auto lists = find(body, [](auto* e) { return hasClass(e, "ks-switchable-nav"); });
    // The navigation style comes from the parent of the first list only, so both lists are taken
    // to share that container.
    c.navigation = css(attr(lists.at(0)->parent, "style"));
    for (const GumboNode* ul : lists) {
        List l{css(attr(ul, "style")), {}};
        for (const GumboNode* li : children(ul)) {
            auto images = byTag(li, GUMBO_TAG_IMG);
            // The braces follow the field order of Item: class, text, thumbnail src, style.
            l.items.push_back({attr(li, "class"), text(li), images.empty() ? "" : attr(images[0], "src"), css(attr(li, "style"))});
        }
        c.lists.push_back(std::move(l));
    }

    // The arrows: pop-ups over the slides (offset in their configs), or two
    // elements on the navigation line (offset in their styles).
    auto arrow = [&](const char* side) {
        // The first element with the side's class that carries no data-widget-type, so a Popup
        // wrapper that also has the class prev or next is passed over.
        return find(body, [side](auto* e) { return hasClass(e, side) && attr(e, "data-widget-type").empty(); }).at(0);
    };
    const GumboNode* prev = arrow("prev");
    const GumboNode* next = arrow("next");
    // Display is read from the left arrow and the next line checks that the right arrow agrees.
    c.arrowDisplay = css(attr(prev, "style"))["display"];
    EXPECT_EQ(c.arrowDisplay, css(attr(next, "style"))["display"]);
    c.leftArrow = attr(byTag(prev, GUMBO_TAG_IMG).at(0), "src");
    c.rightArrow = attr(byTag(next, GUMBO_TAG_IMG).at(0), "src");
    auto popups = find(body, [](auto* e) { return attr(e, "data-widget-type") == "Popup"; });
    // With no Popup widgets, the arrows are plain positioned elements; fillText strips "px" from
    // their left and top values.
    if (popups.empty()) {
        Css left = css(attr(prev, "style")), right = css(attr(next, "style"));
        c.arrowOffset = fillText(left["left"], "px", "");
        c.arrowHeight = fillText(left["top"], "px", "");
        // The arrows must be mirror images, with the right arrow's right equal to the left arrow's
        // left and both at the same top.
        EXPECT_EQ(right["right"], left["left"]);
        EXPECT_EQ(right["top"], left["top"]);
    } else {
        // Two pop-ups are expected in document order, left then right; the offset and height come
        // from the right one.
        EXPECT_EQ(popups.size(), 2u);
        auto [leftX, leftY] = offsetOf(attr(popups.at(0), "data-widget-config"));
        auto [rightX, rightY] = offsetOf(attr(popups.at(1), "data-widget-config"));
        c.arrowOffset = rightX;
        c.arrowHeight = rightY;
        // For a right offset of 525, the left pop-up must hold -525.
        EXPECT_EQ(leftX, "-" + rightX) << "the left arrow sits at minus the offset";
        EXPECT_EQ(leftY, rightY);
    }
    // The parse tree is released only after every value above has been read from it.
    gumbo_destroy_output(&kGumboDefaultOptions, out);
    return c;
}

// Builds a fresh program, opens the window with this caption, applies the actions and generates,
// then fails the test on any HTML parse error before reading.
Carousel run(const std::string& caption, const Actions& actions = {}) {
    TempProgram temp(false);
    std::string code = generate(temp.open(caption), actions);
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    return read(code);
}

// Turns a table value into a CSS length, for example "72" into "72px".
std::string px(const std::string& n) { return n + "px"; }

// The text a control declares in the window's form; it returns "?" when no control has that name,
// so a comparison against it fails visibly.
std::string defaultText(const char* caption, const std::string& name) {
    for (const auto& c : windowRegistry().find(caption)->form.controls())
        if (c.name == name) return c.text;
    return "?";
}

// --- Geometry ------------------------------------------------------------

TEST(Carousel, DerivedNumbers) {
    struct Case {
        const char* caption;
        Actions actions;
        // Every column is a bare number that the test compares after adding px or, for the arrows,
        // as read.
        const char *moduleHeight, *navigationTop, *underlayTop, *arrowOffset, *arrowHeight, *navigationWidth;
        size_t slides;
    } cases[] = {
        {kNumber, {}, "490", "465", "445", "525", "225", "72", 3},
        {kNumber, {{"轮播图尺寸高", "501"}}, "491", "466", "446", "525", "226", "72", 3},
        {kNumber, {{"箭头距离", "1051"}}, "490", "465", "445", "526", "225", "72", 3},
        {kNumber, {{"图片数量组合框", "五图"}}, "490", "465", "445", "525", "225", "120", 5},
        {kDots, {}, "490", "465", "453", "525", "225", "64", 4},
        {kDots, {{"轮播图尺寸高", "501"}}, "491", "466", "454", "525", "226", "64", 4},
        {kDots, {{"箭头距离", "1051"}}, "490", "465", "453", "526", "225", "64", 4},
        {kDots, {{"图片数量组合框", "二图"}}, "490", "465", "453", "525", "225", "32", 2},
        {kThumbnails, {}, "490", "454", "418", "592", "418", "625", 5},
        {kThumbnails, {{"图片数量组合框", "二图"}}, "490", "454", "418", "779", "418", "250", 2},
        {kThumbnails, {{"图片数量组合框", "三图"}}, "490", "454", "418", "717", "418", "375", 3},
        {kThumbnails, {{"图片数量组合框", "四图"}}, "490", "454", "418", "654", "418", "500", 4},
        {kThumbnails, {{"轮播图尺寸高", "501"}}, "491", "455", "419", "592", "419", "625", 5},
        {kThumbnails, {{"轮播图尺寸宽", "990"}}, "490", "454", "418", "592", "418", "625", 5},
        {kTitles, {}, "490", "475", "450", "525", "225", "620", 5},
        {kTitles, {{"轮播图尺寸高", "501"}}, "491", "476", "451", "525", "226", "620", 5},
        {kTitles, {{"箭头距离", "1051"}, {"图片数量组合框", "三图"}}, "490", "475", "450", "526", "225", "372", 3},
        // the gap: 20px, a custom gap, an empty custom gap
        {kNumber, {{"缝隙高度组合框", "20px"}}, "480", "465", "445", "525", "225", "72", 3},
        {kDots, {{"缝隙高度组合框", "自定义"}, {"缝隙高度编辑框", "15"}}, "485", "465", "453", "525", "225", "64", 4},
        {kTitles, {{"缝隙高度组合框", "自定义"}}, "500", "475", "450", "525", "225", "620", 5},
        // full-width digits count as digits
        {kThumbnails, {{"轮播图尺寸高", "６００"}, {"缝隙高度组合框", "自定义"}, {"缝隙高度编辑框", "２０"}}, "580", "554", "518", "592", "518", "625", 5},
    };
    // The table pins each number to its input: with the gap at 20px, kNumber's height drops from
    // 490 to 480 while the navigation top stays at 465, so the tops follow the slide height and
    // not the gap.
    for (const auto& c : cases) {
        // The trace names the caption and actions, so a failure shows which row broke.
        SCOPED_TRACE(std::string(c.caption) + " " + testing::PrintToString(c.actions));
        Carousel r = run(c.caption, c.actions);
        EXPECT_EQ(r.wrapper["height"], px(c.moduleHeight));
        // ASSERT_EQ returns from the whole test, so a row without two lists also skips the rows
        // after it.
        ASSERT_EQ(r.lists.size(), 2u);
        EXPECT_EQ(r.lists[0].style["top"], px(c.navigationTop));
        EXPECT_EQ(r.lists[1].style["top"], px(c.underlayTop));
        // Both lists share one width, which grows with the slide count: 24px per slide for kNumber
        // (72 for 3), 16 for kDots, 124 for kTitles and 125 for kThumbnails (625 for 5).
        EXPECT_EQ(r.lists[0].style["width"], px(c.navigationWidth));
        EXPECT_EQ(r.lists[1].style["width"], px(c.navigationWidth));
        // For kThumbnails the offset moves with the count (779, 717, 654, 592 for 2 to 5), while
        // for the other kinds only 箭头距离 moves it, from 525 to 526 at 1051.
        EXPECT_EQ(r.arrowOffset, c.arrowOffset);
        EXPECT_EQ(r.arrowHeight, c.arrowHeight);
        // One slide and one item in each list for every chosen picture.
        EXPECT_EQ(r.slides.size(), c.slides);
        EXPECT_EQ(r.lists[0].items.size(), c.slides);
        EXPECT_EQ(r.lists[1].items.size(), c.slides);
    }
}

// First the full default config of kNumber is pinned; then each kind is checked for the parts that
// the chosen settings change.
TEST(Carousel, WidgetConfigAndArrows) {
    Carousel r = run(kNumber);
    EXPECT_EQ(r.config,
              "{'effect':'scrollx','easing':'easeOutStrong','steps':1,'viewSize':[1920],'circular':true,'prevBtnCls':'prev',"
              "'nextBtnCls':'next','disableBtnCls':'disable','activeTriggerCls':'.hidden','autoplay':true,'duration':1,'interval':4}");
    EXPECT_EQ(r.arrowDisplay, "block");
    EXPECT_EQ(r.leftArrow, defaultText(kNumber, "左箭头地址"));
    EXPECT_EQ(r.rightArrow, defaultText(kNumber, "右箭头地址"));

    for (const char* caption : kAll) {
        SCOPED_TRACE(caption);
        Carousel c = run(caption, {{"自动轮播组合框", "否"},
                                   {"动画效果组合框", "淡隐淡现"},
                                   {"切换效果组合框", "通普滚动"},
                                   {"停留时间", "6"},
                                   {"切换速度", "0.5"},
                                   {"轮播图尺寸宽", "990"},
                                   {"箭头显隐组合框", "隐藏"},
                                   {"左箭头地址", "l.png"},
                                   {"右箭头地址", "r.png"}});
        // Substring checks, since the kinds may differ in the parts of the config these settings
        // do not touch.
        EXPECT_NE(c.config.find("{'effect':'fade','easing':'easeBothe',"), std::string::npos) << c.config;
        EXPECT_NE(c.config.find("'viewSize':[990],"), std::string::npos);
        EXPECT_NE(c.config.find("'autoplay':false,'duration':0.5,'interval':6}"), std::string::npos) << c.config;
        // The config is written with single quotes; after swapping them for double quotes it must
        // parse as JSON.
        EXPECT_TRUE(isValidJson(fillText(c.config, "'", "\"")));
        // The arrow show/hide choice drives the arrows' display style, and the typed addresses
        // replace the default images.
        EXPECT_EQ(c.arrowDisplay, "none");
        EXPECT_EQ(c.leftArrow, "l.png");
        EXPECT_EQ(c.rightArrow, "r.png");
    }
}

// --- Slides and lists ----------------------------------------------------

TEST(Carousel, SlideCountsAndListItems) {
    for (const char* caption : kAll) {
        // Choice index item gives item + 2 slides, so indexes 0 to 3 cover 2 to 5 slides.
        for (int item = 0; item < 4; ++item) {
            size_t count = static_cast<size_t>(item) + 2;
            SCOPED_TRACE(std::string(caption) + " " + std::to_string(count));
            TempProgram temp(false);
            Window& w = temp.open(caption);
            // All five rows are filled before the count is chosen, so the rows beyond the count
            // hold values that must stay out of the code.
            for (int n = 1; n <= 5; ++n) {
                w.userType("图片" + std::to_string(n), "p" + std::to_string(n) + ".jpg");
                w.userType("链接" + std::to_string(n), "l" + std::to_string(n));
                if (caption == kTitles) w.userType("标题" + std::to_string(n), "t" + std::to_string(n));
            }
            // Picks the count by index, as a user would.
            w.userChoose("图片数量组合框", item);
            Carousel r = read(generate(w));
            ASSERT_EQ(r.slides.size(), count);
            for (size_t i = 0; i < count; ++i) {
                std::string n = std::to_string(i + 1);
                EXPECT_EQ(r.slides[i].image, "p" + n + ".jpg");
                EXPECT_EQ(r.slides[i].link, "l" + n);
                for (const List& list : r.lists) {
                    ASSERT_EQ(list.items.size(), count);
                    const Item& it = list.items[i];
                    // The item text depends on the kind: the slide number for kNumber, a dot for
                    // kDots, the typed title for kTitles and nothing for kThumbnails; the same
                    // text is expected in both lists.
                    std::string expected = caption == kNumber ? n : caption == kDots ? "●" : caption == kTitles ? "t" + n : "";
                    EXPECT_EQ(it.text, expected);
                    EXPECT_EQ(it.image, caption == kThumbnails ? "p" + n + ".jpg" : "") << "each thumbnail shows its slide";
                }
                // The widget hides the current trigger: the first one starts hidden.
                EXPECT_EQ(r.lists[0].items[i].cls, i == 0 ? "ks-switchable-trigger-internal285 hidden" : "ks-switchable-trigger-internal285");
                // Underlay items carry no class at all.
                EXPECT_EQ(r.lists[1].items[i].cls, "");
            }
            for (size_t n = count + 1; n <= 5; ++n) {
                EXPECT_EQ(r.code.find("p" + std::to_string(n) + ".jpg"), std::string::npos) << "unused slides are ignored";
                // The search is wrapped in > and < so only element text counts, not longer values
                // such as t10.
                EXPECT_EQ(r.code.find(">t" + std::to_string(n) + "<"), std::string::npos);
            }
        }
    }
}

TEST(Carousel, AnimatedSlidePieces) {
    // The expected embed address is looked up from the table the generator shares, not written out
    // here.
    const std::string fireworks = overlayAnimationTable().lookup("烟花");
    for (const char* caption : kAll) {
        SCOPED_TRACE(caption);
        Carousel r = run(caption, {{"图片数量组合框", "三图"},
                                   {"加动画2", "真"},
                                   {"加入动画组合框", "烟花"},
                                   {"图片2", "two.jpg"},
                                   {"链接2", "https://shop/2"},
                                   {"轮播图尺寸高", "400"}});
        // Only slide 2 is animated, so slides 1 and 3 must have no embeds.
        ASSERT_EQ(r.slides.size(), 3u);
        EXPECT_TRUE(r.slides[0].embeds.empty());
        EXPECT_TRUE(r.slides[2].embeds.empty());
        const Slide& s = r.slides[1];
        // The animated slide holds four embeds, each with the same overlay address.
        EXPECT_EQ(s.embeds, std::vector<std::string>(4, fireworks));
        EXPECT_EQ(s.image, "two.jpg") << "the slide picture is the background";
        // The slide keeps the default width while its height follows the typed 400, and its link
        // is sized to cover the whole slide as a block.
        EXPECT_EQ(s.style["width"], "1920px");
        EXPECT_EQ(s.style["height"], "400px");
        EXPECT_EQ(s.link, "https://shop/2");
        EXPECT_EQ(s.linkStyle["width"], "1920px");
        EXPECT_EQ(s.linkStyle["height"], "400px");
        EXPECT_EQ(s.linkStyle["display"], "block");
    }
}

TEST(Carousel, HiddenNavigationStillHasItsLists) {
    for (const char* caption : kAll) {
        SCOPED_TRACE(caption);
        Carousel shown = run(caption);
        EXPECT_EQ(shown.navigation["display"], "block");
        Carousel hidden = run(caption, {{"导行显隐组合框", "隐藏"}});
        EXPECT_EQ(hidden.navigation["display"], "none");
        // Hiding the navigation only sets display:none; both lists still hold one item per slide
        // of the shown carousel.
        EXPECT_EQ(hidden.lists.at(0).items.size(), shown.slides.size());
        EXPECT_EQ(hidden.lists.at(1).items.size(), shown.slides.size());
    }
}

// --- Colours -------------------------------------------------------------

TEST(Carousel, ColourDefaults) {
    struct Pick {
        const char* picker;
        Colour colour;
    };
    struct Case {
        const char* caption;
        std::vector<Pick> picks;
        // The kinds handle this differently: after reopening, kNumber's red pick reverts to its
        // default, while kDots keeps 9,8,7.
        bool reopen;  // close and reopen the window before generating
        const char *trigger, *underlay;  // the colour of the trigger and underlay items
    } cases[] = {
        // a picker still at its initial colour gives the default, also when picked
        {kNumber, {}, false, "rgb(65,65,65)", "rgb(0,0,0)"},
        {kNumber, {{"颜色选择器1", {255, 255, 255}}, {"颜色选择器2", {192, 192, 192}}}, false, "rgb(65,65,65)", "rgb(0,0,0)"},
        {kNumber, {{"颜色选择器1", {255, 0, 0}}, {"颜色选择器2", {1, 2, 3}}}, false, "rgb(255,0,0)", "rgb(1,2,3)"},
        {kNumber, {{"颜色选择器1", {255, 0, 0}}}, true, "rgb(65,65,65)", "rgb(0,0,0)"},
        // an empty colour text gives the default; a picked colour stays
        {kDots, {}, false, "rgb(102,102,102)", "rgb(255,255,255)"},
        {kDots, {{"颜色选择器1", {255, 255, 255}}}, false, "rgb(255,255,255)", "rgb(255,255,255)"},
        {kDots, {{"颜色选择器1", {9, 8, 7}}, {"颜色选择器2", {192, 192, 192}}}, true, "rgb(9,8,7)", "rgb(192,192,192)"},
        {kThumbnails, {}, false, "", "2px solid rgb(255,255,255)"},
        {kThumbnails, {{"颜色选择器2", {0, 128, 255}}}, true, "", "2px solid rgb(0,128,255)"},
        {kTitles, {}, false, "rgb(255,0,0)", "rgb(255,128,0)"},
        {kTitles, {{"颜色选择器1", {1, 1, 1}}, {"颜色选择器2", {2, 2, 2}}}, false, "rgb(1,1,1)", "rgb(2,2,2)"},
    };
    for (const auto& c : cases) {
        // The case index is the element's distance from the start of the array.
        SCOPED_TRACE(std::string(c.caption) + " case " + std::to_string(&c - cases));
        TempProgram temp(false);
        Window* w = &temp.open(c.caption);
        for (const auto& pick : c.picks) w->userPickColour(pick.picker, pick.colour);
        if (c.reopen) {
            // Closing and reopening replaces the window, so w is taken again from open and must
            // not be used before that.
            temp.program().closeWindow(c.caption);
            w = &temp.open(c.caption);
        }
        Carousel r = read(generate(*w));
        // kDots colours its item text, while kNumber and kTitles colour item backgrounds.
        const char* property = c.caption == kDots ? "color" : "background";
        // kThumbnails is checked only for the first underlay item's border, so its trigger column
        // stays empty.
        if (c.caption == kThumbnails) {
            EXPECT_EQ(r.lists[1].items[0].style["border"], c.underlay);
            continue;
        }
        for (const Item& item : r.lists[0].items) EXPECT_EQ(item.style[property], c.trigger);
        for (const Item& item : r.lists[1].items) EXPECT_EQ(item.style[property], c.underlay);
    }
}

TEST(Carousel, TitleBarColourAndOpacity) {
    Carousel plain = run(kTitles);
    // The default bar is black at 0.6 opacity, and the trigger list is padded 650px on each side.
    EXPECT_EQ(plain.lists[1].style["background-color"], "rgba(0,0,0,0.6)");
    EXPECT_EQ(plain.lists[0].style["padding"], "0 650px");
    // For kTitles the opacity goes only into the bar's rgba colour, never into the navigation
    // style.
    EXPECT_EQ(plain.navigation.count("opacity"), 0u) << "the opacity is the bar's only";

    TempProgram temp(false);
    Window& w = temp.open(kTitles);
    w.userPickColour("颜色选择器3", {10, 20, 30});
    // The picked colour and typed opacity both go into the underlay's background-color.
    Carousel picked = read(generate(w, {{"透明度", "0.35"}}));
    EXPECT_EQ(picked.lists[1].style["background-color"], "rgba(10,20,30,0.35)");
}

TEST(Carousel, OpacityPlacement) {
    // For the other three kinds the opacity goes to the navigation container itself.
    EXPECT_EQ(run(kNumber, {{"透明度", "0.5"}}).navigation["opacity"], "0.5");
    EXPECT_EQ(run(kDots, {{"透明度", "0.5"}}).navigation["opacity"], "0.5");
    EXPECT_EQ(run(kThumbnails, {{"透明度", "0.5"}}).navigation["opacity"], "0.5");
}

// --- Titles --------------------------------------------------------------

TEST(Carousel, TitlesAsTypedAndCleared) {
    TempProgram temp(false);
    Window& w = temp.open(kTitles);
    // A new kTitles window starts with the title rows already filled.
    EXPECT_EQ(w.text("标题3"), "Quorvel3");
    // A title with a placeholder word in it is written as typed.
    Carousel r = read(generate(w, {{"标题1", "超过十个字的很长很长的标题"}, {"标题2", "颜色3特价"}}));
    EXPECT_EQ(r.lists[0].items[0].text, "超过十个字的很长很长的标题");
    EXPECT_EQ(r.lists[1].items[1].text, "颜色3特价");
    // Title rows the user left alone keep their starting text.
    EXPECT_EQ(r.lists[0].items[4].text, "Quorvel5");

    // The clear button empties the picture, link and title rows of all five slides.
    w.userClick("清空地址栏");
    for (const char* stem : {"图片", "链接", "标题"})
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(w.text(stem + std::to_string(n)), "") << stem << n;
    // The arrow image addresses keep their defaults through the clear.
    EXPECT_EQ(w.text("左箭头地址"), defaultText(kTitles, "左箭头地址")) << "the arrows are not addresses to clear";
}

// --- Handlers ------------------------------------------------------------

TEST(Carousel, CountChoiceShowsTheRowsUsed) {
    for (const char* caption : kAll) {
        TempProgram temp(false);
        Window& w = temp.open(caption);
        std::vector<std::string> stems{"图片", "链接"};
        if (caption == kTitles) stems.emplace_back("标题");
        // kTitles has a third row per slide, the title, which follows the count choice like the
        // others.
        for (const auto& stem : stems)
            for (int n = 1; n <= 5; ++n) EXPECT_TRUE(w.visible(stem + std::to_string(n))) << "all rows show when the window opens";
        // The sequence moves the count both up and down, so rows must reappear as well as hide.
        for (int item : {0, 3, 1, 2, 0}) {
            w.userChoose("图片数量组合框", item);
            for (const auto& stem : stems)
                for (int n = 1; n <= 5; ++n)
                    EXPECT_EQ(w.visible(stem + std::to_string(n)), n <= item + 2) << caption << " item " << item << " " << stem << n;
        }
        // With index -1 the rows keep the last state, which here is item 0 with two rows.
        w.userChoose("图片数量组合框", -1);  // no current item: nothing changes
        EXPECT_TRUE(w.visible("图片2"));
        EXPECT_FALSE(w.visible("图片3"));
        // The per-slide animation checkboxes stay visible whatever the count.
        for (int n = 1; n <= 5; ++n) EXPECT_TRUE(w.visible("加动画" + std::to_string(n)));
    }
}

TEST(Carousel, ShowHideCombos) {
    struct Case {
        const char* caption;
        // navigation lists the boxes the navigation choice shows and hides; stays lists boxes it
        // must leave visible; arrows lists the boxes that follow the arrow choice.
        std::vector<std::string> navigation, stays, arrows;
    } cases[] = {
        {kNumber, {"透明度", "颜色选择器1", "颜色选择器2"}, {}, {"箭头距离", "左箭头地址", "右箭头地址"}},
        {kDots, {"透明度"}, {"颜色选择器1", "颜色选择器2"}, {"箭头距离", "左箭头地址", "右箭头地址"}},
        {kThumbnails, {"颜色选择器2"}, {"透明度"}, {"左箭头地址", "右箭头地址"}},
        {kTitles, {"透明度", "颜色选择器1", "颜色选择器2"}, {"颜色选择器3"}, {"箭头距离", "左箭头地址", "右箭头地址"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TempProgram temp(false);
        Window& w = temp.open(c.caption);
        // Only kThumbnails lacks the arrow-distance box, so its arrows list leaves it out.
        EXPECT_EQ(w.has("箭头距离"), c.caption != kThumbnails);
        // Hide, show and hide again, so each toggle is checked in both directions; item 0 shows
        // the boxes.
        for (int item : {1, 0, 1}) {
            w.userChoose("导行显隐组合框", item);
            for (const auto& box : c.navigation) EXPECT_EQ(w.visible(box), item == 0) << box;
            for (const auto& box : c.stays) EXPECT_TRUE(w.visible(box)) << box;
            w.userChoose("箭头显隐组合框", item);
            for (const auto& box : c.arrows) EXPECT_EQ(w.visible(box), item == 0) << box;
        }
    }
}

TEST(Carousel, GapAndOverlayBoxes) {
    TempProgram temp(false);
    Window& w = temp.open(kDots);
    EXPECT_FALSE(w.visible("缝隙高度编辑框"));
    EXPECT_FALSE(w.visible("自定义动画"));
    w.userChoose("缝隙高度组合框", 2);
    EXPECT_TRUE(w.visible("缝隙高度编辑框"));
    // Showing the custom gap box also asks for focus to move to it.
    EXPECT_EQ(w.focusRequest(), "缝隙高度编辑框");
    w.userChoose("缝隙高度组合框", 0);
    EXPECT_FALSE(w.visible("缝隙高度编辑框"));
    // Of the choices tried, only index 5 of the overlay combo shows the custom address box; index
    // 4 hides it again.
    w.userChoose("加入动画组合框", 5);
    EXPECT_TRUE(w.visible("自定义动画"));
    w.userChoose("加入动画组合框", 4);
    EXPECT_FALSE(w.visible("自定义动画"));
}

TEST(Carousel, GapValueIsKeptForAnUnknownChoice) {
    TempProgram temp(false);
    Window& w = temp.open(kNumber);
    EXPECT_EQ(read(generate(w, {{"缝隙高度组合框", "20px"}})).wrapper["height"], "480px");
    // The same window is used for both runs, so a gap text that is none of the items keeps 480px
    // from the 20px run before it.
    EXPECT_EQ(read(generate(w, {{"缝隙高度组合框", "30px"}})).wrapper["height"], "480px") << "a typed gap keeps the previous value";
}

// --- Mends ---------------------------------------------------------------

TEST(CarouselMends, FocusClearsOnlyTheHint) {
    TempProgram temp(false);
    Window& w = temp.open(kNumber);
    // The custom box starts holding a hint text.
    EXPECT_EQ(w.text("自定义动画"), kCustomAnimationHint);
    w.userChoose("加入动画组合框", 5);
    w.userFocus("自定义动画");
    // The first focus clears the hint so the user can type.
    EXPECT_EQ(w.text("自定义动画"), "");
    w.userType("自定义动画", "https://my/own.swf");
    w.userFocus("自定义动画");
    // Focus clears only text equal to the hint, so a typed address survives.
    EXPECT_EQ(w.text("自定义动画"), "https://my/own.swf") << "a second click keeps the address";
}

TEST(CarouselMends, CustomOverlayUsesTheCustomAddress) {
    struct Case {
        // An empty typed address and an untouched hint both give empty embed addresses.
        const char* custom;  // nullptr: the box keeps its hint
        const char* expected;
    } cases[] = {{"https://my/own.swf", "https://my/own.swf"}, {nullptr, ""}, {"", ""}};
    for (const auto& c : cases) {
        Actions actions{{"加入动画组合框", "自定义"}, {"加动画1", "真"}};
        if (c.custom) actions.emplace_back("自定义动画", c.custom);
        Carousel r = run(kThumbnails, actions);
        EXPECT_EQ(r.slides.at(0).embeds, std::vector<std::string>(4, c.expected));
    }
    // Any other choice takes its own address, whatever the custom box holds.
    Carousel r = run(kTitles, {{"自定义动画", "https://my/own.swf"}, {"加入动画组合框", "蝴蝶"}, {"加动画5", "真"}});
    EXPECT_EQ(r.slides.at(4).embeds.at(0), overlayAnimationTable().lookup("蝴蝶"));
}

TEST(CarouselMends, UnknownCountGeneratesTheDefaultCount) {
    struct Case {
        const char* caption;
        size_t defaultCount;
    } cases[] = {{kNumber, 3}, {kDots, 4}, {kThumbnails, 5}, {kTitles, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TempProgram temp(true);
        Window* w = &temp.open(c.caption);
        // The count is first set to two, so a fallback to the previous choice would show up as two
        // slides.
        generate(*w, {{"图片数量组合框", "二图"}});
        for (const char* typed : {"六图", ""}) {
            // A count text that matches no item, or an empty one, gives the kind's default count
            // and not the previous two.
            Carousel r = read(generate(*w, {{"图片数量组合框", typed}}));
            EXPECT_EQ(r.slides.size(), c.defaultCount) << "typed \"" << typed << "\"";
            EXPECT_EQ(r.lists[0].items.size(), c.defaultCount);
            // Generating also puts the code on the fake clipboard, and the latest entry must equal
            // it.
            EXPECT_EQ(temp.fakes().clipboardTexts.back(), r.code);
        }
        // The same from a settings file that holds a text of none of the items.
        generate(*w, {{"图片数量组合框", "两图"}});
        temp.program().closeWindow(c.caption);
        w = &temp.open(c.caption);
        // The reopened box shows the stored text as it was, though no item has it.
        EXPECT_EQ(w->text("图片数量组合框"), "两图");
        EXPECT_EQ(read(generate(*w)).slides.size(), c.defaultCount);
        // The template used for the last run must hold no words that were left unfilled.
        EXPECT_TRUE(w->state().lastTemplate.leftoverWords().empty());
    }
}

// --- Form ----------------------------------------------------------------

// The settings store numbers the boxes of a kind in declaration order.
TEST(Carousel, StoredControlsInSettingsOrder) {
    // Names of one kind's controls, in the order the form declares them.
    auto names = [](const char* caption, Kind kind) {
        std::vector<std::string> out;
        for (const auto& c : windowRegistry().find(caption)->form.controls())
            if (c.kind == kind) out.push_back(c.name);
        return out;
    };
    std::vector<std::string> edits{"轮播图尺寸宽", "轮播图尺寸高", "停留时间", "切换速度", "箭头距离", "左箭头地址", "右箭头地址", "透明度", "自定义动画"};
    for (const char* stem : {"图片", "链接"})
        for (int n = 1; n <= 5; ++n) edits.push_back(stem + std::to_string(n));
    std::vector<std::string> thumbnails = edits, titles = edits;
    // Index 4 is 箭头距离, which kThumbnails lacks, so the rest of its boxes shift up by one.
    thumbnails.erase(thumbnails.begin() + 4);
    for (int n = 1; n <= 5; ++n) titles.push_back("标题" + std::to_string(n));
    // The custom gap box comes last in every kind, after the title rows of kTitles.
    for (auto* list : {&edits, &thumbnails, &titles}) list->push_back("缝隙高度编辑框");
    EXPECT_EQ(names(kNumber, Kind::Edit), edits);
    EXPECT_EQ(names(kDots, Kind::Edit), edits);
    EXPECT_EQ(names(kThumbnails, Kind::Edit), thumbnails);
    EXPECT_EQ(names(kTitles, Kind::Edit), titles);

    const std::vector<std::string> combos{"自动轮播组合框", "箭头显隐组合框", "导行显隐组合框", "图片数量组合框",
                                          "动画效果组合框", "切换效果组合框", "加入动画组合框", "缝隙高度组合框"};
    const std::vector<std::string> checks{"加动画1", "加动画2", "加动画3", "加动画4", "加动画5"};
    for (const char* caption : kAll) {
        // Combo boxes and checkboxes are the same, in the same order, in all four kinds.
        EXPECT_EQ(names(caption, Kind::Combo), combos) << caption;
        EXPECT_EQ(names(caption, Kind::Check), checks) << caption;
    }
}

}  // namespace
}  // namespace qv::test
