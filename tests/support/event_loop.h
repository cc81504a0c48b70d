// Turns the event loop on a test's behalf.
#pragma once

#include "base/task.h"

#include <functional>

namespace vanu::test {

/// Handles everything that is ready now, and whatever that makes ready.
void settle();

/// Handles events until the condition holds, while the manual clock stands still. False after
/// 30 seconds of real time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Like `waitUntil`, but whenever nothing happens the manual clock runs on at ten times real
/// speed, so that pauses and polls pass. Jump over long time-outs with ManualClock::advance.
[[nodiscard]] bool runUntil(const std::function<bool()>& condition);

/// Runs the task to its end with `runUntil`, and gives its result or throws its exception.
template <typename T>
T finish(Task<T> task)
{
    if (!runUntil([&] { return task.isReady(); }))
        throw std::runtime_error("The task did not finish");
    return std::move(task).operator co_await().await_resume();
}

} // namespace vanu::test
