// The bridge from signals and callbacks to coroutines. Every wait in the program ends up here.
#pragma once

#include "base/clock.h"
#include "base/task.h"

#include <coroutine>
#include <memory>
#include <optional>

namespace vanu {

namespace detail {

struct NoValue {};

/// Suspends a coroutine until `wake` is called on its state, or the program shuts down.
class Wait {
public:
    struct State {
        bool woken = false;
    };

    explicit Wait(const State& state) : m_state(state) {}
    static void wake(State& state);

    [[nodiscard]] bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const;

private:
    const State& m_state;
};

} // namespace detail

/// A value that arrives later. Copies share it, the first `complete` wins, and waiters resume
/// from the event loop, never inside `complete`.
template <typename T = detail::NoValue>
class Completer {
public:
    void complete(T value = {}) const
    {
        if (isCompleted())
            return;
        m_state->value.emplace(std::move(value));
        detail::Wait::wake(*m_state);
    }

    [[nodiscard]] bool isCompleted() const { return m_state->woken; }

    [[nodiscard]] Task<T> wait() const
    {
        const std::shared_ptr<State> state = m_state;
        co_await detail::Wait(*state);
        co_return T(*state->value);
    }

    /// Completes with `fallback` when nothing else has done so in time.
    [[nodiscard]] Task<T> waitAtMost(Milliseconds limit, T fallback = {}) const
    {
        Timer timeout;
        timeout.startOnce(limit, [self = *this, &fallback] { self.complete(fallback); });
        co_return co_await wait();
    }

private:
    struct State : detail::Wait::State {
        std::optional<T> value;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// Resumes after the given time on the replaceable clock.
[[nodiscard]] Task<> delay(Milliseconds duration);

/// Resumes once the events already queued, a repaint among them, have been handled.
[[nodiscard]] Task<> yieldToEventLoop();

/// Ends every suspended task by throwing Cancelled out of its wait. Called at shutdown, before
/// anything that a task may refer to is destroyed.
void cancelAllWaits();

} // namespace vanu
