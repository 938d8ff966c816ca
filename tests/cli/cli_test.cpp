// The command line as scripts call it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "cli/cli.hpp"
#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/profile.hpp"
#include "core/settings.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/local_server.hpp"
#include "tests/support/processes.hpp"

namespace qv::test {
namespace {

// The outcome of one command-line call: the exit status and all that was written to the two output
// streams.
struct CliRun {
    int status;
    std::string out, err;
};

// Each test gets its own program folder, so settings written by one test are never seen by
// another.
class Cli : public ::testing::Test {
protected:
    TempProgram temp{false};
    // Adds --dir after the caller's arguments so the command line works on this test's folder.
    // Tests that pass their own --dir use runWithoutDir instead.
    CliRun run(std::vector<std::string> args) {
        args.push_back("--dir");
        args.push_back(pathText(temp.dir()));
        return runWithoutDir(std::move(args));
    }
    // Calls runCli in this process, with string streams in place of standard output and standard
    // error. The returned status is the exit code a script would see.
    static CliRun runWithoutDir(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        int status = runCli(args, out, err);
        return {status, out.str(), err.str()};
    }
};

// list prints one "name TAB caption" line per window. controls prints, per control, its name,
// kind, current text, choices joined by "|" and whether it is visible.
TEST_F(Cli, ListAndControls) {
    CliRun list = run({"list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("全屏海报\t全屏海报－（Quorvel）\n"), std::string::npos);
    CliRun controls = run({"controls", "全屏海报"});
    EXPECT_EQ(controls.status, 0);
    // The width box is the window's first control, so its line starts the output at offset 0.
    EXPECT_EQ(controls.out.find("图片宽度编辑框\tnumber\t1920\t\tvisible\n"), 0u) << controls.out;
    EXPECT_NE(controls.out.find("上间距组合框\tcombo\t-10px\t-10px|-20px|自定义\tvisible\n"), std::string::npos);
    // A hidden custom gap box shows "-" as its text.
    EXPECT_NE(controls.out.find("上间距自定义\tnumber\t-\t\thidden\n"), std::string::npos);
    EXPECT_NE(controls.out.find("启用\tcheck\t假\t\tvisible\n"), std::string::npos);
}

// Each NAME=VALUE is applied in order, as a user would act. Picking 自定义 first is what makes the
// custom gap box take -15px. A width of 1921 gives left:-960.5px, minus half the width, and 固定=真
// gives the "fixed" background.
TEST_F(Cli, GenerateActsAsAUser) {
    CliRun r = run({"generate", "全屏海报", "上间距组合框=自定义", "上间距自定义=-15px", "固定=真", "图片宽度编辑框=1921"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("top:-15px;\">\r\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("left:-960.5px;"), std::string::npos);
    EXPECT_NE(r.out.find("no-repeat fixed center"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath(temp.dir()))) << "no --settings: nothing written";

    // run applies the actions, then prints each --print target on its own line, in order. The
    // custom box was never typed into, so it keeps "-", and the click reports that 上间距 needs a
    // number.
    CliRun again = run({"run", "全屏海报", "上间距组合框=自定义", "click:生成并复制", "--print", "上间距自定义", "--print", "messages"});
    EXPECT_EQ(again.out, "-\n这些框需要数字：上间距\n") << "the custom gap's hint is no number";
}

// "@path" makes the value the file's bytes, newlines and all. With --gbk the output is encoded as
// GBK, so it is converted back before the search. The file's text must come back whole, emoji
// included, framed by the template's CRLFs.
TEST_F(Cli, ValuesFromFilesAndGbkOutput) {
    auto file = temp.dir() / "code.html";
    std::ofstream(file, std::ios::binary) << "<p>第一行</p>\n<p>😀</p>\n";
    CliRun r = run({"generate", "全屏代码生成", "自定义代码编辑框=@" + pathText(file), "--gbk"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(gbkToUtf8(r.out).find("\r\n<p>第一行</p>\n<p>😀</p>\n\r\n"), std::string::npos);
}

// With --settings the saved values are loaded before the actions and written after them. The third
// run has no --settings, so it shows the form's own 500.
TEST_F(Cli, SettingsOptionReadsAndWrites) {
    EXPECT_EQ(run({"generate", "全屏海报", "图片高度编辑框=700", "--settings"}).status, 0);
    EXPECT_EQ(run({"run", "全屏海报", "--print", "图片高度编辑框", "--settings"}).out, "700\n");
    EXPECT_EQ(run({"run", "全屏海报", "--print", "图片高度编辑框"}).out, "500\n");
}

// Each case makes the settings save fail in its own way. The generated code must still reach
// standard output, with the error on standard error and exit status 3.
TEST_F(Cli, FailedSavesPrintTheCodeAndExitThree) {
    namespace fs = std::filesystem;
    // The folder that holds the settings file. Each case removes it first, so no case sees the
    // previous case's leftovers.
    auto confing = temp.dir() / "confing";
    // A plain file. Used as --dir, it leaves no folder in which the settings file could be made.
    auto aFile = temp.dir() / "plain-file";
    std::ofstream(aFile) << "not a folder";
    // An empty reason matches any error text, because find("") returns 0.
    struct Case {
        const char* what;
        std::function<void()> make;
        bool needsPermissions;
        std::vector<std::string> extra;
        std::string reason = {};
    } cases[] = {
        {"a folder in place of 配置.ini", [&] { fs::create_directories(settingsFilePath(temp.dir()) / "x"); }, false, {}},
        {"a pipe in place of 配置.ini", [&] { fs::create_directories(confing); ::mkfifo(settingsFilePath(temp.dir()).c_str(), 0666); }, false, {}},
        {"a read-only confing", [&] { fs::create_directories(confing); fs::permissions(confing, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec); }, true, {},
         std::strerror(EACCES)},
        {"a read-only 配置.ini",
         [&] {
             // An existing settings file made read-only. The expected reason names the read-only
             // file, not a permission error from the system.
             fs::create_directories(confing);
             std::ofstream(settingsFilePath(temp.dir())) << "[全屏海报]\r\n编辑框1=1920\r\n";
             fs::permissions(settingsFilePath(temp.dir()), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         false, {}, "设置文件是只读的"},
        {"--dir naming a file", [] {}, false, {"--dir", pathText(aFile)}},
    };
    for (const auto& c : cases) {
        // Cases that rely on file permissions are skipped when permissionsHold() says they cannot
        // be tested here.
        if (c.needsPermissions && !permissionsHold()) continue;
        fs::remove_all(confing);
        c.make();
        std::vector<std::string> args{"generate", "全屏海报", "图片高度编辑框=600", "--settings"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        // The command runs in a child process. Its status comes back as r.status, and both output
        // streams come back in the one report string.
        ChildResult r = runInChild(
            [&](std::string& report) {
                CliRun run = c.extra.empty() ? this->run(args) : runWithoutDir(args);
                report = run.out + '\0' + run.err;
                return run.status;
            },
            {c.needsPermissions, std::chrono::seconds(30)});
        std::string out = r.report.substr(0, r.report.find('\0'));
        std::string err = r.report.substr(r.report.find('\0') + 1);
        EXPECT_EQ(r.status, 3) << c.what << ": " << err;
        // The code is printed before the failed save is reported, so a script still gets it.
        EXPECT_NE(out.find("<div"), std::string::npos) << c.what << ": the code is printed first";
        EXPECT_EQ(err.find("quorvel-cli: 设置没有保存："), 0u) << c.what << ": " << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.what << ": " << err;
    }
    fs::remove_all(confing);
}

// "@path" reads a file, "@@" stands for one literal "@", and all file values of one command
// together may not exceed 64 MiB.
TEST_F(Cli, ValuesFromFilesAreCappedAndAtAtIsALiteralAt) {
    auto file = temp.dir() / "v.txt";
    std::ofstream(file, std::ios::binary) << "from the file";
    // Sparse files: their sizes count, they take no room on the disk.
    auto sized = [&](const char* name, uintmax_t bytes) {
        auto path = temp.dir() / name;
        std::ofstream(path, std::ios::binary) << "x";
        std::filesystem::resize_file(path, bytes);
        return "@" + pathText(path);
    };
    // half is 32 MiB + 1 byte, and over is 64 MiB + 1 byte. Two halves make 64 MiB + 2 bytes: over
    // the cap, though each is under it.
    const std::string half = sized("half", (32 << 20) + 1), over = sized("over", (64 << 20) + 1);
    const std::string fifo = pathText(temp.dir() / "fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // values are typed into 链接编辑框 in order, so the last one is printed. A null printed means the
    // expected text is the last value without its first character.
    struct Case {
        std::vector<std::string> values;
        int status;
        const char* printed;
    } cases[] = {
        {{"@" + pathText(file)}, 0, "from the file"},
        {{"@@" + pathText(file)}, 0, nullptr},  // the text itself, starting with one @
        {{"@@"}, 0, "@"},
        {{"a@b"}, 0, "a@b"},
        {{half, "@" + pathText(file)}, 0, "from the file"},
        {{"@/no/such/file"}, 2, "no such file"},
        {{"@" + pathText(temp.dir())}, 2, "是文件夹，不是文件"},
        {{"@" + fifo}, 2, "不是普通文件"},  // refused at once: nobody writes into it
        {{"@/dev/zero"}, 2, "不是普通文件"},
        {{over}, 2, "64 MiB"},
        {{half, half, "@" + fifo}, 2, "64 MiB"},  // the sizes are added up before anything is read
    };
    ::alarm(60);  // a read that blocks ends the test instead of hanging it
    for (const auto& c : cases) {
        std::vector<std::string> args{"run", "全屏海报"};
        // One action per value. An earlier value that is read is then replaced, as in the case of
        // half followed by the small file.
        for (const auto& value : c.values) args.push_back("链接编辑框=" + value);
        args.insert(args.end(), {"--print", "链接编辑框"});
        CliRun r = run(args);
        EXPECT_EQ(r.status, c.status) << c.values.back() << ": " << r.err;
        // For example, "@@/tmp/q/v.txt" is expected to print "/tmp/q/v.txt" with its leading "@".
        // On failure, the same text is searched for in standard error.
        std::string expected = c.printed ? c.printed : c.values.back().substr(1);
        if (c.status == 0) EXPECT_EQ(r.out, expected + "\n") << c.values.back();
        else EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
    }
    ::alarm(0);
}

// Each invalid byte, \xFF and the truncated \xC3, becomes one U+FFFD (EF BF BD). The same mended
// text must reach both the code and 编辑框6 in the settings file.
TEST_F(Cli, InvalidUtf8IsMendedOnceSoCodeAndSettingsAgree) {
    CliRun r = run({"generate", "全屏海报", "链接编辑框=https://shop.example/\xFF\xC3(", "--settings"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string mended = "https://shop.example/\xEF\xBF\xBD\xEF\xBF\xBD(";
    EXPECT_NE(r.out.find(mended), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\xFF'), std::string::npos);
    EXPECT_EQ(ProfileFile::load(settingsFilePath(temp.dir())).get("全屏海报", "编辑框6"), mended);
}

TEST_F(Cli, NumbersOutOfRangeNeverGiveInfinity) {
    // A 1 followed by 400 zeros, minus a 1 followed by 999 zeros (both beyond the double range),
    // and 0. followed by 400 zeros and a 1 (below the smallest double). Each must still generate
    // with status 0.
    for (const std::string& width : std::vector<std::string>{"1" + std::string(400, '0'), "-1" + std::string(999, '0'), "0." + std::string(400, '0') + "1"}) {
        CliRun r = run({"generate", "全屏海报", "图片宽度编辑框=" + width});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.find("inf"), std::string::npos) << width;
        EXPECT_EQ(r.out.find("nan"), std::string::npos) << width;
    }
}

// preview reads the shop page Quorvel-淘宝网.html in files/ and writes Quorvel-淘宝网2.html beside it,
// with the generated code in place of the marker text, inside the page's div. It prints that
// page's path.
TEST_F(Cli, PreviewPrintsThePage) {
    temp.writePage("Quorvel-淘宝网.html", "<div>这里是自定主内容</div>");
    CliRun r = run({"preview", "全屏海报"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, pathText(temp.dir() / "files" / pathFromText("Quorvel-淘宝网2.html")) + "\n");
    EXPECT_NE(readGbkFile(temp.dir() / "files" / pathFromText("Quorvel-淘宝网2.html")).find("<div><div class=\"qvdx\""),
              std::string::npos);

    // Without the files folder there is no page to read or write, so preview exits with status 1.
    std::filesystem::remove_all(temp.dir() / "files");
    CliRun failed = run({"preview", "全屏海报"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("预览页面无法写入"), std::string::npos);
}

// Every usage error exits with status 2, prints nothing on standard output, and names on standard
// error what would have been valid.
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
    // Each case checks the exit status, the hint in standard error, and empty standard output.
    for (const auto& c : cases) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.mentions;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // No failed call leaves a settings file behind.
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath(temp.dir())));
}

// The local server answers /shop with a page holding shopId=321.
TEST_F(Cli, WaitsForShopIdLookupsBeforeClickingAndPrinting) {
    LocalServer server;
    server.serve("/shop", "<script>shopId=321;userId=1</script>");
    const std::string address = server.url("/shop");
    // Typing actions in a row are fast typing: one request, once typing pauses.
    CliRun r = run({"run", "尾页模块", "店铺地址编辑框=" + address.substr(0, 12), "店铺地址编辑框=" + address, "--print", "链接6编辑框"});
    EXPECT_EQ(r.status, 0) << r.err;
    // 链接6编辑框 is filled from the looked-up id, so its text shows the lookup finished before
    // printing.
    EXPECT_NE(r.out.find("/popup/add_collection.htm?spm=&id=321&itemid=321&"), std::string::npos) << r.out;
    EXPECT_EQ(server.requests(), 1);

    // A click waits for the lookup the typing started; a generation that
    // needs the id copies once the answer is in.
    r = run({"run", "尾页模块", "店铺地址编辑框=" + address, "click:生成并复制", "--print", "result"});
    // The click waits for the lookup that the typing started, so the id is already in the copied
    // code.
    EXPECT_NE(r.out.find("id=321&itemid=321"), std::string::npos) << r.out;
    r = run({"generate", "多功能店招", "店铺地址编辑框=" + address});
    EXPECT_EQ(r.status, 0) << r.err;
    // This window puts the id only into id=, leaving itemid= empty.
    EXPECT_NE(r.out.find("add_collection.htm?spm=&id=321&itemid=&"), std::string::npos) << r.out;
    // /missing is a 404. The click still generates and copies, and the message gives the cause in
    // brackets.
    r = run({"run", "多功能店招", "店铺地址编辑框=" + server.url("/missing"), "click:生成并复制", "--print", "messages"});
    EXPECT_EQ(r.out, "代码生成并复制成功，但没有找到店铺ID（店铺首页没有取到（服务器回答 HTTP 404）），代码中的店铺ID为空\n");
}

// A lookup that fails still generates, with exit status 0 and an empty id. Standard error gets
// exactly one line naming the cause.
TEST_F(Cli, AFailedLookupIsToldOnStandardErrorWithItsCause) {
    LocalServer server;
    server.serve("/plain", "<html>a page without the id</html>");
    const struct {
        std::string address, told;
    } cases[] = {
        {server.url("/plain"), "页面里没有找到店铺编号"},
        {server.url("/missing"), "店铺首页没有取到（服务器回答 HTTP 404）"},
        {"http://127.0.0.1:" + std::to_string(LocalServer::closedPort()) + "/", "店铺首页没有取到（连接被拒绝）"},
    };
    // The three addresses give the three causes: a page without the id, an HTTP 404, and a refused
    // connection.
    for (const auto& c : cases) {
        CliRun r = run({"generate", "多功能店招", "店铺地址编辑框=" + c.address});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("add_collection.htm?spm=&id=&itemid="), std::string::npos) << "the code with the empty id";
        EXPECT_EQ(r.err, "quorvel-cli: 没有找到店铺ID：" + c.told + "\n");
    }
    // An empty address makes no request and writes nothing to standard error.
    CliRun empty = run({"generate", "多功能店招", "店铺地址编辑框="});
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.err, "") << "an empty address is no lookup";
    EXPECT_EQ(server.requests(), 2) << "the refused one never reached it";
}

}  // namespace
}  // namespace qv::test
