#pragma once
// Recording fakes of the platform services and a program folder in a
// temporary directory, for driving windows as a user would.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/program.hpp"
#include "core/registry.hpp"
#include "core/services.hpp"
#include "core/window.hpp"

namespace qv::test {

struct FakeServices : Clipboard, MessageBox, ShellOpen, HttpGet, SaveDialog, Screen {
    std::vector<std::string> clipboardTexts;
    std::vector<std::string> messages;
    std::vector<std::string> opened;
    std::vector<std::string> httpRequests;
    std::string httpBody;  // every GET gives this page...
    HttpResult::Failure httpFailure = HttpResult::None;  // ...or, when set, fails so
    int httpStatus = 0;
    std::optional<std::string> savePath;
    ScreenSize screen{1920, 1080};

    void setText(const std::string& utf8) override { clipboardTexts.push_back(utf8); }
    void show(const std::string& text) override { messages.push_back(text); }
    bool open(const std::string& target) override {
        opened.push_back(target);
        return true;
    }
    HttpResult get(const std::string& url) override {
        httpRequests.push_back(url);
        HttpResult r;
        r.failure = httpFailure;
        r.status = httpStatus;
        if (r.ok()) r.body = httpBody;
        return r;
    }
    std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return savePath; }
    ScreenSize size() override { return screen; }

    Services services() { return {this, this, this, this, this, this}; }
};

// An HTTP client whose answers wait until the test lets them go: pages by
// address (HTTP status 404 for others), held while `hold` is set.
class HeldHttp : public HttpGet {
public:
    std::map<std::string, std::string> pages;

    HttpResult get(const std::string& url) override {
        std::unique_lock lock(mutex_);
        requests_.push_back(url);
        asked_.notify_all();
        released_.wait(lock, [this] { return !hold_; });
        HttpResult r;
        auto it = pages.find(url);
        if (it != pages.end()) r.body = it->second;
        else r.failure = HttpResult::HttpStatus, r.status = 404;
        return r;
    }
    void hold() { std::lock_guard lock(mutex_); hold_ = true; }
    void release() {
        { std::lock_guard lock(mutex_); hold_ = false; }
        released_.notify_all();
    }
    // Waits until n requests have come in; their addresses.
    std::vector<std::string> requests(size_t n) {
        std::unique_lock lock(mutex_);
        asked_.wait(lock, [&] { return requests_.size() >= n; });
        return requests_;
    }

private:
    std::mutex mutex_;
    std::condition_variable asked_, released_;
    bool hold_ = false;
    std::vector<std::string> requests_;
};

// A fresh program folder (deleted afterwards) with the services faked.
class TempProgram {
public:
    explicit TempProgram(bool settings = true, const Registry& registry = windowRegistry());
    ~TempProgram();

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path settingsFile() const;
    FakeServices& fakes() { return fakes_; }
    Program& program() { return *program_; }
    Window& open(const std::string& caption) { return program_->openWindow(caption); }
    // Writes a page into files/ (UTF-8 text, stored as GBK with CR LF).
    void writePage(const std::string& name, const std::string& utf8Text);

private:
    std::filesystem::path dir_;
    FakeServices fakes_;
    std::unique_ptr<Program> program_;
};

// Whether a temporary file of target's atomic writes is in its folder.
bool hasTemporaryFile(const std::filesystem::path& target);

// The whole file as UTF-8 text (it is stored as GBK).
std::string readGbkFile(const std::filesystem::path& path);

}  // namespace qv::test
