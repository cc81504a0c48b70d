// Runs asynchronous jobs one at a time, in order, with a fixed pause after each.
#pragma once

#include "base/async_lock.h"
#include "base/clock.h"

#include <QScopeGuard>

#include <type_traits>

namespace vanu {

class JobQueue {
public:
    explicit JobQueue(Milliseconds pause = 0ms) : m_pause(pause) {}

    /// Ends with the job's result or exception as soon as the job does; the pause holds up only
    /// the next job.
    template <typename Job>
    [[nodiscard]] std::invoke_result_t<Job&> add(Job job)
    {
        AsyncLock::Guard turn = co_await m_lock.acquire();
        const auto pause = qScopeGuard([&] { releaseAfterPause(std::move(turn)); });
        co_return co_await job();
    }

private:
    void releaseAfterPause(AsyncLock::Guard turn);

    Milliseconds m_pause;
    AsyncLock m_lock;
    AsyncLock::Guard m_pausedTurn;
    Timer m_pauseTimer;
};

} // namespace vanu
