// The settings store and the window model it restores, driven through real
// windows of the program.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/profile.hpp"
#include "core/settings.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/processes.hpp"

namespace qv::test {
namespace {

// In a fresh folder the file does not exist until the first generation. The header must sit at
// position 0, so nothing may come before it. Every line ends in CRLF, and the file is read back as
// GBK.
TEST(Settings, FirstGenerationCreatesTheFileWithOneSection) {
    TempProgram temp;
    ASSERT_FALSE(std::filesystem::exists(temp.settingsFile()));
    Window& w = temp.open("全屏海报");
    w.userType("链接编辑框", "https://shop.example/item?id=1");
    w.userClick("生成并复制");
    std::string text = readGbkFile(temp.settingsFile());
    // Boxes the user never touched are saved with the form's starting values, such as 1920, 500
    // and "-". They are saved in form order, right after the header.
    EXPECT_EQ(text.find("[全屏海报]\r\n编辑框1=1920\r\n编辑框2=500\r\n编辑框3=-\r\n"), 0u) << text;
    EXPECT_NE(text.find("编辑框6=https://shop.example/item?id=1\r\n"), std::string::npos);
    // Combo boxes save their shown text, such as -10px, and unchecked boxes save the word 假.
    EXPECT_NE(text.find("组合框1=-10px\r\n组合框2=-10px\r\n选择框1=假\r\n选择框2=假\r\n"), std::string::npos);
    // No "[" appears after the first byte, which also means no saved value brought in a bracket.
    EXPECT_EQ(text.find("[", 1), std::string::npos) << "one section";
}

// Text must survive close and reopen byte for byte: CRLF and lone LF, padding spaces, "=" and
// brackets inside the multi-line box. Restoring only sets text and state and runs no change
// handlers.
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
        // The window is closed, so the next open must take its values from the saved file.
        temp.program().closeWindow("全屏代码生成");
    }
    Window& w = temp.open("全屏代码生成");
    EXPECT_EQ(w.text("自定义代码编辑框"), "<p>line 1</p>\r\n<p>  line 2 = [x] </p>\n");
    EXPECT_EQ(w.text("上间距编辑框"), "15") << "a number box's text is made plain by the generation";
    EXPECT_EQ(w.text("上间距组合框"), "自定义");
    // Choosing item 2 saved only the combo's text. On restore that text matches item 2, so the
    // index follows. Typed text that matches no item leaves the index at -1.
    EXPECT_EQ(w.current("上间距组合框"), 2) << "restored text selects its item";
    EXPECT_EQ(w.text("下间距组合框"), "typed text");
    EXPECT_EQ(w.current("下间距组合框"), -1);
    EXPECT_TRUE(w.checked("启用选择框"));
    // The combo now reads 自定义, which in the live form would show this box, so it stays hidden only
    // if no handler ran.
    EXPECT_FALSE(w.visible("上间距编辑框")) << "restoring raises no item-chosen event";
    EXPECT_FALSE(w.visible("背景图编辑框")) << "restoring raises no click event";
}

// The file holds two sections, and only this window's section counts. "yes" under 选择框1 leaves 启用
// unchecked, and 真 under 选择框2 checks 固定. 选择框1=真 in the other window's section has no effect here.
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

// Each window writes under its own caption as the section name. Two windows that both use 编辑框1
// keep separate values in one file, and the second save does not drop the first section.
TEST(Settings, WindowsWriteTheirOwnSections) {
    TempProgram temp;
    temp.open("全屏海报").userClick("生成并复制");
    temp.open("全屏视频定位").userClick("生成并复制");
    ProfileFile p = ProfileFile::load(temp.settingsFile());
    EXPECT_EQ(p.get("全屏海报", "编辑框1"), "1920");
    EXPECT_EQ(p.get("全屏视频定位", "编辑框1"), "1920");
    EXPECT_EQ(p.get("全屏视频定位", "编辑框5"), "https://cloud.video.taobao.com/quorvel/sample-video.swf");
}

// resetSettings deletes the file and reports 初始化软件成功. Windows already open keep what is shown,
// here 600. Only a window opened after the reset falls back to the form's 500.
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

// A non-empty folder sits at the file's path, so deleting it as a file fails. The reset then
// reports a message containing 初始化软件失败 instead of success.
TEST(Settings, ResetThatCannotDeleteSaysSo) {
    TempProgram temp;
    std::filesystem::create_directories(temp.settingsFile());  // a folder where the file should be, not removable
    // The file inside keeps the folder non-empty.
    std::ofstream(temp.settingsFile() / "inside") << "x";
    resetSettings(temp.program());
    EXPECT_NE(temp.fakes().messages.back().find("初始化软件失败"), std::string::npos);
}

// A plain file named confing blocks the settings folder from being created. Saving fails, but code
// generation still reaches the clipboard.
TEST(Settings, UnwritableFolderDoesNotStopGenerationAndSaysSoOncePerWindow) {
    TempProgram temp;
    std::ofstream(temp.dir() / "confing") << "a file where the folder should be";
    Window& poster = temp.open("全屏海报");
    poster.userClick("生成并复制");
    EXPECT_FALSE(temp.fakes().clipboardTexts.empty());
    // Exactly two messages appear: first the generation success, then the failure. The failure
    // starts with 设置没有保存： and names confing.
    ASSERT_EQ(temp.fakes().messages.size(), 2u);
    EXPECT_EQ(temp.fakes().messages[0], "代码生成并复制成功");
    EXPECT_EQ(temp.fakes().messages[1].find("设置没有保存："), 0u);
    EXPECT_NE(temp.fakes().messages[1].find("confing"), std::string::npos) << "the reason names the folder";

    poster.userClick("生成并复制");
    poster.userClick("预览");
    // Of the two further clicks only generation adds a message. The repeated failure adds none,
    // and preview adds nothing.
    EXPECT_EQ(temp.fakes().messages.size(), 3u) << "told once per window, not on every click";
    EXPECT_EQ(temp.fakes().messages.back(), "代码生成并复制成功");

    // The per-window rule means a different window still reports its own first failure.
    Window& background = temp.open("全屏固定背景");  // a window with a section of its own
    background.userClick("生成并复制");
    EXPECT_EQ(temp.fakes().messages.back().find("设置没有保存："), 0u) << "another window tells it too";

    // With confing gone the save creates the folder and the file. That folder is then swapped back
    // for a plain file, so the next save fails again.
    std::filesystem::remove(temp.dir() / "confing");
    poster.userClick("生成并复制");
    EXPECT_EQ(temp.fakes().messages.back(), "代码生成并复制成功");
    EXPECT_EQ(ProfileFile::load(temp.settingsFile()).get("全屏海报", "编辑框1"), "1920");
    std::filesystem::remove_all(temp.dir() / "confing");
    std::ofstream(temp.dir() / "confing") << "broken again";
    poster.userClick("生成并复制");
    // A save succeeded between the two failures, so this window reports the failure once more.
    EXPECT_EQ(temp.fakes().messages.back().find("设置没有保存："), 0u) << "a new failure after a save that worked is told again";
}

TEST(Settings, FailedSavesSayWhyAndReplaceNothing) {
    // Something is at the settings file's place that cannot be read; the
    // save fails with a reason and leaves it as it was.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    } cases[] = {
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "inside"); }, "是文件夹"},
        {"a pipe", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0); }, "不是普通文件"},
        {"a link to itself", [](const std::filesystem::path& f) { std::filesystem::create_symlink(f.filename(), f); }, "无法读取"},
    };
    for (const auto& c : cases) {
        TempProgram temp;
        std::filesystem::create_directories(temp.settingsFile().parent_path());
        c.make(temp.settingsFile());
        // symlink_status looks at the entry itself, not at what a link points to. The self-link
        // case therefore compares as a link both before and after the save.
        auto before = std::filesystem::symlink_status(temp.settingsFile()).type();
        ::alarm(20);  // a read that blocks ends the test instead of hanging it
        Window& w = temp.open("全屏海报");
        EXPECT_EQ(w.text("图片宽度编辑框"), "1920") << c.what << ": nothing to restore from";
        std::string error;
        // saveWindow is called directly so its error text can be checked. It must return false for
        // each of the three kinds of entry.
        EXPECT_FALSE(temp.program().settings().saveWindow(w, &error)) << c.what;
        ::alarm(0);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(std::filesystem::symlink_status(temp.settingsFile()).type(), before) << c.what << " was replaced";
        // Each case uses a fresh TempProgram, so the counter is exactly 1. lastFailure must equal
        // the text just returned.
        EXPECT_EQ(temp.program().settings().failedSaves(), 1u);
        EXPECT_EQ(temp.program().settings().lastFailure(), error);
    }
}

// After a successful save the file is made unreadable while its folder stays writable. A new save
// cannot merge with the other sections it holds. It must fail with 无法读取 rather than write a file
// holding only its own key.
TEST(Settings, AFileThatCannotBeReadIsNeverReplaced) {
    // The root user ignores file permissions, so perms::none only blocks reading for another user.
    if (!permissionsHold()) GTEST_SKIP() << "no user without root's rights to try it with";
    TempProgram temp;
    temp.open("全屏视频定位").userClick("生成并复制");
    auto file = temp.settingsFile();
    std::string before = readFileBytes(file).value();
    namespace fs = std::filesystem;
    fs::permissions(temp.dir(), fs::perms::all);
    fs::permissions(file.parent_path(), fs::perms::all);  // anyone may replace the file...
    fs::permissions(file, fs::perms::none);                // ...but nobody may read it
    // The store is built and used in a child process. The child's returned int becomes r.status,
    // and the text it puts in report comes back as r.report.
    ChildResult r = runInChild(
        [&](std::string& report) {
            SettingsStore store(file, true);
            bool saved = store.write("全屏海报", "编辑框1", "1921", &report);
            return saved ? 1 : 0;
        },
        {true});
    // Read and write rights are given back before checking, so readFileBytes below can compare the
    // bytes.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(r.status, 0) << "the save must fail";
    EXPECT_NE(r.report.find("无法读取"), std::string::npos) << r.report;
    EXPECT_EQ(readFileBytes(file).value_or(""), before) << "the other windows' settings were wiped";
}

// Both processes use the same file path, so each save has to keep the other process's section.
TEST(Settings, SavesOfTwoProcessesNeverLoseEachOther) {
    // The desktop saving one window while a script saves another through
    // quorvel-cli: each process finds its own last value on disk before
    // every save, and both last values are there at the end.
    ScratchFolder folder;
    auto file = settingsFilePath(folder.path());
    auto saver = [&](const std::string& section) {
        return [&, section](std::string& report) {
            SettingsStore store(file, true);
            int lost = 0, failed = 0;
            for (int n = 1; n <= 200; ++n) {
                // Before each write a process expects its own last value, or empty before the
                // first. A save by the other process built from an older copy of the file would
                // show up here as a lost value.
                std::string expected = n == 1 ? "" : std::to_string(n - 1);
                if (store.read(section, "次数", "") != expected) ++lost;
                std::string error;
                if (!store.write(section, "次数", std::to_string(n), &error)) ++failed, report += error + "\n";
            }
            report += "lost " + std::to_string(lost) + " of 200, " + std::to_string(failed) + " saves failed\n";
            // The child reports success only with no lost value and no failed save. report carries
            // each error and the totals for the failure message.
            return lost == 0 && failed == 0 ? 0 : 1;
        };
    };
    // Both children are started before either is waited on, so their saves overlap.
    ChildProcess first(saver("全屏海报"));
    ChildProcess second(saver("全屏视频定位"));
    ChildResult a = first.wait();
    ChildResult b = second.wait();
    EXPECT_EQ(a.status, 0) << a.report;
    EXPECT_EQ(b.status, 0) << b.report;
    ProfileFile p = ProfileFile::load(file);
    EXPECT_EQ(p.get("全屏海报", "次数"), "200");
    EXPECT_EQ(p.get("全屏视频定位", "次数"), "200");
}

// Leftover temporary files are named 配置.ini.tmp followed by digits. A save deletes those, but
// keeps names with a non-digit suffix, another base name or another extension.
TEST(Settings, SaveRemovesTemporaryFilesLeftByKilledWriters) {
    TempProgram temp;
    auto folder = temp.settingsFile().parent_path();
    std::filesystem::create_directories(folder);
    const char* left[] = {"配置.ini.tmp4242", "配置.ini.tmp1"};
    const char* kept[] = {"配置.ini.tmpx", "其他.ini.tmp7", "配置.ini.bak"};
    for (const char* name : left) std::ofstream(folder / pathFromText(name)) << "[cut";
    for (const char* name : kept) std::ofstream(folder / pathFromText(name)) << "mine";
    temp.open("全屏海报").userClick("生成并复制");
    for (const char* name : left) EXPECT_FALSE(std::filesystem::exists(folder / pathFromText(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(folder / pathFromText(name))) << name;
}

TEST(Settings, KilledSavesLoseNothing) {
    // A writer killed at a random moment of its saves, 200 times over: the
    // file always reads whole, nothing saved before is lost, and the next
    // save leaves no temporary file behind.
    ScratchFolder folder;
    auto file = settingsFilePath(folder.path());
    SettingsStore store(file, true);
    const std::pair<std::string, std::string> earlier[] = {
        {"编辑框1", "https://img.example/1.jpg"}, {"编辑框2", "  padded  "}, {"编辑框3", "line\r\nnext"},
        {"编辑框4", "😀 \xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3\xF3\xA0\x81\xA3\xF3\xA0\x81\xB4\xF3\xA0\x81\xBF"},
        {"编辑框5", "\"quoted\""}, {"编辑框6", std::string(100000, 'x') + "尾"},  // long enough that a save takes a while
    };
    // Six values are saved first: padding, CRLF, quotes, emoji and a long tail. Every round checks
    // that all of them survive the kill unchanged.
    for (const auto& [key, value] : earlier) ASSERT_TRUE(store.write("全屏海报", key, value));
    ASSERT_TRUE(store.write("计数", "次数", "0"));
    std::mt19937 rng(20240611);
    long long next = 1;
    int killedMidWrite = 0;
    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            // The child saves n and only then sends n down the pipe. Every number the parent reads
            // was therefore fully saved first.
            for (long long n = next;; ++n) {
                if (!store.write("计数", "次数", std::to_string(n))) ::_exit(1);
                if (::write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(2);
            }
        }
        ::close(fds[1]);
        // The child starts saving at once and saves without a pause.
        long long confirmed = next - 1;
        // The wait is 0 to 7999 microseconds, which moves the kill to a different point of the
        // save loop each round.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 8000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The last number read is the newest confirmed save.
        for (long long n; ::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) confirmed = n;
        ::close(fds[0]);
        // hasTemporaryFile counts as 1 when the kill left a temporary file beside the settings
        // file.
        killedMidWrite += hasTemporaryFile(file);

        ProfileFile profile;
        std::string error;
        ASSERT_TRUE(ProfileFile::read(file, profile, &error)) << error;
        for (const auto& [key, value] : earlier) ASSERT_EQ(profile.get("全屏海报", key), value) << "round " << round;
        long long onDisk = std::stoll(profile.get("计数", "次数", "-1"));
        // The kill can come after a save but before its number was sent, so the disk may be one
        // ahead. With 56 confirmed, 56 or 57 are both correct.
        ASSERT_TRUE(onDisk == confirmed || onDisk == confirmed + 1) << "round " << round << ": " << onDisk << " after " << confirmed;
        // Say the disk holds 57: next becomes 58 and the parent saves 58. That save must also
        // clear any leftover temporary file. The next child then starts at 59.
        next = onDisk + 1;
        ASSERT_TRUE(store.write("计数", "次数", std::to_string(next++), &error)) << error;
        ASSERT_FALSE(hasTemporaryFile(file)) << "round " << round;
    }
    RecordProperty("killed_between_write_and_rename", killedMidWrite);
    std::printf("[ info     ] %d of 200 kills fell between writing and renaming\n", killedMidWrite);
}

// A UTF-8 file is read correctly with and without a byte order mark. The first save converts it to
// GBK, keeps the original bytes in a backup file and says so. The second save adds no note.
TEST(Settings, AFileSavedInUtf8IsReadConvertedOnceAndKept) {
    const std::string text = "[全屏海报]\r\n编辑框1=1234\r\n编辑框6=https://店铺.example/商品\r\n";
    for (const std::string& original : {"\xEF\xBB\xBF" + text, text}) {
        TempProgram temp;
        std::filesystem::create_directories(temp.settingsFile().parent_path());
        std::ofstream(temp.settingsFile(), std::ios::binary) << original;
        Window& w = temp.open("全屏海报");
        EXPECT_EQ(w.text("图片宽度编辑框"), "1234");
        EXPECT_EQ(w.text("链接编辑框"), "https://店铺.example/商品");
        w.userClick("生成并复制");
        w.userClick("生成并复制");
        const std::string note = "设置文件是 UTF-8 编码的，已转换为 GBK 保存；原文件另存为 " + pathText(temp.program().settings().utf8BackupFile());
        // The note comes right after the first success message and appears exactly once across the
        // two saves.
        EXPECT_EQ(temp.fakes().messages, (std::vector<std::string>{"代码生成并复制成功", note, "代码生成并复制成功"})) << "said once";
        EXPECT_EQ(readFileBytes(temp.program().settings().utf8BackupFile()).value_or(""), original);
        std::string saved = readGbkFile(temp.settingsFile());
        EXPECT_EQ(saved.find("[全屏海报]\r\n编辑框1=1234\r\n"), 0u) << saved;
        EXPECT_EQ(saved.find("[", 1), std::string::npos) << "one section, not a second one in GBK";
        EXPECT_NE(saved.find("编辑框6=https://店铺.example/商品\r\n"), std::string::npos) << saved;
    }
}

// Section or key names with brackets, "=", line breaks or only spaces are refused. Each refusal
// returns false with an error, and the file's bytes stay as they were.
TEST(Settings, RefusedNamesFailTheSave) {
    TempProgram temp;
    const SettingsStore& store = temp.program().settings();
    ASSERT_TRUE(store.write("窗口", "键", "值"));
    std::string before = readFileBytes(temp.settingsFile()).value();
    struct Case {
        const char* section;
        const char* key;
    } cases[] = {{"窗口", "[键"}, {"窗口", "a=b"}, {"窗]口", "键"}, {"窗口\r\n[x", "键"}, {"窗口", "键\n"}, {"窗口", "  "}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(store.write(c.section, c.key, "v", &error)) << c.section << "/" << c.key;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(readFileBytes(temp.settingsFile()).value(), before);
}

// writeKeys saves several keys in one call. Values holding quotes, "=", CRLF and brackets read
// back unchanged. readKeys answers in request order, with the given default for a missing key.
TEST(Settings, SeveralKeysAreSavedTogetherOrNotAtAll) {
    TempProgram temp;
    const SettingsStore& store = temp.program().settings();
    ASSERT_TRUE(store.writeKeys("自有区", {{"甲", " a=\"b\"\r\n[乙]"}, {"乙", ""}, {"丙", "3"}}));
    EXPECT_EQ(store.readKeys("自有区", {{"丙", "?"}, {"甲", "?"}, {"丁", "缺省"}, {"乙", "?"}}),
              (SettingsStore::KeyValues{{"丙", "3"}, {"甲", " a=\"b\"\r\n[乙]"}, {"丁", "缺省"}, {"乙", ""}}));
    std::string before = readFileBytes(temp.settingsFile()).value();

    // one refused key: the save fails once and writes none of them
    std::string error;
    // One refused key, a=b, fails the whole call. The failure is counted once, and neither 甲 nor 丙
    // is changed on disk.
    EXPECT_FALSE(store.writeKeys("自有区", {{"甲", "新"}, {"a=b", "v"}, {"丙", "新"}}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(store.failedSaves(), 1u);
    EXPECT_EQ(readFileBytes(temp.settingsFile()).value(), before);

    // A store built with false returns the given defaults and reports writes as done, but never
    // creates the file.
    TempProgram off(false);
    EXPECT_EQ(off.program().settings().readKeys("自有区", {{"甲", "fallback"}}), (SettingsStore::KeyValues{{"甲", "fallback"}}));
    EXPECT_TRUE(off.program().settings().writeKeys("自有区", {{"甲", "x"}}));
    EXPECT_FALSE(std::filesystem::exists(off.settingsFile()));
}

TEST(Settings, DisabledStoreNeitherReadsNorWrites) {
    TempProgram temp(false);
    Window& w = temp.open("全屏固定背景");
    w.userType("图片编辑框", "x.jpg");
    w.userClick("生成并复制");
    // Even a full generation with typed input leaves no settings file when the store is off.
    EXPECT_FALSE(std::filesystem::exists(temp.settingsFile()));
}

}  // namespace
}  // namespace qv::test
