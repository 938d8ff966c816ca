// Writing files whole: the one atomic-write routine behind the settings
// store, the preview pages and the code previewer's save, and the lock the
// settings store and the preview pages hold.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "core/files.hpp"
#include "core/gbk.hpp"
#include "core/preview.hpp"
#include "core/profile.hpp"
#include "core/settings.hpp"
#include "tests/support/fakes.hpp"
#include "tests/support/processes.hpp"
#include "tools/tools.hpp"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// The temporary name an atomic write in this process would use: the target with ".tmp" and this
// process id appended, for example page.html.tmp4242.
fs::path temporaryNameOf(const fs::path& target) {
    fs::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    return temp;
}

// The permission bits alone, for example 0640, ready to compare with an octal literal.
unsigned modeOf(const fs::path& path) { return static_cast<unsigned>(fs::status(path).permissions() & fs::perms::mask); }

// The three writers of the program, each writing its file in a program
// folder: what it writes, and the text it then holds.
struct Writer {
    const char* what;
    std::function<fs::path(TempProgram&)> target;
    std::function<void(TempProgram&)> write;
    const char* written;  // a text the written file contains
};

// Every write asserts that it succeeded. A write that fails would leave the later checks about the
// file meaningless.
const Writer kWriters[] = {
    {"settings store", [](TempProgram& t) { return t.settingsFile(); },
     [](TempProgram& t) { ASSERT_TRUE(t.program().settings().write("全屏海报", "编辑框1", "1921")); }, "编辑框1=1921"},
    {"preview page", [](TempProgram& t) { return t.dir() / "files" / pathFromText(previewPage(PreviewKind::StandardShop).output); },
     [](TempProgram& t) {
         // The preview page is made from its source page, so the source must exist first.
         t.writePage(previewPage(PreviewKind::StandardShop).source, "<body>这里是自定主内容</body>");
         ASSERT_FALSE(writePreviewPage(t.dir() / "files", PreviewKind::StandardShop, "<p>新的代码</p>").empty());
     },
     "新的代码"},
    {"code previewer's save", [](TempProgram& t) { return t.dir() / "saved.txt"; },
     [](TempProgram& t) {
         // savePath gives the previewer's save dialog its answer. An empty message list means no
         // error was shown.
         t.fakes().savePath = pathText(t.dir() / "saved.txt");
         Window& w = t.open(kPreviewerCaption);
         w.userType("编辑框1", "<p>保存的代码</p>");
         w.userClick("保存代码");
         ASSERT_TRUE(t.fakes().messages.empty()) << t.fakes().messages.back();
     },
     "保存的代码"},
};

// A symbolic link waits at the temporary name. The write must leave the linked file untouched,
// make the target a regular file, and leave nothing at that name.
TEST(AtomicWrite, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
    for (const Writer& writer : kWriters) {
        TempProgram temp;
        fs::path target = writer.target(temp);
        fs::create_directories(target.parent_path());
        fs::path victim = temp.dir() / "victim.txt";
        std::ofstream(victim) << "the user's own file";
        fs::create_symlink(victim, temporaryNameOf(target));
        writer.write(temp);
        EXPECT_EQ(readFileBytes(victim).value_or(""), "the user's own file") << writer.what << " wrote through the link";
        EXPECT_NE(readGbkFile(target).find(writer.written), std::string::npos) << writer.what;
        EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular) << writer.what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporaryNameOf(target)))) << writer.what;
    }
}

// Replacing a file keeps its mode, for each of the three modes.
TEST(AtomicWrite, ReplacingKeepsTheModeAndAReadOnlyFileIsLeftAlone) {
    for (const Writer& writer : kWriters) {
        for (unsigned mode : {0600u, 0640u, 0664u}) {
            TempProgram temp;
            fs::path target = writer.target(temp);
            fs::create_directories(target.parent_path());
            std::ofstream(target) << "old";
            fs::permissions(target, static_cast<fs::perms>(mode));
            writer.write(temp);
            EXPECT_NE(readGbkFile(target).find(writer.written), std::string::npos) << writer.what;
            EXPECT_EQ(modeOf(target), mode) << writer.what;
        }
    }
    // A file without write permission is reported as ReadOnly, and its content and its 0440 mode
    // stay as they were.
    TempProgram temp;
    fs::path file = temp.dir() / "read-only.txt";
    std::ofstream(file) << "keep me";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    FileWrite w = writeFileAtomically(file, "new");
    EXPECT_EQ(w.status, FileWrite::ReadOnly) << w.error;
    EXPECT_EQ(readFileBytes(file).value_or(""), "keep me");
    EXPECT_EQ(modeOf(file), 0440u);
}

TEST(AtomicWrite, ANewFileIsTheUsersOrTheOwnersOnly) {
    TempProgram temp;
    fs::path open = temp.dir() / "open.txt", own = temp.dir() / "own.txt";
    // With umask 022 a plain new file is 0644 (0666 with 022 cleared). ownerOnly gives 0600
    // whatever the umask. The old umask is restored afterwards.
    mode_t mask = ::umask(022);
    ASSERT_TRUE(writeFileAtomically(open, "a").ok());
    WriteOptions ownerOnly;
    ownerOnly.ownerOnly = true;
    ASSERT_TRUE(writeFileAtomically(own, "b", ownerOnly).ok());
    ::umask(mask);
    EXPECT_EQ(modeOf(open), 0644u);
    EXPECT_EQ(modeOf(own), 0600u);
}

// The first click creates the settings file as 0600. After the file is made 0400, a write fails
// with an error naming the path and leaves bytes and mode as they were.
TEST(Settings, ANewFileIsPrivateAndAReadOnlyOneIsNotReplaced) {
    TempProgram temp;
    Window& w = temp.open("全屏海报");
    w.userClick("生成并复制");
    EXPECT_EQ(modeOf(temp.settingsFile()), 0600u) << "it can hold account values";

    fs::permissions(temp.settingsFile(), fs::perms::owner_read);
    std::string before = readFileBytes(temp.settingsFile()).value();
    std::string error;
    EXPECT_FALSE(temp.program().settings().write("全屏海报", "编辑框1", "1921", &error));
    EXPECT_EQ(error, "设置文件是只读的（" + pathText(temp.settingsFile()) + "）");
    EXPECT_EQ(readFileBytes(temp.settingsFile()).value(), before);
    EXPECT_EQ(modeOf(temp.settingsFile()), 0400u);
}

// A save that changes nothing leaves the file alone (closing a window or
// the program does not rewrite it); a change replaces it.
TEST(Settings, ASaveThatChangesNothingLeavesTheFileAlone) {
    TempProgram temp;
    Window& w = temp.open("全屏海报");
    w.userClick("生成并复制");
    // A new inode shows the file was replaced. The same inode shows it was not written again.
    auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(temp.settingsFile().c_str(), &st), 0);
        return st.st_ino;
    };
    const SettingsStore& store = temp.program().settings();
    const auto saved = inode();
    // Saving the form just as it was saved leaves the file alone.
    EXPECT_TRUE(store.saveWindow(w));
    EXPECT_EQ(inode(), saved) << "the form as it was saved";
    EXPECT_TRUE(store.write("全屏海报", "一个键", "1921"));
    const auto changed = inode();
    EXPECT_NE(changed, saved);
    EXPECT_TRUE(store.write("全屏海报", "一个键", "1921"));
    EXPECT_EQ(inode(), changed) << "the same value again";
    EXPECT_EQ(store.read("全屏海报", "一个键", ""), "1921");
}

TEST(Settings, AFolderThatCannotBeWrittenIsToldAsSuch) {
    // No lock file yet and a folder the user may not write in: the reason is
    // the permission, not the missing lock file of the second try.
    if (!permissionsHold()) GTEST_SKIP() << "no user without root's rights to try it with";
    TempProgram temp;
    fs::path folder = temp.settingsFile().parent_path();
    fs::create_directories(folder);
    fs::permissions(temp.dir(), fs::perms::all);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // The save runs in a child process, whose report carries the error text. A status of 0 means
    // the write returned false.
    ChildResult r = runInChild(
        [&](std::string& report) {
            SettingsStore store(temp.settingsFile(), true);
            return store.write("全屏海报", "编辑框1", "1921", &report) ? 1 : 0;
        },
        {true});
    // Write permission is restored before the checks, so the folder can still be removed
    // afterwards.
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(r.status, 0) << "the save must fail";
    EXPECT_NE(r.report.find(std::strerror(EACCES)), std::string::npos) << r.report;
}

// Only names of this page's output followed by ".tmp" and digits count as leftovers. A ".tmpx"
// suffix and other pages' names are kept.
TEST(PreviewPages, TemporaryFilesLeftByKilledWritersAreRemoved) {
    TempProgram temp;
    fs::path files = temp.dir() / "files";
    const char* left[] = {"Quorvel-淘宝网2.html.tmp4242", "Quorvel-淘宝网2.html.tmp1"};
    const char* kept[] = {"Quorvel-淘宝网2.html.tmpx", "Quorvel-淘宝网.html.tmp7", "html代码预览2.html.tmp7"};
    for (const char* name : left) std::ofstream(files / pathFromText(name)) << "<html>cut";
    for (const char* name : kept) std::ofstream(files / pathFromText(name)) << "mine";
    ASSERT_FALSE(writePreviewPage(files, PreviewKind::StandardShop, "<p>x</p>").empty());
    for (const char* name : left) EXPECT_FALSE(fs::exists(files / pathFromText(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(files / pathFromText(name))) << name;
}

TEST(PreviewPages, KilledPreviewsLeaveNothingBehind) {
    // A preview killed at a random moment of its writing, 50 times over: the
    // page is always whole (the old one or the new one), and the next
    // preview leaves no temporary file.
    ScratchFolder folder;
    // The source page is written as GBK, the encoding preview pages are read in.
    fs::path files = folder.path() / "files";
    fs::create_directories(files);
    std::ofstream(files / pathFromText(previewPage(PreviewKind::StandardShop).source), std::ios::binary)
        << utf8ToGbk("<html><body>这里是自定主内容</body></html>");
    // 2 << 20 is 2 MiB of "x".
    const std::string code = "<div>" + std::string(2 << 20, 'x') + "</div>";  // large enough that a write takes a while
    fs::path page = files / pathFromText(previewPage(PreviewKind::StandardShop).output);
    // Every write uses the same code, so the page must always equal this first whole result, never
    // part of one.
    ASSERT_FALSE(writePreviewPage(files, PreviewKind::StandardShop, code).empty());
    const std::string whole = readFileBytes(page).value();
    // A fixed seed makes the kill times the same on every run.
    std::mt19937 rng(20261214);
    int killedMidWrite = 0;
    for (int round = 0; round < 50; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child writes without pause until it is killed. _exit on a failed write keeps it from
        // carrying on inside the test process's copy of the test runner.
        if (pid == 0) {
            for (;;)
                if (writePreviewPage(files, PreviewKind::StandardShop, code).empty()) ::_exit(1);
        }
        // The child is killed after 0 to 19 999 microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // Counts the rounds in which the kill left a temporary file, that is, fell between writing
        // and renaming.
        killedMidWrite += hasTemporaryFile(page);
        ASSERT_EQ(readFileBytes(page).value_or(""), whole) << "round " << round;
        // The next preview must remove the temporary file the killed writer left.
        ASSERT_FALSE(writePreviewPage(files, PreviewKind::StandardShop, code).empty());
        ASSERT_FALSE(hasTemporaryFile(page)) << "round " << round;
    }
    std::printf("[ info     ] %d of 50 kills fell between writing and renaming\n", killedMidWrite);
}

}  // namespace
}  // namespace qv::test
