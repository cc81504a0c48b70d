// The clocks of two terminals that run in one process, each as far from the back office's as a
// sequence sets it. The one manual clock shows the first terminal's time, and the second's while
// the second acts; the back office's time is the shop's.
#pragma once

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

    /// Runs the action in the second terminal's time.
    void asSecond(const std::function<void()>& action)
    {
        const bool was = std::exchange(m_inSecond, true);
        show(m_second);
        const auto back = qScopeGuard([&] {
            m_inSecond = was;
            show(was ? m_second : m_first);
        });
        action();
    }

private:
    void show(Milliseconds ahead)
    {
        m_clock.setTime(QDateTime::fromMSecsSinceEpoch(backOfficeMs() + ahead.count()));
        m_shown = ahead;
    }

    ManualClock& m_clock;
    Milliseconds m_first{0};
    Milliseconds m_second{0};
    Milliseconds m_shown{0};
    bool m_inSecond = false;
};

} // namespace vanu::test
