#pragma once
// The live preview of generator windows: each followed window is built
// again (without saving, copying or telling anyone) when its form changes:
// at once after a quiet spell, and while changes keep coming at most once
// per kDebounceMs, the last build always from the form as it stands then
// (the last change wins). The server's event streams wait here for what
// is new.
//
// follow, stopFollowing and the rebuilds run on the windows' thread; the
// waiting and the snapshots on any thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <mutex>
#include <string>

namespace qv {

class Program;
class Window;

// What a window's live page shows: the last module that was built, and the
// reason the last try was refused (empty when it was built).
struct LiveState {
    uint64_t version = 0;  // grows with every change of the fields below
    std::string module;
    uint64_t moduleVersion = 0;  // the version that brought the module
    std::string refusal;
    bool closed = false;  // the window was closed: "窗口已关闭"
};

class LiveWindows {
public:
    static constexpr int kDebounceMs = 100;
    static constexpr const char* kClosedText = "窗口已关闭";

    explicit LiveWindows(Program& program);
    ~LiveWindows();
    LiveWindows(const LiveWindows&) = delete;
    LiveWindows& operator=(const LiveWindows&) = delete;

    // Starts following an open window (built at once), or goes on.
    void follow(Window& window);
    bool following(const std::string& caption) const;

    // Any thread: the state now (a window never followed: version 0, closed).
    LiveState snapshot(const std::string& caption) const;
    // Waits until the window's version is past since, the wait times out or
    // wakeAll is called; true with the state when there is something newer.
    bool waitNewer(const std::string& caption, uint64_t since, std::chrono::milliseconds timeout, LiveState* state) const;
    // Ends every wait (the server is stopping).
    void wakeAll();

private:
    void changed(const std::string& caption);
    void rebuild(const std::string& caption);
    void closing(const std::string& caption);
    void publish(const std::string& caption, const std::function<void(LiveState&)>& change);

    Program& program_;
    // Windows' thread only.
    struct Followed {
        int watchId = 0;
        bool pending = false;  // a build is on its way
        std::chrono::steady_clock::time_point lastBuild;
    };
    std::map<std::string, Followed> followed_;
    bool building_ = false;
    std::shared_ptr<bool> alive_;
    // Shared with the server's threads.
    mutable std::mutex mutex_;
    mutable std::condition_variable newer_;
    std::map<std::string, LiveState> states_;
    bool woken_ = false;
};

}  // namespace qv
