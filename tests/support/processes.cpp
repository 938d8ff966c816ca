/*
 * Forks child processes that run a callback, collecting the callback's return value as the exit
 * status and its report text through a pipe. When the tests run as root, a child can first switch
 * to the nobody user so that file permissions apply to it. ScratchFolder makes a uniquely named
 * folder and removes it when destroyed.
 */
#include "tests/support/processes.hpp"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

namespace qv::test {
namespace {

constexpr uid_t kNobody = 65534;

bool dropRoot() {
    if (::geteuid() != 0) return true;
    // setuid must come last, because after the user id is dropped the process may no longer change
    // its groups or group id.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Falls back to the system temp directory when /dev/shm is missing or not writable.
    fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::random_device rd;
    path_ = base / ("quorvel-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool permissionsHold() {
    if (::geteuid() != 0) return true;
    // Returns true only if the child really runs as nobody after the switch; a failed switch exits
    // with 125.
    ChildResult r = runInChild([](std::string&) { return ::geteuid() == kNobody ? 0 : 1; }, {true, std::chrono::seconds(10)});
    return r.status == 0;
}

ChildProcess::ChildProcess(const std::function<int(std::string& report)>& body, ChildOptions options) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    // Flushing before fork keeps buffered output from being written once by each process.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(static_cast<unsigned>(options.limit.count()));
        int status = 125;
        std::string report;
        if (!options.asOtherUser || dropRoot()) status = body(report);
        for (size_t done = 0; done < report.size();) {
            ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ::_exit(status);
    }
    ::close(fds[1]);
    pid_ = pid;
    reportFd_ = fds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait();
    }
}

ChildResult ChildProcess::wait() {
    ChildResult result;
    // A failed pipe or fork leaves pid_ at -1, so the result keeps status -1 and an empty report.
    if (pid_ <= 0) return result;
    char buffer[4096];
    for (;;) {
        // Reads until end of file, which comes once the child exits, because the parent closed its
        // own copy of the write end.
        ssize_t n = ::read(reportFd_, buffer, sizeof buffer);
        if (n <= 0) break;
        result.report.append(buffer, static_cast<size_t>(n));
    }
    ::close(reportFd_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ChildResult runInChild(const std::function<int(std::string& report)>& body, ChildOptions options) {
    return ChildProcess(body, options).wait();
}

}  // namespace qv::test
