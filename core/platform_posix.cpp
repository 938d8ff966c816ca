// The platform layer on POSIX systems (Linux first).
#include "core/platform.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>  // defines __GLIBC__ with glibc
#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

extern char** environ;

namespace qv {

std::filesystem::path programFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

bool openInDefaultProgram(const std::string& target) {
    pid_t pid;
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(target.c_str()), nullptr};
    return posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

std::vector<std::string> utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }

struct StandardStreams::Impl {};
StandardStreams::StandardStreams(bool) {}
StandardStreams::~StandardStreams() = default;
std::ostream& StandardStreams::out() { return std::cout; }
std::ostream& StandardStreams::err() { return std::cerr; }

void keepLargeBlocksForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace qv
