#pragma once
// Work handed from the server's threads to the windows' thread. Windows,
// the program and its settings are used on that one thread only; the
// server's threads post work there and wait for it.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

#include "core/services.hpp"

namespace qv {

class WindowsThread {
public:
    virtual ~WindowsThread() = default;
    // Runs task on the windows' thread as soon as it is free. Safe to call
    // from any thread.
    virtual void post(std::function<void()> task) = 0;
};

// The windows' thread of a program without a toolkit (quorvel-cli serve):
// tasks posted from any thread and tasks run later, in due order, until
// asked to stop.
class ServeLoop : public WindowsThread, public RunLater {
public:
    void post(std::function<void()> task) override { later(0, std::move(task)); }
    void later(int delayMs, std::function<void()> task) override;
    // Runs tasks as they fall due until keepGoing() says no; keepGoing is
    // asked at least every pollMs.
    void run(const std::function<bool()>& keepGoing, int pollMs = 100);

private:
    using Clock = std::chrono::steady_clock;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> tasks_;
};

}  // namespace qv
