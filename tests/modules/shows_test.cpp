// The show family's windows driven as a user would, their code read back
// with a real HTML parser.
#include <gtest/gtest.h>
#include <gumbo.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"

namespace qv::test {
namespace {

// Captions of the windows opened below; the first two share the seven-picture layout, the last two
// are the notice bars.
const char* const kSeven = "七图宝贝推荐";
const char* const kSevenAdvanced = "七图高级展示";
const char* const kThreeCells = "三栏活动导行";
const char* const kFourCells = "四栏活动导航";

// Returns nullptr for an empty list, so callers ASSERT_NE on the result before descending into it.
const GumboNode* first(const std::vector<const GumboNode*>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

// Elements whose class attribute starts with prefix.
std::vector<const GumboNode*> byClassPrefix(const GumboNode* root, const std::string& prefix) {
    // rfind at position 0 is a starts-with test over the whole class attribute, so only elements
    // whose attribute begins with prefix match; the tests index the result by item number.
    return find(root, [&](const GumboNode* n) { return attr(n, "class").rfind(prefix, 0) == 0; });
}

// --- Seven-picture blocks --------------------------------------------------

TEST(SevenPictures, SmallHeightSetsLargeHeightWithTheGapAndDrivesTheLayout) {
    // large is twice small plus 10, and the advanced window's caption offset is small minus 24:
    // 310 gives 630 and 286, 300 gives 610 and 276, and an empty box gives 10 and -24.
    struct Case {
        std::string small, large, caption;
    } cases[] = {
        {"310", "630", "286"},
        {"300", "610", "276"},
        {"", "10", "-24"},  // an empty box reads as 0
    };
    // Both seven-picture windows run every case, each with a fresh program.
    for (const char* caption : {kSeven, kSevenAdvanced}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(caption) + " " + c.small);
            TempProgram temp(false);
            Window& w = temp.open(caption);
            // Acting on the small height box alone must update the large height box before any
            // generation.
            act(w, "小图高编辑框", c.small);
            EXPECT_EQ(w.text("大图高编辑框"), c.large);
            std::string code = generate(w);
            EXPECT_EQ(htmlParseErrors(code), 0) << code;
            Document doc(code);
            // The "fenrik" block and its first child, the 245px left column, both take the large
            // height.
            const GumboNode* block = first(byClass(doc.body(), "fenrik"));
            ASSERT_NE(block, nullptr) << code;
            EXPECT_EQ(css(attr(block, "style"))["height"], c.large + "px");
            const GumboNode* left = children(block).at(0);
            EXPECT_EQ(css(attr(left, "style"))["height"], c.large + "px");
            EXPECT_EQ(css(attr(left, "style"))["width"], "245px");

            // Each window names its items with its own class stem; item n's class is the stem
            // followed by n.
            std::string itemClass = caption == std::string(kSeven) ? "vostra_m1501242321570" : "vostram1501250018590";
            auto items = byClassPrefix(doc.body(), itemClass);
            ASSERT_EQ(items.size(), 6u) << code;
            auto cells = byTag(doc.body(), GUMBO_TAG_LI);
            ASSERT_EQ(cells.size(), 6u);
            for (int n = 1; n <= 6; ++n) {
                const GumboNode* item = items[n - 1];
                EXPECT_EQ(attr(item, "class"), itemClass + std::to_string(n));
                EXPECT_EQ(css(attr(item, "style"))["height"], c.small + "px");
                EXPECT_EQ(css(attr(item, "style"))["width"], "225px");
                // Every third cell drops its right margin, so the six cells fall into two rows of
                // three.
                EXPECT_EQ(css(attr(cells[n - 1], "style"))["margin"], n % 3 == 0 ? "0 0 10px 0" : "0 10px 10px 0");
                // Only the advanced window has a caption bar over each item; its span's top margin
                // is the case's offset.
                if (caption == std::string(kSevenAdvanced)) {
                    const GumboNode* bar = first(byTag(item, GUMBO_TAG_SPAN));
                    ASSERT_NE(bar, nullptr);
                    EXPECT_EQ(css(attr(bar, "style"))["margin-top"], c.caption + "px");
                }
            }
        }
    }
}

TEST(SevenPictures, OverlaysLieOverTheirItemsAndCarryItsLink) {
    TempProgram temp(false);
    Window& w = temp.open(kSevenAdvanced);
    Actions typed;
    for (int n = 1; n <= 6; ++n) {
        typed.push_back({"链接" + std::to_string(n) + "编辑框", "https://shop/item" + std::to_string(n)});
        typed.push_back({"图片" + std::to_string(n) + "编辑框", "p" + std::to_string(n) + ".jpg"});
    }
    // "价格2" is the name of a later box typed into an earlier one; it must be printed as typed.
    typed.push_back({"标题1编辑框", "价格2"});  // a later word, typed: comes out as typed
    typed.push_back({"弹出层编辑框", "layer.gif"});
    std::string code = generate(w, typed);
    Document doc(code);
    // One Popup widget per item; layers[n - 1] belongs to item n.
    auto layers = byWidget(doc.body(), "Popup");
    ASSERT_EQ(layers.size(), 6u) << code;
    auto items = byClassPrefix(doc.body(), "vostram1501250018590");
    for (int n = 1; n <= 6; ++n) {
        std::string cls = "vostram1501250018590" + std::to_string(n);
        std::string config = attr(layers[n - 1], "data-widget-config");
        // The popup both triggers on and aligns to its own item's class, centred on it with zero
        // offset.
        EXPECT_EQ(config, "{'trigger':'." + cls + "','align':{'node':'." + cls + "','offset':[0,0],'points':['cc','cc']}}");
        EXPECT_TRUE(hasClass(layers[n - 1], "J_TWidget"));
        Css style = css(attr(layers[n - 1], "style"));
        // Popups start hidden and carry the typed layer picture; with no height typed they are
        // expected 310px tall.
        EXPECT_EQ(style["display"], "none");
        EXPECT_EQ(style["background"], "url(layer.gif)");
        EXPECT_EQ(style["height"], "310px");
        std::string link = "https://shop/item" + std::to_string(n);
        // The popup's anchor and the item itself both link to item n's address.
        EXPECT_EQ(attr(first(byTag(layers[n - 1], GUMBO_TAG_A)), "href"), link);
        EXPECT_EQ(attr(items[n - 1], "href"), link);
        EXPECT_EQ(css(attr(items[n - 1], "style"))["background"], "url(p" + std::to_string(n) + ".jpg) no-repeat center");
    }
    // The title is found by its 145px width style, and item 1 must hold exactly one.
    auto titles = find(items[0], [](const GumboNode* n) { return attr(n, "style").find("width:145px") != std::string::npos; });
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(text(titles[0]), "价格2");
    // No price was typed, so item 2's bold price is the one the form starts with.
    EXPECT_EQ(text(first(byTag(items[1], GUMBO_TAG_B))), "¥30");
}

TEST(SevenPictures, LinkTargetReachesEveryAnchorOverlaysIncluded) {
    struct Case {
        const char* caption;
        size_t anchors;
    } cases[] = {{kSeven, 7}, {kSevenAdvanced, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TempProgram temp(false);
        Window& w = temp.open(c.caption);
        {
            Document doc(generate(w));
            auto anchors = byTag(doc.body(), GUMBO_TAG_A);
            // 7 anchors for the plain window and 13 for the advanced one, whose six popups add one
            // anchor each.
            ASSERT_EQ(anchors.size(), c.anchors);
            // Starting link target: every anchor opens a new page.
            for (const GumboNode* a : anchors) EXPECT_EQ(attr(a, "target"), "_blank");
        }
        // Choosing "当前页" drops the target, so attr() must give an empty string for every anchor.
        std::string code = generate(w, {{"链接打开组合框", "当前页"}});
        Document doc(code);
        auto anchors = byTag(doc.body(), GUMBO_TAG_A);
        ASSERT_EQ(anchors.size(), c.anchors);
        for (const GumboNode* a : anchors) EXPECT_EQ(attr(a, "target"), "") << code;
        // The combo box text never leaks into the code.
        EXPECT_EQ(code.find("链接打开"), std::string::npos);
    }
}

// Neither window reads the width boxes: output with widths typed equals the output before.
TEST(SevenPictures, WidthBoxesLeaveTheOutputUnchanged) {
    for (const char* caption : {kSeven, kSevenAdvanced}) {
        TempProgram temp(false);
        Window& w = temp.open(caption);
        std::string before = generate(w);
        EXPECT_EQ(generate(w, {{"大图宽编辑框", "300"}, {"小图宽编辑框", "100"}}), before) << caption;
    }
}

TEST(SevenPictures, ClearEmptiesItemsThenTheLargePicture) {
    TempProgram temp(false);
    Window& w = temp.open(kSevenAdvanced);
    // The "click" action presses the clear button after both boxes are filled.
    act(w, {{"链接3编辑框", "x"}, {"大图链接编辑框", "y"}, {kClearButton, "click"}});
    for (const char* box : {"图片1编辑框", "链接3编辑框", "标题6编辑框", "价格6编辑框", "大图地址编辑框", "大图链接编辑框"})
        EXPECT_EQ(w.text(box), "") << box;
    // Clearing spares the popup layer picture and the large height.
    EXPECT_EQ(w.text("弹出层编辑框").empty(), false);
    EXPECT_EQ(w.text("大图高编辑框"), "630");
}

// --- Notice bars -------------------------------------------------------------

TEST(NoticeBars, FourCellWidthsFillTheModuleWidth) {
    // inner is the module width less two borders, cell is (inner minus three 1px separators) / 4:
    // 950 - 2 = 948 and (948 - 3) / 4 = 236.25; 750 - 4 = 746 and (746 - 3) / 4 = 185.75.
    struct Case {
        Actions typed;
        std::string inner, cell, border;
    } cases[] = {
        {{}, "948", "236.25", "1px solid #C0C0C0"},
        {{{"模块宽度组合框", "750px"}, {"边框宽度编辑框", "2"}}, "746", "185.75", "2px solid #C0C0C0"},
        // no border is drawn, but the width still leaves room for one
        {{{"边框样式组合框", "无边框"}}, "948", "236.25", "1px none #C0C0C0"},
        {{{"边框样式组合框", "短线"}, {"边框颜色编辑框", "123456"}}, "948", "236.25", "1px dashed #123456"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open(kFourCells);
        // Each case starts from a fresh window, so no earlier choice is kept.
        std::string code = generate(w, c.typed);
        EXPECT_EQ(htmlParseErrors(code), 0) << code;
        Document doc(code);
        const GumboNode* list = first(byTag(doc.body(), GUMBO_TAG_UL));
        ASSERT_NE(list, nullptr);
        Css style = css(attr(list, "style"));
        EXPECT_EQ(style["width"], c.inner + "px");
        EXPECT_EQ(style["border"], c.border);
        auto cells = byTag(list, GUMBO_TAG_LI);
        ASSERT_EQ(cells.size(), 4u);
        for (size_t i = 0; i < cells.size(); ++i) {
            Css cell = css(attr(cells[i], "style"));
            EXPECT_EQ(cell["width"], c.cell + "px");
            // The first cell has no left border; the other three carry the 1px separators counted
            // in the width.
            EXPECT_EQ(cell["border-left"], i == 0 ? "" : "1px solid #ECECEC");
        }
    }
}

TEST(NoticeBars, UnknownChoiceTextsKeepThePreviousGeneration) {
    TempProgram temp(false);
    Window& w = temp.open(kFourCells);
    // A first generation with known texts: 750px width and "虚线", which gives dotted.
    generate(w, {{"模块宽度组合框", "750px"}, {"边框样式组合框", "虚线"}});
    // the border width changes too: the kept widths are the previous ones
    std::string code = generate(w, {{"模块宽度组合框", "800px"}, {"边框宽度编辑框", "5"}, {"边框样式组合框", "波浪"}});
    Document doc(code);
    Css style = css(attr(first(byTag(doc.body(), GUMBO_TAG_UL)), "style"));
    // "800px" is not a known item, so 750px is kept, and the kept widths use the previous border
    // width: 750 - 2 = 748 and (748 - 3) / 4 = 186.25, though the border itself is drawn 5px wide.
    EXPECT_EQ(style["width"], "748px");
    // "波浪" is unknown too, so the previous dotted style stays.
    EXPECT_EQ(style["border"], "5px dotted #C0C0C0");
    EXPECT_EQ(css(attr(first(byTag(doc.body(), GUMBO_TAG_LI)), "style"))["width"], "186.25px");

    // before any generation an unknown text takes the form's defaults
    TempProgram fresh(false);
    Window& v = fresh.open(kFourCells);
    Document first950(generate(v, {{"模块宽度组合框", "800px"}, {"边框样式组合框", "波浪"}}));
    Css fresh950 = css(attr(first(byTag(first950.body(), GUMBO_TAG_UL)), "style"));
    // With no earlier generation the unknown width gives 950 less two 1px borders and the unknown
    // style gives solid.
    EXPECT_EQ(fresh950["width"], "948px");
    EXPECT_EQ(fresh950["border"], "1px solid #C0C0C0");
}

TEST(NoticeBars, FourCellLayoutPutsTextOrHeadlineFirst) {
    struct Case {
        std::string layout;
        GumboTag first, second;
    } cases[] = {{"内容在上", GUMBO_TAG_SPAN, GUMBO_TAG_H3}, {"内容在下", GUMBO_TAG_H3, GUMBO_TAG_SPAN}};
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open(kFourCells);
        // The headline holds another box's name, a bare ampersand and markup; it must go in
        // without substitution or escaping.
        std::string code = generate(w, {{"布局设置组合框", c.layout}, {"标题4编辑框", "内容1 & <i>标题字号</i>"}});
        Document doc(code);
        auto cells = byTag(doc.body(), GUMBO_TAG_LI);
        ASSERT_EQ(cells.size(), 4u);
        for (int n = 1; n <= 4; ++n) {
            auto parts = children(cells[n - 1]);
            ASSERT_EQ(parts.size(), 2u);
            // Each cell has exactly two children, in the order the layout choice sets.
            EXPECT_EQ(parts[0]->v.element.tag, c.first);
            EXPECT_EQ(parts[1]->v.element.tag, c.second);
        }
        // Content 1 was not typed, so the first cell's span holds the text the form starts with.
        EXPECT_EQ(text(first(byTag(cells[0], GUMBO_TAG_SPAN))), "庆双节，全场宝贝满99元包邮");
        // headlines are inserted as they are
        EXPECT_NE(code.find("<h3 style=\"display:block;margin:0;color:#333333;font-size:24px;height:40px;line-height:40px;"
                            "overflow:hidden;\">内容1 & <i>标题字号</i></h3>"),
                  std::string::npos)
            << code;
    }
}

TEST(NoticeBars, ThreeCellsWithBadgesAndBorderStyle) {
    TempProgram temp(false);
    Window& w = temp.open(kThreeCells);
    // The fourth picker fills the badge number colour box at once.
    act(w, "颜色选择器4", "FF8800");
    EXPECT_EQ(w.text("序号文字颜色编辑框"), "FF8800");
    // "内容3" names another box; it must stay as typed in headline 2.
    std::string code = generate(w, {{"边框样式组合框", "短线"}, {"标题2编辑框", "内容3"}, {"上间距编辑框", "12"}});
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    Document doc(code);
    const GumboNode* outer = first(byClass(doc.body(), "qvdx"));
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(css(attr(outer, "style"))["margin-top"], "12px");
    EXPECT_EQ(css(attr(outer, "style"))["background"], "#ffffff");
    // The outer block carries the generator's data-title attribute.
    EXPECT_EQ(attr(outer, "data-title"), "本代码由Quorvel·特效代码生成器自动生成");
    auto cells = byTag(doc.body(), GUMBO_TAG_LI);
    ASSERT_EQ(cells.size(), 3u);
    // Headlines 1 and 3 are the form's starting texts, 2 the typed one.
    const char* headlines[] = {"Quorvel", "内容3", "好评送彩票"};
    for (int n = 1; n <= 3; ++n) {
        Css style = css(attr(cells[n - 1], "style"));
        EXPECT_EQ(style["border"], "1px dashed #C0C0C0");
        // Three 308px cells with 1px borders on both sides and two 10px gaps add up to 950px.
        EXPECT_EQ(style["width"], "308px");
        EXPECT_EQ(style["margin-left"], n == 1 ? "" : "10px");
        const GumboNode* badge = first(byTag(cells[n - 1], GUMBO_TAG_I));
        // Badges are two-digit numbers, 01 to 03, coloured from the picker.
        EXPECT_EQ(text(badge), "0" + std::to_string(n));
        EXPECT_EQ(css(attr(badge, "style"))["color"], "#FF8800");
        EXPECT_EQ(text(first(byTag(cells[n - 1], GUMBO_TAG_B))), headlines[n - 1]);
    }
    EXPECT_EQ(text(first(byTag(cells[2], GUMBO_TAG_SPAN))), "确认收货后全5分20字以上好评送双色球一张！");
}

// Clearing empties every headline and content box of either bar but leaves the border colour at
// C0C0C0.
TEST(NoticeBars, ClearEmptiesHeadlinesAndTextsOfBothBars) {
    struct Case {
        const char* caption;
        int count;
    } cases[] = {{kThreeCells, 3}, {kFourCells, 4}};
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open(c.caption);
        act(w, kClearButton, "click");
        for (int n = 1; n <= c.count; ++n) {
            EXPECT_EQ(w.text("标题" + std::to_string(n) + "编辑框"), "") << c.caption;
            EXPECT_EQ(w.text("内容" + std::to_string(n) + "编辑框"), "") << c.caption;
        }
        EXPECT_EQ(w.text("边框颜色编辑框"), "C0C0C0");
    }
}

// --- Activity modules ------------------------------------------------------

TEST(ActivityModules, SixItemCornerTagsAndLinks) {
    // The corner tag's side follows the combo box and it is hidden when the check box is set.
    struct Case {
        Actions typed;
        std::string side, display;
    } cases[] = {
        {{}, "right", "block"},
        {{{"标签组合框", "标签居左"}}, "left", "block"},
        {{{"标签组合框", "标签居左"}, {"标签选择框", "真"}}, "left", "none"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("六图活动模块");
        // The tag check box starts unchecked.
        EXPECT_FALSE(w.checked("标签选择框"));
        Actions typed = c.typed;
        for (int n = 1; n <= 6; ++n) typed.push_back({"链接" + std::to_string(n) + "编辑框", "L" + std::to_string(n)});
        // A title made of later boxes' names must come out as typed.
        typed.push_back({"标题2编辑框", "现价2 原价3"});  // later words, typed: come out as typed
        std::string code = generate(w, typed);
        EXPECT_EQ(htmlParseErrors(code), 0) << code;
        Document doc(code);
        auto items = byTag(doc.body(), GUMBO_TAG_LI);
        ASSERT_EQ(items.size(), 6u) << code;
        for (int n = 1; n <= 6; ++n) {
            const GumboNode* item = items[n - 1];
            Css style = css(attr(item, "style"));
            // Items 1 and 4 start the two rows of three, so they have no left margin; the second
            // row gets a 20px top margin.
            EXPECT_EQ(style["margin-left"], n == 1 || n == 4 ? "" : "10px") << n;
            EXPECT_EQ(style["margin-top"], n <= 3 ? "" : "20px") << n;
            auto anchors = byTag(item, GUMBO_TAG_A);
            ASSERT_EQ(anchors.size(), 4u);  // picture, snap-up button, title, cart
            for (const GumboNode* a : anchors) {
                EXPECT_EQ(attr(a, "href"), "L" + std::to_string(n));
                EXPECT_EQ(attr(a, "target"), "_blank");
            }
            // The corner tag is the one element styled with top:-450px.
            auto tags = find(item, [](const GumboNode* e) { return attr(e, "style").find("top:-450px") != std::string::npos; });
            ASSERT_EQ(tags.size(), 1u);
            EXPECT_EQ(css(attr(tags[0], "style"))["float"], c.side);
            EXPECT_EQ(css(attr(tags[0], "style"))["display"], c.display);
            // No price typed, so every item shows the form's 59.
            EXPECT_EQ(text(first(byClass(item, "VostraPrice"))), "59");
        }
        // The third anchor of item 2 is its title, per the anchor order noted above.
        EXPECT_EQ(text(byTag(items[1], GUMBO_TAG_A)[2]), "现价2 原价3");
    }
}

// columns[i] and pictures[i] describe the same column of the all-round block.
struct Columns {
    std::vector<Css> columns;
    std::vector<const GumboNode*> pictures;
};

// Returns empty vectors when there is no "qvdx" block, so the count ASSERT reports it; a column
// without an image gets nullptr in pictures.
Columns readColumns(const Document& doc) {
    Columns out;
    const GumboNode* block = first(byClass(doc.body(), "qvdx"));
    if (!block) return out;
    for (const GumboNode* column : children(block)) {
        out.columns.push_back(css(attr(column, "style")));
        out.pictures.push_back(first(byTag(column, GUMBO_TAG_IMG)));
    }
    return out;
}

// Turning the border on takes 2px off the picture for a 1px border on each side, 230 giving 228;
// the three-picture layout expects width 308 even with 120 typed, and an unknown count text gives
// four pictures, not an empty result.
TEST(ActivityModules, AllRoundSizesBorderAndCount) {
    struct Case {
        Actions typed;
        size_t count;
        std::string column, frame, width, height, border;
    } cases[] = {
        {{}, 4, "230px", "320px", "230", "230", "1px solid #"},
        {{{"启用边框选择框", "真"}}, 4, "230px", "320px", "228", "228", "1px solid #fc1818"},
        {{{"图片数量组合框", "三图"}}, 3, "310px", "400px", "308", "310", "1px solid #"},
        {{{"图片数量组合框", "三图"}, {"图片宽编辑框", "120"}, {"启用边框选择框", "真"}}, 3, "310px", "400px", "308", "308",
         "1px solid #fc1818"},
        // an unknown count text gets the form's four items, never an empty result
        {{{"图片数量组合框", "五图"}}, 4, "230px", "320px", "230", "230", "1px solid #"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("全能活动模块");
        std::string code = generate(w, c.typed);
        EXPECT_EQ(htmlParseErrors(code), 0) << code;
        Document doc(code);
        Columns cols = readColumns(doc);
        // The column count equals the picture count.
        ASSERT_EQ(cols.columns.size(), c.count) << code;
        for (size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(cols.columns[i]["width"], c.column);
            EXPECT_EQ(cols.columns[i]["height"], c.frame);
            EXPECT_EQ(cols.columns[i]["margin-left"], i == 0 ? "" : "10px");
            EXPECT_EQ(attr(cols.pictures[i], "width"), c.width);
            EXPECT_EQ(attr(cols.pictures[i], "height"), c.height);
            EXPECT_EQ(css(attr(cols.pictures[i], "style"))["border"], c.border);
        }
        // Each case ends with the success message.
        EXPECT_EQ(temp.fakes().messages.back(), "代码生成并复制成功");
    }
}

TEST(ActivityModules, AllRoundFourthColumnAndIgnoredLinkTarget) {
    TempProgram temp(false);
    Window& w = temp.open("全能活动模块");
    Actions typed;
    for (int n = 1; n <= 4; ++n) {
        std::string k = std::to_string(n);
        // Values follow column k: picture "p"+k, link "l"+k, price "9"+k, activity price "3"+k, so
        // column 4 expects 94 and 34.
        typed.insert(typed.end(), {{"图片" + k + "编辑框", "p" + k}, {"链接" + k + "编辑框", "l" + k},
                                   {"现价" + k + "编辑框", "9" + k}, {"活动价" + k + "编辑框", "3" + k}});
    }
    std::string code = generate(w, typed);
    Document doc(code);
    const GumboNode* fourth = children(first(byClass(doc.body(), "qvdx"))).at(3);
    EXPECT_EQ(attr(first(byTag(fourth, GUMBO_TAG_IMG)), "src"), "p4");
    // Every anchor of the fourth column links to its own address.
    for (const GumboNode* a : byTag(fourth, GUMBO_TAG_A)) EXPECT_EQ(attr(a, "href"), "l4");
    auto spans = byTag(fourth, GUMBO_TAG_SPAN);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(text(spans[0]), "现售价￥94");
    // The label span starts from the form's "12.12狂欢价" label, then ": ￥"; the number stands in its
    // own span.
    EXPECT_EQ(text(spans[1]), "12.12狂欢价: ￥");
    EXPECT_EQ(text(spans[2]), "34");
    // This window ignores the link target choice: the output is identical.
    EXPECT_EQ(generate(w, {{"链接打开组合框", "当前页"}}), code);
}

TEST(ActivityModules, AllRoundHandlers) {
    TempProgram temp(false);
    Window& w = temp.open("全能活动模块");
    EXPECT_FALSE(w.checked("启用边框选择框"));
    // The border colour box and its picker start hidden and follow the check box.
    EXPECT_FALSE(w.visible("边框颜色编辑框"));
    EXPECT_FALSE(w.visible("颜色选择器1"));
    act(w, "启用边框选择框", "真");
    EXPECT_TRUE(w.visible("边框颜色编辑框"));
    EXPECT_TRUE(w.visible("颜色选择器1"));
    // The picker fills the border colour box.
    act(w, "颜色选择器1", "0A0B0C");
    EXPECT_EQ(w.text("边框颜色编辑框"), "0A0B0C");
    act(w, "启用边框选择框", "假");
    EXPECT_FALSE(w.visible("边框颜色编辑框"));

    // Three pictures hide the fourth item's boxes and set picture width and height to 310; four
    // restores 230.
    act(w, "图片数量组合框", "三图");
    for (const char* box : {"图片4编辑框", "链接4编辑框", "现价4编辑框", "活动价4编辑框"}) EXPECT_FALSE(w.visible(box)) << box;
    EXPECT_TRUE(w.visible("图片3编辑框"));
    EXPECT_EQ(w.text("图片宽编辑框"), "310");
    EXPECT_EQ(w.text("图片高编辑框"), "310");
    act(w, "图片数量组合框", "四图");
    EXPECT_TRUE(w.visible("活动价4编辑框"));
    EXPECT_EQ(w.text("图片宽编辑框"), "230");
    EXPECT_EQ(w.text("图片高编辑框"), "230");

    // Clearing empties the item boxes but keeps the label text.
    act(w, kClearButton, "click");
    for (const char* box : {"图片1编辑框", "链接4编辑框", "现价2编辑框", "活动价4编辑框"}) EXPECT_EQ(w.text(box), "") << box;
    EXPECT_EQ(w.text("文字标签编辑框"), "12.12狂欢价");
}

// --- Best-seller ranking ---------------------------------------------------

const char* const kRanking = "八图热销排行";

// Item 3's link is typed empty, title 2 holds other boxes' names and each favourite count is 100 +
// n.
TEST(Ranking, PanelsCardsAndIcons) {
    TempProgram temp(false);
    Window& w = temp.open(kRanking);
    Actions typed{{"收藏图编辑框", "fav.png"}, {"标签内容编辑框", "爆款"}, {"链接3编辑框", ""}, {"标题2编辑框", "收藏2 价格3"}};
    for (int n : {1, 2, 4, 5, 6, 7, 8}) typed.push_back({"链接" + std::to_string(n) + "编辑框", "L" + std::to_string(n)});
    for (int n = 1; n <= 8; ++n) typed.push_back({"收藏" + std::to_string(n) + "编辑框", std::to_string(100 + n)});
    std::string code = generate(w, typed);
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    // No text "收藏图" is left in the output.
    EXPECT_EQ(code.find("收藏图"), std::string::npos);
    Document doc(code);
    const GumboNode* carousel = first(byWidget(doc.body(), "Carousel"));
    ASSERT_NE(carousel, nullptr);
    // Starting choices give scrollx, easeBothStrong, interval '4' and autoplay true.
    EXPECT_EQ(attr(carousel, "data-widget-config"),
              "{'effect':'scrollx','easing':'easeBothStrong','duration':0.5,'interval':'4','prevBtnCls':'prev',"
              "'nextBtnCls':'next','navCls':'nav','contentCls':'content','activeTriggerCls':'active','autoplay':true}");
    auto panels = byClass(doc.body(), "ks-switchable-panel-internal1990");
    auto cards = byClass(doc.body(), "ks-switchable-trigger-internal1989");
    ASSERT_EQ(panels.size(), 8u);
    ASSERT_EQ(cards.size(), 8u);
    // Panels and cards sit in a single content and a single nav container.
    EXPECT_EQ(byClass(doc.body(), "content").size(), 1u);
    EXPECT_EQ(byClass(doc.body(), "nav").size(), 1u);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const GumboNode* panel = panels[n - 1];
        // Item 3's link was typed empty, so its address, shown text and hrefs are all empty.
        std::string link = n == 3 ? "" : "L" + std::to_string(n);
        auto tag = byTag(panel, GUMBO_TAG_P).at(0);
        EXPECT_EQ(text(tag), "爆款");
        // The label paragraph holds the typed label; its span carries the rank with a leading
        // space.
        EXPECT_EQ(text(first(byTag(tag, GUMBO_TAG_SPAN))), " No." + std::to_string(n));
        auto icons = find(panel, [](const GumboNode* e) { return attr(e, "style").find("url(fav.png)") != std::string::npos; });
        ASSERT_EQ(icons.size(), 1u);
        // The favourite icon, found by the typed picture, shows the typed count 100 + n.
        EXPECT_EQ(text(byTag(icons[0], GUMBO_TAG_SPAN).at(0)), std::to_string(100 + n));
        auto box = find(panel, [](const GumboNode* e) { return attr(e, "style").find("width:440px") != std::string::npos; });
        ASSERT_EQ(box.size(), 1u);
        // The 440px-wide box shows the item's link as text.
        EXPECT_EQ(text(box[0]), link);
        for (const GumboNode* a : byTag(panel, GUMBO_TAG_A)) EXPECT_EQ(attr(a, "href"), link);

        const GumboNode* card = cards[n - 1];
        // Only the first card starts active; every later card gets border-left 0.
        EXPECT_EQ(hasClass(card, "active"), n == 1);
        EXPECT_EQ(css(attr(card, "style"))["border-left"], n == 1 ? "" : "0");
        EXPECT_EQ(attr(first(byTag(card, GUMBO_TAG_A)), "href"), link);
    }
    // The second paragraph of panel 2 is the title, printed as typed.
    EXPECT_EQ(text(byTag(panels[1], GUMBO_TAG_P).at(1)), "收藏2 价格3");
}

TEST(Ranking, ChoicesAndLinkTarget) {
    TempProgram temp(false);
    Window& w = temp.open(kRanking);
    std::string code = generate(w, {{"动画效果组合框", "淡隐淡现"}, {"自动轮播组合框", "否"}, {"切换效果组合框", "起步->跑"}});
    // "淡隐淡现" gives fade, "起步->跑" backIn and "否" autoplay false.
    EXPECT_NE(code.find("'effect':'fade','easing':'backIn'"), std::string::npos);
    EXPECT_NE(code.find("'autoplay':false}"), std::string::npos);
    // texts that match no row keep the previous generation's values
    code = generate(w, {{"动画效果组合框", "卷轴"}, {"自动轮播组合框", "偶尔"}, {"切换效果组合框", "飞"},
                        {"链接打开组合框", "当前页"}});
    // None of the second set of texts matches an item, so the first generation's values stay.
    EXPECT_NE(code.find("'effect':'fade','easing':'backIn'"), std::string::npos) << code;
    EXPECT_NE(code.find("'autoplay':false}"), std::string::npos);
    Document doc(code);
    auto anchors = byTag(doc.body(), GUMBO_TAG_A);
    // 24 anchors: two in each of 8 panels plus one in each of 8 cards.
    EXPECT_EQ(anchors.size(), 24u);  // picture and buy button of each panel, each card
    for (const GumboNode* a : anchors) EXPECT_EQ(attr(a, "target"), "");
    // This window's effect items, in this order.
    EXPECT_EQ(w.control("动画效果组合框").items, (std::vector<std::string>{"普通效果", "淡隐淡现", "水平滚动"}));
}

// --- Item shows ------------------------------------------------------------

// The item number text of the big shows: "十" for 10, "十3" for 13, "二十".
std::string chinese(int n) {
    // Used for 1 to 20: below 10 the digit, 10 gives "十", 20 "二十", and 11 to 19 "十" followed by n
    // - 10.
    if (n < 10) return std::to_string(n);
    if (n == 10) return "十";
    if (n == 20) return "二十";
    return "十" + std::to_string(n - 10);
}

// The caption offset is the height minus 60: 460 gives 400, 300 gives 240, 0 gives -60.
TEST(ItemShows, TenItemCaptionsPagesAndArrows) {
    struct Case {
        std::string height, offset;
    } cases[] = {{"460", "400"}, {"300", "240"}, {"0", "-60"}};
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("十图宝贝秀");
        // Title 3 holds other boxes' names, including "链接十", and must stay as typed.
        Actions typed{{"图片高编辑框", c.height}, {"标题3编辑框", "价格3 链接十"}};
        for (int n = 1; n <= 10; ++n) {
            std::string k = chinese(n);
            // Box names use chinese(n), so item 10's link box is "链接十"; prices are n * 11, e.g. 33
            // for item 3.
            typed.insert(typed.end(), {{"链接" + k + "编辑框", "L" + std::to_string(n)},
                                       {"价格" + k + "编辑框", std::to_string(n * 11)},
                                       {"图片" + k + "编辑框", "p" + std::to_string(n)}});
            // Item 3's title is skipped so the typed one stands.
            if (n != 3) typed.push_back({"标题" + k + "编辑框", "T" + std::to_string(n)});
        }
        std::string code = generate(w, typed);
        EXPECT_EQ(htmlParseErrors(code), 0) << code;
        Document doc(code);
        const GumboNode* carousel = first(byWidget(doc.body(), "Carousel"));
        ASSERT_NE(carousel, nullptr);
        // The carousel height is the typed picture height.
        EXPECT_EQ(css(attr(carousel, "style"))["height"], c.height + "px");
        EXPECT_EQ(attr(carousel, "data-widget-config"),
                  "{'navCls':'ks-switchable-nav','contentCls':'ks-switchable-content','steps':1,'viewSize': [950],"
                  "'prevBtnCls': 'prev','nextBtnCls': 'next','disableBtnCls': 'disable','circular':true,'effect':'scrollx',"
                  "'easing':'easeBothStrong','duration':0.5,'interval':'3','autoplay':true}");
        auto pages = children(first(byClass(doc.body(), "ks-switchable-content")));
        // Two pages of five items each; item number n is page * 5 + k.
        ASSERT_EQ(pages.size(), 2u);
        for (int page = 0; page < 2; ++page) {
            auto items = children(pages[page]);
            ASSERT_EQ(items.size(), 5u);
            for (int k = 1; k <= 5; ++k) {
                int n = page * 5 + k;
                SCOPED_TRACE(n);
                const GumboNode* item = items[k - 1];
                Css style = css(attr(item, "style"));
                EXPECT_EQ(attr(item, "href"), "L" + std::to_string(n));
                EXPECT_EQ(style["background"], "url(p" + std::to_string(n) + ") no-repeat center");
                // The fifth item of each page drops its right margin.
                EXPECT_EQ(style["margin"], k == 5 ? "0 0 2px 0" : "0 2px 2px 0");
                const GumboNode* bar = children(item).at(0);
                EXPECT_EQ(css(attr(bar, "style"))["margin-top"], c.offset + "px");
                EXPECT_EQ(text(children(bar).at(0)), n == 3 ? "价格3 链接十" : "T" + std::to_string(n));
                EXPECT_EQ(text(children(bar).at(1)), "￥" + std::to_string(n * 11));
            }
        }
        // Two Popup arrows, prev and next, offset 447px left and right and triggered by the same
        // class.
        auto popups = byWidget(doc.body(), "Popup");
        ASSERT_EQ(popups.size(), 2u);
        const char* offsets[] = {"[-447,0]", "[447,0]"};
        const char* sides[] = {"prev", "next"};
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(hasClass(popups[i], sides[i]));
            EXPECT_NE(attr(popups[i], "data-widget-config").find(std::string("'offset':") + offsets[i]), std::string::npos);
            EXPECT_NE(attr(popups[i], "data-widget-config").find("'trigger':'.tshow_1421687668958'"), std::string::npos);
            const GumboNode* arrow = first(byWidget(popups[i], "Compatible"));
            ASSERT_NE(arrow, nullptr);
            // Each arrow's Compatible element is 55 by 95 pixels.
            EXPECT_EQ(css(attr(arrow, "style"))["width"], "55px");
            EXPECT_EQ(css(attr(arrow, "style"))["height"], "95px");
        }
    }
}

TEST(ItemShows, TenItemIgnoredWidthAndLinkTarget) {
    TempProgram temp(false);
    Window& w = temp.open("十图宝贝秀");
    std::string before = generate(w);
    // Typing a picture width leaves the output unchanged.
    EXPECT_EQ(generate(w, {{"图片宽编辑框", "300"}}), before);
    std::string code = generate(w, {{"链接打开组合框", "当前页"}, {"动画效果组合框", "淡隐淡现"}});
    Document doc(code);
    auto anchors = byTag(doc.body(), GUMBO_TAG_A);
    // Ten anchors, one per item, none with a target after "当前页".
    ASSERT_EQ(anchors.size(), 10u);
    for (const GumboNode* a : anchors) EXPECT_EQ(attr(a, "target"), "");
    EXPECT_NE(code.find("'effect':'fade'"), std::string::npos);
    // The effect items, in a different order from the ranking's.
    EXPECT_EQ(w.control("动画效果组合框").items, (std::vector<std::string>{"水平滚动", "垂直滚动", "淡隐淡现"}));
}

// Values that show a prefix fault: had "链接1" been filled before "链接10",
// item 10 would read "L1x0", not "L10x".
std::string twelveValue(const char* stem, int n) { return stem + std::to_string(n) + "x"; }

// Each value carries its item number followed by "x", so one item's value cannot pass for
// another's.
TEST(ItemShows, TwelveItemsEachInTheirOwnPlace) {
    TempProgram temp(false);
    Window& w = temp.open("十二图宝贝秀");
    Actions typed;
    for (int n = 1; n <= 12; ++n) {
        std::string d = std::to_string(n);
        typed.insert(typed.end(), {{"图片" + d + "编辑框", twelveValue("P", n)},
                                   {"缩略图" + d + "编辑框", twelveValue("S", n)},
                                   {"链接" + d + "编辑框", twelveValue("L", n)}});
    }
    // Link 2 is replaced by a value naming later boxes; it must come out as typed.
    typed.push_back({"链接2编辑框", "链接1 偏移参数1"});  // later words, typed: they come out as typed
    std::string code = generate(w, typed);
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    Document doc(code);
    // Panels and triggers are indexed by item: panels[n - 1] and triggers[n - 1] belong to item n.
    auto panels = byClass(doc.body(), "ks-switchable-panel-internal3986");
    auto triggers = byClass(doc.body(), "ks-switchable-trigger-internal3985");
    ASSERT_EQ(panels.size(), 12u);
    ASSERT_EQ(triggers.size(), 12u);
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        std::string link = n == 2 ? "链接1 偏移参数1" : twelveValue("L", n);
        const GumboNode* panelLink = first(byTag(panels[n - 1], GUMBO_TAG_A));
        const GumboNode* triggerLink = first(byTag(triggers[n - 1], GUMBO_TAG_A));
        EXPECT_EQ(attr(panelLink, "href"), link);
        EXPECT_EQ(attr(triggerLink, "href"), link);
        EXPECT_EQ(attr(panelLink, "target"), "_blank");
        EXPECT_EQ(attr(triggerLink, "target"), "_blank");
        // The panel shows the big picture and the trigger the thumbnail of the same item.
        EXPECT_EQ(attr(first(byTag(panels[n - 1], GUMBO_TAG_IMG)), "src"), twelveValue("P", n));
        EXPECT_EQ(attr(first(byTag(triggers[n - 1], GUMBO_TAG_IMG)), "src"), twelveValue("S", n));
        // Only trigger 2 carries "current".
        EXPECT_EQ(hasClass(triggers[n - 1], "current"), n == 2);
    }
    // item 10's link stands in its panel and its thumbnail, and nowhere else
    size_t tens = 0;
    // Each search restarts one past the last match; the expected 2 are the panel link and the
    // thumbnail link.
    for (size_t at = code.find("L10x"); at != std::string::npos; at = code.find("L10x", at + 1)) ++tens;
    EXPECT_EQ(tens, 2u);
    // "L1x0" would come from "链接1" being filled inside "链接10".
    EXPECT_EQ(code.find("L1x0"), std::string::npos);
}

TEST(ItemShows, TwelveItemLayouts) {
    struct Case {
        Actions typed;
        // mainLeft and mainTop style the "lst-main" block, triggerWidth and triggerPlace the
        // "lst-trigger" nav, thumbnailGap the left margin of some thumbnails.
        std::string mainLeft, mainTop, triggerWidth, triggerPlace, thumbnailGap;
    } cases[] = {
        {{}, "240px", "-360px", "950px", "left", "470px"},
        {{{"左右布局单选框", "真"}}, "0px", "0px", "480px", "margin-left", "0px"},
        {{{"左右布局单选框", "真"}, {"左中右布局单选框", "真"}}, "240px", "-360px", "950px", "left", "470px"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("十二图宝贝秀");
        // Each case from a fresh window; with nothing chosen the first case's layout applies.
        Document doc(generate(w, c.typed));
        Css main = css(attr(first(byClass(doc.body(), "lst-main")), "style"));
        EXPECT_EQ(main["margin-left"], c.mainLeft);
        EXPECT_EQ(main["top"], c.mainTop);
        Css nav = css(attr(first(byClass(doc.body(), "lst-trigger")), "style"));
        EXPECT_EQ(nav["width"], c.triggerWidth);
        EXPECT_EQ(nav["height"], "360px");
        // triggerPlace names the property holding the nav's offset: "left" is expected at 0px,
        // "margin-left" at 470px.
        EXPECT_EQ(nav[c.triggerPlace], c.triggerPlace == "left" ? "0px" : "470px");
        auto triggers = byClass(doc.body(), "ks-switchable-trigger-internal3985");
        ASSERT_EQ(triggers.size(), 12u);
        for (int n = 1; n <= 12; ++n) {
            Css style = css(attr(triggers[n - 1], "style"));
            EXPECT_EQ(style["float"], "left");
            // Triggers 3, 7 and 11, the third of each row of four, carry the gap; the rest have
            // none.
            EXPECT_EQ(style["margin-left"], n % 4 == 3 ? c.thumbnailGap : "") << n;
        }
    }
    // with neither radio button checked the layout of the previous generation stays
    TempProgram temp(false);
    Window& w = temp.open("十二图宝贝秀");
    generate(w, {{"左右布局单选框", "真"}});
    // After a left-right generation no radio button is left checked.
    w.setChecked("左右布局单选框", false);
    Document doc(generate(w));
    // The nav keeps the 480px of that earlier generation.
    EXPECT_EQ(css(attr(first(byClass(doc.body(), "lst-trigger")), "style"))["width"], "480px");
}

TEST(ItemShows, TwelveItemSlideChoicesAndLinkTarget) {
    TempProgram temp(false);
    Window& w = temp.open("十二图宝贝秀");
    // This window offers only two effects.
    EXPECT_EQ(w.control("动画效果组合框").items, (std::vector<std::string>{"垂直滚动", "淡隐淡现"}));
    struct Case {
        Actions typed;
        std::string config;
    } cases[] = {
        {{}, "{'effect':'scrolly','easing':'easeBothStrong','duration':0.5,'interval':'3','triggerType':'mouse',"
             "'autoplay':true,'navCls': 'lst-trigger','contentCls': 'lst-main','activeTriggerCls': 'current'}"},
        {{{"动画效果组合框", "淡隐淡现"}, {"自动轮播组合框", "否"}, {"刷新间隔编辑框", "1"}, {"动画时长编辑框", "5"}},
         "{'effect':'fade','easing':'easeBothStrong','duration':1,'interval':'5','triggerType':'mouse',"
         "'autoplay':false,'navCls': 'lst-trigger','contentCls': 'lst-main','activeTriggerCls': 'current'}"},
        // texts that match no row keep the previous generation's values
        {{{"动画效果组合框", "水平滚动"}, {"自动轮播组合框", "偶尔"}, {"链接打开组合框", "当前页"}},
         "{'effect':'fade','easing':'easeBothStrong','duration':1,'interval':'5','triggerType':'mouse',"
         "'autoplay':false,'navCls': 'lst-trigger','contentCls': 'lst-main','activeTriggerCls': 'current'}"},
    };
    std::string code;
    for (const auto& c : cases) {
        // All cases generate in the same window in order, so the third case sees what the second
        // set.
        code = generate(w, c.typed);
        Document doc(code);
        auto slides = byWidget(doc.body(), "Slide");
        ASSERT_EQ(slides.size(), 1u);
        EXPECT_TRUE(hasClass(slides[0], "J_TWidget"));
        EXPECT_EQ(attr(slides[0], "data-widget-config"), c.config);
        // The first child of the body carries the generator's data-title.
        EXPECT_EQ(attr(children(doc.body()).at(0), "data-title"), "本代码由Quorvel·特效代码生成器自动生成");
    }
    // the last case chose "当前页": no anchor keeps a target
    Document doc(code);
    auto anchors = byTag(doc.body(), GUMBO_TAG_A);
    // 24 anchors, one in each of the 12 panels and 12 triggers.
    ASSERT_EQ(anchors.size(), 24u);
    for (const GumboNode* a : anchors) EXPECT_EQ(attr(a, "target"), "");
    EXPECT_EQ(code.find("链接打开"), std::string::npos);

    // Clearing the address boxes empties the picture, thumbnail and link boxes of all twelve items
    // but leaves the interval box as typed.
    w.userClick("清空地址栏");
    for (int n = 1; n <= 12; ++n) {
        for (const char* stem : {"图片", "缩略图", "链接"}) EXPECT_EQ(w.text(stem + std::to_string(n) + "编辑框"), "");
    }
    EXPECT_EQ(w.text("刷新间隔编辑框"), "1");
}

// Box names are built with chinese(n), values with plain digits.
TEST(ItemShows, TwentyItemsEachInTheirOwnPlace) {
    TempProgram temp(false);
    Window& w = temp.open("二十图宝贝秀");
    Actions typed;
    for (int n = 1; n <= 20; ++n) {
        std::string k = chinese(n), d = std::to_string(n);
        typed.insert(typed.end(), {{"图片" + k + "编辑框", "P" + d}, {"缩略图" + k + "编辑框", "S" + d},
                                   {"链接" + k + "编辑框", "L" + d}});
    }
    std::string code = generate(w, typed);
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    Document doc(code);
    auto panels = byClass(doc.body(), "ks-switchable-panel-internal1942");
    auto cards = byClass(doc.body(), "ks-switchable-trigger-internal1941");
    ASSERT_EQ(panels.size(), 20u);
    ASSERT_EQ(cards.size(), 20u);
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        std::string d = std::to_string(n);
        EXPECT_EQ(attr(first(byTag(panels[n - 1], GUMBO_TAG_IMG)), "src"), "P" + d);
        EXPECT_EQ(attr(first(byTag(panels[n - 1], GUMBO_TAG_A)), "href"), "L" + d);
        const GumboNode* card = cards[n - 1];
        EXPECT_EQ(attr(first(byTag(card, GUMBO_TAG_IMG)), "src"), "S" + d);
        const GumboNode* a = first(byTag(card, GUMBO_TAG_A));
        EXPECT_EQ(attr(a, "href"), "L" + d);
        EXPECT_EQ(attr(a, "target"), "_blank");
        // Cards 1 and 2 have no data-attr-replace; from card 3 on it names the card's number.
        EXPECT_EQ(attr(a, "data-attr-replace"), n < 3 ? "" : "[{'type':'href','desc':'No." + d + "的连接地址'}]");
        EXPECT_TRUE(hasClass(card, "dlmg" + d));
        // Card 2 starts active.
        EXPECT_EQ(hasClass(card, "active"), n == 2);
        // Every fifth card drops its right margin.
        EXPECT_EQ(css(attr(card, "style"))["margin"], n % 5 == 0 ? "0px 0px 5px 0px" : "0px 5px 5px 0px");
    }
    EXPECT_EQ(code.find("L1L"), std::string::npos);
}

// The effect choice does not change the config, which starts with scrollx in every case.
TEST(ItemShows, TwentyItemSideAndIgnoredEffect) {
    struct Case {
        Actions typed;
        std::string side, pictureMargin, thumbnailMargin;
    } cases[] = {
        {{}, "left", "0px", "7px"},
        {{{"大图在右单选框", "真"}}, "right", "7px", "0px"},
        {{{"大图在右单选框", "真"}, {"动画效果组合框", "淡隐淡现"}}, "right", "7px", "0px"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("二十图宝贝秀");
        std::string code = generate(w, c.typed);
        Document doc(code);
        const GumboNode* carousel = first(byWidget(doc.body(), "Carousel"));
        ASSERT_NE(carousel, nullptr);
        auto blocks = children(carousel);
        // The carousel has two children: the picture block first, the thumbnails second.
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(css(attr(blocks[0], "style"))["float"], c.side);
        // By default the pictures get margin 0 and the thumbnails 7px; with the pictures on the
        // right the two margins swap.
        EXPECT_EQ(css(attr(blocks[0], "style"))["margin-left"], c.pictureMargin);
        EXPECT_EQ(css(attr(blocks[1], "style"))["margin-left"], c.thumbnailMargin);
        EXPECT_EQ(attr(carousel, "data-widget-config").rfind("{'effect':'scrollx','easing':'easeBothStrong'", 0), 0u);
    }
    // with neither radio button checked the side of the previous generation stays
    TempProgram temp(false);
    Window& w = temp.open("二十图宝贝秀");
    generate(w, {{"大图在右单选框", "真"}});
    // Unchecking the only radio button keeps the previous side, right.
    w.setChecked("大图在右单选框", false);
    Document doc(generate(w));
    EXPECT_EQ(css(attr(children(first(byWidget(doc.body(), "Carousel"))).at(0), "style"))["float"], "right");
}

// The check box switches the board background from #fc2635 to url() of the typed picture, empty
// when none is typed.
TEST(ItemShows, OutfitBackgroundAndNestedCarousels) {
    struct Case {
        Actions typed;
        std::string background, innerLast;
    } cases[] = {
        {{}, "#fc2635", "'true':false}"},
        {{{"选择框1", "真"}}, "url()", "'true':false}"},
        {{{"选择框1", "真"}, {"背景图编辑框", "bg.jpg"}, {"自动轮播组合框", "否"}}, "url(bg.jpg)", "'false':false}"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("衣服搭配秀");
        // The check box starts unchecked and the background box hidden.
        EXPECT_FALSE(w.checked("选择框1"));
        EXPECT_FALSE(w.visible("背景图编辑框"));
        Actions typed = c.typed;
        for (int n = 1; n <= 8; ++n) {
            std::string d = std::to_string(n);
            typed.insert(typed.end(), {{"左图" + d + "编辑框", "a" + d}, {"左链接" + d + "编辑框", "la" + d},
                                       {"右图" + d + "编辑框", "b" + d}, {"右链接" + d + "编辑框", "lb" + d}});
        }
        std::string code = generate(w, typed);
        EXPECT_EQ(htmlParseErrors(code), 0) << code;
        Document doc(code);
        const GumboNode* board = children(doc.body()).at(0);
        EXPECT_EQ(css(attr(board, "style"))["background"], c.background);
        auto carousels = byWidget(doc.body(), "Carousel");
        ASSERT_EQ(carousels.size(), 2u);
        // The first carousel uses the left classes and has autoplay; the second uses the right
        // classes and has no autoplay key.
        std::string outer = attr(carousels[0], "data-widget-config"), inner = attr(carousels[1], "data-widget-config");
        EXPECT_NE(outer.find("'navCls':'left-nav','contentCls':'left-content'"), std::string::npos);
        EXPECT_NE(outer.find("'autoplay':"), std::string::npos);
        EXPECT_NE(inner.find("'navCls':'right-nav','contentCls':'right-content'"), std::string::npos);
        EXPECT_EQ(inner.find("autoplay"), std::string::npos) << inner;
        // The inner config's ending follows the auto-play choice: 'true':false} by default,
        // 'false':false} after "否".
        EXPECT_EQ(inner.substr(inner.size() - c.innerLast.size()), c.innerLast);
        EXPECT_EQ(byWidget(doc.body(), "Compatible").size(), 4u);
        // All four arrow classes, the left ones included, sit inside the second carousel.
        for (const char* cls : {"left-prev", "left-next", "right-prev", "right-next"}) EXPECT_EQ(byClass(carousels[1], cls).size(), 1u) << cls;
        // Both sides follow one pattern: picture stem a or b, link stem la or lb.
        for (const auto& [prefix, picture, link] : {std::tuple{"left", "a", "la"}, std::tuple{"right", "b", "lb"}}) {
            auto thumbnails = children(first(byClass(doc.body(), std::string(prefix) + "-nav")));
            auto panels = children(first(byClass(doc.body(), std::string(prefix) + "-content")));
            ASSERT_EQ(thumbnails.size(), 8u);
            ASSERT_EQ(panels.size(), 8u);
            for (int n = 1; n <= 8; ++n) {
                std::string d = std::to_string(n);
                EXPECT_EQ(attr(first(byTag(thumbnails[n - 1], GUMBO_TAG_IMG)), "src"), picture + d);
                EXPECT_EQ(attr(first(byTag(thumbnails[n - 1], GUMBO_TAG_A)), "href"), link + d);
                // Thumbnails 7 and 8 have no bottom margin.
                EXPECT_EQ(css(attr(thumbnails[n - 1], "style"))["margin"], n >= 7 ? "0 6px 0px 0" : "0 6px 6px 0");
                const GumboNode* a = first(byTag(panels[n - 1], GUMBO_TAG_A));
                EXPECT_EQ(attr(a, "href"), link + d);
                EXPECT_EQ(attr(a, "target"), "_blank");
                // Each panel shows its picture as a centred background of its anchor.
                EXPECT_EQ(css(attr(a, "style"))["background"], "url(" + std::string(picture) + d + ") no-repeat center");
            }
        }
    }
    TempProgram temp(false);
    Window& w = temp.open("衣服搭配秀");
    // The check box toggles the background box's visibility without generating.
    act(w, "选择框1", "真");
    EXPECT_TRUE(w.visible("背景图编辑框"));
    act(w, "选择框1", "假");
    EXPECT_FALSE(w.visible("背景图编辑框"));
}

}  // namespace
}  // namespace qv::test
