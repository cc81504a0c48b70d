// The kiosk's return to its start when nobody has touched a page for a while.
#pragma once

#include "base/clock.h"

namespace vanu {

class IdleTimer {
public:
    explicit IdleTimer(std::function<void()> expired) : m_expired(std::move(expired)) {}

    /// Starts the wait again, unless the shop has switched the return off.
    void reset();
    void stop() { m_timer.stop(); }
    [[nodiscard]] bool isRunning() const { return m_timer.isActive(); }

    /// "AUTO_BACK_NAV_SELFKIOSK_DURATION", 60 seconds where it is no whole number.
    [[nodiscard]] static std::chrono::seconds duration();

private:
    std::function<void()> m_expired;
    Timer m_timer;
};

} // namespace vanu
