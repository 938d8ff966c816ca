// The card-tray windows driven as a user would, their code read with gumbo.
#include <gtest/gtest.h>
#include <gumbo.h>

#include "core/settings.hpp"
#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

const char* const kFour = "四图普通卡盘";
const char* const kLights = "五图底部卡盘";
// This caption begins with the whole of kLights; the settings test further down relies on that.
const char* const kBottom = "五图底部卡盘轮播";
const char* const kEight = "八图轮播卡盘";
const char* const kFramed = "八图立体轮播";

// Widget checks read this attribute and search its text, so a match shows only that a fragment
// appears.
std::string configOf(const GumboNode* n) { return attr(n, "data-widget-config"); }
// Substring test used for both raw code and config text.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// --- 四图普通卡盘 -----------------------------------------------------------

struct Sides {
    // Float and margin-left of the picture block and of the tray block.
    std::string pictureFloat, trayFloat, pictureMargin, trayMargin;
};

// Takes the first two children of the Tabs widget as picture block then tray; at() throws if
// either is missing.
Sides readSides(const std::string& code) {
    Document doc(code);
    const GumboNode* tabs = byWidget(doc.body(), "Tabs").at(0);
    auto blocks = children(tabs);
    Css picture = css(attr(blocks.at(0), "style")), tray = css(attr(blocks.at(1), "style"));
    return {picture["float"], tray["float"], picture["margin-left"], tray["margin-left"]};
}

TEST(FourTray, TraySideBothWaysAndKeptWhenUnmatched) {
    TempProgram temp(false);
    Window& w = temp.open(kFour);
    // 居左 floats both blocks right with the 5px gap on the picture; 居右 floats both left with the
    // gap on the tray.
    Sides left = readSides(generate(w, {{"导行位置组合框", "居左"}}));
    EXPECT_EQ(left.pictureFloat, "right");
    EXPECT_EQ(left.trayFloat, "right");
    EXPECT_EQ(left.pictureMargin, "5px");
    EXPECT_EQ(left.trayMargin, "0px");
    Sides right = readSides(generate(w, {{"导行位置组合框", "居右"}}));
    EXPECT_EQ(right.pictureFloat, "left");
    EXPECT_EQ(right.trayFloat, "left");
    EXPECT_EQ(right.pictureMargin, "0px");
    EXPECT_EQ(right.trayMargin, "5px");
    // a text of neither side keeps the side of the previous generation
    Sides kept = readSides(generate(w, {{"导行位置组合框", "中间"}}));
    EXPECT_EQ(kept.pictureFloat, "left");
    EXPECT_EQ(kept.trayMargin, "5px");
}

// Before any generation an unmatched text gives the default's values, never
// float:; and margin-left:px, which drop the tray out of sight.
TEST(FourTray, UnmatchedChoicesBeforeAnyGenerationTakeTheDefaults) {
    TempProgram temp(false);
    Window& w = temp.open(kFour);
    // All four choices are unmatched at once, before the window has generated anything.
    std::string code = generate(w, {{"导行位置组合框", ""}, {"自动轮播组合框", "x"}, {"动画效果组合框", "?"},
                                    {"切换效果组合框", "?"}});
    Sides s = readSides(code);
    EXPECT_EQ(s.pictureFloat, "right");
    EXPECT_EQ(s.pictureMargin, "5px");
    EXPECT_EQ(s.trayMargin, "0px");
    // Searching the raw code catches a float or margin with no value whatever the parser makes of
    // it.
    EXPECT_FALSE(has(code, "float:;"));
    EXPECT_FALSE(has(code, "margin-left:px"));
    Document doc(code);
    // The whole default config must appear as one string: scrollx, backOut, interval 4, duration
    // 0.5, autoplay and circular.
    EXPECT_TRUE(has(configOf(byWidget(doc.body(), "Tabs").at(0)),
                    "{'effect':'scrollx','easing':'backOut','interval':4,'duration':0.5,'autoplay':true,'circular':true}"))
        << code;
}

TEST(FourTray, PanelsCardsAndChoices) {
    TempProgram temp(false);
    Window& w = temp.open(kFour);
    // Each typed choice has a known value: 当前页 drops targets, 否 stops play, 淡隐淡现 gives fade and
    // 弹性效果 gives easeBothStrong.
    Actions typed{{"链接打开组合框", "当前页"}, {"自动轮播组合框", "否"}, {"动画效果组合框", "淡隐淡现"},
                  {"切换效果组合框", "弹性效果"}, {"边框颜色编辑框", "123456"}};
    for (int n = 1; n <= 4; ++n) {
        typed.push_back({"图片" + std::to_string(n) + "编辑框", "p" + std::to_string(n)});
        typed.push_back({"缩略图" + std::to_string(n) + "编辑框", "t" + std::to_string(n)});
        typed.push_back({"链接" + std::to_string(n) + "编辑框", "l" + std::to_string(n)});
    }
    std::string code = generate(w, typed);
    Document doc(code);
    const GumboNode* tabs = byWidget(doc.body(), "Tabs").at(0);
    EXPECT_TRUE(has(configOf(tabs), "'effect':'fade','easing':'easeBothStrong'"));
    EXPECT_TRUE(has(configOf(tabs), "'autoplay':false"));
    EXPECT_EQ(attr(tabs, "data-title"), "本代码由Quorvel·特效代码生成器自动生成");
    // Panels hold the large pictures and cards the thumbnails with their links, both in
    // field-number order.
    auto panels = children(byClass(doc.body(), "ks-switchable-content").at(0));
    auto cards = children(byClass(doc.body(), "ks-switchable-nav").at(0));
    ASSERT_EQ(panels.size(), 4u);
    ASSERT_EQ(cards.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(css(attr(panels[i], "style"))["display"], i == 0 ? "block" : "none");
        EXPECT_EQ(attr(byTag(panels[i], GUMBO_TAG_IMG).at(0), "src"), "p" + n);
        EXPECT_EQ(attr(byTag(cards[i], GUMBO_TAG_IMG).at(0), "src"), "t" + n);
        EXPECT_EQ(attr(byTag(cards[i], GUMBO_TAG_A).at(0), "href"), "l" + n);
        EXPECT_EQ(css(attr(cards[i], "style"))["border"], "1px solid #123456");
        // Only cards after the first have a 5px top margin.
        EXPECT_EQ(css(attr(cards[i], "style"))["margin-top"], i == 0 ? "" : "5px");
    }
    for (const GumboNode* a : byTag(doc.body(), GUMBO_TAG_A)) EXPECT_EQ(attr(a, "target"), "");
}

// The trays keep the previous generation's value for every unmatched choice.
TEST(Trays, UnmatchedChoicesKeepThePreviousValue) {
    // kLights and kFramed are left out of this case list.
    for (const char* caption : {kFour, kBottom, kEight}) {
        SCOPED_TRACE(caption);
        TempProgram temp(false);
        Window& w = temp.open(caption);
        // The first generation writes known values; the second types texts matching no item.
        generate(w, {{"自动轮播组合框", "否"}, {"动画效果组合框", "普通效果"}, {"切换效果组合框", "起步->跑"}});
        std::string code = generate(w, {{"自动轮播组合框", "不"}, {"动画效果组合框", "无"}, {"切换效果组合框", ""}});
        // Every setting keeps the first generation's value: 否 as false, 普通效果 as 'none', 起步->跑 as
        // 'backIn'.
        EXPECT_TRUE(has(code, "'autoplay':false")) << code;
        EXPECT_TRUE(has(code, "'effect':'none'"));
        EXPECT_TRUE(has(code, "'easing':'backIn'"));
        // The empty text must not leave autoplay without a value.
        EXPECT_FALSE(has(code, "'autoplay':,"));
    }
}

// --- 五图底部卡盘 -----------------------------------------------------------

TEST(LightsGrid, ItemsAndTheirOverlays) {
    TempProgram temp(false);
    Window& w = temp.open(kLights);
    // The form's title differs from the caption the window is opened by.
    EXPECT_EQ(w.form().title(), "五图关灯特效（Quorvel）");
    Document doc(generate(w, {{"图片3编辑框", "p3.jpg"}, {"弹出图3编辑框", "s3.png"}, {"链接3编辑框", "l3"},
                              {"背景颜色编辑框", "abcdef"}}));
    // Each item's anchor carries its class, and the popup with the same index names that class as
    // trigger and node.
    const char* classes[] = {"bp_8ergb", "p_leOwi1", "p_Bbp7A2", "p_vcA573", "p_qJaj64"};
    // Per-item margins in item order; the first item keeps a space to its right.
    const char* margins[] = {"0 10px 0 0", "0px 10px 0 0", "0px 0 0 0", "10px 10px 0 0", "10px 0 0 0"};
    auto items = byTag(doc.body(), GUMBO_TAG_LI);
    auto layers = byWidget(doc.body(), "Popup");
    ASSERT_EQ(items.size(), 5u);
    ASSERT_EQ(layers.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        // The first item is 470px wide and the other four 230px; each popup matches its item.
        const std::string size = i == 0 ? "470px" : "230px";
        Css item = css(attr(items[i], "style"));
        EXPECT_EQ(item["width"], size);
        EXPECT_EQ(item["margin"], margins[i]);
        const GumboNode* a = byTag(items[i], GUMBO_TAG_A).at(0);
        EXPECT_TRUE(hasClass(a, classes[i]));
        std::string config = configOf(layers[i]);
        EXPECT_TRUE(has(config, std::string("'trigger':'.") + classes[i] + "'")) << config;
        EXPECT_TRUE(has(config, std::string("'node':'.") + classes[i] + "'"));
        // Popups are centred on their items with no offset.
        EXPECT_TRUE(has(config, "'offset':[0,0],'points':['cc','cc']"));
        EXPECT_EQ(css(attr(layers[i], "style"))["width"], size);
        EXPECT_EQ(css(attr(layers[i], "style"))["opacity"], "0.3");
    }
    EXPECT_TRUE(has(css(attr(items[2], "style"))["margin"], "0px 0 0 0"));
    // Pictures go in as anchor backgrounds, not img elements; the popup picture is a background of
    // its layer.
    EXPECT_EQ(css(attr(byTag(items[2], GUMBO_TAG_A).at(0), "style"))["background"], "url(p3.jpg) no-repeat");
    EXPECT_TRUE(has(css(attr(layers[2], "style"))["background"], "url(s3.png)"));
    EXPECT_EQ(attr(byTag(layers[2], GUMBO_TAG_A).at(0), "href"), "l3");
    // The typed background colour lands on the body's first child.
    EXPECT_EQ(css(attr(children(doc.body()).at(0), "style"))["background"], "#abcdef");
    for (const GumboNode* link : byTag(doc.body(), GUMBO_TAG_A)) EXPECT_EQ(attr(link, "target"), "_blank");
    // Unlike the other trays, this window writes no data-title text.
    EXPECT_EQ(attr(children(doc.body()).at(0), "data-title"), "");
}

// One caption begins with the other; each window keeps its own section.
TEST(Trays, LightsAndBottomTrayKeepTheirOwnSettings) {
    TempProgram temp(true);
    generate(temp.open(kLights), {{"图片1编辑框", "lights.jpg"}});
    generate(temp.open(kBottom), {{"图片1编辑框", "bottom.jpg"}, {"轮播图高编辑框", "380"}});
    temp.program().closeWindow(kLights);
    temp.program().closeWindow(kBottom);
    // Both windows save under their own captions; 图片1编辑框 is stored as 编辑框1 in each, so a section
    // shared by prefix would make one value overwrite the other.
    SettingsStore store(temp.settingsFile(), true);
    EXPECT_EQ(store.read(kLights, "编辑框1", ""), "lights.jpg");
    EXPECT_EQ(store.read(kBottom, "编辑框1", ""), "bottom.jpg");
    // Reopening each window must give back its own picture, and the bottom tray its height too.
    EXPECT_EQ(temp.open(kLights).text("图片1编辑框"), "lights.jpg");
    Window& bottom = temp.open(kBottom);
    EXPECT_EQ(bottom.text("图片1编辑框"), "bottom.jpg");
    EXPECT_EQ(bottom.text("轮播图高编辑框"), "380");
}

// --- 五图底部卡盘轮播 -------------------------------------------------------

TEST(BottomTray, HeightTitlesAndCards) {
    TempProgram temp(true);
    Window& w = temp.open(kBottom);
    Actions typed{{"轮播图高编辑框", "400"}, {"卡盘透明度编辑框", "0.6"}, {"链接打开组合框", "当前页"}};
    // Each title holds 链接1, the word of another field, and must come out unreplaced.
    for (int n = 1; n <= 5; ++n) typed.push_back({"标题" + std::to_string(n) + "编辑框", "T" + std::to_string(n) + "链接1"});
    std::string code = generate(w, typed);
    Document doc(code);
    const GumboNode* slide = byWidget(doc.body(), "Slide").at(0);
    // The typed height 400 gives a slide 430px high, 30px more than the pictures.
    EXPECT_EQ(css(attr(slide, "style"))["height"], "430px");
    EXPECT_EQ(attr(slide, "data-title"), "本代码由Quorvelia·特效代码生成器自动生成");
    EXPECT_TRUE(has(configOf(slide), "'navCls': 'fenrik-trigger','contentCls': 'fenrik-main'"));
    auto panels = byClass(doc.body(), "ks-switchable-panel-internal5885");
    ASSERT_EQ(panels.size(), 5u);
    for (const GumboNode* p : panels) {
        const GumboNode* a = byTag(p, GUMBO_TAG_A).at(0);
        EXPECT_EQ(css(attr(a, "style"))["height"], "400px");
        // The img height is written as a bare number, the anchor's as 400px.
        EXPECT_EQ(attr(byTag(p, GUMBO_TAG_IMG).at(0), "height"), "400");
        EXPECT_EQ(attr(a, "target"), "");
    }
    auto cards = byClass(doc.body(), "dibukapan");
    ASSERT_EQ(cards.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // a title holding a later word comes out as typed
        EXPECT_EQ(text(byTag(cards[i], GUMBO_TAG_SPAN).at(0)), "T" + std::to_string(i + 1) + "链接1");
        // Cards are 189px wide except the last at 190px.
        EXPECT_EQ(css(attr(cards[i], "style"))["width"], i == 4 ? "190px" : "189px");
        EXPECT_EQ(css(attr(cards[i], "style"))["background-color"], "#FF80C0");
    }
    // the current card is marked "hidden" by the widget and uncovers the
    // card beneath it, in the tray's colours swapped; the tray is see-through as a whole
    EXPECT_TRUE(has(configOf(slide), "'activeTriggerCls': 'hidden'"));
    const GumboNode* tray = byClass(doc.body(), "fenrik-trigger").at(0);
    // The tray's parent holds two rows: the marked copies first, the triggers second.
    auto rows = children(tray->parent);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], tray) << "the triggers lie over the row beneath";
    auto marked = children(rows[0]);
    ASSERT_EQ(marked.size(), 5u);
    // The last marked copy is white and shows the fifth title.
    EXPECT_EQ(css(attr(marked.back(), "style"))["background-color"], "#ffffff");
    EXPECT_EQ(text(byTag(marked.back(), GUMBO_TAG_SPAN).at(0)), "T5链接1");
    // The typed 0.6 sets the opacity of the parent of both rows.
    EXPECT_EQ(css(attr(tray->parent, "style"))["opacity"], "0.6");
    // the form keeps what was typed, and so does the settings store
    EXPECT_EQ(w.text("轮播图高编辑框"), "400");
    // The height is saved under the key 编辑框19.
    EXPECT_EQ(SettingsStore(temp.settingsFile(), true).read(kBottom, "编辑框19", ""), "400");
}

// --- 八图轮播卡盘 -----------------------------------------------------------

TEST(EightTray, EachSlideItsOwnTitleAndPrice) {
    TempProgram temp(false);
    Window& w = temp.open(kEight);
    Actions typed{{"链接打开组合框", "当前页"}, {"边框编辑框", "ff0000"}};
    for (int n = 1; n <= 8; ++n) {
        const std::string k = std::to_string(n);
        // Titles are typed in reverse, so box n gets 标题(9−n) and item i (from 0) must show
        // 标题(8−i): item 0 shows 标题8.
        typed.push_back({"标题" + k + "编辑框", "标题" + std::to_string(9 - n)});
        // Price box k holds 9 followed by k, shown after RMB：, e.g. RMB：91 for item 1.
        typed.push_back({"价格" + k + "编辑框", "9" + k});
        typed.push_back({"大图" + k + "编辑框", "big" + k});
        typed.push_back({"隐藏图" + k + "编辑框", "hidden" + k});
        typed.push_back({"链接" + k + "编辑框", "l" + k});
    }
    std::string code = generate(w, typed);
    Document doc(code);
    auto items = byClass(doc.body(), "con-item");
    ASSERT_EQ(items.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        const std::string k = std::to_string(i + 1);
        std::string texts;
        // Texts of the item's div elements joined with |; the leading | in the title check keeps
        // 标题1 from matching inside a longer text.
        for (const GumboNode* n : byTag(items[i], GUMBO_TAG_DIV)) texts += text(n) + "|";
        EXPECT_TRUE(has(texts, "|标题" + std::to_string(8 - i) + "|")) << texts;
        EXPECT_TRUE(has(texts, "RMB：9" + k + "|"));
        EXPECT_EQ(attr(byTag(items[i], GUMBO_TAG_IMG).at(0), "src"), "big" + k);
    }
    // Cards are found by class prefix because each has its own number suffix.
    auto cards = find(doc.body(), [](const GumboNode* n) { return has(attr(n, "class"), "fenrik_1421572610582_"); });
    ASSERT_EQ(cards.size(), 8u);
    auto layers = byWidget(doc.body(), "Popup");
    ASSERT_EQ(layers.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const std::string cls = "fenrik_1421572610582_" + std::to_string(i + 1);
        EXPECT_TRUE(hasClass(cards[i], cls));
        EXPECT_TRUE(has(configOf(layers[i]), "'trigger':'." + cls + "'"));
        EXPECT_EQ(attr(byTag(layers[i], GUMBO_TAG_IMG).at(0), "src"), "hidden" + std::to_string(i + 1));
        // Only cards 5 to 8 get a bottom border, drawn in the typed ff0000.
        EXPECT_EQ(css(attr(cards[i], "style"))["border-bottom"], i >= 4 ? "solid 1px #ff0000" : "");
    }
    // With 当前页 chosen, no anchor carries a target.
    for (const GumboNode* a : byTag(doc.body(), GUMBO_TAG_A)) EXPECT_EQ(attr(a, "target"), "");
}

TEST(EightTray, SizeBoxesLeaveTheCodeUnchanged) {
    TempProgram temp(false);
    Window& w = temp.open(kEight);
    std::string before = generate(w);
    // The four size boxes are typed but leave the code byte for byte the same.
    std::string after = generate(w, {{"编辑框1", "100"}, {"编辑框2", "200"}, {"编辑框3", "300"}, {"编辑框4", "400"}});
    EXPECT_EQ(before, after);
    // This window writes its interval as the quoted text '4'.
    EXPECT_TRUE(has(before, "'interval':'4'"));
}

// --- 八图立体轮播 -----------------------------------------------------------

TEST(FramedTabs, LazyPicturesAndNewWindows) {
    TempProgram temp(false);
    Window& w = temp.open(kFramed);
    Actions typed{{"背景图片编辑框", "bg.jpg"}};
    for (int n = 1; n <= 8; ++n) typed.push_back({"图片" + std::to_string(n) + "编辑框", "p" + std::to_string(n) + ".jpg"});
    std::string code = generate(w, typed);
    Document doc(code);
    auto images = byTag(doc.body(), GUMBO_TAG_IMG);
    // Each picture appears twice: picture n at images[n−1] and again at images[n+7].
    ASSERT_EQ(images.size(), 16u);
    for (int n = 1; n <= 8; ++n) {
        const std::string p = "p" + std::to_string(n) + ".jpg";
        EXPECT_EQ(attr(images[n - 1], "data-ks-lazyload"), p);
        EXPECT_EQ(attr(images[n + 7], "data-ks-lazyload"), p);
        // A typed picture stands only in data-ks-lazyload, never in a src.
        EXPECT_FALSE(has(code, "src=\"" + p));
    }
    // Every src holds the same placeholder gif.
    for (const GumboNode* img : images) EXPECT_TRUE(has(attr(img, "src"), "/kissy/1.0.0/build/imglazyload/spaceball.gif"));
    auto anchors = byTag(doc.body(), GUMBO_TAG_A);
    for (const GumboNode* a : anchors) EXPECT_EQ(attr(a, "target"), "_blank");
    EXPECT_EQ(attr(anchors[0], "data-attr-replace"), "");
    // Anchors 2 to 8 carry a fixed data-attr-replace text; the first has none.
    for (int i = 1; i < 8; ++i) EXPECT_EQ(attr(anchors[i], "data-attr-replace"), "[Quorvel·特效代码软件生成]");
    const GumboNode* outer = byWidget(doc.body(), "Compatible").at(0);
    // The typed background picture lands in the Compatible widget's style.
    EXPECT_TRUE(has(attr(outer, "style"), "background:url(bg.jpg)"));
    auto panels = children(byClass(doc.body(), "taobaoux-content").at(0));
    ASSERT_EQ(panels.size(), 8u);
    // Only the first of the eight panels starts shown.
    for (size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(css(attr(panels[i], "style"))["display"], i == 0 ? "block" : "none");
}

// --- All five ---------------------------------------------------------------

TEST(Trays, ClearAddressesEmptiesItsList) {
    // Builds box names stem by stem: rows({"图片", "链接"}, 2) gives 图片1编辑框, 图片2编辑框, 链接1编辑框, 链接2编辑框.
    auto rows = [](std::initializer_list<const char*> stems, int count) {
        std::vector<std::string> out;
        for (const char* stem : stems)
            for (int n = 1; n <= count; ++n) out.push_back(stem + std::to_string(n) + "编辑框");
        return out;
    };
    struct Case {
        const char* caption;
        std::vector<std::string> cleared, kept;
    } cases[] = {
        {kFour, rows({"图片", "缩略图", "链接"}, 4), {"边框颜色编辑框", "刷新间隔编辑框"}},
        {kLights, rows({"图片", "弹出图", "链接"}, 5), {"背景颜色编辑框"}},
        {kBottom, rows({"图片", "标题", "链接"}, 5), {"卡盘底色编辑框", "轮播图高编辑框"}},
        {kEight, rows({"大图", "小图", "隐藏图", "链接", "标题", "价格"}, 8), {"编辑框1", "标题文字编辑框"}},
        {kFramed, rows({"图片", "链接"}, 8), {"背景图片编辑框"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TempProgram temp(false);
        Window& w = temp.open(c.caption);
        // Each cleared box gets x first, so an empty box afterwards proves the click emptied it.
        for (const auto& name : c.cleared) w.userType(name, "x");
        w.userClick("清空地址栏");
        for (const auto& name : c.cleared) EXPECT_EQ(w.text(name), "") << name;
        // Kept boxes, 编辑框1 among them, are never typed and are checked against their non-empty
        // defaults.
        for (const auto& name : c.kept) EXPECT_NE(w.text(name), "") << name;
    }
}

}  // namespace
}  // namespace qv::test
