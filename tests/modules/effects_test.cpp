// The hover-effect windows (magnifier, accordion, vertical columns, blinds,
// colour layers) driven as a user would, their code read with gumbo.
#include <gtest/gtest.h>
#include <gumbo.h>

#include <regex>

#include "core/settings.hpp"
#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

const char* const kMagnifier = "宝贝放大镜";
const char* const kAccordion = "四图手风琴";
const char* const kColumns = "双图垂直滚动";
const char* const kBlinds = "四图百叶窗";
const char* const kColours = "五图变色特效";

// Every widget check in this file reads this attribute and searches its text with find, so a match
// proves only that the fragment appears somewhere in the config, not where.
std::string configOf(const GumboNode* n) { return attr(n, "data-widget-config"); }

// Returns what lies between the brackets of 'offset':[...], or "" when the key is absent, so a
// missing offset fails an equality check instead of throwing; for
// "{'offset':[35,-88],'points':...}" it gives "35,-88".
std::string offsetOf(const std::string& config) {
    std::smatch m;
    // The class [^\]]* stops at the first closing bracket; static builds the pattern once for all
    // calls.
    static const std::regex offset(R"('offset':\[([^\]]*)\])");
    return std::regex_search(config, m, offset) ? m[1].str() : "";
}

// --- 宝贝放大镜 -------------------------------------------------------------

TEST(Magnifier, BlocksLayersAndTheirPlaces) {
    // Each test builds its own TempProgram, so no typed value carries over from another test.
    TempProgram temp(false);
    Window& w = temp.open(kMagnifier);
    // Only block 3 gets typed fields, so the checks on layers[2] can tell its values from the
    // defaults the other blocks keep.
    Document doc(generate(w, {{"图片3编辑框", "p3.jpg"}, {"链接3编辑框", "l3"}, {"标题3编辑框", "t3"},
                              {"价格3编辑框", "33"}, {"销量3编辑框", "300"}, {"上边距编辑框", "12"}}));
    // at(0) checks bounds, so a missing qvdx wrapper ends the test with an error instead of
    // reading past the list.
    const GumboNode* outer = byClass(doc.body(), "qvdx").at(0);
    // The typed 上边距编辑框 value 12 comes out with px added as the wrapper's margin-top.
    EXPECT_EQ(css(attr(outer, "style"))["margin-top"], "12px");
    EXPECT_EQ(attr(outer, "data-title"), "本代码由Quorvel·特效代码生成器自动生成");
    auto layers = byWidget(doc.body(), "Popup");
    // ASSERT stops the test here if the layer count is not four, before the loop indexes
    // layers[i].
    ASSERT_EQ(layers.size(), 4u);
    // Expected values in block order: layers 1 and 2 share one offset and layers 3 and 4 another,
    // while each left differs, so swapped or shifted layers fail at the matching index.
    const char* offsets[] = {"35,-88", "35,-88", "-48,-88", "-48,-88"};
    const char* lefts[] = {"234.1px", "234.5px", "234.5px", "229.5px"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // Thumbnail classes end in the 1-based block number; each layer must both trigger on and
        // align its node to that class.
        const std::string cls = ".fenrik-magnifiere1501231514320" + std::to_string(i + 1);
        const std::string config = configOf(layers[i]);
        EXPECT_NE(config.find("'trigger':'" + cls + "'"), std::string::npos) << config;
        EXPECT_NE(config.find("'node':'" + cls + "'"), std::string::npos);
        // Every layer uses the same points; only the offset and left change between blocks.
        EXPECT_NE(config.find("'points':['lc','lc']"), std::string::npos);
        EXPECT_EQ(offsetOf(config), offsets[i]);
        Css style = css(attr(layers[i], "style"));
        EXPECT_EQ(style["left"], lefts[i]);
        // Each layer starts hidden in its inline style.
        EXPECT_EQ(style["visibility"], "hidden");
        // the thumbnail the layer is aligned to
        EXPECT_EQ(byClass(doc.body(), cls.substr(1)).size(), 1u);
    }
    // the third block's layer shows its own picture, title, price and sales
    const GumboNode* third = layers[2];
    // Block 3's typed picture and link must land in the third layer, which shows the numbered
    // fields feed the layer with the same number.
    EXPECT_EQ(attr(byTag(third, GUMBO_TAG_IMG).at(0), "src"), "p3.jpg");
    EXPECT_EQ(attr(byTag(third, GUMBO_TAG_A).at(0), "href"), "l3");
    std::string texts;
    // An always-true predicate makes find visit every node under the layer; joining their texts
    // with | lets the checks find each value without knowing which element holds it.
    for (const GumboNode* n : find(third, [](const GumboNode*) { return true; })) texts += text(n) + "|";
    EXPECT_NE(texts.find("t3|"), std::string::npos) << texts;
    // The | after each value keeps "33" from matching the start of "300".
    EXPECT_NE(texts.find("33|"), std::string::npos);
    EXPECT_NE(texts.find("300|"), std::string::npos);
    // the fourth block is a pixel wider
    auto blocks = children(outer);
    // children gives the elements directly under the wrapper, one per block.
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(css(attr(blocks[3], "style"))["width"], "233px");
    // Blocks after the first get a 7px left margin; the first has no margin-left at all, so its
    // lookup yields "".
    EXPECT_EQ(css(attr(blocks[1], "style"))["margin-left"], "7px");
    EXPECT_EQ(css(attr(blocks[0], "style"))["margin-left"], "");
}

TEST(Magnifier, ColoursLinkOpenAndTypedValues) {
    TempProgram temp(false);
    Window& w = temp.open(kMagnifier);
    // The picker writes its colour into 边框颜色编辑框 at once, before any generation.
    w.userPickColour("颜色选择器1", Colour{0, 0, 0});
    EXPECT_EQ(w.text("边框颜色编辑框"), "000000");
    // The typed title and picture name hold words that also name other fields, such as 边框颜色 and
    // 链接打开; the last checks need them to come out unreplaced.
    std::string code = generate(w, {{"边框编辑框", "cccccc"}, {"链接打开组合框", "当前页"},
                                    {"标题1编辑框", "边框颜色 价格文字"}, {"图片2编辑框", "链接打开.jpg"}});
    Document doc(code);
    // thumbnails black, layers grey; no 边框 colour followed by 颜色
    auto frames = find(doc.body(), [](const GumboNode* n) { return css(attr(n, "style"))["height"] == "230px"; });
    ASSERT_EQ(frames.size(), 4u);
    for (const GumboNode* f : frames) EXPECT_EQ(css(attr(f, "style"))["border"], "#000000 1px solid");
    // Layer boxes are found by their 314px width and take the colour typed into 边框编辑框.
    auto boxes = find(doc.body(), [](const GumboNode* n) { return css(attr(n, "style"))["width"] == "314px"; });
    ASSERT_EQ(boxes.size(), 4u);
    for (const GumboNode* b : boxes) EXPECT_EQ(css(attr(b, "style"))["border"], "#cccccc 1px solid");
    // Had the 边框 value also been put into the longer word 边框颜色, the code would hold cccccc
    // followed by 颜色.
    EXPECT_EQ(code.find("cccccc颜色"), std::string::npos);
    // 当前页: no anchor opens a new window
    auto anchors = byTag(doc.body(), GUMBO_TAG_A);
    // With 当前页 chosen, none of the eight anchors carries a target attribute.
    ASSERT_EQ(anchors.size(), 8u);
    for (const GumboNode* a : anchors) EXPECT_EQ(attr(a, "target"), "");
    // typed values stand as typed
    EXPECT_NE(code.find(">边框颜色 价格文字<"), std::string::npos);
    EXPECT_NE(code.find("src=\"链接打开.jpg\""), std::string::npos);
}

// --- 四图手风琴 -------------------------------------------------------------

struct AccordionCode {
    // Parsed inline styles of the tab widget, the slider's first child and the slider itself.
    Css tabs, frame, slider;
    // One entry per ci panel and per fenrik bar, in document order.
    std::vector<Css> panels, bars;
    std::string accordionConfig;
};

// Parses the code once and pulls each part by widget or class; each at(0) throws when its element
// is missing, so a changed layout fails inside any test that calls this.
AccordionCode readAccordion(const std::string& code) {
    Document doc(code);
    AccordionCode r;
    r.tabs = css(attr(byWidget(doc.body(), "Tabs").at(0), "style"));
    r.slider = css(attr(byClass(doc.body(), "slider-promo").at(0), "style"));
    // The frame is the slider's first child, read apart from the slider because its width differs
    // (948px against 950px).
    r.frame = css(attr(children(byClass(doc.body(), "slider-promo").at(0)).at(0), "style"));
    r.accordionConfig = configOf(byWidget(doc.body(), "Accordion").at(0));
    for (const GumboNode* p : byClass(doc.body(), "ci")) r.panels.push_back(css(attr(p, "style")));
    for (const GumboNode* b : byClass(doc.body(), "fenrik")) r.bars.push_back(css(attr(b, "style")));
    return r;
}

TEST(Accordion, ModuleWidthSetsTheReadOnlyPictureWidth) {
    // TempProgram(true) is used here and in the other tests that read back what a closed window
    // left behind.
    TempProgram temp(true);
    Window* w = &temp.open(kAccordion);
    // The picture width box is read-only; blue text goes with the 950px default and red with a
    // changed width, as the later checks show.
    EXPECT_TRUE(w->control("图片宽度编辑框").decl->readOnly);
    EXPECT_EQ(w->control("图片宽度编辑框").textColour, (Colour{0, 0, 255}));
    AccordionCode wide = readAccordion(generate(*w));
    EXPECT_EQ(wide.tabs["width"], "950px");
    ASSERT_EQ(wide.panels.size(), 4u);
    EXPECT_EQ(wide.panels[0]["width"], "825px");

    // The picture width follows the combo at once: 750px gives 625, module width less 125, just as
    // 950 gives 825.
    act(*w, "模块宽度组合框", "750px");
    EXPECT_EQ(w->text("图片宽度编辑框"), "625");
    EXPECT_EQ(w->control("图片宽度编辑框").textColour, (Colour{255, 0, 0}));
    AccordionCode narrow = readAccordion(generate(*w));
    EXPECT_EQ(narrow.tabs["width"], "750px");
    for (const Css& p : narrow.panels) EXPECT_EQ(p["width"], "625px");
    // Only the tab widget and the panels follow the module width; the slider keeps 950px and its
    // frame 948px.
    EXPECT_EQ(narrow.slider["width"], "950px");
    EXPECT_EQ(narrow.frame["width"], "948px");

    // reopened, the window shows and writes what it was left at
    temp.program().closeWindow(kAccordion);
    w = &temp.open(kAccordion);
    EXPECT_EQ(w->text("模块宽度组合框"), "750px");
    EXPECT_EQ(w->text("图片宽度编辑框"), "625");
    EXPECT_EQ(w->control("图片宽度编辑框").textColour, (Colour{255, 0, 0}));
    AccordionCode reopened = readAccordion(generate(*w));
    EXPECT_EQ(reopened.tabs["width"], "750px");
    EXPECT_EQ(reopened.panels[3]["width"], "625px");

    // Going back to 950px restores both the derived 825 and the blue text.
    act(*w, "模块宽度组合框", "950px");
    EXPECT_EQ(w->text("图片宽度编辑框"), "825");
    EXPECT_EQ(w->control("图片宽度编辑框").textColour, (Colour{0, 0, 255}));
}

TEST(Accordion, BarsPanelsAndAutoplay) {
    struct Case {
        const char* autoplay;
        const char* expected;
    } cases[] = {{"是", "'autoplay':true"}, {"否", "'autoplay':false"}, {"也许", "'autoplay':true"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoplay);
        TempProgram temp(false);
        Window& w = temp.open(kAccordion);
        // Picker 4's colour shows on bars[1] while bars[0] keeps #FF99CC, which pins which picker
        // feeds which bar.
        w.userPickColour("颜色选择器4", Colour{0x12, 0x34, 0x56});
        AccordionCode r = readAccordion(generate(w, {{"自动轮播组合框", c.autoplay}, {"图片高度编辑框", "333"}}));
        EXPECT_NE(r.accordionConfig.find(c.expected), std::string::npos) << r.accordionConfig;
        ASSERT_EQ(r.bars.size(), 4u);
        EXPECT_EQ(r.bars[0]["background-color"], "#FF99CC");
        EXPECT_EQ(r.bars[1]["background-color"], "#123456");
        // The typed height 333 reaches both the bars and the tab widget, with px added.
        EXPECT_EQ(r.bars[2]["height"], "333px");
        // Only the first panel starts shown.
        EXPECT_EQ(r.panels[0]["display"], "block");
        for (int i = 1; i < 4; ++i) EXPECT_EQ(r.panels[i]["display"], "none");
        EXPECT_EQ(r.tabs["height"], "333px");
    }
}

// --- 双图垂直滚动 -----------------------------------------------------------

TEST(VerticalScroll, ColumnsTimingsAndLinks) {
    TempProgram temp(false);
    Window& w = temp.open(kColumns);
    Document defaults(generate(w));
    // One Slide widget per column; with defaults both get interval 3, duration 0.5, autoplay and
    // links opening in _blank.
    auto slides = byWidget(defaults.body(), "Slide");
    ASSERT_EQ(slides.size(), 2u);
    for (const GumboNode* s : slides) {
        EXPECT_NE(configOf(s).find("'interval':3,'duration':0.5,'autoplay':true"), std::string::npos) << configOf(s);
        for (const GumboNode* a : byTag(s, GUMBO_TAG_A)) EXPECT_EQ(attr(a, "target"), "_blank");
    }
    auto columns = byClass(defaults.body(), "skin-box-bd");
    ASSERT_EQ(columns.size(), 2u);
    // Only the second column is pushed 10px from the first.
    EXPECT_EQ(css(attr(columns[1], "style"))["margin-left"], "10px");

    // Only the timing boxes with suffix 1 are typed, so the second slide changes and the first
    // keeps 3 and 0.5.
    std::string code = generate(w, {{"左1链接编辑框", "L1"}, {"左1编辑框", "a.jpg"}, {"右2链接编辑框", "右2.html"},
                                    {"右2编辑框", "b.jpg"}, {"刷新间隔编辑框1", "0.7"}, {"动画时长编辑框1", "6"},
                                    {"链接打开组合框", "当前页"}, {"图片高度编辑框", "300"}});
    Document doc(code);
    slides = byWidget(doc.body(), "Slide");
    EXPECT_NE(configOf(slides[0]).find("'interval':3,'duration':0.5"), std::string::npos);
    EXPECT_NE(configOf(slides[1]).find("'interval':6,'duration':0.7"), std::string::npos) << configOf(slides[1]);
    EXPECT_NE(configOf(slides[1]).find("'contentCls': 'lst-main1'"), std::string::npos);
    // link words are filled before the picture words they begin with
    auto left = byTag(slides[0], GUMBO_TAG_A), right = byTag(slides[1], GUMBO_TAG_A);
    EXPECT_EQ(attr(left[0], "href"), "L1");
    EXPECT_EQ(attr(byTag(left[0], GUMBO_TAG_IMG).at(0), "src"), "a.jpg");
    EXPECT_EQ(attr(right[1], "href"), "右2.html");
    EXPECT_EQ(attr(byTag(right[1], GUMBO_TAG_IMG).at(0), "src"), "b.jpg");
    // 当前页 takes the target off every anchor in both columns.
    for (const GumboNode* a : byTag(doc.body(), GUMBO_TAG_A)) EXPECT_EQ(attr(a, "target"), "");
    // The typed height 300 reaches the picture's inline style with px added.
    EXPECT_EQ(css(attr(byTag(right[1], GUMBO_TAG_IMG).at(0), "style"))["height"], "300px");
}

// A text of neither item plays, as the default does, instead of writing
// 'autoplay':, which no page script reads.
TEST(VerticalScroll, UnmatchedAutoplayPlays) {
    // Covers the empty text, an unknown word and 否, the one text that turns play off.
    for (const char* typed : {"", "自动", "否"}) {
        SCOPED_TRACE(typed);
        TempProgram temp(false);
        Window& w = temp.open(kColumns);
        std::string code = generate(w, {{"自动轮播组合框", typed}});
        // Searching the raw code catches an empty autoplay value however the parser reads it.
        EXPECT_EQ(code.find("'autoplay':,"), std::string::npos);
        const char* expected = std::string(typed) == "否" ? "'autoplay':false" : "'autoplay':true";
        Document doc(code);
        for (const GumboNode* s : byWidget(doc.body(), "Slide")) EXPECT_NE(configOf(s).find(expected), std::string::npos);
    }
}

// --- 四图百叶窗 -------------------------------------------------------------

TEST(Blinds, NineteenStripsEachShowingItsSlice) {
    TempProgram temp(false);
    Window& w = temp.open(kBlinds);
    Actions typed{{"图片高度编辑框", "360"}, {"停留时间编辑框", "5"}, {"切换速度编辑框", "1"}};
    for (int n = 1; n <= 4; ++n) {
        typed.push_back({"图片" + std::to_string(n) + "编辑框", "p" + std::to_string(n) + ".jpg"});
        typed.push_back({"链接" + std::to_string(n) + "编辑框", "l" + std::to_string(n)});
    }
    Document doc(generate(w, typed));
    auto strips = byWidget(doc.body(), "Slide");
    // Nineteen strips, each its own Slide widget.
    ASSERT_EQ(strips.size(), 19u);
    for (int k = 0; k < 19; ++k) {
        SCOPED_TRACE(k);
        // The closing brace requires duration to be the last key of each config.
        EXPECT_NE(configOf(strips[k]).find("'interval':5,'duration':1}"), std::string::npos);
        auto slices = byTag(strips[k], GUMBO_TAG_LI);
        ASSERT_EQ(slices.size(), 4u);
        // Strip k shows the slice 50k px in: strip 0 writes 0 0, strip 1 -50px 0, strip 18 -900px
        // 0.
        const std::string position = k == 0 ? "0 0" : "-" + std::to_string(50 * k) + "px 0";
        for (int p = 0; p < 4; ++p) {
            Css style = css(attr(slices[p], "style"));
            // Every strip holds all four pictures in order, each at that strip's offset.
            EXPECT_EQ(style["background"], "url(p" + std::to_string(p + 1) + ".jpg) " + position);
            EXPECT_EQ(style["height"], "360px");
            const GumboNode* a = byTag(slices[p], GUMBO_TAG_A).at(0);
            std::string href = attr(a, "href");
            // the first link keeps its trailing space, which a browser drops
            if (p == 0) EXPECT_EQ(href, "l1 ");
            else EXPECT_EQ(href, "l" + std::to_string(p + 1));
            // With no link choice typed, every slice link opens in _blank.
            EXPECT_EQ(attr(a, "target"), "_blank");
        }
    }
    // The last strip is checked on its own so the formula above is not the only source of the
    // expected -900px.
    EXPECT_NE(attr(byTag(strips[18], GUMBO_TAG_LI).at(0), "style").find("-900px 0"), std::string::npos);
}

// --- 五图变色特效 -----------------------------------------------------------

TEST(ColourLayers, LayersOverTheirPictures) {
    TempProgram temp(false);
    Window& w = temp.open(kColours);
    // The picker writes upper-case FF0000, but the next step types lower-case ff0000 over it, and
    // the layer shows #ff0000: the typed text goes in as written.
    w.userPickColour("颜色选择器2", Colour{0xff, 0, 0});
    EXPECT_EQ(w.text("颜色2编辑框"), "FF0000");
    Document doc(generate(w, {{"颜色2编辑框", "ff0000"}, {"链接4编辑框", "l4"}}));
    auto layers = byWidget(doc.body(), "Popup");
    ASSERT_EQ(layers.size(), 5u);
    // Fixed per-layer places; in sizes each pair is width then height, so layer 1 is tall, layers
    // 2 and 5 wide, layers 3 and 4 square.
    const char* tops[] = {"28px", "27px", "27px", "269px", "269px"};
    const char* lefts[] = {"1px", "240px", "720px", "240px", "479px"};
    const char* sizes[][2] = {{"230px", "470px"}, {"470px", "230px"}, {"230px", "230px"}, {"230px", "230px"}, {"470px", "230px"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        // Block classes end in the 1-based block number, which each layer's trigger names.
        const std::string cls = "liunai-crexw150123224912" + std::to_string(i + 1);
        EXPECT_NE(configOf(layers[i]).find("'trigger':'." + cls + "'"), std::string::npos);
        // Every layer sits over its picture with a zero offset.
        EXPECT_EQ(offsetOf(configOf(layers[i])), "0,0");
        Css style = css(attr(layers[i], "style"));
        EXPECT_EQ(style["top"], tops[i]);
        EXPECT_EQ(style["left"], lefts[i]);
        const GumboNode* block = byClass(doc.body(), cls).at(0);
        Css blockStyle = css(attr(block, "style"));
        EXPECT_EQ(blockStyle["border"], "1px solid #ffffff");
        // The colour film is the first child of the layer's ks-contentbox.
        Css colour = css(attr(children(byClass(layers[i], "ks-contentbox").at(0)).at(0), "style"));
        EXPECT_EQ(colour["width"], sizes[i][0]);
        EXPECT_EQ(colour["height"], sizes[i][1]);
        EXPECT_EQ(colour["opacity"], "0.3");
        // Only layer 2 takes the typed colour; the others keep #ffffff.
        EXPECT_EQ(colour["background"], i == 1 ? "#ff0000" : "#ffffff");
        // Only the first block carries the data-title text.
        EXPECT_EQ(attr(block, "data-title"), i == 0 ? "本代码由Quorvel·特效代码生成器自动生成" : "");
    }
    // The typed link 4 lands in the fourth layer and opens in _blank.
    EXPECT_EQ(attr(byTag(layers[3], GUMBO_TAG_A).at(0), "href"), "l4");
    EXPECT_EQ(attr(byTag(layers[3], GUMBO_TAG_A).at(0), "target"), "_blank");
}

// --- All five ---------------------------------------------------------------

TEST(Effects, ClearAddressesEmptiesItsList) {
    struct Case {
        const char* caption;
        // cleared lists address boxes the 清空地址栏 button must empty; kept lists setting boxes it
        // must leave.
        std::vector<std::string> cleared, kept;
    } cases[] = {
        {kMagnifier, {"图片1编辑框", "标题2编辑框", "链接3编辑框", "价格4编辑框", "销量1编辑框"}, {"边框颜色编辑框", "上边距编辑框"}},
        {kAccordion, {"图片4编辑框", "标题1编辑框", "链接2编辑框"}, {"颜色1编辑框", "图片高度编辑框"}},
        {kColumns, {"左1编辑框", "右2编辑框", "左2链接编辑框", "右1链接编辑框"}, {"图片高度编辑框", "刷新间隔编辑框1"}},
        {kBlinds, {"图片1编辑框", "链接4编辑框"}, {"图片宽度编辑框", "停留时间编辑框"}},
        {kColours, {"图片5编辑框", "颜色1编辑框", "颜色5编辑框", "链接2编辑框"}, {"边框颜色编辑框", "弹出层透明度编辑框"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TempProgram temp(false);
        Window& w = temp.open(c.caption);
        // Each cleared box gets x first, so an empty box afterwards proves the click emptied it.
        for (const auto& name : c.cleared) w.userType(name, "x");
        w.userClick("清空地址栏");
        for (const auto& name : c.cleared) EXPECT_EQ(w.text(name), "") << name;
        // Kept boxes are never typed, so they are checked against their non-empty defaults.
        for (const auto& name : c.kept) EXPECT_NE(w.text(name), "") << name;
    }
}

}  // namespace
}  // namespace qv::test
