#include "core/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qv {
namespace {

FileRead failed(std::string why, FileRead::Status status = FileRead::Failed) {
    FileRead r;
    r.status = status;
    r.error = std::move(why);
    return r;
}

std::string tooLarge(size_t maxBytes) { return "超过 " + std::to_string(maxBytes) + " 字节"; }

#ifndef _WIN32
std::string systemReason(int code) { return std::strerror(code); }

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
#endif

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, size_t maxBytes) {
#ifdef _WIN32
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return FileRead{};
    if (ec) return failed(ec.message());
    if (status.type() == std::filesystem::file_type::directory) return failed("是文件夹，不是文件");
    if (status.type() != std::filesystem::file_type::regular) return failed("不是普通文件");
    std::ifstream in(path, std::ios::binary);
    if (!in) return failed("无法打开");
    FileRead r;
    r.status = FileRead::Ok;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (r.bytes.size() + static_cast<size_t>(in.gcount()) > maxBytes) return failed(tooLarge(maxBytes), FileRead::TooLarge);
        r.bytes.append(buffer, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return failed("读取出错");
    return r;
#else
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
#endif
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    FileRead r = readRegularFile(path);
    if (r.status != FileRead::Ok) return std::nullopt;
    return std::move(r.bytes);
}

namespace {

// Creates temp anew and writes bytes into it, readable by its owner only;
// gives it the permissions perms at the end (POSIX). The reason on failure,
// with temp removed; empty when written.
std::string writeTemporary(const std::filesystem::path& temp, std::string_view bytes, std::filesystem::perms perms) {
    std::error_code ec;
#ifdef _WIN32
    (void)perms;  // a new file takes the folder's access rights
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 2 && h == INVALID_HANDLE_VALUE; ++attempt) {
        h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        // A name left by an earlier process with this id, or planted there:
        // it is removed (a link, never what it points to) and made anew.
        if (h == INVALID_HANDLE_VALUE && attempt == 0 && GetLastError() == ERROR_FILE_EXISTS) DeleteFileW(temp.c_str());
    }
    if (h == INVALID_HANDLE_VALUE) return "无法建立临时文件 " + pathText(temp) + "（错误 " + std::to_string(GetLastError()) + "）";
    const char* data = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(left, 1 << 30)), written = 0;
        ok = WriteFile(h, data, chunk, &written, nullptr) != 0;
        data += written;
        left -= written;
    }
    if (ok) ok = FlushFileBuffers(h) != 0;
    DWORD code = ok ? 0 : GetLastError();
    CloseHandle(h);
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return "无法写入临时文件 " + pathText(temp) + "（错误 " + std::to_string(code) + "）";
    }
    return {};
#else
    int fd = -1;
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        // O_EXCL|O_NOFOLLOW: never written through a link planted at the
        // name, never into a file already there.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // A name left by an earlier process with this id, or planted there:
        // it is removed (a link, never what it points to) and made anew.
        if (fd < 0 && attempt == 0 && errno == EEXIST) ::unlink(temp.c_str());
    }
    if (fd < 0) return "无法建立临时文件 " + pathText(temp) + "（" + systemReason(errno) + "）";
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
        std::filesystem::remove(temp, ec);
        return "无法写入临时文件 " + pathText(temp) + "（" + systemReason(code) + "）";
    }
    return {};
#endif
}

// The permissions a new file of the user gets: 0666 less the umask. Read
// from the system where it says, as umask() would change it for a moment
// for every thread.
std::filesystem::perms newFilePermissions() {
    unsigned long mask = 022;
#ifndef _WIN32
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0) mask = std::strtoul(line.c_str() + 6, nullptr, 8);
#endif
    return static_cast<std::filesystem::perms>(0666 & ~mask);
}

}  // namespace

FileWrite writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, const WriteOptions& options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto fail = [&](std::string why, FileWrite::Status status = FileWrite::Failed) {
        FileWrite w;
        w.status = status;
        w.error = std::move(why);
        return w;
    };
    if (options.createFolder && path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) return fail("无法建立文件夹 " + pathText(path.parent_path()) + "（" + ec.message() + "）");
    }
    // A file replaced keeps its permissions; a read-only one is left alone.
    fs::perms perms = options.ownerOnly ? fs::perms::owner_read | fs::perms::owner_write : newFilePermissions();
    fs::file_status old = fs::status(path, ec);
    if (!ec && fs::is_regular_file(old)) {
        if ((old.permissions() & fs::perms::owner_write) == fs::perms::none)
            return fail(pathText(path) + " 是只读的", FileWrite::ReadOnly);
        perms = old.permissions();
    }
    fs::path temp = path;
    temp += ".tmp";
#ifdef _WIN32
    temp += std::to_string(::GetCurrentProcessId());
#else
    temp += std::to_string(::getpid());
#endif
    if (std::string why = writeTemporary(temp, bytes, perms); !why.empty()) return fail(std::move(why));
    fs::rename(temp, path, ec);
    if (ec) {
        std::string why = ec.message();
        fs::remove(temp, ec);
        return fail("无法替换 " + pathText(path) + "（" + why + "）");
    }
    return {};
}

bool isTemporaryFileOf(const std::filesystem::path& name, const std::filesystem::path& target) {
    std::string n = pathText(name.filename());
    std::string prefix = pathText(target.filename()) + ".tmp";
    if (n.size() < prefix.size() || n.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < n.size(); ++i)
        if (n[i] < '0' || n[i] > '9') return false;
    return true;
}

void removeLeftTemporaryFiles(const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::vector<fs::path> left;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (isTemporaryFileOf(it->path(), target)) left.push_back(it->path());
    for (const auto& p : left) fs::remove(p, ec);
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
#ifdef _WIN32
    HANDLE h = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return fail("无法打开锁文件 " + pathText(lockFile));
    handle_ = h;
    for (;;) {
        OVERLAPPED overlapped{};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &overlapped)) return true;
        if (GetLastError() != ERROR_LOCK_VIOLATION) return fail("无法锁定 " + pathText(lockFile));
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
#else
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    int code = fd_ < 0 ? errno : 0;
    // A lock file made by another user may be read-only for us; flock needs
    // no more than reading. When there is none to read (a folder we may not
    // write in), the first reason is the one that counts.
    if (fd_ < 0 && code == EACCES) {
        fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0 && errno != ENOENT) code = errno;
    }
    if (fd_ < 0) return fail("无法打开锁文件 " + pathText(lockFile) + "（" + systemReason(code) + "）");
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return fail("无法锁定 " + pathText(lockFile) + "（" + systemReason(errno) + "）");
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
#endif
    return fail("另一个程序一直锁着 " + pathText(lockFile) + "（等了 " + std::to_string(wait.count()) + " 毫秒）");
}

void FileLock::unlock() {
#ifdef _WIN32
    if (handle_) {
        OVERLAPPED overlapped{};
        UnlockFileEx(static_cast<HANDLE>(handle_), 0, 1, 0, &overlapped);
        CloseHandle(static_cast<HANDLE>(handle_));
        handle_ = nullptr;
    }
#else
    if (fd_ >= 0) {
        ::close(fd_);  // drops the flock
        fd_ = -1;
    }
#endif
}

bool FileLock::locked() const {
#ifdef _WIN32
    return handle_ != nullptr;
#else
    return fd_ >= 0;
#endif
}

std::string pathText(const std::filesystem::path& path) {
    auto u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

std::filesystem::path pathFromText(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace qv
