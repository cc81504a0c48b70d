#include "base/clock.h"

#include "base/error_report.h"

#include <QObject>
#include <QTimerEvent>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace vanu {
namespace {

/// The clocks that exist now, so that a timer whose clock is gone has no alarm to cancel. Never
/// destroyed: a timer may stop after the statics are.
std::set<Clock*>& liveClocks()
{
    static auto* clocks = new std::set<Clock*>;
    return *clocks;
}

class SystemClock final : public Clock, private QObject {
public:
    qint64 epochMilliseconds() const override { return QDateTime::currentMSecsSinceEpoch(); }

    AlarmId setAlarm(Milliseconds after, std::function<void()> action) override
    {
        // Qt counts in an int; a longer time would wrap round to a short one, or to none.
        constexpr Milliseconds longest(std::numeric_limits<int>::max());
        const int timerId = startTimer(std::clamp(after, 0ms, longest), Qt::PreciseTimer);
        m_actions[timerId] = std::move(action);
        return static_cast<AlarmId>(timerId);
    }

    void cancelAlarm(AlarmId alarm) override
    {
        if (m_actions.erase(static_cast<int>(alarm)) != 0)
            killTimer(static_cast<int>(alarm));
    }

private:
    void timerEvent(QTimerEvent* event) override
    {
        killTimer(event->timerId());
        if (auto entry = m_actions.extract(event->timerId()))
            entry.mapped()();
    }

    std::map<int, std::function<void()>> m_actions;
};

Clock* replacement = nullptr;

} // namespace

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMs());
}

qint64 Clock::nowMs()
{
    return current().epochMilliseconds();
}

namespace {
qint64 lastUniqueMs = 0;
} // namespace

qint64 Clock::uniqueMs()
{
    lastUniqueMs = std::max(lastUniqueMs + 1, nowMs());
    return lastUniqueMs;
}

void Clock::keepUniqueAbove(qint64 milliseconds)
{
    lastUniqueMs = std::max(lastUniqueMs, milliseconds);
}

Clock& Clock::current()
{
    if (replacement)
        return *replacement;
    static SystemClock system;
    return system;
}

void Clock::replace(Clock* clock)
{
    replacement = clock;
}

Clock::Clock()
{
    liveClocks().insert(this);
}

Clock::~Clock()
{
    liveClocks().erase(this);
}

void Timer::startOnce(Milliseconds after, std::function<void()> action)
{
    stop();
    m_clock = &Clock::current();
    m_alarm = m_clock->setAlarm(after, [this, action = std::move(action)] {
        m_alarm = 0;
        m_clock = nullptr;
        runReportingErrors(action);
    });
}

void Timer::startRepeating(Milliseconds interval, std::function<void()> action)
{
    startOnce(interval, [this, interval, action = std::move(action)] {
        startRepeating(interval, action);
        action();
    });
}

void Timer::stop()
{
    Clock* clock = std::exchange(m_clock, nullptr);
    const Clock::AlarmId alarm = std::exchange(m_alarm, 0);
    if (alarm != 0 && liveClocks().contains(clock))
        clock->cancelAlarm(alarm);
}

} // namespace vanu
