// The command line as scripts call it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.hpp"
#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/settings.hpp"
#include "tests/support/fakes.hpp"

namespace qv::test {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

class Cli : public ::testing::Test {
protected:
    TempProgram temp{false};
    CliRun run(std::vector<std::string> args) {
        args.push_back("--dir");
        args.push_back(pathText(temp.dir()));
        std::ostringstream out, err;
        int status = runCli(args, out, err);
        return {status, out.str(), err.str()};
    }
};

TEST_F(Cli, ListAndControls) {
    CliRun list = run({"list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("全屏海报\t全屏海报－（Quorvel）\n"), std::string::npos);
    CliRun controls = run({"controls", "全屏海报"});
    EXPECT_EQ(controls.status, 0);
    EXPECT_EQ(controls.out.find("图片宽度编辑框\tnumber\t1920\t\tvisible\n"), 0u) << controls.out;
    EXPECT_NE(controls.out.find("上间距组合框\tcombo\t-10px\t-10px|-20px|自定义\tvisible\n"), std::string::npos);
    EXPECT_NE(controls.out.find("上间距自定义\tedit\t-\t\thidden\n"), std::string::npos);
    EXPECT_NE(controls.out.find("启用\tcheck\t假\t\tvisible\n"), std::string::npos);
}

TEST_F(Cli, GenerateActsAsAUser) {
    CliRun r = run({"generate", "全屏海报", "上间距组合框=自定义", "上间距自定义=-15px", "固定=真", "图片宽度编辑框=1921"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("top:-15px;\">\r\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("left:-960.5px;"), std::string::npos);
    EXPECT_NE(r.out.find("no-repeat fixed center"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath(temp.dir()))) << "no --settings: nothing written";

    CliRun again = run({"run", "全屏海报", "上间距组合框=自定义", "click:生成并复制", "--print", "上间距自定义", "--print", "messages"});
    EXPECT_EQ(again.out, "-\n代码生成并复制成功\n");
}

TEST_F(Cli, ValuesFromFilesAndGbkOutput) {
    auto file = temp.dir() / "code.html";
    std::ofstream(file, std::ios::binary) << "<p>第一行</p>\n<p>😀</p>\n";
    CliRun r = run({"generate", "全屏代码生成", "自定义代码编辑框=@" + pathText(file), "--gbk"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(gbkToUtf8(r.out).find("\r\n<p>第一行</p>\n<p>😀</p>\n\r\n"), std::string::npos);
}

TEST_F(Cli, SettingsOptionReadsAndWrites) {
    EXPECT_EQ(run({"generate", "全屏海报", "图片高度编辑框=700", "--settings"}).status, 0);
    EXPECT_EQ(run({"run", "全屏海报", "--print", "图片高度编辑框", "--settings"}).out, "700\n");
    EXPECT_EQ(run({"run", "全屏海报", "--print", "图片高度编辑框"}).out, "500\n");
}

TEST_F(Cli, PreviewPrintsThePage) {
    temp.writePage("Quorvel-淘宝网.html", "<div>这里是自定主内容</div>");
    CliRun r = run({"preview", "全屏海报"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, pathText(temp.dir() / "files" / pathFromText("Quorvel-淘宝网2.html")) + "\n");
    EXPECT_NE(readGbkFile(temp.dir() / "files" / pathFromText("Quorvel-淘宝网2.html")).find("<div><div class=\"qvdx\""),
              std::string::npos);

    std::filesystem::remove_all(temp.dir() / "files");
    CliRun failed = run({"preview", "全屏海报"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("预览页面无法写入"), std::string::npos);
}

TEST_F(Cli, UsageErrorsNameWhatExists) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"generate", "不存在"}, "全屏海报"},
        {{"generate", "全屏海报", "nothing=1"}, "图片宽度编辑框"},
        {{"generate", "全屏海报", "固定=maybe"}, "真"},
        {{"generate", "全屏海报", "生成并复制=1"}, "click:"},
        {{"generate", "全屏海报", "justtext"}, "NAME=VALUE"},
        {{"generate", "全屏海报", "图片编辑框=@/no/such/file"}, "cannot read"},
        {{"generate", "全屏固定背景", "固定=假"}, "radio"},
        {{"preview", "全屏固定背景"}, "预览"},
        {{"run", "全屏海报", "--print", "nope"}, "result"},
        {{"frobnicate"}, "unknown command"},
        {{}, "usage"},
    };
    for (const auto& c : cases) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.mentions;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath(temp.dir())));
}

}  // namespace
}  // namespace qv::test
