// The four full-screen windows driven as a user would.
#include <gtest/gtest.h>

#include "core/files.hpp"
#include "core/fill.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/html.hpp"

namespace qv::test {
namespace {

// Clicks the generate button and returns the code the window stored in its state record, so checks
// read what generation produced rather than the clipboard; the Defaults test separately shows the
// clipboard holds the same text.
std::string generate(Window& w) {
    w.userClick("生成并复制");
    return w.state().result;
}

// Substring test used by every check here, since the generated code is long and only the fragments
// that matter are pinned.
bool has(const std::string& code, const std::string& part) { return code.find(part) != std::string::npos; }

// A fresh window generates without any typing. The -960px left offset is half of the default 1920
// picture width, negated: typing 1921 below gives -960.5. Generating both copies the code and
// shows the success message.
TEST(Poster, Defaults) {
    TempProgram temp(false);
    Window& w = temp.open("全屏海报");
    std::string code = generate(w);
    EXPECT_TRUE(has(code, "style=\"height:490px\"")) << code;
    EXPECT_TRUE(has(code, "top:auto;border:none;padding:0;top:-10px;\">"));
    EXPECT_TRUE(has(code, "left:-960px;"));
    EXPECT_TRUE(has(code, "background: url() no-repeat  center top;")) << "no attachment word until 固定 is clicked";
    EXPECT_EQ(temp.fakes().clipboardTexts.back(), code);
    EXPECT_EQ(temp.fakes().messages.back(), "代码生成并复制成功");
}

TEST(Poster, InputsAndHandlers) {
    // Each case clicks its buttons first and then types, so a checkbox such as 启用 can reveal the
    // box typed into afterwards. Then it checks that every expected fragment is present. Typed
    // heights show the module height is the picture height less 10: 1000 gives 990, 800 gives 790.
    struct Case {
        std::vector<std::pair<std::string, std::string>> typed;
        std::vector<std::string> clicks;
        std::vector<std::string> expected;
    } cases[] = {
        {{{"图片宽度编辑框", "1921"}}, {}, {"left:-960.5px;", "width:1921px;"}},
        {{}, {"固定"}, {"no-repeat fixed center top"}},
        {{}, {"固定", "固定"}, {"no-repeat scroll center top"}},
        // a number box's text is made plain: full-width digits and a unit
        {{{"图片高度编辑框", "１０００"}}, {}, {"height:990px\"", "height:1000px;"}},
        {{{"图片高度编辑框", " 800px"}}, {}, {"height:790px\"", "height:800px;"}},
        // user values are inserted as they stand, never rewritten by later fills
        {{{"链接编辑框", "https://x/图片?链接=是否固定"}}, {}, {"href=\"https://x/图片?链接=是否固定\""}},
        {{{"背景图片编辑框", "图片宽度.jpg"}}, {"启用"}, {"url(图片宽度.jpg)"}},
    };
    // A fresh program per case keeps one case's typed values and toggled checkboxes out of the
    // next.
    for (const auto& c : cases) {
        TempProgram temp(false);
        Window& w = temp.open("全屏海报");
        for (const auto& click : c.clicks) w.userClick(click);
        for (const auto& [name, value] : c.typed) w.userType(name, value);
        std::string code = generate(w);
        for (const auto& part : c.expected) EXPECT_TRUE(has(code, part)) << part << "\n" << code;
    }
}

// Item 2 of 上间距组合框 is the one that shows the free gap box, whose text goes in as typed (-15px).
// Item 1 of the bottom gap gives 480, 10 below the default 490. Going back to item 0 hides the box
// again.
TEST(Poster, CustomGapsAndBackgroundBox) {
    TempProgram temp(false);
    Window& w = temp.open("全屏海报");
    EXPECT_FALSE(w.visible("上间距自定义"));
    w.userChoose("上间距组合框", 2);
    EXPECT_TRUE(w.visible("上间距自定义"));
    w.userType("上间距自定义", "-15px");
    w.userChoose("下间距组合框", 1);
    std::string code = generate(w);
    EXPECT_TRUE(has(code, "padding:0;top:-15px;\">")) << code;
    EXPECT_TRUE(has(code, "height:480px\""));
    w.userChoose("上间距组合框", 0);
    EXPECT_FALSE(w.visible("上间距自定义"));

    // Unticking 启用 hides the background box and also empties it, so a hidden picture cannot slip
    // into the next generation.
    w.userClick("启用");
    EXPECT_TRUE(w.visible("背景图片编辑框"));
    w.userType("背景图片编辑框", "bg.jpg");
    w.userClick("启用");
    EXPECT_FALSE(w.visible("背景图片编辑框"));
    EXPECT_EQ(w.text("背景图片编辑框"), "");

    // 清空地址栏 empties the picture and link boxes but leaves the width box at its default 1920.
    w.userType("图片编辑框", "p.jpg");
    w.userType("链接编辑框", "l");
    w.userClick("清空地址栏");
    EXPECT_EQ(w.text("图片编辑框"), "");
    EXPECT_EQ(w.text("链接编辑框"), "");
    EXPECT_EQ(w.text("图片宽度编辑框"), "1920");
}

// In the video window the top gap item 1 gives -20px. The embed size and the margin offsets are
// fixed defaults in the generated code.
TEST(Video, GapsByPositionWithUnit) {
    TempProgram temp(false);
    Window& w = temp.open("全屏视频定位");
    w.userChoose("上间距组合框", 1);
    std::string code = generate(w);
    EXPECT_TRUE(has(code, "padding:0;top:-20px;\">")) << code;
    EXPECT_TRUE(has(code, "height:490px;"));
    EXPECT_TRUE(has(code, "<embed allowscriptaccess=\"never\" flashvars=\"scene=taobao_shop\" width=\"550\" height=\"300\""));
    EXPECT_TRUE(has(code, "margin-top:125px;margin-left:955px;"));

    // Choosing item 2 of the bottom gap shows its box and asks for focus on it. Typing -30 gives
    // 470, 20 below the default 490 made with a -10 gap.
    w.userChoose("下间距组合框", 2);
    EXPECT_TRUE(w.visible("下间距编辑框"));
    EXPECT_EQ(w.focusRequest(), "下间距编辑框");
    w.userType("下间距编辑框", "-30");
    EXPECT_TRUE(has(generate(w), "style=\"height:470px;\""));
    w.userType("下间距组合框", "unknown");  // no item: the previous gap stays
    EXPECT_TRUE(has(generate(w), "style=\"height:470px;\""));
}

// The fixed-picture box stays in use after 启用 is unticked and the box hidden, unlike the poster's
// background box, which is emptied.
TEST(Video, FixedBackgroundBoxIsUsedWhateverTheCheckBox) {
    TempProgram temp(false);
    Window& w = temp.open("全屏视频定位");
    w.userClick("启用");
    EXPECT_TRUE(w.visible("图定背景图编辑框"));
    w.userType("图定背景图编辑框", "fixed.jpg");
    w.userClick("启用");
    EXPECT_FALSE(w.visible("图定背景图编辑框"));
    EXPECT_TRUE(has(generate(w), "url(fixed.jpg) no-repeat fixed center top;"));
}

// In this window, bottom gap item 1 gives a 580 module. The user's code goes in between CRLF
// pairs, and the words in it are left as typed rather than filled as placeholders.
TEST(CodeWrapper, HeightsGapsAndUserCode) {
    TempProgram temp(false);
    Window& w = temp.open("全屏代码生成");
    w.userChoose("下间距组合框", 1);
    w.userType("自定义代码编辑框", "<p>模块高 整体高 背景图 偏移值</p>");
    std::string code = generate(w);
    EXPECT_TRUE(has(code, "height:580px;")) << code;
    EXPECT_TRUE(has(code, "background: url() no-repeat scroll center top;"));
    EXPECT_TRUE(has(code, "\r\n<p>模块高 整体高 背景图 偏移值</p>\r\n"));
    EXPECT_TRUE(has(code, "top:-10px;"));

    // With 启用选择框 and 固定背景选择框 ticked, the typed picture is used and scroll becomes fixed. A custom
    // top gap typed as 7 is written as -7px, so the number is negated.
    w.userClick("启用选择框");
    w.userType("背景图编辑框", "b.jpg");
    w.userClick("固定背景选择框");
    w.userChoose("上间距组合框", 2);
    EXPECT_TRUE(w.visible("上间距标签"));
    w.userType("上间距编辑框", "7");
    code = generate(w);
    EXPECT_TRUE(has(code, "url(b.jpg) no-repeat fixed center top;"));
    EXPECT_TRUE(has(code, "top:-7px;"));

    w.userClick("清空代码");
    EXPECT_EQ(w.text("自定义代码编辑框"), "");
}

// Without false, TempProgram keeps the settings file across closing and reopening. The window has
// no preview button. Its default code names a sample picture with fixed attachment.
TEST(FixedBackground, TemplateByRadioAndItsOwnKey) {
    TempProgram temp;
    {
        Window& w = temp.open("全屏固定背景");
        EXPECT_FALSE(w.has("预览"));
        EXPECT_EQ(generate(w),
                  "body{background-image:url(https://img.alicdn.com/imgextra/i3/quorvel/sample-page-background-1920x1080.jpg);"
                  "background-repeat:no-repeat;background-position:center;background-attachment:fixed;}");
        // Choosing 平铺 unticks 固定 and drops the attachment property entirely, switching to repeat.
        w.userClick("平铺");
        EXPECT_FALSE(w.checked("固定"));
        w.userType("图片编辑框", "");
        EXPECT_EQ(generate(w), "body{background-image:url();background-repeat:repeat;background-position:center;}");
        w.userType("图片编辑框", "bg 图片.jpg");
        // The typed picture is generated once before the window closes, and it is this value that
        // the reopened window restores.
        generate(w);
        w.userClick("查看教程2");
        EXPECT_EQ(temp.fakes().opened.back().rfind("https://", 0), 0u);
        temp.program().closeWindow("全屏固定背景");
    }
    Window& w = temp.open("全屏固定背景");
    EXPECT_EQ(w.text("图片编辑框"), "bg 图片.jpg");
    EXPECT_TRUE(w.checked("固定")) << "radio buttons are not stored";
    // The settings file is GBK with CRLF lines, under a section named after the window caption.
    // Radio buttons are not saved, so 固定 comes back ticked.
    EXPECT_NE(readGbkFile(temp.settingsFile()).find("[全屏固定背景]\r\n图片编辑框=bg 图片.jpg\r\n"), std::string::npos);
}

// The page file holds the placeholder text twice, and the link box holds the same text. The
// preview writes a filled copy and opens it, without copying or showing a message.
TEST(Pipeline, PreviewWritesThePageWithoutCopying) {
    TempProgram temp;
    temp.writePage("Quorvel-淘宝网.html", "<body><div>这里是自定主内容</div><p>这里是自定主内容</p></body>\n");
    Window& w = temp.open("全屏海报");
    w.userType("链接编辑框", "这里是自定主内容");
    w.userClick("预览");
    EXPECT_TRUE(temp.fakes().clipboardTexts.empty());
    EXPECT_TRUE(temp.fakes().messages.empty());
    EXPECT_EQ(w.tag("预览"), "");
    EXPECT_TRUE(std::filesystem::exists(temp.settingsFile())) << "a preview run saves the form";
    ASSERT_EQ(temp.fakes().opened.size(), 1u);
    std::string page = readGbkFile(temp.fakes().opened[0]);
    // fillText swaps each copy of the generated code back to CODE. The equality therefore shows
    // the code stands exactly where both placeholders were, even though the code itself contains
    // that text through the link.
    EXPECT_EQ(fillText(page, w.state().result, "CODE"), "<body><div>CODE</div><p>CODE</p></body>\r\n");
    // The source page under files is left as it was; only the opened copy is filled.
    EXPECT_EQ(readGbkFile(temp.dir() / "files" / pathFromText("Quorvel-淘宝网.html")),
              "<body><div>这里是自定主内容</div><p>这里是自定主内容</p></body>\r\n");

    // Two clicks after a preview copy identical text, so the preview leaves nothing behind that
    // changes generation.
    w.userClick("生成并复制");
    w.userClick("生成并复制");
    ASSERT_EQ(temp.fakes().clipboardTexts.size(), 2u);
    EXPECT_EQ(temp.fakes().clipboardTexts[0], temp.fakes().clipboardTexts[1]);
}

// Removing the files directory makes the preview page impossible to write. Nothing is opened and
// exactly one message is shown, yet the code is still generated into the state record.
TEST(Pipeline, PreviewThatCannotWriteOpensNothing) {
    TempProgram temp;
    std::filesystem::remove_all(temp.dir() / "files");
    Window& w = temp.open("全屏海报");
    w.userClick("预览");
    EXPECT_TRUE(temp.fakes().opened.empty());
    ASSERT_EQ(temp.fakes().messages.size(), 1u);
    EXPECT_NE(temp.fakes().messages[0].find("预览页面无法写入"), std::string::npos);
    EXPECT_FALSE(w.state().result.empty()) << "generation itself went on";
}

// The program keeps the state record after the window closes. The reopened window shows 固定
// unticked but still generates fixed, because the attachment word lives in the program's record,
// not in the checkbox.
TEST(Pipeline, StateRecordOutlivesTheWindow) {
    TempProgram temp(false);
    Window& w = temp.open("全屏海报");
    w.userClick("固定");
    std::string code = generate(w);
    temp.program().closeWindow("全屏海报");
    EXPECT_EQ(temp.program().state("全屏海报").result, code);
    Window& again = temp.open("全屏海报");
    EXPECT_FALSE(again.checked("固定"));
    EXPECT_TRUE(has(generate(again), "no-repeat fixed center top")) << "the attachment word is kept by the program";
}

// Any text gives code, or a refusal that names the number and colour boxes
// that cannot take it; never a fault.
TEST(BadInput, AnyTextGivesAResult) {
    // The texts cover empty input, letters, full-width digits, emoji, control and zero bytes,
    // invalid UTF-8, markup and numbers beyond double range.
    const std::vector<std::string> texts{"", "abc", "１２３", "😀🎉", std::string("\x01\x02\x7f\0z", 5), "\xFF\xFE broken",
                                         "<script>alert(1)</script>", "-1e308", "1e999"};
    const std::string big(10 * 1024 * 1024, 'x');  // pasted into the window's first box
    // For every registered window and every text, each edit and combo box is typed into. When the
    // text is empty, the first box gets the 10 MiB text instead. Windows without the generate
    // button only show that typing raises no fault. Otherwise a pass is a clipboard copy or a
    // refusal message that starts with 这些框需要.
    for (const auto& def : windowRegistry().all()) {
        for (const auto& text : texts) {
            TempProgram temp(false);
            Window& w = temp.open(def->form.caption());
            bool first = true;
            for (const auto& c : w.controls()) {
                if (c.decl->kind != Kind::Edit && c.decl->kind != Kind::Combo) continue;
                w.userType(c.decl->name, first && text.empty() ? big : text);
                first = false;
            }
            if (!w.has("生成并复制")) continue;
            w.userClick("生成并复制");
            bool refused = !temp.fakes().messages.empty() && temp.fakes().messages.back().rfind("这些框需要", 0) == 0;
            EXPECT_TRUE(!temp.fakes().clipboardTexts.empty() || refused) << def->form.caption();
        }
    }
}

}  // namespace
}  // namespace qv::test
