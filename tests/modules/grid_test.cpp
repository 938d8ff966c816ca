// The picture grids and hover-switch windows, driven as a user would and
// read with an HTML parser.
#include <gtest/gtest.h>
#include <gumbo.h>

#include <regex>

#include "core/text.hpp"
#include "modules/grid/grid.hpp"
#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

// Opens each picture-grid and hover-switch window, drives its controls as a user would, generates
// the code and parses it to check cell layout, link targets, Popup and Slide widget
// configurations, the clear button and saved settings. align pulls a Popup's trigger class, align
// node, offset and points out of its data-widget-config with one regular expression. layersByBlock
// keys those results by trigger class, so a test can look up the layer of a given block. has is a
// substring test, and px turns a CSS length into an int through textToNumber, truncating any
// fraction.
bool has(const std::string& code, const std::string& part) { return code.find(part) != std::string::npos; }

int px(const std::string& length) { return static_cast<int>(textToNumber(length)); }

// The offset and points of a Popup layer, "x,y" and "p1,p2".
struct Align {
    // trigger and node are class names without the leading dot, offset is the text between the
    // brackets such as "0,-5", and points is the two anchor names joined as "cc,cc".
    std::string trigger, node, offset, points;
};
Align align(const GumboNode* popup) {
    // The pattern needs the exact key order and single quotes of the generated config; static
    // compiles it once for all calls.
    static const std::regex re(R"(\{'trigger':'\.([^']*)','align':\{'node':'\.([^']*)','offset':\[([^\]]*)\],'points':\['(\w+)','(\w+)'\]\}\})");
    std::smatch m;
    std::string config = attr(popup, "data-widget-config");
    // On a mismatch every field is "?" except offset, which carries the whole config so the
    // failing expectation prints it.
    if (!std::regex_match(config, m, re)) return {"?", "?", config, "?"};
    return {m[1], m[2], m[3], m[4].str() + "," + m[5].str()};
}

// The Popup layers of the code by the class they hang on.
std::map<std::string, Align> layersByBlock(const Document& doc) {
    std::map<std::string, Align> out;
    for (const GumboNode* p : byWidget(doc.body(), "Popup")) {
        Align a = align(p);
        EXPECT_EQ(a.trigger, a.node) << "trigger and align node are the block's class";
        // A second layer on the same class overwrites the first, so a map smaller than the number
        // of Popups reveals a duplicate trigger.
        out[a.trigger] = a;
    }
    return out;
}

// Row one is cells 0 to 3 and row two is cells 4 to 8. In each row, link widths plus right margins
// sum to 938; every cell gets a 7px right margin except the last of its row, and only row one has
// a 7px bottom margin.
TEST(NineGrid, RowsOf938InsideTheFrame) {
    TempProgram temp(false);
    std::string code = generate(temp.open("九图静态格子"));
    Document doc(code);
    auto cells = byTag(doc.body(), GUMBO_TAG_LI);
    ASSERT_EQ(cells.size(), 9u);
    // Row 1: small 1, the wide cell, small 2, small 3; row 2: small 4 … 8.
    const std::vector<std::pair<size_t, size_t>> rows{{0, 4}, {4, 9}};
    for (auto [first, last] : rows) {
        int width = 0;
        for (size_t i = first; i < last; ++i) {
            Css li = css(attr(cells[i], "style"));
            // The margin shorthand is read as top, right and bottom; the left value is not needed.
            std::istringstream margin(li["margin"]);
            std::string top, right, bottom;
            margin >> top >> right >> bottom;
            EXPECT_EQ(px(bottom), first == 0 ? 7 : 0) << i;
            EXPECT_EQ(px(right), i + 1 == last ? 0 : 7) << i;
            width += px(css(attr(byTag(cells[i], GUMBO_TAG_A)[0], "style"))["width"]) + px(right);
        }
        EXPECT_EQ(width, 938);
    }
    // cells[1] is the wide cell, whose background is the 371×182 sample picture.
    EXPECT_EQ(css(attr(byTag(cells[1], GUMBO_TAG_A)[0], "style"))["background"], "url(" + samplePicture("grid-nine-wide", 371, 182) + ") no-repeat center 0");
    EXPECT_EQ(css(attr(byClass(doc.body(), "qvdx")[0], "style"))["padding"], "6px");
}

// For each of eight windows and both choices, 新窗口 gives _blank on every anchor and 当前页 an empty
// target; the combo's own wording never enters the code.
TEST(LinkOpen, NewWindowOrNoTargetInEveryAnchor) {
    for (const char* caption : {"九图静态格子", "十四图静态格子", "四图静态格子", "双图触控换图", "五图触控换图", "六图触控换图", "六图触控格子", "三图动感格子"}) {
        for (const char* choice : {"新窗口", "当前页"}) {
            TempProgram temp(false);
            std::string code = generate(temp.open(caption), {{"链接打开组合框", choice}});
            Document doc(code);
            auto anchors = byTag(doc.body(), GUMBO_TAG_A);
            ASSERT_FALSE(anchors.empty()) << caption;
            for (const GumboNode* a : anchors) EXPECT_EQ(attr(a, "target"), std::string(choice) == "新窗口" ? "_blank" : "") << caption;
            EXPECT_FALSE(has(code, "链接打开")) << caption << " " << choice;
        }
    }
}

// Cells 04 and 08 are large, spanning two columns and two rows with 377px images; the rest use
// 188px. Only the first three cells of row one and cells 10 and 11 carry a width attribute. The
// typed colour 123abc gains a # in every border.
TEST(FourteenGrid, RowsSpansAndCellWidths) {
    TempProgram temp(false);
    std::string code = generate(temp.open("十四图静态格子"), {{"边框颜色编辑框", "123abc"}, {"链接01编辑框", "l1"}, {"链接14编辑框", "l14"}});
    Document doc(code);
    auto rows = byTag(doc.body(), GUMBO_TAG_TR);
    ASSERT_EQ(rows.size(), 4u);
    // Per row: picture number, width attribute, spans, size.
    struct Cell {
        std::string number, width;
        bool large;
    };
    const std::vector<std::vector<Cell>> expected{
        {{"01", "190", false}, {"02", "189", false}, {"03", "189", false}, {"04", "", true}},
        {{"05", "", false}, {"06", "", false}, {"07", "", false}},
        {{"08", "", true}, {"09", "", false}, {"10", "189", false}, {"11", "189", false}},
        {{"12", "", false}, {"13", "", false}, {"14", "", false}},
    };
    for (size_t r = 0; r < 4; ++r) {
        auto cells = children(rows[r]);
        ASSERT_EQ(cells.size(), expected[r].size()) << r;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Cell& e = expected[r][i];
            const GumboNode* img = byTag(cells[i], GUMBO_TAG_IMG)[0];
            std::string size = e.large ? "377" : "188";
            EXPECT_EQ(attr(cells[i], "width"), e.width) << e.number;
            EXPECT_EQ(attr(cells[i], "colspan"), e.large ? "2" : "") << e.number;
            EXPECT_EQ(attr(cells[i], "rowspan"), e.large ? "2" : "") << e.number;
            EXPECT_EQ(attr(img, "width"), size);
            EXPECT_EQ(attr(img, "height"), size);
            // Cells 01, 05 and 08 start their rows, so only they get a left border.
            bool firstColumn = e.number == "01" || e.number == "05" || e.number == "08";
            EXPECT_EQ(css(attr(cells[i], "style"))["border-left"], firstColumn ? "1px solid #123abc" : "") << e.number;
            EXPECT_EQ(css(attr(cells[i], "style"))["border-bottom"], "1px solid #123abc");
        }
    }
    auto anchors = byTag(doc.body(), GUMBO_TAG_A);
    EXPECT_EQ(attr(anchors.front(), "href"), "l1");
    EXPECT_EQ(attr(anchors.back(), "href"), "l14");
    // Index 9 is the tenth picture; it must hold sample 10 whole, so filling 图片1 must not replace
    // the start of 图片10.
    EXPECT_EQ(attr(byTag(doc.body(), GUMBO_TAG_IMG)[9], "src"), samplePicture("grid-fourteen", 188, 188, 10)) << "图片1 is no prefix of 图片10";
}

// The tag cells are found by their width of 55, one per product. The typed title contains other
// boxes' captions and must stand unchanged. Images take the typed height but keep a width of 230.
TEST(FourGrid, TagCellsAndTypedValuesAsTheyStand) {
    TempProgram temp(false);
    Window& w = temp.open("四图静态格子");
    std::string code = generate(w, {{"标题2编辑框", "价格1 标签 图片高"}, {"价格1编辑框", "88"}, {"图片高编辑框", "250"}});
    Document doc(code);
    auto tagCells = find(doc.body(), [](const GumboNode* n) { return attr(n, "width") == "55"; });
    ASSERT_EQ(tagCells.size(), 4u);
    for (const GumboNode* cell : tagCells) {
        EXPECT_EQ(attr(cell, "bgcolor"), "#f58c89");
        EXPECT_EQ(text(byTag(cell, GUMBO_TAG_FONT)[0]), "HOT");
    }
    EXPECT_TRUE(has(code, "&nbsp;&nbsp;价格1 标签 图片高<")) << "a typed title is not rewritten by later fills";
    EXPECT_TRUE(has(code, "&nbsp;Rmb 88<"));
    for (const GumboNode* img : byTag(doc.body(), GUMBO_TAG_IMG)) {
        EXPECT_EQ(attr(img, "height"), "250");
        EXPECT_EQ(attr(img, "width"), "230");
    }
    EXPECT_EQ(attr(byTag(doc.body(), GUMBO_TAG_TABLE)[0], "bgcolor"), "#ffffff");

    // The picked colour 1,2,255 is written to the tag-background box as hex 0102FF.
    w.userPickColour("颜色选择器2", Colour{1, 2, 255});
    EXPECT_EQ(w.text("标签背景编辑框"), "0102FF");
}

// Only 居左 gives the d-prefixed classes, with the large block first; any other text, including "左"
// and the empty string, gives the x-prefixed layout with the large block last. setText sets the
// combo text directly, so these values can be tried.
TEST(IrregularGrid, ClassesOffsetsAndPlaceOfBothVariants) {
    struct Case {
        std::string side;
        std::vector<std::pair<std::string, std::string>> classOffset;  // document order
    } cases[] = {
        {"居左", {{"d15012219003503", "0,0"}, {"d15012219003501", "-5,0"}, {"d15012219003502", "0,-5"}}},
        {"居右", {{"x15012219134101", "0,0"}, {"x15012219134102", "0,-5"}, {"x15012219134103", "0,0"}}},
        {"左", {{"x15012219134101", "0,0"}, {"x15012219134102", "0,-5"}, {"x15012219134103", "0,0"}}},
        {"", {{"x15012219134101", "0,0"}, {"x15012219134102", "0,-5"}, {"x15012219134103", "0,0"}}},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("三图不规则格子");
        w.setText("大图位置组合框", c.side);
        std::string code = generate(w, {{"隐藏图3编辑框", "h3.png"}, {"链接3编辑框", "l3"}, {"上间距编辑框", "5"}});
        Document doc(code);
        auto popups = byWidget(doc.body(), "Popup");
        ASSERT_EQ(popups.size(), 3u) << c.side;
        for (size_t i = 0; i < 3; ++i) {
            Align a = align(popups[i]);
            EXPECT_EQ(a.trigger, c.classOffset[i].first) << c.side;
            EXPECT_EQ(a.node, c.classOffset[i].first);
            EXPECT_EQ(a.offset, c.classOffset[i].second) << c.side << " " << a.trigger;
            EXPECT_EQ(a.points, "cc,cc");
            const GumboNode* block = byClass(doc.body(), a.trigger).at(0);
            // The block and its layer share a parent, so the layer follows the block rather than
            // being nested in it.
            EXPECT_EQ(block->parent, popups[i]->parent) << "the layer stands right after its block";
        }
        // The third picture (390×470) links to 链接3 and its layer shows 隐藏图3.
        std::string third = c.classOffset[c.side == "居左" ? 0 : 2].first;
        const GumboNode* big = byClass(doc.body(), third)[0];
        EXPECT_EQ(attr(byTag(big, GUMBO_TAG_A)[0], "href"), "l3");
        EXPECT_EQ(attr(byTag(big, GUMBO_TAG_IMG)[0], "width"), "390");
        const GumboNode* layer = popups[c.side == "居左" ? 0 : 2];
        EXPECT_EQ(attr(byTag(layer, GUMBO_TAG_IMG)[0], "src"), "h3.png");
        EXPECT_EQ(attr(byTag(layer, GUMBO_TAG_A)[0], "href"), "l3");
        EXPECT_EQ(attr(byTag(layer, GUMBO_TAG_A)[0], "target"), "_blank");
        EXPECT_EQ(css(attr(byClass(doc.body(), "vostrazhuli")[0], "style"))["margin-top"], "5px");
        EXPECT_EQ(css(attr(big, "style"))["margin-left"], c.side == "居左" ? "0px" : "10px");
    }
}

// Twenty cells in four rows of five each show a piece of the picture, so a cell is width/5 by
// height/4: 950×400 gives 190×100 and 1000×480 gives 200×120. Durations step by 0.5 along rows and
// columns, so row 2, column 3 gets 1 + 0.5 × 5 = 3.5. The three slide pictures stay the 950×400
// samples whatever size is typed.
TEST(AnimatedGrid, WaveOfDurationsAndPiecesOfThePicture) {
    struct Case {
        std::string width, height;
        int cellWidth, cellHeight;
    } cases[] = {{"950", "400", 190, 100}, {"1000", "480", 200, 120}};
    for (const auto& c : cases) {
        TempProgram temp(false);
        std::string code = generate(temp.open("三图动感格子"), {{"图片宽度编辑框", c.width}, {"图片高度编辑框", c.height}});
        Document doc(code);
        const GumboNode* grid = byClass(doc.body(), "fenrik_taobao_com_dggz")[0];
        EXPECT_EQ(css(attr(grid, "style"))["width"], c.width + "px");
        auto slides = byWidget(doc.body(), "Slide");
        ASSERT_EQ(slides.size(), 21u) << "twenty cells and the one in the hover layer";
        for (int r = 0; r < 4; ++r) {
            for (int col = 0; col < 5; ++col) {
                const GumboNode* slide = slides[static_cast<size_t>(r * 5 + col)];
                std::string duration = numberToText(1 + 0.5 * (col + r));
                EXPECT_TRUE(has(attr(slide, "data-widget-config"), "'duration':'" + duration + "'")) << r << col;
                auto items = byTag(slide, GUMBO_TAG_LI);
                ASSERT_EQ(items.size(), 3u);
                for (size_t n = 0; n < 3; ++n) {
                    Css li = css(attr(items[n], "style"));
                    // Offsets are negative multiples of the cell size, and zero is written as 0px
                    // without a sign.
                    auto pos = [](int v) { return v == 0 ? std::string("0px") : std::to_string(v) + "px"; };
                    EXPECT_EQ(li["background-position"], pos(-c.cellWidth * col) + " " + pos(-c.cellHeight * r));
                    EXPECT_EQ(li["background-image"], "url(" + samplePicture("grid-animated", 950, 400, static_cast<int>(n) + 1) + ")");
                    EXPECT_EQ(li["width"], std::to_string(c.cellWidth) + "px");
                }
            }
        }
        // Checked on the first slide only, which has duration 1; the others differ only in
        // duration.
        EXPECT_TRUE(has(attr(slides[0], "data-widget-config"),
                        "{'hasTriggers':false,'contentCls':'lst-main','autoplay':true,'effect':'scrollx','easing':'easeOutStrong','interval':'6','duration':'1','pauseOnHover':false}"))
            << attr(slides[0], "data-widget-config");
        auto popups = byWidget(doc.body(), "Popup");
        ASSERT_EQ(popups.size(), 1u);
        Align a = align(popups[0]);
        EXPECT_EQ(a.trigger, "fenrik_taobao_com_dggz");
        EXPECT_EQ(a.points, "tl,tl");
        EXPECT_EQ(byWidget(popups[0], "Slide").size(), 1u);
    }
    // With the width 950 and the default height, cells are 190×100, so column 1, row 2 sits at
    // -190px -200px.
    TempProgram temp(false);
    std::string code = generate(temp.open("三图动感格子"), {{"图片宽度编辑框", "950"}});
    EXPECT_TRUE(has(code, "background-position:-190px -200px;")) << "column 1, row 2";
}

// The picture width is 950 less the gaps, shared among the pictures. For three pictures with gap
// 20 that is (950 − 40) / 3 = 303.3333333333, and for four with gap 11 it is (950 − 33) / 4 =
// 229.25. A gap of "abc" counts as 0, giving 950 / 3. Ten decimals are kept and trailing zeros
// dropped, as 310 shows.
TEST(ImageGap, WidthFollowsTheGap) {
    struct Case {
        const char* caption;
        const char* gap;
        const char* width;
    } cases[] = {
        {"三图触控换图", "20", "303.3333333333"}, {"三图触控换图", "10", "310"}, {"三图触控换图", "abc", "316.6666666667"},
        {"四图触控换图", "11", "229.25"},         {"四图触控换图", "10", "230"},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open(c.caption);
        w.userType("图片间距编辑框", c.gap);
        EXPECT_EQ(w.text("图片宽编辑框"), c.width) << c.caption << " " << c.gap;
    }
}

// After the gap is changed to 20, each layer is offset up by the picture height with points bc,tc
// and sits inside its block. The layer's link and the block are both as wide as the recomputed
// picture width, and every block except the first gets the gap as its left margin.
TEST(RowHover, LayerLinkIsAsWideAsThePicture) {
    // The clickable layer of every picture covers exactly its picture, after a gap change too.
    for (const char* caption : {"三图触控换图", "四图触控换图"}) {
        TempProgram temp(false);
        Window& w = temp.open(caption);
        w.userType("图片间距编辑框", "20");
        std::string width = w.text("图片宽编辑框");
        Document doc(generate(w, {{"链接2编辑框", "l2"}}));
        auto popups = byWidget(doc.body(), "Popup");
        ASSERT_EQ(popups.size(), std::string(caption) == "三图触控换图" ? 3u : 4u);
        for (const GumboNode* p : popups) {
            Align a = align(p);
            EXPECT_EQ(a.offset, "0,-" + w.text("图片高编辑框"));
            EXPECT_EQ(a.points, "bc,tc");
            const GumboNode* block = p->parent;
            EXPECT_TRUE(hasClass(block, a.trigger)) << "the layer stands inside its block";
            const GumboNode* link = byTag(p, GUMBO_TAG_A)[0];
            EXPECT_EQ(css(attr(link, "style"))["width"], width + "px") << caption;
            EXPECT_EQ(css(attr(block, "style"))["width"], width + "px");
            EXPECT_EQ(attr(link, "target"), "_blank");
        }
        EXPECT_EQ(attr(byTag(popups[1], GUMBO_TAG_A)[0], "href"), "l2");
        EXPECT_EQ(css(attr(popups[1]->parent, "style"))["margin-left"], "20px");
        EXPECT_EQ(css(attr(popups[0]->parent, "style"))["margin-left"], "");
    }
}

// The height and top margin follow their boxes, but the picture width stays 470 whatever is typed.
// The block img_e15012214354302 is aligned top-left to top-left.
TEST(TwoHover, HeightAndTopMarginFollowTheirBoxes) {
    TempProgram temp(false);
    Document doc(generate(temp.open("双图触控换图"), {{"图片高编辑框", "300"}, {"上间距编辑框", "8"}, {"图片宽编辑框", "999"}}));
    Css outer = css(attr(byClass(doc.body(), "pelmarosint_vip_code")[0], "style"));
    EXPECT_EQ(outer["height"], "300px");
    EXPECT_EQ(outer["margin-top"], "8px");
    for (const GumboNode* img : byTag(doc.body(), GUMBO_TAG_IMG)) EXPECT_EQ(css(attr(img, "style"))["height"], "300px");
    for (const GumboNode* img : byTag(doc.body(), GUMBO_TAG_IMG)) EXPECT_EQ(css(attr(img, "style"))["width"], "470px");
    auto layers = layersByBlock(doc);
    EXPECT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers["img_e15012214354302"].points, "tl,tl");
}

// 居左 gives left and anything else gives right, including "右". The same side sets both the large
// block's float and the small column's 11px margin, while the five layer offsets are the same on
// either side.
TEST(FiveHover, SideValueInBothPlaces) {
    for (auto [side, value] : {std::pair{"居左", "left"}, {"居右", "right"}, {"右", "right"}}) {
        TempProgram temp(false);
        Window& w = temp.open("五图触控换图");
        w.setText("大图位置组合框", side);
        Document doc(generate(w));
        const GumboNode* large = byClass(doc.body(), "fenriko150123215549_1")[0];
        EXPECT_EQ(css(attr(large, "style"))["float"], value);
        const GumboNode* small = byClass(doc.body(), "fenriko150123215549_2")[0]->parent;
        EXPECT_EQ(css(attr(small, "style"))["margin-" + std::string(value)], "11px") << side;
        EXPECT_EQ(css(attr(small, "style"))["float"], value);
        auto layers = layersByBlock(doc);
        ASSERT_EQ(layers.size(), 5u);
        const std::vector<std::string> offsets{"0,0", "0,0", "-5,0", "0,-6", "-5,-6"};
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(layers["fenriko150123215549_" + std::to_string(n)].offset, offsets[n - 1]);
    }
}

TEST(TouchEffect, NoSwapEmptiesAndDisablesTheHoverBoxesUntilSwapIsChosen) {
    for (auto [caption, count] : {std::pair{"五图触控换图", 5}, {"六图触控换图", 6}}) {
        TempProgram temp(false);
        Window& w = temp.open(caption);
        // Choice 1 is the no-swap effect: every hover box is emptied and disabled, and the code
        // has no Popup at all.
        w.userChoose("触控效果组合框", 1);
        for (int n = 1; n <= count; ++n) {
            std::string box = "隐藏图" + std::to_string(n) + "编辑框";
            EXPECT_EQ(w.text(box), "") << caption;
            EXPECT_FALSE(w.control(box).enabled);
        }
        // No hover box, no layer: nothing lays an empty picture over a block.
        Document doc(generate(w));
        EXPECT_TRUE(byWidget(doc.body(), "Popup").empty()) << caption;
        for (const GumboNode* img : byTag(doc.body(), GUMBO_TAG_IMG)) EXPECT_FALSE(attr(img, "src").empty());

        // Choosing swap again enables the boxes but leaves them empty, so only a typed box gains a
        // layer: typing one picture gives exactly one layer.
        w.userChoose("触控效果组合框", 0);
        for (int n = 1; n <= count; ++n) {
            std::string box = "隐藏图" + std::to_string(n) + "编辑框";
            EXPECT_EQ(w.text(box), "");
            EXPECT_TRUE(w.control(box).enabled) << caption;
        }
        w.userType("隐藏图2编辑框", "h2.jpg");
        Document again(generate(w));
        auto layers = byWidget(again.body(), "Popup");
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(attr(byTag(layers[0], GUMBO_TAG_IMG)[0], "src"), "h2.jpg");
    }
}

// The outer block's children alternate a column and the three layers of its pictures: left column,
// three layers, right column, three layers. Each layer image has the size of its picture.
TEST(SixHover, ColumnsAndTheirGatheredLayers) {
    TempProgram temp(false);
    Document doc(generate(temp.open("六图触控换图")));
    const GumboNode* outer = byClass(doc.body(), "vostrazhuli")[0];
    auto parts = children(outer);
    ASSERT_EQ(parts.size(), 8u) << "left column, its three layers, right column, its three layers";
    const std::vector<std::vector<std::string>> sizes{{"550", "310"}, {"230", "160"}, {"320", "160"}, {"200", "200"}, {"200", "200"}, {"400", "270"}};
    for (int column = 0; column < 2; ++column) {
        const GumboNode* col = parts[static_cast<size_t>(column * 4)];
        EXPECT_EQ(css(attr(col, "style"))["width"], column == 0 ? "550px" : "400px");
        for (int i = 0; i < 3; ++i) {
            int n = column * 3 + i + 1;
            std::string cls = "q150124153049" + std::to_string(n);
            EXPECT_TRUE(hasClass(children(col)[static_cast<size_t>(i)], cls));
            const GumboNode* layer = parts[static_cast<size_t>(column * 4 + 1 + i)];
            EXPECT_EQ(align(layer).trigger, cls);
            EXPECT_EQ(align(layer).points, "cc,cc");
            const GumboNode* img = byTag(layer, GUMBO_TAG_IMG)[0];
            EXPECT_EQ(attr(img, "width"), sizes[n - 1][0]);
            EXPECT_EQ(attr(img, "height"), sizes[n - 1][1]);
        }
    }
}

// Settings are keyed by the box caption without its 编辑框 suffix. A saved key is loaded on open, and
// a missing key leaves the form's text. Generating after choosing no swap stores the emptied hover
// box as empty, keeps the saved link and stores the sample picture. Combo choices are not stored,
// so on reopening 链接打开组合框 is back to 新窗口, yet the saved empty hover boxes still give no layers.
TEST(SixHover, KeepsItsOwnKeys) {
    TempProgram temp;
    temp.program().settings().write("六图触控换图", "链接3", "saved-link");
    temp.program().settings().write("六图触控换图", "图片1", "saved.jpg");
    Window& w = temp.open("六图触控换图");
    EXPECT_EQ(w.text("链接3编辑框"), "saved-link");
    EXPECT_EQ(w.text("图片1编辑框"), "saved.jpg");
    EXPECT_EQ(w.text("图片2编辑框"), samplePicture("grid-six", 230, 160, 2)) << "a missing key leaves the form's text";

    w.userType("隐藏图6编辑框", "h6.jpg");
    w.userChoose("触控效果组合框", 1);
    w.userChoose("链接打开组合框", 1);
    generate(w);
    EXPECT_EQ(temp.program().settings().read("六图触控换图", "隐藏图6", "?"), "");
    EXPECT_EQ(temp.program().settings().read("六图触控换图", "链接3", "?"), "saved-link");
    EXPECT_EQ(temp.program().settings().read("六图触控换图", "链接6", "?"), "");
    EXPECT_EQ(temp.program().settings().read("六图触控换图", "图片6", "?"), samplePicture("grid-six", 400, 270, 6));
    std::string file = readGbkFile(temp.settingsFile());
    EXPECT_FALSE(has(file, "当前页")) << "the combo boxes are not stored\n" << file;
    EXPECT_FALSE(has(file, "不换图"));
    EXPECT_FALSE(has(file, "编辑框")) << file;

    temp.program().closeWindow("六图触控换图");
    Window& again = temp.open("六图触控换图");
    EXPECT_EQ(again.text("隐藏图1编辑框"), "") << "no swap is kept across reopening by the empty boxes";
    EXPECT_EQ(again.text("链接打开组合框"), "新窗口");
    Document doc(generate(again));
    EXPECT_TRUE(byWidget(doc.body(), "Popup").empty());
}

// The caption band's top margin is the typed picture height less 100 (310→210, 400→300, 100→0).
// Its background is white at the typed opacity unless black is picked first.
TEST(SixHoverGrid, CaptionBandOffsetAndColour) {
    struct Case {
        std::string height, opacity, margin, background;
        bool pickBlack;
    } cases[] = {
        {"310", "0.8", "210px", "rgba(255,255,255,0.8)", false},
        {"100", "0.8", "0px", "rgba(255,255,255,0.8)", false},
        {"400", "0.5", "300px", "rgba(0,0,0,0.5)", true},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("六图触控格子");
        if (c.pickBlack) w.userPickColour("颜色选择器2", Colour{0, 0, 0});
        std::string code = generate(w, {{"图片高编辑框", c.height}, {"透明度编辑框", c.opacity}, {"标题4编辑框", "价格4 标题颜色"}});
        Document doc(code);
        auto layers = byWidget(doc.body(), "Popup");
        ASSERT_EQ(layers.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(align(layers[i]).trigger, "tmallpsq1501241657240" + std::to_string(i + 1));
            EXPECT_EQ(align(layers[i]).points, "cc,cc");
            const GumboNode* band = byTag(layers[i], GUMBO_TAG_SPAN)[0];
            EXPECT_EQ(css(attr(band, "style"))["margin-top"], c.margin);
            EXPECT_EQ(css(attr(band, "style"))["background"], c.background);
            EXPECT_EQ(css(attr(byTag(layers[i], GUMBO_TAG_A)[0], "style"))["height"], c.height + "px");
        }
        // The default price 30 is shown with a yen sign, and a typed title holding other captions
        // stands as typed.
        EXPECT_TRUE(has(code, "&yen;30</b> RMB </span>"));
        EXPECT_TRUE(has(code, ">价格4 标题颜色<")) << "typed values stand as typed";
        EXPECT_EQ(css(attr(byClass(doc.body(), "fenrik-mb")[0], "style"))["background"], "#ffffff");
    }
}

// Each listed box is first set to "x", so an empty box afterwards shows the clear button emptied
// it. Kept boxes must remain non-empty after the click.
TEST(GridClear, EmptiesThePartsLists) {
    struct Case {
        const char* caption;
        std::vector<std::string> emptied, kept;
    } cases[] = {
        {"九图静态格子", {"图片8编辑框", "链接1编辑框", "大图地址编辑框", "大图链接编辑框"}, {"链接打开组合框"}},
        {"十四图静态格子", {"图片01编辑框", "图片14编辑框", "链接14编辑框"}, {"边框颜色编辑框"}},
        {"四图静态格子", {"图片4编辑框", "标题1编辑框", "价格2编辑框", "销量3编辑框", "链接4编辑框"}, {"标签编辑框", "图片高编辑框"}},
        {"三图不规则格子", {"图片3编辑框", "隐藏图3编辑框"}, {"背景颜色编辑框"}},
        {"三图动感格子", {"图片3编辑框", "链接3编辑框"}, {"隐藏格子图编辑框"}},
        {"六图触控格子", {"弹出图6编辑框", "标题6编辑框", "价格6编辑框"}, {"颜色1编辑框1", "透明度编辑框"}},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open(c.caption);
        for (const auto& box : c.emptied) w.setText(box, "x");
        w.userClick("清空地址栏");
        for (const auto& box : c.emptied) EXPECT_EQ(w.text(box), "") << c.caption << " " << box;
        for (const auto& box : c.kept) EXPECT_FALSE(w.text(box).empty()) << c.caption << " " << box;
    }
}

}  // namespace
}  // namespace qv::test
