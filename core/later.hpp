#pragma once
// The command line's run-later service: tasks wait in a queue by the time
// they are due and run when the program asks for it, on its one thread.
#include <chrono>
#include <functional>
#include <map>
#include <utility>

#include "core/services.hpp"

namespace qv {

class TaskLoop : public RunLater {
public:
    void later(int delayMs, std::function<void()> task) override;
    // Runs the tasks as they fall due, sleeping in between, until none is
    // left (tasks may add tasks: a lookup polls until its answer is in).
    void runUntilIdle();
    bool idle() const { return tasks_.empty(); }

private:
    using Clock = std::chrono::steady_clock;
    // By due time, then by order of arrival.
    std::multimap<Clock::time_point, std::function<void()>> tasks_;
};

}  // namespace qv
