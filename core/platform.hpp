#pragma once
// What differs between the systems the program runs on, in one place: a
// POSIX implementation (platform_posix.cpp) and a Windows one
// (platform_windows.cpp). Everything else in core/, modules/, net/, cli/,
// serve/ and desktop/ is written once for both. The file functions of
// files.hpp that depend on the system (readRegularFile, FileLock) are
// defined there too. Text crossing this interface is UTF-8, paths
// are std::filesystem::path (wide characters on Windows, so that folders
// with Chinese names work).
#include <filesystem>
#include <string_view>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// The folder that holds the running program.
std::filesystem::path programFolder();

// Hands a web address or a local file (UTF-8) to the system's default
// program without waiting: xdg-open, or ShellExecuteW on Windows. The
// target is passed as one argument; no shell reads it. False when nothing
// could be started.
bool openInDefaultProgram(const std::string& target);

// The program's arguments without its own name, as UTF-8. On Windows they
// are read as UTF-16 from the command line, whatever the code page.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// Standard output and error for a console program. Bytes written go out as
// they are to a pipe or a file; to a console on Windows the text is shown
// through the console's UTF-16 interface, decoded from GBK when bytesAreGbk
// (the command line's --gbk) and from UTF-8 otherwise. On POSIX systems
// these are std::cout and std::cerr.
class StandardStreams {
public:
    explicit StandardStreams(bool bytesAreGbk);
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    std::ostream& out();
    std::ostream& err();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// How the program's allocator treats large blocks. A generation builds and
// drops texts of several megabytes (custom code, pasted pages); by default
// glibc hands such blocks back to the system as soon as they are freed, and
// the next generation pays a page fault for every 4 KB it takes back. The
// programs call this once at start: with glibc, blocks up to 32 MB come from
// the heap and up to 64 MB of freed heap is kept for the next generation.
// Elsewhere (Windows' heap keeps freed blocks already) it does nothing.
void keepLargeBlocksForReuse();

// Processes and files, for files.cpp.

int currentProcessId();

// Creates file anew (never through a link or over a file already there; a
// name left at file is removed first) and writes bytes into it, readable by
// its owner only until it gets perms at the end (POSIX; on Windows a new
// file takes its folder's access rights). The data reaches the disk before
// this returns. Empty when written; otherwise the reason, with file removed.
std::string writeNewFile(const std::filesystem::path& file, std::string_view bytes, std::filesystem::perms perms);

// Puts from in the place of to in one step, so that a reader sees the old
// file or the new one: rename, or MoveFileExW(MOVEFILE_REPLACE_EXISTING |
// MOVEFILE_WRITE_THROUGH) on Windows. Empty when done; otherwise the reason.
std::string replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The permissions a new file of the user gets (0666 less the umask on
// POSIX systems).
std::filesystem::perms newFilePermissions();

// A shared library loaded while the program runs, for a part most sessions
// never need (the HTTP client and its many libraries), so that start-up does
// not pay for it: dlopen, or LoadLibraryExW on Windows.
class SharedLibrary {
public:
    virtual ~SharedLibrary() = default;
    // The address of an exported symbol; nullptr when there is none.
    virtual void* symbol(const char* name) const = 0;
};

// Loads the library; nothing, with the reason in error, when it cannot.
std::unique_ptr<SharedLibrary> loadSharedLibrary(const std::filesystem::path& file, std::string* error = nullptr);

// The file name of a loadable module on this system: "quorvel_curl" gives
// "quorvel_curl.so" or "quorvel_curl.dll".
std::string moduleFileName(const std::string& name);

}  // namespace qv
