/*
 * Runs delayed tasks, earliest due first, on the thread that calls run. later may be called from
 * any thread; a negative delay counts as zero.
 */
#include "serve/handover.hpp"

namespace qv {

void ServeLoop::later(int delayMs, std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.emplace(Clock::now() + std::chrono::milliseconds(delayMs < 0 ? 0 : delayMs), std::move(task));
    }
    wake_.notify_one();
}

void ServeLoop::run(const std::function<bool()>& keepGoing, int pollMs) {
    while (keepGoing()) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            auto poll = Clock::now() + std::chrono::milliseconds(pollMs);
            if (tasks_.empty() || tasks_.begin()->first > Clock::now())
                wake_.wait_until(lock, tasks_.empty() ? poll : std::min(poll, tasks_.begin()->first));
            if (tasks_.empty() || tasks_.begin()->first > Clock::now()) continue;
            task = std::move(tasks_.begin()->second);
            tasks_.erase(tasks_.begin());
        }
        // The task runs after the lock is released, so it may call later itself.
        task();
    }
}

}  // namespace qv
