// The platform layer on POSIX systems (Linux first).
#include "core/platform.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>  // defines __GLIBC__ with glibc
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

#include "core/files.hpp"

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
    // xdg-open is handed the target as one argument; no shell is involved.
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

// Files.

namespace {

std::string systemReason(int code) { return std::strerror(code); }

FileRead failed(std::string why, FileRead::Status status = FileRead::Failed) {
    FileRead r;
    r.status = status;
    r.error = std::move(why);
    return r;
}

std::string tooLarge(size_t maxBytes) { return "超过 " + std::to_string(maxBytes) + " 字节"; }

// Reads fd to its end, failing past maxBytes.
FileRead readToEnd(int fd, size_t maxBytes, size_t sizeHint) {
    FileRead r;
    r.status = FileRead::Ok;
    if (sizeHint > 0 && sizeHint <= maxBytes) r.bytes.reserve(sizeHint);
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(systemReason(errno));
        }
        if (n == 0) return r;
        if (r.bytes.size() + static_cast<size_t>(n) > maxBytes) return failed(tooLarge(maxBytes), FileRead::TooLarge);
        r.bytes.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, size_t maxBytes) {
    // O_NONBLOCK: opening a pipe with no writer must not wait; it is refused
    // below like every other file that is not a regular one.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int code = errno;
        if (code == ENOENT || code == ENOTDIR) return FileRead{};
        return failed(systemReason(code));
    }
    struct stat st {};
    FileRead r;
    if (::fstat(fd, &st) != 0) r = failed(systemReason(errno));
    else if (S_ISDIR(st.st_mode)) r = failed("是文件夹，不是文件");
    else if (!S_ISREG(st.st_mode)) r = failed("不是普通文件");
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes) r = failed(tooLarge(maxBytes), FileRead::TooLarge);
    else r = readToEnd(fd, maxBytes, static_cast<size_t>(st.st_size));
    ::close(fd);
    return r;
}

int currentProcessId() { return static_cast<int>(::getpid()); }

std::string writeNewFile(const std::filesystem::path& file, std::string_view bytes, std::filesystem::perms perms) {
    int fd = -1;
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        // O_EXCL|O_NOFOLLOW: never written through a link planted at the
        // name, never into a file already there.
        fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // A name left by an earlier process with this id, or planted there:
        // it is removed (a link, never what it points to) and made anew.
        if (fd < 0 && attempt == 0 && errno == EEXIST) ::unlink(file.c_str());
    }
    if (fd < 0) return "无法建立临时文件 " + pathText(file) + "（" + systemReason(errno) + "）";
    const char* data = bytes.data();
    size_t left = bytes.size();
    int code = 0;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            code = errno;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (code == 0 && ::fchmod(fd, static_cast<mode_t>(perms & std::filesystem::perms::mask)) != 0) code = errno;
    // The data reaches the disk before the name does, so that a power cut
    // leaves the old file or the new one.
    if (code == 0 && ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code != 0) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return "无法写入临时文件 " + pathText(file) + "（" + systemReason(code) + "）";
    }
    return {};
}

std::string replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return ec ? ec.message() : std::string();
}

// Read from the system where it says, as umask() would change it for a
// moment for every thread.
std::filesystem::perms newFilePermissions() {
    unsigned long mask = 022;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0) mask = std::strtoul(line.c_str() + 6, nullptr, 8);
    return static_cast<std::filesystem::perms>(0666 & ~mask);
}

bool FileLock::lock(const std::filesystem::path& lockFile, std::chrono::milliseconds wait, std::string* error) {
    unlock();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        unlock();
        return false;
    };
    auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    int code = fd < 0 ? errno : 0;
    // A lock file made by another user may be read-only for us; flock needs
    // no more than reading. When there is none to read (a folder we may not
    // write in), the first reason is the one that counts.
    if (fd < 0 && code == EACCES) {
        fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno != ENOENT) code = errno;
    }
    if (fd < 0) return fail("无法打开锁文件 " + pathText(lockFile) + "（" + systemReason(code) + "）");
    handle_ = fd;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return fail("无法锁定 " + pathText(lockFile) + "（" + systemReason(errno) + "）");
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return fail("另一个程序一直锁着 " + pathText(lockFile) + "（等了 " + std::to_string(wait.count()) + " 毫秒）");
}

void FileLock::unlock() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));  // drops the flock
        handle_ = -1;
    }
}

bool FileLock::locked() const { return handle_ >= 0; }

// Libraries loaded while the program runs.

namespace {

class DlLibrary : public SharedLibrary {
public:
    explicit DlLibrary(void* handle) : handle_(handle) {}
    ~DlLibrary() override { dlclose(handle_); }
    void* symbol(const char* name) const override { return dlsym(handle_, name); }

private:
    void* handle_;
};

}  // namespace

std::unique_ptr<SharedLibrary> loadSharedLibrary(const std::filesystem::path& file, std::string* error) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error) {
            const char* why = dlerror();
            *error = why ? why : "cannot load " + file.string();
        }
        return nullptr;
    }
    return std::make_unique<DlLibrary>(handle);
}

std::string moduleFileName(const std::string& name) { return name + ".so"; }

}  // namespace qv
