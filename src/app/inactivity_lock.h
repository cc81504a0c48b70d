// Puts the PIN lock over whatever is showing when nobody has touched the terminal for a while.
#pragma once

#include "base/clock.h"
#include "base/task_owner.h"

#include <QObject>

namespace vanu {

class InactivityLock : public QObject, private TaskOwner {
public:
    /// The lock waits while `isBusy` holds, as during a card payment.
    explicit InactivityLock(std::function<bool()> isBusy);

private:
    void restart();
    void expire();

    std::function<bool()> m_isBusy;
    Timer m_timer;
};

} // namespace vanu
