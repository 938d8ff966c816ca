// The platform layer on Windows: wide-character (UTF-16) system calls
// throughout, UTF-8 inside the program.
#include "core/platform.hpp"

#include <windows.h>
#include <shellapi.h>

#include <ostream>
#include <streambuf>

#include "core/gbk.hpp"

namespace qv {
namespace {

std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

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
    StandardBuffer(DWORD which, bool bytesAreGbk) : handle_(GetStdHandle(which)), gbk_(bytesAreGbk) {
        DWORD mode;
        console_ = handle_ && handle_ != INVALID_HANDLE_VALUE && GetConsoleMode(handle_, &mode);
    }
    ~StandardBuffer() override { sync(); }

protected:
    int_type overflow(int_type ch) override {
        if (ch != traits_type::eof()) {
            char c = traits_type::to_char_type(ch);
            xsputn(&c, 1);
        }
        return traits_type::not_eof(ch);
    }
    std::streamsize xsputn(const char* data, std::streamsize n) override {
        pending_.append(data, static_cast<size_t>(n));
        if (!console_ && pending_.size() >= 65536) sync();
        return n;
    }
    int sync() override {
        if (pending_.empty() || !handle_ || handle_ == INVALID_HANDLE_VALUE) return 0;
        bool ok = true;
        if (console_) {
            std::wstring text = wide(gbk_ ? gbkToUtf8(pending_) : pending_);
            for (size_t done = 0; ok && done < text.size();) {
                DWORD written = 0;
                DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 8192));
                ok = WriteConsoleW(handle_, text.data() + done, chunk, &written, nullptr) && written > 0;
                done += written;
            }
        } else {
            for (size_t done = 0; ok && done < pending_.size();) {
                DWORD written = 0;
                DWORD chunk = static_cast<DWORD>(std::min<size_t>(pending_.size() - done, 1 << 20));
                ok = WriteFile(handle_, pending_.data() + done, chunk, &written, nullptr) && written > 0;
                done += written;
            }
        }
        pending_.clear();
        return ok ? 0 : -1;
    }

private:
    HANDLE handle_;
    bool gbk_;
    bool console_ = false;
    std::string pending_;
};

}  // namespace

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

bool openInDefaultProgram(const std::string& target) {
    auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

std::vector<std::string> utf8Arguments(int, char**) {
    int count = 0;
    LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    if (!list) return args;
    for (int i = 1; i < count; ++i) args.push_back(narrow(list[i]));
    LocalFree(list);
    return args;
}

struct StandardStreams::Impl {
    StandardBuffer outBuffer, errBuffer;
    std::ostream out, err;
    explicit Impl(bool gbk)
        : outBuffer(STD_OUTPUT_HANDLE, gbk), errBuffer(STD_ERROR_HANDLE, gbk), out(&outBuffer), err(&errBuffer) {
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

}  // namespace qv
