// The terminal's alert sounds. They share one player, so a new one replaces the last.
#pragma once

#include "base/clock.h"

namespace vanu {

class AlertNotification {
public:
    /// Rings for 30 seconds.
    void playNotification() { ringFor(30s); }
    /// Rings for 5 seconds.
    void playNotificationSingle() { ringFor(5s); }
    void stopNotification();
    /// Once, for new kitchen tickets and waiter calls.
    void playKds();
    /// Once, for a failed card payment.
    void errorAlert();

private:
    void ringFor(Milliseconds duration);

    Timer m_stopTimer;
};

} // namespace vanu
