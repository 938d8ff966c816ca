/*
 * Keeps tasks in a multimap by due time; runUntilIdle sleeps until the earliest, removes it before
 * running it, so tasks it adds join the queue safely.
 */
#include "core/later.hpp"

#include <thread>

namespace qv {

void TaskLoop::later(int delayMs, std::function<void()> task) {
    tasks_.emplace(Clock::now() + std::chrono::milliseconds(delayMs < 0 ? 0 : delayMs), std::move(task));
}

void TaskLoop::runUntilIdle() {
    while (!tasks_.empty()) {
        auto first = tasks_.begin();
        std::this_thread::sleep_until(first->first);
        std::function<void()> task = std::move(first->second);
        tasks_.erase(first);
        task();
    }
}

}  // namespace qv
