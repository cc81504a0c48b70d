#include "base/task_owner.h"

#include "base/error_report.h"

namespace vanu {

TaskOwner::~TaskOwner()
{
    Q_ASSERT_X(m_running == 0, "TaskOwner", "destroyed while one of its tasks is waiting");
}

void TaskOwner::run(std::function<Task<>()> start)
{
    // A dropped task frees its own frame when it ends.
    static_cast<void>(supervise(std::move(start)));
}

Task<> TaskOwner::supervise(std::function<Task<>()> start)
{
    ++m_running;
    try {
        co_await start();
    } catch (...) {
        reportCurrentException();
    }
    if (--m_running == 0)
        tasksEnded();
}

} // namespace vanu
