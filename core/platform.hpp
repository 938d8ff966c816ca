#pragma once
// What differs between the systems the program runs on, in one place: a
// POSIX implementation (platform_posix.cpp) and a Windows one
// (platform_windows.cpp). Everything else in core/, modules/, net/ and cli/
// is written once for both. Text crossing this interface is UTF-8, paths
// are std::filesystem::path (wide characters on Windows, so that folders
// with Chinese names work).
#include <filesystem>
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

}  // namespace qv
