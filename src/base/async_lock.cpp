#include "base/async_lock.h"

namespace vanu {

Task<AsyncLock::Guard> AsyncLock::acquire()
{
    if (m_locked)
        co_await m_waiters.emplace_back().wait();
    m_locked = true;
    co_return Guard(this);
}

void AsyncLock::release()
{
    // With a waiter the lock stays locked and changes hands, so that no newcomer can overtake.
    m_locked = !m_waiters.empty();
    if (m_locked) {
        m_waiters.front().complete();
        m_waiters.pop_front();
    }
}

} // namespace vanu
