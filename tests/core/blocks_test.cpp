// The building blocks the generator windows share: fill plans, numbered
// rows, repeated pieces, the hover layer, the gap field, choice mapping,
// own settings sections, number boxes and sample pictures. Each is driven
// through a small window of its own, as a generator window would use it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/choices.hpp"
#include "core/fill.hpp"
#include "core/form.hpp"
#include "core/handlers.hpp"
#include "core/pieces.hpp"
#include "core/pipeline.hpp"
#include "core/plan.hpp"
#include "core/rows.hpp"
#include "core/samples.hpp"
#include "core/text.hpp"
#include "tests/support/drive.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

// A registry holding one window made of the blocks.
struct BlockWindow {
    // Holds a registry with a single window: the given form under the type "test", with wire given
    // the Window to hook its handlers to.
    Registry registry;
    explicit BlockWindow(Form form, std::function<void(Window&)> wire) { registry.add({std::move(form), "test", std::move(wire)}); }
};

// Chinese numbering keeps 1–9 as digits and writes the tens as characters with the units as
// digits: 10 → 十, 13 → 十3, 20 → 二十. TwoDigits pads to two places.
TEST(NumberedRows, NamesWordsAndChineseNumbers) {
    struct Case {
        int n;
        Numbering numbering;
        const char* number;
    } cases[] = {
        {1, Numbering::Digits, "1"},   {10, Numbering::Digits, "10"},  {13, Numbering::Digits, "13"},
        {9, Numbering::Chinese, "9"},  {10, Numbering::Chinese, "十"}, {13, Numbering::Chinese, "十3"},
        {19, Numbering::Chinese, "十9"}, {20, Numbering::Chinese, "二十"},
        {1, Numbering::TwoDigits, "01"}, {9, Numbering::TwoDigits, "09"}, {14, Numbering::TwoDigits, "14"},
    };
    for (const auto& c : cases) EXPECT_EQ(itemNumber(c.n, c.numbering), c.number) << c.n;

    // Names are word + number + suffix, for example box(13) = 图片十3编辑框. word() leaves out the
    // suffix, and boxes() gives one name per row.
    NumberedRows big{"图片", 20, "编辑框", Numbering::Chinese};
    EXPECT_EQ(big.box(10), "图片十编辑框");
    EXPECT_EQ(big.box(13), "图片十3编辑框");
    EXPECT_EQ(big.word(20), "图片二十");
    EXPECT_EQ(big.boxes().size(), 20u);
    // The fifth argument is the first number, so 3 rows starting at 5 give 链接5, 链接6 and 链接7.
    NumberedRows later{"链接", 3, "", Numbering::Digits, 5};
    EXPECT_EQ(later.words(), (std::vector<std::string>{"链接5", "链接6", "链接7"}));
}

// declare adds one control per row to the current group, taking the given texts in order; rows
// without one start empty. An optional function makes each label, and another adjusts each
// declaration.
TEST(NumberedRows, DeclareFillAndClear) {
    const NumberedRows pictures{"图片", 3};
    const NumberedRows links{"链接", 3};
    Form f("行", "行（Quorvel）");
    f.group("图片");
    pictures.declare(f, {"a.jpg", "b.jpg"});
    f.group("链接");
    links.declare(f, {}, [](int n) { return "第" + std::to_string(n) + "个"; }, [](ControlDecl& d, int n) { d.sameRow = n > 1; });
    f.outputButtons();
    // Six rows plus the output buttons give 9 controls. The first six are the three pictures, then
    // the three links.
    ASSERT_EQ(f.controls().size(), 9u);
    EXPECT_EQ(f.controls()[1].text, "b.jpg");
    EXPECT_EQ(f.controls()[2].text, "");
    EXPECT_EQ(f.controls()[4].label, "第2个");
    EXPECT_TRUE(f.controls()[4].sameRow);
    EXPECT_EQ(f.controls()[3].group, "链接");

    BlockWindow bw(f, [&](Window& w) {
        wireOutput(w, [&](Window& win) -> std::optional<Template> {
            // Each word is replaced by its box text: 图片1 → a.jpg, 图片2 → b.jpg, 图片3 → c. The empty
            // 链接2 and 链接3 give href="" and nothing, so "图片3链接3" ends as "c".
            Template t("<a href=\"链接1\"><img src=\"图片1\"></a><a href=\"链接2\"><img src=\"图片2\"></a>图片3链接3");
            runPlan(t, win, Derived{}, concat({links.plan(), pictures.plan()}));
            return t;
        }, concat({pictures.boxes(), links.boxes()}));
    });
    TempProgram p(false, bw.registry);
    Window& w = p.open("行");
    // A link holding a picture word stays as typed: values are never searched again.
    EXPECT_EQ(generate(w, {{"链接1编辑框", "http://x/图片2"}, {"图片3编辑框", "c"}}),
              "<a href=\"http://x/图片2\"><img src=\"a.jpg\"></a><a href=\"\"><img src=\"b.jpg\"></a>c");
    w.userClick(kClearButton);
    for (const auto& box : concat({pictures.boxes(), links.boxes()})) EXPECT_EQ(w.text(box), "") << box;
}

// Plan entries run in list order, each on what earlier entries left. This decides which 图片十 each
// entry replaces.
TEST(FillPlan, ModesAndSources) {
    Form f("计划", "计划（Quorvel）");
    f.edit("图片十", "", "TEN");
    f.edit("图片十3", "", "THIRTEEN");
    f.combo("效果组合框", "", "淡隐淡现", effectTable().shownTexts());
    f.colourPicker("颜色选择器1", "", {1, 2, 3});
    f.outputButtons(false);
    BlockWindow bw(f, [&](Window& w) {
        wireRgbPicker(w, "颜色选择器1");
        wireOutput(w, [&](Window& win) -> std::optional<Template> {
            Template tt("图片十 图片十3 图片十 | 片段 | 高 | 效果 | rgb(颜色) | 固定");
            Derived d;
            d.number("高", 1921.0 / 2);
            // Tracing the template: once fills the first 图片十 → TEN, and then 图片十3 → THIRTEEN. The
            // piece writes 图片十 in place of 片段, and the later box entry fills it and the third word
            // → TEN. 高 → 960.5, 淡隐淡现 → fade, and the picker's "10,20,30" goes into rgb().
            runPlan(tt, win, d,
                    {
                        once(box("图片十")),  // its first place is its own; 图片十3 stays whole
                        box("图片十3"),
                        piece(constant("片段", "图片十")),  // a piece stays fillable
                        box("图片十", "图片十"),
                        derived("高"),
                        choice("效果", "效果组合框", effectTable()),
                        colour("颜色", "颜色选择器1"),
                        constant("固定", "x"),
                    });
            return tt;
        });
    });
    TempProgram p(false, bw.registry);
    Window& w = p.open("计划");
    EXPECT_EQ(generate(w, {{"颜色选择器1", "10,20,30"}}), "TEN THIRTEEN TEN | TEN | 960.5 | fade | rgb(10,20,30) | x");

    Derived empty;
    // Asking for a derived value that was never set throws std::logic_error.
    EXPECT_THROW(empty.get("没有"), std::logic_error);
}

// 序号 becomes 1..n, and by default the copies are joined with a newline. With a count of 0 the
// result is the empty string.
TEST(RepeatedPieces, NumbersTablesAndJoins) {
    EXPECT_EQ(repeatPiece("<li>图片序号</li>", 3), "<li>图片1</li>\n<li>图片2</li>\n<li>图片3</li>");
    EXPECT_EQ(repeatPiece("[序号]", 3, {}, "", Numbering::Chinese), "[1][2][3]");
    EXPECT_EQ(repeatPiece("<i>序号</i>", 0), "");

    // Each table row fills its own columns and numbers 序号 by its place, from 1, giving two divs
    // joined by "".
    const PieceTable cards{{"左距", "类"}, {{"0", "a1"}, {"240", "a2"}}};
    EXPECT_EQ(repeatPiece(R"(<div class="类" style="left:左距px">链接序号</div>)", cards, ""),
              R"(<div class="a1" style="left:0px">链接1</div><div class="a2" style="left:240px">链接2</div>)");
    // Item words go in before the number, so a constant may hold "序号".
    EXPECT_EQ(itemPiece("当前类", 4, {{"当前类", "c序号"}}), "c4");
    // The function is called with each number from 1 to the count, and its results are joined by
    // "|".
    EXPECT_EQ(repeatPieces(2, [](int n) { return n == 1 ? std::string("a") : std::string("b"); }, "|"), "a|b");
}

// The popup's trigger and align node are both the block's class with a "." prefix, and the content
// goes on a line of its own.
TEST(HoverLayer, PopupOverTheBlocksOwnClass) {
    HoverLayer layer("j1011");
    layer.content = "<img src=\"弹出图1\" />";
    EXPECT_EQ(hoverLayer(layer),
              "<div class=\"J_TWidget\" data-widget-type=\"Popup\" style=\"display:none;\" "
              "data-widget-config=\"{'trigger':'.j1011','align':{'node':'.j1011','offset':[0,0],'points':['cc','cc']}}\">\n"
              "<img src=\"弹出图1\" />\n</div>");
    // The second argument gives the offset. Clearing style drops the style attribute, and cls
    // replaces the div's class.
    HoverLayer magnifier("fenrik-m", "35,-88");
    magnifier.points = "'lc','lc'";
    magnifier.cls = "J_TWidget hidden";
    magnifier.style.clear();
    std::string code = hoverLayer(magnifier);
    EXPECT_NE(code.find("<div class=\"J_TWidget hidden\" data-widget-type=\"Popup\" data-widget-config="), std::string::npos) << code;
    EXPECT_NE(code.find("'offset':[35,-88],'points':['lc','lc']"), std::string::npos) << code;
}

// A 500 height box and a gap field whose default is 10px. The window's output is height minus gap.
Form gapForm(const std::vector<std::string>& items) {
    Form f("缝隙", "缝隙（Quorvel）");
    f.number("高编辑框", "高", "500");
    gapField(f, "10px", items);
    f.outputButtons(false);
    return f;
}

// The custom gap box stays hidden until 自定义 is picked. Then it is shown, asked for focus, and its
// unit is px.
TEST(GapField, ShownFocusedAndKept) {
    BlockWindow bw(gapForm(kGapItemsTenFirst), [](Window& w) {
        wireGapField(w);
        wireOutput(w, [](Window& win) -> std::optional<Template> {
            return Template(numberToText(textToNumber(win.text("高编辑框")) - textToNumber(gapValue(win))));
        });
    });
    TempProgram p(false, bw.registry);
    Window& w = p.open("缝隙");
    EXPECT_FALSE(w.visible("缝隙高度编辑框"));
    EXPECT_EQ(w.control("缝隙高度编辑框").decl->unit, "px");
    act(w, "缝隙高度组合框", "自定义");
    EXPECT_TRUE(w.visible("缝隙高度编辑框"));
    EXPECT_EQ(w.focusRequest(), "缝隙高度编辑框");
    struct Step {
        const char* combo;
        const char* custom;
        const char* height;
    } steps[] = {
        {"自定义", "15", "485"}, {"自定义", "", "500"}, {"20px", "", "480"},
        {"不知道", "", "480"},  // an unknown text keeps the previous gap
        {"10px", "", "490"},
    };
    for (const auto& s : steps) EXPECT_EQ(generate(w, {{"缝隙高度组合框", s.combo}, {"缝隙高度编辑框", s.custom}}), s.height) << s.combo;
    // Picking a listed size hides the custom box again.
    act(w, "缝隙高度组合框", "20px");
    EXPECT_FALSE(w.visible("缝隙高度编辑框"));
}

// An unmatched text gives the last matched item's value under Unmatched::Previous. Otherwise it
// gives the default item's value, which for 链接打开 is "" (当前页).
TEST(ChoiceMapping, UnmatchedGivesPreviousThenDefaultNeverEmpty) {
    Form f("选择", "选择（Quorvel）");
    f.combo("自动轮播组合框", "", "否", autoplayTable().shownTexts());
    f.combo("链接打开组合框", "", "当前页", {"新窗口", "当前页"});
    f.outputButtons(false);
    const ChoiceTable linkOpen{{{"新窗口", "target=\"_blank\""}, {"当前页", ""}}};
    BlockWindow bw(f, [&](Window& w) {
        wireOutput(w, [&](Window& win) -> std::optional<Template> {
            return Template(mapChoice(win, "自动轮播组合框", autoplayTable(), Unmatched::Previous) + "|" +
                            mapChoice(win, "链接打开组合框", linkOpen));
        });
    });
    TempProgram p(false, bw.registry);
    Window& w = p.open("选择");
    struct Step {
        const char* autoplay;
        const char* link;
        const char* want;
    } steps[] = {
        {"乱写", "乱写", "false|"},  // no previous: the default item's values
        {"是", "新窗口", "true|target=\"_blank\""},
        {"乱写", "乱写", "true|"},  // previous kept where the window keeps it; default otherwise
        {"", "", "true|"},
        {"否", "当前页", "false|"},
    };
    for (const auto& s : steps)
        EXPECT_EQ(generate(w, {{"自动轮播组合框", s.autoplay}, {"链接打开组合框", s.link}}), s.want) << s.autoplay << " " << s.link;

    // pick keeps only the named items, in the given order, and throws std::logic_error for a name
    // the table lacks.
    EXPECT_EQ(effectTable().pick({"水平滚动", "普通效果"}).shownTexts(), (std::vector<std::string>{"水平滚动", "普通效果"}));
    EXPECT_THROW(effectTable().pick({"没有"}), std::logic_error);
}

// In each of these four windows, a typed text that is none of the items still gives
// 'autoplay':true.
TEST(ChoiceMapping, CarouselAutoplayTypedTextStillPlays) {
    TempProgram p(false);
    for (const char* caption : {"全屏轮播－数字导行", "圆点导行轮播", "缩略图导行", "标题导行"}) {
        std::string code = generate(p.open(caption), {{"自动轮播组合框", "也许"}});
        EXPECT_NE(code.find("'autoplay':true,"), std::string::npos) << caption;
    }
}

// keepOwnSettings stores only the listed boxes, under section 自有区 and the keys 甲 and 乙. 宽度编辑框 is
// not kept, and the window's own section gets no numbered keys.
TEST(OwnSettings, BoxesRoundTripUnderTheirOwnKeys) {
    auto form = [] {
        Form f("自有", "自有（Quorvel）");
        f.edit("图片1编辑框", "", "默认1");
        f.edit("图片2编辑框", "", "默认2");
        f.edit("宽度编辑框", "", "950");
        f.outputButtons(false);
        return f;
    };
    BlockWindow bw(form(), [](Window& w) {
        Output output;
        output.build = [](Window& win) -> std::optional<Template> { return Template(win.text("图片1编辑框")); };
        keepOwnSettings(w, output, "自有区", {{"甲", "图片1编辑框"}, {"乙", "图片2编辑框"}});
        wireOutput(w, std::move(output));
    });
    // Spaces at both ends, quotes, a CRLF, a section header and a key line. All must come back
    // exactly as typed.
    const std::string tricky = " a=\"b\"\r\n[乙]\n乙=x ";
    {
        TempProgram p(true, bw.registry);
        Window& w = p.open("自有");
        generate(w, {{"图片1编辑框", tricky}, {"宽度编辑框", "100"}});
        p.program().closeWindow("自有");
        // Closing the window and opening it again makes it read its values back from the settings
        // store.
        Window& again = p.open("自有");
        EXPECT_EQ(again.text("图片1编辑框"), tricky);
        EXPECT_EQ(again.text("图片2编辑框"), "默认2");  // written as it was
        EXPECT_EQ(again.text("宽度编辑框"), "950");     // not kept
        // 乙 was written with the form's text, though nobody typed into it.
        EXPECT_EQ(p.program().settings().read("自有区", "乙", "?"), "默认2");
        EXPECT_EQ(p.program().settings().read("自有", "编辑框1", "none"), "none") << "no numbered keys";
    }
    {
        TempProgram p(true, bw.registry);
        EXPECT_EQ(p.open("自有").text("图片1编辑框"), "默认1") << "a missing key leaves the form's text";
    }
}

// A number may be empty or have spaces, a sign, a leading or trailing dot, a px unit in either
// case, and full-width digits or px. Exponents, commas, hex, inner spaces and doubled signs or
// units are refused.
TEST(NumberBoxes, WhatCountsAsANumber) {
    for (const char* text : {"", "0", "1920", " 500 ", "-10", "+2.5", ".5", "5.", "10px", " -5 PX ", "１９２０", "１２ｐｘ"})
        EXPECT_TRUE(isNumberText(text)) << text;
    for (const char* text : {"abc", "px", "-", ".", "1e3", "1,5", "2 3", "0x10", "五", "1.2.3", "5pxpx", "--5"})
        EXPECT_FALSE(isNumberText(text)) << text;
    // What generation uses: the plain number.
    const std::pair<const char*, const char*> plain[] = {
        {"500px", "500"}, {" +2.5 ", "2.5"}, {".5", "0.5"}, {"5.", "5"}, {"07", "07"}, {"-0.50", "-0.50"}, {"　１９２０ｐｘ", "1920"}, {"", ""}};
    // plainNumber drops the unit, the spaces and a plus sign, adds a 0 before a leading dot and
    // drops a trailing dot. It keeps leading and trailing zeros and turns full-width text into
    // ASCII.
    for (const auto& [text, expected] : plain) EXPECT_EQ(plainNumber(text).value_or("?"), expected) << text;
    // plainHexColour accepts 3 or 6 hex digits in either case, after at most one "#" and with
    // spaces trimmed. It returns them without the "#".
    const std::pair<const char*, const char*> colours[] = {{"#ff0000", "ff0000"}, {" F00 ", "F00"}, {"abc123", "abc123"}, {"", ""}};
    for (const auto& [text, expected] : colours) EXPECT_EQ(plainHexColour(text).value_or("?"), expected) << text;
    for (const char* text : {"##ff0000", "#ff00", "red", "ff00zz", "#", "ff0000 x"}) EXPECT_FALSE(plainHexColour(text)) << text;

    Form f("数", "数（Quorvel）");
    f.number("宽编辑框", "宽", "950");
    f.edit("地址编辑框", "地址");
    // These are the kind words the command line's controls listing prints.
    EXPECT_STREQ(kindWord(f.controls()[0]), "number");
    EXPECT_STREQ(kindWord(f.controls()[1]), "edit");
}

TEST(SamplePictures, SizeInTheFileName) {
    // The picture's size goes into the file name as WxH. samplePictures numbers its files from 1
    // and uses the given extension.
    EXPECT_EQ(samplePicture("grid-nine", 310, 310), std::string(kSampleFolder) + "grid-nine-310x310.jpg");
    EXPECT_EQ(samplePictures("tray", 2, 180, 255, "png"),
              (std::vector<std::string>{std::string(kSampleFolder) + "tray-180x255-1.png", std::string(kSampleFolder) + "tray-180x255-2.png"}));
}

}  // namespace
}  // namespace qv::test
