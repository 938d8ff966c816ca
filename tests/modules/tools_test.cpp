// The code tools driven as a user would: the code previewer and the two
// clean-up tools.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/preview.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"
#include "tools/tools.hpp"

namespace qv::test {
namespace {

// True when part occurs anywhere in code; an empty part always matches, because finding an empty
// string returns position 0.
bool has(const std::string& code, const std::string& part) { return code.find(part) != std::string::npos; }

// Clicks 生成并复制 as a user would and returns the result the window's state holds afterwards, which
// several tests also compare with what reached the clipboard.
std::string generate(Window& w) {
    w.userClick("生成并复制");
    return w.state().result;
}

// ---- 模块缝隙消除器

TEST(GapRemover, HeightAndGapByChoice) {
    // Each row is one way of picking the gap. The expected height is the module height minus the
    // gap, and the expected top is the gap negated. For example, item 0 with height 500 gives
    // 480px and top -20px, so item 0 means a 20px gap, while item 1 and the default both mean
    // 10px.
    struct Case {
        int item;               // chosen item of 缝隙高度组合框, -1: none chosen
        std::string typedCombo; // typed into the combo box instead, when not empty
        std::string custom;     // 缝隙高度编辑框
        std::string height;     // 模块高度编辑框
        std::string expectHeight, expectTop;
    } cases[] = {
        {-1, "", "", "500", "height:490px;", "top: -10px;"},  // defaults
        {2, "", "25", "500", "height:475px;", "top: -25px;"},
        {0, "", "", "500", "height:480px;", "top: -20px;"},
        {1, "", "", "1000", "height:990px;", "top: -10px;"},
        {2, "", "", "500", "height:500px;", "top: -0px;"},       // custom box left empty: no gap
        {-1, "15px", "", "500", "height:490px;", "top: -10px;"}, // a text that is no item: the default item's gap
        {2, "", "7.5", "500", "height:492.5px;", "top: -7.5px;"},
        {-1, "", "", "800px", "height:790px;", "top: -10px;"},   // the unit is dropped
    };
    // Each case opens a fresh program, so a choice or typed value from an earlier row cannot carry
    // over.
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("模块缝隙消除器");
        // The combo choice comes before typing into the custom box, because the custom box only
        // becomes visible once item 2 is chosen.
        if (c.item >= 0) w.userChoose("缝隙高度组合框", c.item);
        if (!c.typedCombo.empty()) w.userType("缝隙高度组合框", c.typedCombo);
        if (!c.custom.empty()) w.userType("缝隙高度编辑框", c.custom);
        w.userType("模块高度编辑框", c.height);
        // Some user code is needed to check where it lands: just inside the two closing divs that
        // follow the z-index style.
        w.userType("编辑框1", "X");
        std::string code = generate(w);
        // The height sits in the qvdx div's own style, and a fractional gap keeps its fraction:
        // 500 - 7.5 gives 492.5px.
        EXPECT_TRUE(has(code, "<div class=\"qvdx\" style=\"" + c.expectHeight + "\">")) << c.height << "\n" << code;
        EXPECT_TRUE(has(code, c.expectTop)) << code;
        // Generated lines end in CRLF, so the single typed line appears as \r\nX\r\n between the
        // opening tag and the closing divs.
        EXPECT_TRUE(has(code, "z-index: 10;\">\r\nX\r\n</div></div>")) << code;
    }
}

TEST(GapRemover, ClosesExactlyWhatItOpens) {
    TempProgram temp(false);
    Window& w = temp.open("模块缝隙消除器");
    // The typed code uses the names of both settings. It must come out unchanged, which shows
    // nothing in the user's code is substituted.
    w.userType("编辑框1", "<p>模块高度 缝隙高度</p>");
    std::string code = generate(w);
    // Zero parse errors means every tag the wrapper opens is closed within its own output.
    EXPECT_EQ(htmlParseErrors(code), 0) << code;
    // Placed in the shop page's own module box, the box is still open after it.
    EXPECT_EQ(htmlParseErrors("<div class=\"shop-box\">" + code + "<span>after</span></div>"), 0);
    EXPECT_TRUE(has(code, "<p>模块高度 缝隙高度</p>")) << "the user's code is inserted as it stands";
    // After the user's code come the two inner closing divs, a hidden ks-switchable-nav list, and
    // the closing div of the outer widget, each line ended by CRLF.
    EXPECT_TRUE(has(code, "</div></div>\r\n<ul class=\"ks-switchable-nav\" style=\"display:none;\"></ul>\r\n</div>\r\n")) << code;

    // Elements come in document order: index 0 is the outer Tabs widget and index 2 is the
    // Carousel that carries the offset. With nothing typed in the height boxes, the defaults give
    // top -10px and width 950px.
    auto elements = htmlElements(code);
    ASSERT_GE(elements.size(), 4u);
    EXPECT_EQ(elements[0].attribute("data-widget-type"), "Tabs");
    EXPECT_EQ(elements[0].attribute("data-title"), "本代码由Quorvel·特效代码生成器自动生成");
    EXPECT_EQ(elements[2].attribute("data-widget-type"), "Carousel");
    EXPECT_EQ(elements[2].attribute("style"), "margin: 0px; padding: 0px; left: 0px; top: -10px; width: 950px; z-index: 10;");

    // Exactly one clipboard write, equal to the returned code, and exactly one success message.
    EXPECT_EQ(temp.fakes().clipboardTexts, std::vector<std::string>{code});
    EXPECT_EQ(temp.fakes().messages, std::vector<std::string>{"代码生成并复制成功"});
}

TEST(GapRemover, CustomBoxAndClearButtonKeepNoSettings) {
    TempProgram temp(true);
    Window& w = temp.open("模块缝隙消除器");
    // The custom gap box is hidden until item 2 is chosen and is hidden again when any other item
    // is chosen.
    EXPECT_FALSE(w.visible("缝隙高度编辑框"));
    w.userChoose("缝隙高度组合框", 2);
    EXPECT_TRUE(w.visible("缝隙高度编辑框"));
    w.userChoose("缝隙高度组合框", 0);
    EXPECT_FALSE(w.visible("缝隙高度编辑框"));

    w.userType("编辑框1", "code");
    w.userClick("清空代码");
    EXPECT_EQ(w.text("编辑框1"), "");
    // Generating is done after clearing, so the settings check covers both a click on the clear
    // button and a generate click.
    generate(w);
    EXPECT_FALSE(std::filesystem::exists(temp.settingsFile())) << "the code tools keep no settings";
}

// ---- 热点边框消除器

TEST(HotspotRemover, RewritesEveryAreaAsTheFillRulesFindIt) {
    // The text put in place of each occurrence of area. There are two spaces between area and
    // style, so the tag's own attributes keep their leading space.
    const std::string style = "area  style=\"outline:none;\"";
    struct Case {
        std::string code, expected;
    } cases[] = {
        {"<area shape=\"rect\" href=\"a\">", "<" + style + " shape=\"rect\" href=\"a\">"},
        {"<area><area>", "<" + style + "><" + style + ">"},
        {"<AREA shape=\"rect\">", "<AREA shape=\"rect\">"},           // case-sensitive
        {"<textarea></textarea>", "<text" + style + "></text" + style + ">"},  // inside other words too
        {"areaarea", style + style},                                   // the inserted text is not searched again
        {"<map>\r\n<area>\r\n</map>", "<map>\r\n<" + style + ">\r\n</map>"},
        {"", ""},
    };
    // A fresh program per case keeps the clipboard and message lists down to this case's entries,
    // which the size checks rely on.
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("热点边框消除器");
        w.userType("编辑框1", c.code);
        EXPECT_EQ(generate(w), c.expected) << c.code;
        ASSERT_EQ(temp.fakes().clipboardTexts.size(), 1u);
        EXPECT_EQ(temp.fakes().clipboardTexts[0], c.expected);
        EXPECT_EQ(temp.fakes().messages, std::vector<std::string>{"代码生成并复制成功"}) << "reported also for an empty box";
    }
}

TEST(HotspotRemover, ClearButtonAndNoSettings) {
    TempProgram temp(true);
    Window& w = temp.open("热点边框消除器");
    // The box opens with a sample that contains an area tag, so clearing it is visible.
    EXPECT_TRUE(has(w.text("编辑框1"), "<area ")) << "the box starts with a sample picture map";
    w.userClick("清空代码");
    EXPECT_EQ(w.text("编辑框1"), "");
    generate(w);
    EXPECT_FALSE(std::filesystem::exists(temp.settingsFile()));
}

// ---- 代码预览器

TEST(CodePreviewer, DoubleClickClearsAndMouseMoveHints) {
    TempProgram temp(false);
    Window& w = temp.open(kPreviewerCaption);
    // Before any mouse move, the hint label already shows the edit box's hint.
    EXPECT_EQ(w.text("标签1"), "双击可清空代码");
    w.userDoubleClick("编辑框1");
    EXPECT_EQ(w.text("编辑框1"), "");
    w.userType("编辑框1", "<p>code</p>");
    w.userDoubleClick("编辑框1");
    EXPECT_EQ(w.text("编辑框1"), "") << "emptied at once, without asking";
    EXPECT_TRUE(temp.fakes().messages.empty());

    // Each control paired with the hint that hovering over it puts in 标签1. Moving over 标签2, which
    // has no hint of its own, leaves the previous text in place.
    const std::pair<const char*, const char*> hints[] = {
        {"保存代码", "保存代码"},
        {"html预览", "预览静态的html代码"},
        {"天猫预览", "使用系统默认浏览器预览天猫代码"},
        {"市集预览", "使用系统默认浏览器预览旺铺专业版代码"},
        {"编辑框1", "双击可清空代码"},
    };
    for (const auto& [control, hint] : hints) {
        w.userMouseMove(control);
        EXPECT_EQ(w.text("标签1"), hint) << control;
    }
    w.userMouseMove("标签2");
    EXPECT_EQ(w.text("标签1"), "双击可清空代码") << "the last hint stays";
}

TEST(CodePreviewer, SavesGbkTextWhereTheDialogSays) {
    TempProgram temp(false);
    Window& w = temp.open(kPreviewerCaption);
    auto file = temp.dir() / "saved.txt";
    // The text holds a euro sign and CRLF line breaks. The file must hold exactly its GBK bytes,
    // and decoding those bytes must give back the typed text.
    const std::string code = "<p>特效代码 €</p>\r\n<p>二</p>";

    temp.fakes().savePath.reset();  // cancelled: nothing written, nothing said
    w.userType("编辑框1", code);
    w.userClick("保存代码");
    EXPECT_FALSE(std::filesystem::exists(file));

    temp.fakes().savePath = pathText(file);
    w.userClick("保存代码");
    // value_or("?") makes a missing file fail the comparison instead of reading as empty.
    EXPECT_EQ(readFileBytes(file).value_or("?"), utf8ToGbk(code));
    EXPECT_EQ(gbkToUtf8(readFileBytes(file).value_or("")), code) << "nothing typed is lost";

    w.userDoubleClick("编辑框1");
    w.userClick("保存代码");
    EXPECT_EQ(readFileBytes(file).value_or("?"), "") << "an empty box replaces the file with an empty one";
    EXPECT_TRUE(temp.fakes().messages.empty());
}

TEST(CodePreviewer, SaveFailureIsReported) {
    TempProgram temp(false);
    Window& w = temp.open(kPreviewerCaption);
    // The save dialog answers with a path inside a folder that does not exist, so the write fails.
    // The failure must produce one message containing 代码没有保存.
    temp.fakes().savePath = pathText(temp.dir() / "no-such-folder" / "saved.txt");
    w.userType("编辑框1", "x");
    w.userClick("保存代码");
    ASSERT_EQ(temp.fakes().messages.size(), 1u);
    EXPECT_TRUE(has(temp.fakes().messages[0], "代码没有保存")) << temp.fakes().messages[0];
}

TEST(CodePreviewer, EachButtonUsesItsPageAndMarker) {
    struct Case {
        const char* button;
        PreviewKind kind;
    } cases[] = {
        {"市集预览", PreviewKind::StandardShop},
        {"天猫预览", PreviewKind::TmallShop},
        {"html预览", PreviewKind::PlainCode},
    };
    for (const auto& c : cases) {
        TempProgram temp(false);
        // Each kind names a page template (source), which is written into the temporary program,
        // and an output file under files/ that the button writes and then opens.
        const PreviewPage& page = previewPage(c.kind);
        // Both markers in every page: only the page's own marker is replaced.
        temp.writePage(page.source, "<body>这里是自定主内容|这里是自定义内容|这里是自定主内容</body>");
        Window& w = temp.open(kPreviewerCaption);
        w.userType("编辑框1", "<b>这里是自定主内容</b>");
        w.userClick(c.button);
        auto output = temp.dir() / "files" / pathFromText(page.output);
        std::string written = readGbkFile(output);
        // StandardShop replaces every occurrence of 这里是自定主内容 and leaves 这里是自定义内容; the other two
        // kinds replace only 这里是自定义内容. The typed code itself contains the StandardShop marker, and
        // the expected text shows that the inserted code is not replaced again.
        if (c.kind == PreviewKind::StandardShop) {
            EXPECT_EQ(written, "<body><b>这里是自定主内容</b>|这里是自定义内容|<b>这里是自定主内容</b></body>") << c.button;
        } else {
            EXPECT_EQ(written, "<body>这里是自定主内容|<b>这里是自定主内容</b>|这里是自定主内容</body>") << c.button;
        }
        // A preview opens the written file through the shell exactly once and never touches the
        // clipboard.
        EXPECT_EQ(temp.fakes().opened, std::vector<std::string>{pathText(output)}) << c.button;
        EXPECT_TRUE(temp.fakes().clipboardTexts.empty());
    }
}

TEST(CodePreviewer, EmptyBoxRemovesTheMarker) {
    TempProgram temp(false);
    temp.writePage(previewPage(PreviewKind::PlainCode).source, "<body>这里是自定义内容</body>");
    Window& w = temp.open(kPreviewerCaption);
    // Emptying the box first means the marker is replaced by nothing, not left in the page.
    w.userDoubleClick("编辑框1");
    w.userClick("html预览");
    EXPECT_EQ(readGbkFile(temp.dir() / "files" / pathFromText(previewPage(PreviewKind::PlainCode).output)), "<body></body>");
}

TEST(CodePreviewer, LayoutToggleKeepsItsStateInTheTag) {
    TempProgram temp(true);
    Window& w = temp.open(kPreviewerCaption);
    // The toggle's state is its tag alone: normal and maximised alternate with each click.
    EXPECT_EQ(w.tag(kLayoutToggle), kLayoutNormal);
    w.userClick(kLayoutToggle);
    EXPECT_EQ(w.tag(kLayoutToggle), kLayoutMaximised);
    w.userClick(kLayoutToggle);
    EXPECT_EQ(w.tag(kLayoutToggle), kLayoutNormal);
    w.setTag(kLayoutToggle, "other");
    w.userClick(kLayoutToggle);
    EXPECT_EQ(w.tag(kLayoutToggle), "other") << "any other tag: nothing happens";
    EXPECT_FALSE(std::filesystem::exists(temp.settingsFile()));
}

}  // namespace
}  // namespace qv::test
