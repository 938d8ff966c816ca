// The settings store and the window model it restores, driven through real
// windows of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/profile.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

TEST(Settings, FirstGenerationCreatesTheFileWithOneSection) {
    TempProgram temp;
    ASSERT_FALSE(std::filesystem::exists(temp.settingsFile()));
    Window& w = temp.open("全屏海报");
    w.userType("链接编辑框", "https://shop.example/item?id=1");
    w.userClick("生成并复制");
    std::string text = readGbkFile(temp.settingsFile());
    EXPECT_EQ(text.find("[全屏海报]\r\n编辑框1=1920\r\n编辑框2=500\r\n编辑框3=-\r\n"), 0u) << text;
    EXPECT_NE(text.find("编辑框6=https://shop.example/item?id=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("组合框1=-10px\r\n组合框2=-10px\r\n选择框1=假\r\n选择框2=假\r\n"), std::string::npos);
    EXPECT_EQ(text.find("[", 1), std::string::npos) << "one section";
}

TEST(Settings, ReopeningRestoresValuesWithoutEvents) {
    TempProgram temp;
    {
        Window& w = temp.open("全屏代码生成");
        w.userType("自定义代码编辑框", "<p>line 1</p>\r\n<p>  line 2 = [x] </p>\n");
        w.userChoose("上间距组合框", 2);  // 自定义: shows its box
        w.userType("上间距编辑框", "  15 ");
        w.userType("下间距组合框", "typed text");
        w.userClick("启用选择框");
        w.userClick("生成并复制");
        temp.program().closeWindow("全屏代码生成");
    }
    Window& w = temp.open("全屏代码生成");
    EXPECT_EQ(w.text("自定义代码编辑框"), "<p>line 1</p>\r\n<p>  line 2 = [x] </p>\n");
    EXPECT_EQ(w.text("上间距编辑框"), "  15 ");
    EXPECT_EQ(w.text("上间距组合框"), "自定义");
    EXPECT_EQ(w.current("上间距组合框"), 2) << "restored text selects its item";
    EXPECT_EQ(w.text("下间距组合框"), "typed text");
    EXPECT_EQ(w.current("下间距组合框"), -1);
    EXPECT_TRUE(w.checked("启用选择框"));
    EXPECT_FALSE(w.visible("上间距编辑框")) << "restoring raises no item-chosen event";
    EXPECT_FALSE(w.visible("背景图编辑框")) << "restoring raises no click event";
}

TEST(Settings, OddValuesUnderCheckKeysChangeNothing) {
    TempProgram temp;
    std::filesystem::create_directories(temp.settingsFile().parent_path());
    std::ofstream(temp.settingsFile(), std::ios::binary)
        << utf8ToGbk("[全屏海报]\r\n选择框1=yes\r\n选择框2=真\r\n[全屏视频定位]\r\n选择框1=真\r\n");
    Window& w = temp.open("全屏海报");
    EXPECT_FALSE(w.checked("启用"));
    EXPECT_TRUE(w.checked("固定"));
    EXPECT_EQ(w.text("图片宽度编辑框"), "1920") << "missing keys keep the form default";
}

TEST(Settings, WindowsWriteTheirOwnSections) {
    TempProgram temp;
    temp.open("全屏海报").userClick("生成并复制");
    temp.open("全屏视频定位").userClick("生成并复制");
    ProfileFile p = ProfileFile::load(temp.settingsFile());
    EXPECT_EQ(p.get("全屏海报", "编辑框1"), "1920");
    EXPECT_EQ(p.get("全屏视频定位", "编辑框1"), "1920");
    EXPECT_EQ(p.get("全屏视频定位", "编辑框5"), "https://cloud.video.taobao.com/quorvel/sample-video.swf");
}

TEST(Settings, ResetDeletesTheFileAndOpenWindowsKeepTheirValues) {
    TempProgram temp;
    Window& w = temp.open("全屏海报");
    w.userType("图片高度编辑框", "600");
    w.userClick("生成并复制");
    resetSettings(temp.program());
    EXPECT_FALSE(std::filesystem::exists(temp.settingsFile()));
    EXPECT_EQ(temp.fakes().messages.back(), "初始化软件成功");
    EXPECT_EQ(w.text("图片高度编辑框"), "600");
    temp.program().closeWindow("全屏海报");
    EXPECT_EQ(temp.open("全屏海报").text("图片高度编辑框"), "500");
    resetSettings(temp.program());  // no file: still a success
    EXPECT_EQ(temp.fakes().messages.back(), "初始化软件成功");
}

TEST(Settings, ResetThatCannotDeleteSaysSo) {
    TempProgram temp;
    std::filesystem::create_directories(temp.settingsFile());  // a folder where the file should be, not removable
    std::ofstream(temp.settingsFile() / "inside") << "x";
    resetSettings(temp.program());
    EXPECT_NE(temp.fakes().messages.back().find("初始化软件失败"), std::string::npos);
}

TEST(Settings, UnwritableFolderDoesNotStopGeneration) {
    TempProgram temp;
    std::ofstream(temp.dir() / "confing") << "a file where the folder should be";
    Window& w = temp.open("全屏海报");
    w.userClick("生成并复制");
    EXPECT_EQ(temp.fakes().messages.back(), "代码生成并复制成功");
    EXPECT_FALSE(temp.fakes().clipboardTexts.empty());
}

TEST(Settings, DisabledStoreNeitherReadsNorWrites) {
    TempProgram temp(false);
    Window& w = temp.open("全屏固定背景");
    w.userType("图片编辑框", "x.jpg");
    w.userClick("生成并复制");
    EXPECT_FALSE(std::filesystem::exists(temp.settingsFile()));
}

}  // namespace
}  // namespace qv::test
