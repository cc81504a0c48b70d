// The clocks of two terminals that run in one process, each as far from the back office's as a
// sequence sets it. The one manual clock shows the first terminal's time, and the second's while
// the second acts; the back office's time is the shop's. Each terminal's own work runs in its own
// time: its timers wait while the other acts, and what it has on the network lands before the
// clock shows the other's.
#pragma once

#include "support/loopback.h"
#include "support/manual_clock.h"

#include <QScopeGuard>

#include <functional>

namespace vanu::test {

class TerminalClocks {
public:
    explicit TerminalClocks(ManualClock& clock) : m_clock(clock) {}

    /// The back office's time now.
    [[nodiscard]] qint64 backOfficeMs() const { return Clock::nowMs() - m_shown.count(); }
    /// How far each terminal's clock runs ahead of the back office's; behind when negative.
    [[nodiscard]] Milliseconds first() const { return m_first; }
    [[nodiscard]] Milliseconds second() const { return m_second; }

    void setFirst(Milliseconds ahead)
    {
        m_first = ahead;
        if (!m_inSecond)
            show(m_first);
    }
    void setSecond(Milliseconds ahead)
    {
        m_second = ahead;
        if (m_inSecond)
            show(m_second);
    }

    /// Runs the action in the second terminal's time. The first's background checks, say of how
    /// long a payment has waited, would otherwise run in that time too, woken by a timer or by a
    /// reply, and judge on the second's clock.
    void asSecond(const std::function<void()>& action)
    {
        if (m_inSecond) {
            action();
            return;
        }
        settleSockets();
        m_inSecond = true;
        show(m_second);
        m_clock.actAs(secondOwner);
        m_clock.hold(firstOwner);
        const auto back = qScopeGuard([&] {
            m_clock.letGo(firstOwner);
            m_clock.actAs(firstOwner);
            m_inSecond = false;
            show(m_first);
        });
        action();
        settleSockets();
    }

private:
    void show(Milliseconds ahead)
    {
        m_clock.setTime(QDateTime::fromMSecsSinceEpoch(backOfficeMs() + ahead.count()));
        m_shown = ahead;
    }

    static constexpr int firstOwner = 0;
    static constexpr int secondOwner = 1;

    ManualClock& m_clock;
    Milliseconds m_first{0};
    Milliseconds m_second{0};
    Milliseconds m_shown{0};
    bool m_inSecond = false;
};

} // namespace vanu::test
