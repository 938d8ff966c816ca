// Countdowns, marquees, TV wall, interlock, showcase stand and hover switch,
// driven as a user would and read back with the HTML parser.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/fill.hpp"
#include "core/samples.hpp"
#include "core/window.hpp"
#include "tests/support/dom.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"

namespace qv::test {
namespace {

// std::string::find returns 0 for an empty needle, so an empty part always counts as present;
// every expected fragment below is non-empty.
bool has(const std::string& code, const std::string& part) { return code.find(part) != std::string::npos; }

// A widget config as the page script reads it: single quotes for double.
bool configIsJson(const std::string& config) { return isValidJson(fillText(config, "'", "\"")); }

// Each call builds its own TempProgram, so no case sees controls changed by an earlier one. Only
// the returned code outlives the program and its window. An empty actions list generates straight
// from the form defaults.
std::string generateIn(const std::string& caption, const Actions& actions = {}) {
    TempProgram temp(false);
    return generate(temp.open(caption), actions);
}

// The countdowns' default end time: the start of next month.
std::string defaultEndTime() {
    // Built from the local date on each run, so the expected default end time follows the
    // calendar. It is always day 01 at midnight, with year and month taken from the first day of
    // next month.
    CalendarDay end = firstDayOfNextMonth(localToday());
    char text[64];
    // The fragment needs at most 36 bytes, so the 64-byte buffer cannot truncate it. %02d pads
    // single-digit months, so March reads "03".
    std::snprintf(text, sizeof text, "'endTime':'%04d-%02d-01 00:00:00'", end.year, end.month);
    return text;
}

// Numbers each window works out from its form, and where they land.
TEST(FullscreenFamily, DerivedNumbers) {
    // Each case names a window, the actions to apply before generating, and fragments that must
    // all appear. The expectations fit simple arithmetic. Countdown A's margin is (1920−1000)/2 =
    // 460 for a 1000px background. The hover switch centres at −1920/2 = −960, or −960.5 for 1921.
    // Each gap choice lowers a module's height by the gap: the TV wall gives 560−10 = 550 by
    // default, 560−20 = 540 for 20px and 560−35 = 525 for a custom 35.
    struct Case {
        const char* caption;
        Actions actions;
        std::vector<std::string> expected;
    } cases[] = {
        {"全屏倒数计时A", {}, {"style=\"height:688px;z-index:20;\"", "margin-left:0px;float:left;", defaultEndTime()}},
        {"全屏倒数计时A", {{"背景图宽编辑框", "1000"}}, {"margin-left:460px;", "width:1000px;"}},
        {"全屏倒数计时A", {{"缝隙高度组合框", "20px"}}, {"height:678px;z-index:20;"}},
        {"全屏倒数计时B", {}, {"style=\"height:580px;z-index:20;\"", defaultEndTime()}},
        {"全屏倒数计时B", {{"缝隙高度组合框", "自定义"}, {"缝隙高度编辑框", "25"}}, {"style=\"height:565px;z-index:20;\""}},
        // the strip spans the page, its last item holds a copy of the row
        {"全屏跑马灯", {}, {"style=\"height:390px;z-index:20;\"", "width:1920px;height:400px;", "left:-485px;", "width:2340px;"}},
        {"全屏跑马灯", {{"图片宽编辑框", "100"}}, {"width:1920px;", "left:-485px;", "width:900px;"}},
        {"全屏跑马灯", {{"图片宽编辑框", "300"}}, {"width:2100px;", "left:-575px;"}},
        {"十图全屏跑马灯", {}, {"style=\"height:390px;\"", "width:2560px;", "left:-805px;", "width:260px;", "width:2860px;", "left:-1236.5px;"}},
        {"十图全屏跑马灯", {{"单选框4", "真"}}, {"width:1440px;", "left:-245px;"}},
        {"十图全屏跑马灯", {{"图片宽编辑框", "300"}}, {"width:310px;", "width:3410px;"}},
        // the centre picture's window has none of the shop class's padding and border: it shows one whole picture
        {"立体电视墙", {}, {"style=\"height:550px;z-index:20;\"", "'easing': 'easeOutStrong','interval':4,'duration':0.5",
                           "width:630px;height:365px;overflow:hidden;padding:0;border:none;"}},
        {"立体电视墙", {{"缝隙高度组合框", "20px"}}, {"style=\"height:540px;"}},
        {"立体电视墙", {{"缝隙高度组合框", "自定义"}, {"缝隙高度编辑框", "35"}}, {"style=\"height:525px;"}},
        {"八图交错联动", {}, {"style=\"height:490px;\"", "left:-485px;", "top:199px;left:405px;", "top:199px;left:1461px;", "padding-top:100px;", "rgb(0,0,0)", "'easing':'easeBothStrong'"}},
        {"八图交错联动", {{"背景图宽编辑框", "1921"}}, {"left:-486px;", "padding-left:486px;", "left:405.5px;", "left:1461.5px;"}},
        {"八图交错联动", {{"缝隙高度组合框", "20px"}}, {"style=\"height:480px;\""}},
        {"五图宝贝展台", {}, {"height:590px;overflow:hidden;", "left:-485px;", "padding:0 485px;", "margin-top:40px;"}},
        {"五图宝贝展台", {{"上间距编辑框", "30"}}, {"margin-top:-12px;"}},
        {"全屏触控换图", {}, {"style=\"height:560px;z-index:20;\"", "left:-960px;"}},
        {"全屏触控换图", {{"图片宽编辑框", "1921"}}, {"left:-960.5px;", "width:1921px;height:570px;display:block;"}},
    };
    // Every case also parses the code, so a fragment that lands inside a broken attribute still
    // fails the test.
    for (const auto& c : cases) {
        std::string code = generateIn(c.caption, c.actions);
        for (const auto& part : c.expected) EXPECT_TRUE(has(code, part)) << c.caption << ": " << part << "\n" << code;
        EXPECT_EQ(htmlParseErrors(code), 0) << c.caption;
    }
}

// A typed value that holds a later placeholder word stays as typed.
TEST(FullscreenFamily, TypedValuesStayAsTyped) {
    // Each case types one value into one box. The value is built from placeholder words that other
    // fields of the same template fill later. If it were rewritten by a later replacement, the
    // plain substring check below would miss it.
    struct Case {
        const char* caption;
        const char* box;
        const char* value;
    } cases[] = {
        {"全屏倒数计时A", "背景图片编辑框", "a-字体颜色-字号-偏移值.jpg"},
        {"全屏倒数计时B", "倒数时标题编辑框", "结束后标题 模块高度 到计时背景"},
        {"全屏倒数计时B", "背景图片编辑框", "年份/到计时小背景.jpg"},
        {"全屏触控换图", "图片编辑框", "弹出图-链接-模块高度.jpg"},
        {"全屏跑马灯", "图片1编辑框", "图片2-链接1-切换效果-总宽度.jpg"},
        {"十图全屏跑马灯", "图片1编辑框", "图片十-链接十-间距-步进.jpg"},
        {"立体电视墙", "背景图编辑框", "图片1-链接打开-切换效果.jpg"},
        {"八图交错联动", "地址1编辑框", "链接1-背景图1-阴影颜色-箭头高度.jpg"},
        {"五图宝贝展台", "标题1编辑框", "价格1 销量 标题颜色 左右增宽"},
    };
    // One fresh program per case, so each value is the only change from the defaults.
    for (const auto& c : cases) {
        std::string code = generateIn(c.caption, {{c.box, c.value}});
        EXPECT_TRUE(has(code, c.value)) << c.caption << "\n" << code;
    }
}

// The typed year replaces only the year of the end time. The month still comes from next month's
// first day, as in the default.
TEST(CountdownA, FourUnitsInTheRunningPart) {
    // The colour picker is fed "r,g,b" text here and must come out as rgb(r,g,b) in every unit's
    // style.
    std::string code = generateIn("全屏倒数计时A", {{"字体组合框", "Times new roman"}, {"颜色选择器1", "102,0,255"}, {"年份编辑框", "2030"}});
    Document doc(code);
    auto widgets = byWidget(doc.body(), "Countdown");
    ASSERT_EQ(widgets.size(), 1u);
    EXPECT_TRUE(configIsJson(attr(widgets[0], "data-widget-config")));
    // The running part must hold exactly the four units, days to seconds, in that order. Any extra
    // child makes the size check fail before the per-unit loop.
    auto run = byClass(widgets[0], "ks-countdown-run");
    ASSERT_EQ(run.size(), 1u);
    auto units = children(run[0]);
    ASSERT_EQ(units.size(), 4u);
    const char* classes[] = {"ks-d", "ks-h", "ks-m", "ks-s"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(attr(units[i], "class"), classes[i]);
        Css style = css(attr(units[i], "style"));
        EXPECT_EQ(style["font-family"], "Times new roman");
        EXPECT_EQ(style["color"], "rgb(102,0,255)");
        EXPECT_EQ(style["margin-right"], "11px");
    }
    // The month is rebuilt the same way defaultEndTime does it. An 8-byte buffer holds the two
    // digits and the terminator.
    CalendarDay end = firstDayOfNextMonth(localToday());
    char month[8];
    std::snprintf(month, sizeof month, "%02d", end.month);
    EXPECT_TRUE(has(attr(widgets[0], "data-widget-config"), "'endTime':'2030-" + std::string(month) + "-01 00:00:00'"));
}

// Countdown B is generated with an end title and a link. The link must land on exactly one anchor
// that opens in a new window with white text.
TEST(CountdownB, PanelTilesColoursAndButton) {
    TempProgram temp(false);
    Window& w = temp.open("全屏倒数计时B");
    std::string code = generate(w, {{"结束后标题编辑框", "已结束"}, {"活动链接编辑框", "https://shop/a"}});
    // The parse check comes first, because a stray quote would shift the attributes the later
    // lookups read.
    EXPECT_EQ(htmlParseErrors(code), 0) << "no stray quote after the button's style\n" << code;
    Document doc(code);
    auto anchors = find(doc.body(), [](const GumboNode* n) { return attr(n, "href") == "https://shop/a"; });
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_EQ(attr(anchors[0], "style"), "color:rgb(255,255,255)");
    EXPECT_EQ(attr(anchors[0], "target"), "_blank");

    // Four tiles in the running part and four in the ended part; the seconds stay white.
    auto tiles = find(doc.body(), [](const GumboNode* n) { return attr(n, "style").find("font-family:impact") != std::string::npos; });
    // Tiles are found by their font-family, not by class. Four belong to the running part and four
    // to the ended part.
    ASSERT_EQ(tiles.size(), 8u);
    // Counts the non-seconds tiles with a white background. Of the 8 tiles, the two classed
    // "seconds" (one per part) must be "#fff", and the other 6 must all be rgb(255,255,255).
    int small = 0;
    for (const GumboNode* t : tiles) {
        std::string background = css(attr(t, "style"))["background"];
        if (attr(t, "class") == "seconds") EXPECT_EQ(background, "#fff");
        else small += background == "rgb(255,255,255)";
    }
    EXPECT_EQ(small, 6);
    // The first two ad-run nodes carry different colours, black then red. This shows each part
    // takes its own colour from the form.
    auto run = byClass(doc.body(), "ad-run");
    ASSERT_GE(run.size(), 2u);
    EXPECT_EQ(css(attr(run[0], "style"))["color"], "rgb(0,0,0)");
    EXPECT_EQ(css(attr(run[1], "style"))["color"], "rgb(255,0,0)");
    EXPECT_TRUE(has(code, ">已结束</span>"));
    // rgb(20,215,5) is the button's default colour, written together with its 20px side margins.
    EXPECT_TRUE(has(code, "background:rgb(20,215,5);margin:0 20px;"));
    auto popups = byWidget(doc.body(), "Popup");
    ASSERT_EQ(popups.size(), 1u);
    // The popup is triggered by a class selector. The check is a substring match on its config.
    EXPECT_TRUE(has(attr(popups[0], "data-widget-config"), "'trigger':'.vostrakeji'"));
}

TEST(CountdownB, ColourDefaultsEvenWhenTheInitialColourIsPicked) {
    TempProgram temp(false);
    Window& w = temp.open("全屏倒数计时B");
    // Picker 4 is given the initial hex colour. The button must keep its default rgb(20,215,5),
    // while picker 2's red still reaches the code with its 0.8 opacity.
    std::string code = generate(w, {{"颜色选择器4", "008000"}, {"颜色选择器2", "FF0000"}});
    EXPECT_TRUE(has(code, "background:rgb(20,215,5);")) << code;
    EXPECT_TRUE(has(code, "background:rgb(255,0,0);opacity:0.8;"));
    // The same window is generated again. An "r,g,b" pick on picker 4 does change the button
    // colour.
    code = generate(w, {{"颜色选择器4", "0,0,255"}});
    EXPECT_TRUE(has(code, "background:rgb(0,0,255);margin:0 20px;"));
}

// The fixed-background box starts hidden, yet text typed into it reaches the code. Toggling the
// checkbox twice shows and hides the box without clearing it.
TEST(CountdownB, FixedBackgroundWrittenWhetherOrNotEnabled) {
    TempProgram temp(false);
    Window& w = temp.open("全屏倒数计时B");
    EXPECT_FALSE(w.visible("固定背景编辑框"));
    w.userType("固定背景编辑框", "page.jpg");
    EXPECT_TRUE(has(generate(w), "url(page.jpg) no-repeat fixed"));
    w.userClick("启用选择框");
    EXPECT_TRUE(w.visible("固定背景编辑框"));
    w.userClick("启用选择框");
    EXPECT_FALSE(w.visible("固定背景编辑框"));
    EXPECT_EQ(w.text("固定背景编辑框"), "page.jpg");
    // This button empties the address boxes, the fixed background and the event link. It leaves
    // the title text alone.
    w.userClick("清空地址栏");
    EXPECT_EQ(w.text("固定背景编辑框"), "");
    EXPECT_EQ(w.text("活动链接编辑框"), "");
    EXPECT_NE(w.text("倒数时标题编辑框"), "");
}

// Each of the eight windows opens in its own program. The custom gap box must start hidden, show
// on the custom item and hide again on a preset.
TEST(FullscreenFamily, GapFieldShowsAndFocusesTheCustomBox) {
    for (const char* caption : {"全屏倒数计时A", "全屏倒数计时B", "全屏跑马灯", "十图全屏跑马灯", "立体电视墙", "八图交错联动",
                                "五图宝贝展台", "全屏触控换图"}) {
        TempProgram temp(false);
        Window& w = temp.open(caption);
        EXPECT_FALSE(w.visible("缝隙高度编辑框")) << caption;
        act(w, "缝隙高度组合框", "自定义");
        EXPECT_TRUE(w.visible("缝隙高度编辑框")) << caption;
        act(w, "缝隙高度组合框", "20px");
        EXPECT_FALSE(w.visible("缝隙高度编辑框")) << caption;
    }
}

TEST(HoverSwitch, SecondPictureInTheLayerAndBackgroundOnlyWhenEnabled) {
    TempProgram temp(false);
    Window& w = temp.open("全屏触控换图");
    // Typing into the background box alone does not enable it. Until the checkbox is ticked, the
    // code writes an empty url().
    Actions typed{{"图片编辑框", "a.jpg"}, {"弹出图编辑框", "b.jpg"}, {"链接编辑框", "https://l"}, {"背景图编辑框", "bg.jpg"}};
    std::string code = generate(w, typed);
    EXPECT_TRUE(has(code, "background: url() no-repeat fixed")) << code;
    Document doc(code);
    auto popups = byWidget(doc.body(), "Popup");
    ASSERT_EQ(popups.size(), 1u);
    // The whole popup config is compared exactly, including its fixed trigger class and
    // centre-on-centre alignment.
    EXPECT_EQ(attr(popups[0], "data-widget-config"),
              "{'trigger':'.vostrakeji1420872822001ckht','align':{'node':'.vostrakeji1420872822001ckht','offset':[0,0],'points':['cc','cc']}}");
    // The layer holds only the second picture. The base picture sits outside the popup.
    auto layerImages = byTag(popups[0], GUMBO_TAG_IMG);
    ASSERT_EQ(layerImages.size(), 1u);
    EXPECT_EQ(attr(layerImages[0], "src"), "b.jpg");
    auto anchors = byTag(doc.body(), GUMBO_TAG_A);
    // Two anchors: the base picture's has no target, and the layer's opens a new window.
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(attr(anchors[0], "target"), "") << "the base picture opens in place";
    EXPECT_EQ(attr(anchors[1], "target"), "_blank");
    EXPECT_EQ(attr(anchors[0], "href"), "https://l");

    // Ticking the checkbox shows the box, and the bg.jpg typed while it was hidden is now written.
    w.userClick("启动选择框");
    EXPECT_TRUE(w.visible("背景图编辑框"));
    EXPECT_TRUE(has(generate(w), "background: url(bg.jpg) no-repeat fixed"));
    // Clearing empties all four typed boxes, the background box included.
    w.userClick(kClearButton);
    for (const auto& [box, value] : typed) EXPECT_EQ(w.text(box), "") << box;
}

TEST(Marquee, SevenItemsAndBackgroundChoice) {
    TempProgram temp(false);
    Window& w = temp.open("全屏跑马灯");
    // Picture 7 and link 7 are typed so the last of the seven items can be checked. The effect
    // choice selects the easing that the config must contain.
    std::string code = generate(w, {{"图片7编辑框", "p7.jpg"}, {"链接7编辑框", "l7"}, {"切换效果组合框", "弹性效果"}});
    // rgb(236,236,236) is the default background colour when no background choice is made.
    EXPECT_TRUE(has(code, "background:rgb(236,236,236);")) << code;
    Document doc(code);
    auto carousels = byWidget(doc.body(), "Carousel");
    ASSERT_EQ(carousels.size(), 1u);
    std::string config = attr(carousels[0], "data-widget-config");
    EXPECT_TRUE(configIsJson(config)) << config;
    EXPECT_TRUE(has(config, "'easing':'easeBothStrong','interval':3,'duration': 2,")) << config;
    // .at(0) throws if the content list is missing, which fails the test instead of reading past
    // the end.
    auto items = byTag(byClass(doc.body(), "content20131030").at(0), GUMBO_TAG_LI);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(attr(byTag(items[6], GUMBO_TAG_IMG).at(0), "src"), "p7.jpg");
    EXPECT_EQ(attr(byTag(items[6], GUMBO_TAG_A).at(0), "href"), "l7");

    EXPECT_FALSE(w.visible("背景图片编辑框"));
    // Choosing the picture background shows its box and hides the colour picker. The empty picture
    // box gives an empty url() in the code.
    act(w, "背景组合框", "背景图片");
    EXPECT_TRUE(w.visible("背景图片编辑框"));
    EXPECT_FALSE(w.visible("颜色选择器1"));
    EXPECT_TRUE(has(generate(w), "background:url(); overflow:hidden;"));
    act(w, "背景组合框", "背景色");
    EXPECT_TRUE(w.visible("颜色选择器1"));
    EXPECT_TRUE(has(generate(w, {{"颜色选择器1", "FF0000"}}), "background:rgb(255,0,0);"));
    act(w, "背景组合框", "渐变");  // no such item: the previous background stays
    EXPECT_TRUE(has(generate(w), "background:rgb(255,0,0);"));
}

// Radio 4's label is checked first, because a later case depends on which width each radio means.
TEST(TenPictureMarquee, ItemsNavigationAndChoices) {
    TempProgram temp(false);
    Window& w = temp.open("十图全屏跑马灯");
    EXPECT_EQ(w.control("单选框4").decl->label, "1440px");
    std::string code = generate(w, {{"图片1编辑框", "p1.jpg"}, {"图片10编辑框", "p10.jpg"}, {"链接10编辑框", "l10"}});
    Document doc(code);
    auto carousel = byWidget(doc.body(), "Carousel").at(0);
    // With only pictures and one link typed, the whole carousel config is compared exactly as the
    // default.
    EXPECT_EQ(attr(carousel, "data-widget-config"),
              "{'effect':'scrollx','contentCls':'content_fenrikfilm','navCls':'nav_fenrikfilm','autoplay':true,'circular':true,"
              "'interval':4,'duration':3,'pauseOnHover':true}");
    auto items = byTag(byClass(doc.body(), "content_fenrikfilm").at(0), GUMBO_TAG_LI);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(attr(byTag(items[0], GUMBO_TAG_IMG).at(0), "src"), "p1.jpg") << "picture 1 never meets picture 10";
    EXPECT_EQ(attr(byTag(items[9], GUMBO_TAG_IMG).at(0), "src"), "p10.jpg");
    EXPECT_EQ(attr(byTag(items[9], GUMBO_TAG_A).at(0), "href"), "l10");
    // every item in its own place; the last one carries the row again after its picture
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(css(attr(items[i], "style"))["left"], "") << i;
    auto again = byTag(items[9], GUMBO_TAG_IMG);
    ASSERT_EQ(again.size(), 11u);
    EXPECT_EQ(attr(again[1], "src"), "p1.jpg");
    EXPECT_EQ(attr(again[10], "src"), "p10.jpg");
    auto triggers = byTag(byClass(doc.body(), "nav_fenrikfilm").at(0), GUMBO_TAG_LI);
    ASSERT_EQ(triggers.size(), 10u);
    // The triggers are numbered 1 to 10. Only the fourth, at index 3, carries the ks-active
    // attribute.
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(text(triggers[i]), std::to_string(i + 1));
        EXPECT_EQ(gumbo_get_attribute(&triggers[i]->v.element.attributes, "ks-active") != nullptr, i == 3) << i;
    }

    // All cases generate on the same window w, so choices build up from case to case. Each check
    // covers only its own fragment plus JSON validity.
    struct Case {
        Actions actions;
        std::string config;
    } cases[] = {
        {{{"步进组合框", "是"}}, "{'effect':'scrollx','easing':'easeBothStrong','contentCls'"},
        {{{"自动播放组合框", "否"}, {"触控停止组合框", "否"}}, "'autoplay':false,"},
        {{{"触控停止组合框", "否"}}, "'pauseOnHover':false}"},
        {{{"停留时间编辑框", "6"}, {"切换速度编辑框", "0.8"}}, "'interval':6,'duration':0.8,"},
    };
    for (const auto& c : cases) {
        std::string config = attr(byWidget(Document(generate(w, c.actions)).body(), "Carousel").at(0), "data-widget-config");
        EXPECT_TRUE(has(config, c.config)) << config;
        EXPECT_TRUE(configIsJson(config)) << config;
    }
    // Unknown texts keep the previous generation's values.
    std::string previous = generate(w, {{"步进组合框", "是"}, {"自动播放组合框", "否"}});
    std::string after = generate(w, {{"步进组合框", "也许"}, {"自动播放组合框", "也许"}});
    EXPECT_EQ(previous, after);
}

TEST(TenPictureMarquee, OnlyTheAddressesComeBack) {
    // Unlike the other tests, this program is built without the false argument. Its settings file
    // is read back after the window closes.
    TempProgram temp;
    {
        Window& w = temp.open("十图全屏跑马灯");
        generate(w, {{"图片10编辑框", "p10.jpg"}, {"链接3编辑框", "l3"}, {"图片宽编辑框", "300"}, {"单选框2", "真"},
                     {"步进组合框", "是"}});
        // Closing the window is what stores the form. Reopening the same caption then loads it
        // back.
        temp.program().closeWindow("十图全屏跑马灯");
    }
    Window& w = temp.open("十图全屏跑马灯");
    EXPECT_EQ(w.text("图片10编辑框"), "p10.jpg");
    EXPECT_EQ(w.text("链接3编辑框"), "l3");
    // The width returns to 250, the step combo to "no" and radio 1 to checked. Only picture and
    // link boxes are restored.
    EXPECT_EQ(w.text("图片宽编辑框"), "250");
    EXPECT_EQ(w.text("步进组合框"), "否");
    EXPECT_TRUE(w.checked("单选框1"));
    // The settings file is read as GBK. The section header is followed by CR LF and the first
    // picture key, even though that key was never typed.
    std::string file = readGbkFile(temp.settingsFile());
    EXPECT_NE(file.find("[十图全屏跑马灯]\r\n图片1编辑框="), std::string::npos) << file;
    EXPECT_NE(file.find("图片10编辑框=p10.jpg\r\n"), std::string::npos);
    EXPECT_NE(file.find("链接3编辑框=l3\r\n"), std::string::npos);
    // Searching for 300 anywhere in the file makes sure the typed width was not stored under any
    // key.
    EXPECT_EQ(file.find("300"), std::string::npos) << "only the addresses are kept";
}

TEST(TvWall, StripScreenAndArrows) {
    TempProgram temp(false);
    Window& w = temp.open("立体电视墙");
    // Both arrow boxes are typed empty, so the arrow images are checked with an empty src.
    Actions typed{{"图片1编辑框", "p1"}, {"图片2编辑框", "p2"}, {"图片3编辑框", "p3"}, {"链接1编辑框", "l1"},
                  {"链接2编辑框", "l2"}, {"链接3编辑框", "l3"}, {"左箭头编辑框", ""}, {"右箭头编辑框", ""}};
    std::string code = generate(w, typed);
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    Document doc(code);
    auto carousels = byWidget(doc.body(), "Carousel");
    // Two carousels, the strip and the screen, both name the same prev and next button classes.
    ASSERT_EQ(carousels.size(), 2u);
    for (const GumboNode* c : carousels) {
        std::string config = attr(c, "data-widget-config");
        EXPECT_TRUE(configIsJson(config)) << config;
        EXPECT_TRUE(has(config, "'prevBtnCls':'prev','nextBtnCls':'next','autoplay': true")) << config;
    }
    auto pictures = [&](const char* list) {
        std::vector<std::string> srcs;
        for (const GumboNode* img : byTag(byClass(doc.body(), list).at(0), GUMBO_TAG_IMG)) srcs.push_back(attr(img, "src"));
        return srcs;
    };
    // The strip lists the pictures shifted by one, with the last first, while the screen keeps
    // order 1 to 3.
    EXPECT_EQ(pictures("fenrik-3d-2"), (std::vector<std::string>{"p3", "p1", "p2"}));
    EXPECT_EQ(pictures("fenrik-3d-1"), (std::vector<std::string>{"p1", "p2", "p3"}));
    auto screenLinks = byTag(byClass(doc.body(), "fenrik-3d-1").at(0), GUMBO_TAG_A);
    ASSERT_EQ(screenLinks.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(attr(screenLinks[i], "href"), "l" + std::to_string(i + 1));
        EXPECT_EQ(attr(screenLinks[i], "target"), "_blank");
    }
    // Only the screen carries links. The strip's pictures have no anchors at all.
    EXPECT_TRUE(byTag(byClass(doc.body(), "fenrik-3d-2").at(0), GUMBO_TAG_A).empty());
    // The arrows: hover layers over the two cells, holding the buttons both carousels name.
    auto popups = byWidget(doc.body(), "Popup");
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_TRUE(has(attr(popups[0], "data-widget-config"), "'trigger':'.fenrik-trigger-3d1'"));
    EXPECT_EQ(byClass(popups[0], "prev").size(), 1u);
    EXPECT_EQ(byClass(popups[1], "next").size(), 1u);
    EXPECT_EQ(attr(byTag(popups[1], GUMBO_TAG_IMG).at(0), "src"), "");

    // Any other link-open text gives links without a target.
    code = generate(w, {{"链接打开组合框", "在本窗口"}});
    Document sameWindow(code);
    for (const GumboNode* a : byTag(sameWindow.body(), GUMBO_TAG_A)) EXPECT_EQ(attr(a, "target"), "");
    // Clearing also empties the background box, which was never typed.
    w.userClick(kClearButton);
    for (const auto& [box, value] : typed) EXPECT_EQ(w.text(box), "") << box;
    EXPECT_EQ(w.text("背景图编辑框"), "");
}

TEST(Interlock, ThreeCarouselsPanelsAndArrows) {
    TempProgram temp(false);
    Window& w = temp.open("八图交错联动");
    EXPECT_EQ(w.form().title(), "八图交错联动（Quorvel）");
    Actions typed;
    // Groups 1 to 4 each get a picture address, a link and a background, named p, l and b plus the
    // group number.
    for (int n = 1; n <= 4; ++n) {
        std::string s = std::to_string(n);
        typed.push_back({"地址" + s + "编辑框", "p" + s});
        typed.push_back({"链接" + s + "编辑框", "l" + s});
        typed.push_back({"背景图" + s + "编辑框", "b" + s});
    }
    std::string code = generate(w, typed);
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    Document doc(code);
    auto carousels = byWidget(doc.body(), "Carousel");
    ASSERT_EQ(carousels.size(), 3u);
    for (const GumboNode* c : carousels) EXPECT_TRUE(configIsJson(attr(c, "data-widget-config"))) << attr(c, "data-widget-config");
    EXPECT_TRUE(has(attr(carousels[0], "data-widget-config"), "'autoplay':true,'duration':1,'interval':4}"));
    // The third carousel names its buttons swapped: prev uses the next class and next uses the
    // prev class.
    EXPECT_TRUE(has(attr(carousels[2], "data-widget-config"), "'prevBtnCls':'next_fenrikfilm01','nextBtnCls':'prev_fenrikfilm01'"));
    // Product panels run from group 4 to group 1, each with its own link.
    auto panels = byClass(doc.body(), "ks-switchable-panel-internal374");
    ASSERT_EQ(panels.size(), 4u);
    // Product panels run in reverse, so panel i shows group 4−i; panel 0 shows p4 and l4.
    for (size_t i = 0; i < 4; ++i) {
        std::string group = std::to_string(4 - i);
        EXPECT_EQ(attr(byTag(panels[i], GUMBO_TAG_IMG).at(0), "src"), "p" + group);
        EXPECT_EQ(attr(byTag(panels[i], GUMBO_TAG_A).at(0), "href"), "l" + group);
    }
    auto triggers = byClass(doc.body(), "ks-switchable-trigger-internal373");
    ASSERT_EQ(triggers.size(), 4u);
    // The last trigger, index 3, is the active one.
    EXPECT_TRUE(hasClass(triggers[3], "ks-active"));
    auto backgrounds = byClass(doc.body(), "ks-switchable-panel-internal364");
    ASSERT_EQ(backgrounds.size(), 4u);
    // Backgrounds run in group order, unlike the product panels, so backgrounds[2] shows b3. Only
    // the first is displayed at start.
    EXPECT_EQ(attr(byTag(backgrounds[2], GUMBO_TAG_IMG).at(0), "src"), "b3");
    EXPECT_EQ(css(attr(backgrounds[0], "style"))["display"], "block");
    EXPECT_EQ(css(attr(backgrounds[1], "style"))["display"], "none");
    EXPECT_TRUE(hasClass(byClass(doc.body(), "ks-switchable-trigger-internal369").at(0), "hidden"));

    // The arrow size drives the arrows' size, sprite offsets and top.
    code = generate(w, {{"箭头宽编辑框", "40"}, {"箭头高编辑框", "80"}, {"颜色选择器1", "10,20,30"}});
    Document sized(code);
    Css next = css(attr(byClass(sized.body(), "next_fenrikfilm01").at(0), "style"));
    EXPECT_EQ(next["width"], "40px");
    EXPECT_EQ(next["height"], "80px");
    EXPECT_EQ(next["top"], "210px");
    EXPECT_EQ(next["background"], "url(https://img.alicdn.com/imgextra/i2/quorvel/interlock-arrows-108x204-2.png) -40px -80px");
    EXPECT_TRUE(has(code, "rgb(10,20,30)"));

    // Clearing empties all twelve typed boxes and the left arrow box.
    w.userClick(kClearButton);
    for (const auto& [box, value] : typed) EXPECT_EQ(w.text(box), "") << box;
    EXPECT_EQ(w.text("左箭头编辑框"), "");
}

TEST(Showcase, CardsAndTheirHoverCopies) {
    TempProgram temp(false);
    Window& w = temp.open("五图宝贝展台");
    Actions typed;
    // Five cards, each with a link, a title and a price of "9" plus the card number.
    for (int n = 1; n <= 5; ++n) {
        std::string s = std::to_string(n);
        typed.push_back({"链接" + s + "编辑框", "l" + s});
        typed.push_back({"标题" + s + "编辑框", "t" + s});
        typed.push_back({"价格" + s + "编辑框", "9" + s});
    }
    typed.push_back({"销量编辑框", "4321"});
    std::string code = generate(w, typed);
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    Document doc(code);
    auto popups = byWidget(doc.body(), "Popup");
    // Only cards 1, 2, 4 and 5 get hover copies. The middle card, 3, has none, hence four popups.
    ASSERT_EQ(popups.size(), 4u);
    const char* classes[] = {"j1011", "j1021", "j1031", "j1041"};
    const int cards[] = {1, 2, 4, 5};
    for (size_t i = 0; i < 4; ++i) {
        std::string n = std::to_string(cards[i]);
        EXPECT_EQ(attr(popups[i], "class"), "J_TWidget hidden");
        EXPECT_TRUE(has(attr(popups[i], "data-widget-config"), std::string("'trigger':'.") + classes[i] + "'"));
        // Exactly one element carries each trigger class, so the copy inside the layer must not
        // repeat it.
        ASSERT_EQ(byClass(doc.body(), classes[i]).size(), 1u) << "the copy does not carry the trigger class";
        auto links = byTag(popups[i], GUMBO_TAG_A);
        ASSERT_EQ(links.size(), 2u);
        for (const GumboNode* a : links) EXPECT_EQ(attr(a, "href"), "l" + n);
        EXPECT_EQ(text(links[1]), "t" + n);
        auto divs = byTag(popups[i], GUMBO_TAG_DIV);
        bool price = false;
        // The price sits in its own div as the currency sign, a space and the typed price, for
        // example "￥ 91" for card 1.
        for (const GumboNode* d : divs) price = price || text(d) == "￥ 9" + n;
        EXPECT_TRUE(price) << n;
        // The copy's first div has neither top nor z-index, so it stands where the layer places
        // it.
        Css style = css(attr(divs.at(0), "style"));
        EXPECT_EQ(style["top"], "") << "the copy stands where the layer puts it";
        EXPECT_EQ(style["z-index"], "");
    }
    // The sales count and the cart links are on the middle card only.
    EXPECT_EQ(byTag(doc.body(), GUMBO_TAG_B).size(), 1u);
    EXPECT_EQ(text(byTag(doc.body(), GUMBO_TAG_B).at(0)), "4321");
    // Both cart triggers are on the middle card, and no layer contains one.
    EXPECT_EQ(byClass(doc.body(), "J_CartPluginTrigger").size(), 2u);
    for (const GumboNode* p : popups) EXPECT_TRUE(byClass(p, "J_CartPluginTrigger").empty());

    // Colour pickers write into their boxes.
    act(w, "颜色选择器1", "102030");
    EXPECT_EQ(w.text("外框颜色编辑框"), "102030");
    act(w, "颜色选择器4", "0,0,255");
    EXPECT_EQ(w.text("标题颜色编辑框"), "0000FF");
    EXPECT_TRUE(has(generate(w), "border:1px solid #102030;"));
    // Clearing empties the address and title boxes but keeps the prices typed into the boxes.
    w.userClick(kClearButton);
    EXPECT_EQ(w.text("标题3编辑框"), "");
    EXPECT_EQ(w.text("价格3编辑框"), "93") << "prices are not addresses";
}

}  // namespace
}  // namespace qv::test
