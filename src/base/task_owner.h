// The owner of tasks that nobody awaits.
#pragma once

#include "base/task.h"

#include <functional>

namespace vanu {

/// A base class or member of anything that starts tasks. It must outlive them: controllers live
/// until shutdown has cancelled all waits, and a closed page is deleted only from `tasksEnded`.
class TaskOwner {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    virtual ~TaskOwner();

    /// Runs `start` now and keeps it, with its captures, until its task ends. The result is
    /// dropped and an exception goes to the crash reporter.
    template <typename Start>
    void launch(Start start)
    {
        run([start = std::move(start)]() mutable -> Task<> { co_await start(); });
    }

    [[nodiscard]] bool hasRunningTasks() const { return m_running != 0; }

protected:
    /// The last running task has ended.
    virtual void tasksEnded() {}

private:
    void run(std::function<Task<>()> start);
    Task<> supervise(std::function<Task<>()> start);

    int m_running = 0;
};

} // namespace vanu
