#pragma once
// Child processes for tests of what processes do to each other: saves that
// race, saves killed half-way, files that another user cannot read.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace qv::test {

struct ChildResult {
    int status = -1;     // the exit status, or -1 when the child died by a signal
    std::string report;  // what the child wrote into its report
};

struct ChildOptions {
    // Run with the rights of another user (nobody) when the tests run as
    // root, so that file permissions hold for the child as for any user.
    bool asOtherUser = false;
    // A child still running after this long is ended (SIGALRM).
    std::chrono::seconds limit{60};
};

// A forked child that runs body; body's return value is its exit status.
// Several may run at once; wait collects one.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int(std::string& report)>& body, ChildOptions options = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildResult wait();

private:
    int pid_ = -1;
    int reportFd_ = -1;
};

// Runs body in a child and waits for it.
ChildResult runInChild(const std::function<int(std::string& report)>& body, ChildOptions options = {});

// A fresh folder, removed afterwards, in memory (/dev/shm) where there is
// such a place: the tests that save thousands of times do not wait for the
// disk, which says nothing about what they test.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Whether file permissions bind the tests (false when they run as root and
// no other user is there to switch to).
bool permissionsHold();

}  // namespace qv::test
