// The platform layer on Windows: wide-character (UTF-16) system calls
// throughout, UTF-8 inside the program.
#include "core/platform.hpp"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <thread>

#include "core/files.hpp"
#include "core/gbk.hpp"

namespace qv {
namespace {

// Converts in two passes: the first call, with no buffer, returns the number of UTF-16 units
// needed, the string is sized to that, and the second call fills it. An empty input returns at
// once without calling the system.
std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// Converts the other way in the same two passes. Because the input length is passed explicitly, no
// terminating NUL is converted or counted, so the result is exactly as long as the text.
std::string narrow(std::wstring_view text) {
    if (text.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// Standard output or error. To a pipe or file the bytes go out unchanged
// (no "\n" to "\r\n", no code page); to a console the text is collected and
// shown as UTF-16 when the stream is flushed, so a character is never cut
// between two writes.
class StandardBuffer : public std::streambuf {
public:
    // console_ is true only for a usable handle for which GetConsoleMode succeeds; pipe and file
    // handles fail that call. The choice between UTF-16 console output and raw bytes is made once
    // here and holds for the buffer's whole life. A null or invalid handle, which a process
    // without that standard handle gets, leaves console_ false and makes sync write nothing.
    StandardBuffer(DWORD which, bool bytesAreGbk) : handle_(GetStdHandle(which)), gbk_(bytesAreGbk) {
        DWORD mode;
        console_ = handle_ && handle_ != INVALID_HANDLE_VALUE && GetConsoleMode(handle_, &mode);
    }
    // Whatever is still pending is written here, so text that was collected but never flushed is
    // still shown.
    ~StandardBuffer() override { sync(); }

protected:
    // No put area is ever set up, so each single character the stream writes arrives here and goes
    // through xsputn like longer writes. Returning not_eof means the stream never sees a failure
    // from this path.
    int_type overflow(int_type ch) override {
        if (ch != traits_type::eof()) {
            char c = traits_type::to_char_type(ch);
            xsputn(&c, 1);
        }
        return traits_type::not_eof(ch);
    }
    // Bytes are only collected here. For a pipe or file, a flush starts once 64 KB are pending,
    // which keeps memory bounded. Console text waits for the stream's flush, so a two-byte GBK
    // character written in two calls is converted whole.
    std::streamsize xsputn(const char* data, std::streamsize n) override {
        pending_.append(data, static_cast<size_t>(n));
        if (!console_ && pending_.size() >= 65536) sync();
        return n;
    }
    // On a console the pending bytes are decoded from GBK to UTF-8 when gbk_ is set, then
    // converted to UTF-16 and written. Otherwise the raw bytes are written unchanged.
    int sync() override {
        if (pending_.empty() || !handle_ || handle_ == INVALID_HANDLE_VALUE) return 0;
        bool ok = true;
        if (console_) {
            std::wstring text = wide(gbk_ ? gbkToUtf8(pending_) : pending_);
            // done counts the units the console actually accepted, so a partial write goes on from
            // there. A failed or zero-length write ends the loop, so it cannot spin.
            for (size_t done = 0; ok && done < text.size();) {
                DWORD written = 0;
                DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 8192));
                ok = WriteConsoleW(handle_, text.data() + done, chunk, &written, nullptr) && written > 0;
                done += written;
            }
        } else {
            // Raw bytes go out in pieces of at most 1 MB. The same stop on a failed or empty write
            // applies.
            for (size_t done = 0; ok && done < pending_.size();) {
                DWORD written = 0;
                DWORD chunk = static_cast<DWORD>(std::min<size_t>(pending_.size() - done, 1 << 20));
                ok = WriteFile(handle_, pending_.data() + done, chunk, &written, nullptr) && written > 0;
                done += written;
            }
        }
        // pending_ is cleared even after a failure, so output that could not be written is dropped
        // rather than tried again; returning -1 then sets the stream's bad state.
        pending_.clear();
        return ok ? 0 : -1;
    }

private:
    HANDLE handle_;
    bool gbk_;
    bool console_ = false;
    // Bytes not yet written. For a console this is everything since the last flush.
    std::string pending_;
};

}  // namespace

// GetModuleFileNameW truncates a path that does not fit and returns the buffer size, so a result
// equal to the size means the buffer is doubled and the call retried: 260, then 520, then 1040 and
// so on. A result of zero, meaning failure, falls back to the current folder.
std::filesystem::path programFolder() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return std::filesystem::current_path();
        if (n < buffer.size()) {
            buffer.resize(n);
            return std::filesystem::path(buffer).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
}

// ShellExecuteW reports success with a value greater than 32; values of 32 or less are error
// codes. The shell chooses the handler for the target's type or scheme.
bool openInDefaultProgram(const std::string& target) {
    auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

// argc and argv are ignored. The UTF-16 command line is split again with CommandLineToArgvW, so
// the arguments do not depend on the code page. Entry 0 is the program name and is skipped. If
// parsing fails the list is empty. LocalFree releases the array the system allocated.
std::vector<std::string> utf8Arguments(int, char**) {
    int count = 0;
    LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    if (!list) return args;
    for (int i = 1; i < count; ++i) args.push_back(narrow(list[i]));
    LocalFree(list);
    return args;
}

// Members are built in declaration order, buffers before streams, so each ostream gets a finished
// buffer. They are destroyed in reverse: the streams first, then the buffers, whose destructors
// flush.
struct StandardStreams::Impl {
    StandardBuffer outBuffer, errBuffer;
    std::ostream out, err;
    explicit Impl(bool gbk)
        : outBuffer(STD_OUTPUT_HANDLE, gbk), errBuffer(STD_ERROR_HANDLE, gbk), out(&outBuffer), err(&errBuffer) {
        // unitbuf makes err flush after every output operation, so errors appear at once. out is
        // shown only when it is flushed or when this object is destroyed.
        err.setf(std::ios::unitbuf);
    }
};
StandardStreams::StandardStreams(bool bytesAreGbk) : impl_(std::make_unique<Impl>(bytesAreGbk)) {}
StandardStreams::~StandardStreams() {
    impl_->out.flush();
    impl_->err.flush();
}
std::ostream& StandardStreams::out() { return impl_->out; }
std::ostream& StandardStreams::err() { return impl_->err; }

void keepLargeBlocksForReuse() {}

// Files: every path goes to the system as UTF-16.

namespace {

// Gives only the system's numeric error code.
std::string errorText(DWORD code) { return "错误 " + std::to_string(code); }

FileRead failed(std::string why, FileRead::Status status = FileRead::Failed) {
    FileRead r;
    r.status = status;
    r.error = std::move(why);
    return r;
}

std::string tooLarge(size_t maxBytes) { return "超过 " + std::to_string(maxBytes) + " 字节"; }

}  // namespace

// Attributes are read first so that a folder gets its own message. A missing file or folder
// returns a default FileRead, as the POSIX version does for ENOENT.
FileRead readRegularFile(const std::filesystem::path& path, size_t maxBytes) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return FileRead{};
        return failed(errorText(code));
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return failed("是文件夹，不是文件");
    // The name can disappear between the two calls, so not-found is checked again here. The share
    // flags let other processes keep writing, renaming or deleting the file while it is read.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return FileRead{};
        return failed(errorText(code));
    }
    FileRead r;
    LARGE_INTEGER size{};
    // FILE_TYPE_DISK excludes pipes, consoles and devices.
    if (GetFileType(h) != FILE_TYPE_DISK) r = failed("不是普通文件");
    else if (!GetFileSizeEx(h, &size)) r = failed(errorText(GetLastError()));
    else if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) r = failed(tooLarge(maxBytes), FileRead::TooLarge);
    else {
        r.status = FileRead::Ok;
        r.bytes.reserve(static_cast<size_t>(size.QuadPart));
        char buffer[65536];
        for (;;) {
            DWORD n = 0;
            if (!ReadFile(h, buffer, sizeof buffer, &n, nullptr)) {
                r = failed(errorText(GetLastError()));
                break;
            }
            if (n == 0) break;
            // The size is checked again while reading because the file can grow after it was
            // measured. For example, with maxBytes 1000 and a size of 900 at open, a file appended
            // to 1100 fails with TooLarge at the read that crosses 1000.
            if (r.bytes.size() + n > maxBytes) {
                r = failed(tooLarge(maxBytes), FileRead::TooLarge);
                break;
            }
            r.bytes.append(buffer, n);
        }
    }
    CloseHandle(h);
    return r;
}

int currentProcessId() { return static_cast<int>(GetCurrentProcessId()); }

// CREATE_NEW fails when anything already exists at the name. Share mode 0 keeps other processes
// from opening the file while it is written. perms is ignored on this system.
std::string writeNewFile(const std::filesystem::path& file, std::string_view bytes, std::filesystem::perms) {
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 2 && h == INVALID_HANDLE_VALUE; ++attempt) {
        h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        // A name left by an earlier process with this id, or planted there:
        // it is removed (a link, never what it points to) and made anew.
        if (h == INVALID_HANDLE_VALUE && attempt == 0 && GetLastError() == ERROR_FILE_EXISTS) DeleteFileW(file.c_str());
    }
    if (h == INVALID_HANDLE_VALUE) return "无法建立临时文件 " + pathText(file) + "（" + errorText(GetLastError()) + "）";
    const char* data = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        // WriteFile takes a 32-bit count, so the data goes out in pieces of at most 1 GB. data and
        // left advance by what was actually written.
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(left, 1 << 30)), written = 0;
        ok = WriteFile(h, data, chunk, &written, nullptr) != 0;
        data += written;
        left -= written;
    }
    if (ok) ok = FlushFileBuffers(h) != 0;
    // The error code is taken before CloseHandle, which could replace the last error. After a
    // failure the partial file is deleted.
    DWORD code = ok ? 0 : GetLastError();
    CloseHandle(h);
    if (!ok) {
        DeleteFileW(file.c_str());
        return "无法写入临时文件 " + pathText(file) + "（" + errorText(code) + "）";
    }
    return {};
}

std::string replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // MOVEFILE_WRITE_THROUGH makes the call return only after the move has been flushed to disk. A
    // failure is reported only as a numeric code.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    return errorText(GetLastError());
}

// This is a fixed value; writeNewFile ignores permissions here anyway.
std::filesystem::perms newFilePermissions() { return std::filesystem::perms(0644); }

// OPEN_ALWAYS opens the lock file or creates it. LockFileEx takes byte 0 exclusively and fails
// immediately, so the loop controls the waiting. handle_ is set before the loop so that fail
// releases it through unlock. The pause doubles from 1 ms up to 20 ms: 1, 2, 4, 8, 16, 20, 20 and
// so on, until the deadline. A wait of zero tries once.
bool FileLock::lock(const std::filesystem::path& lockFile, std::chrono::milliseconds wait, std::string* error) {
    unlock();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        unlock();
        return false;
    };
    auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    HANDLE h = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return fail("无法打开锁文件 " + pathText(lockFile) + "（" + errorText(GetLastError()) + "）");
    handle_ = reinterpret_cast<std::intptr_t>(h);
    for (;;) {
        OVERLAPPED overlapped{};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &overlapped)) return true;
        DWORD code = GetLastError();
        if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING)
            return fail("无法锁定 " + pathText(lockFile) + "（" + errorText(code) + "）");
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return fail("另一个程序一直锁着 " + pathText(lockFile) + "（等了 " + std::to_string(wait.count()) + " 毫秒）");
}

// The byte is unlocked before the handle is closed. handle_ equal to -1 means nothing is held.
// lock calls this first, so locking again releases the earlier lock.
void FileLock::unlock() {
    if (handle_ != -1) {
        HANDLE h = reinterpret_cast<HANDLE>(handle_);
        OVERLAPPED overlapped{};
        UnlockFileEx(h, 0, 1, 0, &overlapped);
        CloseHandle(h);
        handle_ = -1;
    }
}

bool FileLock::locked() const { return handle_ != -1; }

// Libraries loaded while the program runs.

namespace {

// Owns the module and frees it on destruction, so addresses from symbol are usable only while this
// object lives.
class WindowsLibrary : public SharedLibrary {
public:
    explicit WindowsLibrary(HMODULE module) : module_(module) {}
    ~WindowsLibrary() override { FreeLibrary(module_); }
    void* symbol(const char* name) const override { return reinterpret_cast<void*>(GetProcAddress(module_, name)); }

private:
    HMODULE module_;
};

}  // namespace

// LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR requires file to be a fully qualified path. The error text
// carries only the numeric code.
std::unique_ptr<SharedLibrary> loadSharedLibrary(const std::filesystem::path& file, std::string* error) {
    // Only the folder of the library itself is searched for what it needs.
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (!module) {
        if (error) *error = "cannot load " + pathText(file) + " (error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
    return std::make_unique<WindowsLibrary>(module);
}

std::string moduleFileName(const std::string& name) { return name + ".dll"; }

}  // namespace qv
