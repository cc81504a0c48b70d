#include "base/job_queue.h"

namespace vanu {

void JobQueue::releaseAfterPause(AsyncLock::Guard turn)
{
    if (m_pause == 0ms)
        return;
    m_pausedTurn = std::move(turn);
    m_pauseTimer.startOnce(m_pause, [this] { m_pausedTurn.reset(); });
}

} // namespace vanu
