// Mutual exclusion between tasks.
#pragma once

#include "base/completer.h"

#include <deque>
#include <memory>

namespace vanu {

/// First come, first served, and not reentrant: `const auto held = co_await lock.acquire();`
class AsyncLock {
public:
    struct Release {
        void operator()(AsyncLock* lock) const { lock->release(); }
    };
    using Guard = std::unique_ptr<AsyncLock, Release>;

    [[nodiscard]] Task<Guard> acquire();
    [[nodiscard]] bool isLocked() const { return m_locked; }
    [[nodiscard]] std::size_t waiting() const { return m_waiters.size(); }

private:
    void release();

    bool m_locked = false;
    std::deque<Completer<>> m_waiters;
};

} // namespace vanu
