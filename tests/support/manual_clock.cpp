#include "support/manual_clock.h"

#include "support/event_loop.h"

namespace vanu::test {

ManualClock::ManualClock()
{
    setTime(QDateTime(QDate(2026, 3, 10), QTime(9, 41)));
    Clock::replace(this);
}

ManualClock::~ManualClock()
{
    Clock::replace(nullptr);
}

void ManualClock::advance(Milliseconds duration)
{
    const Milliseconds end = m_elapsed + duration;
    settle();
    while (!m_alarms.empty() && m_alarms.begin()->first.first <= end) {
        const auto alarm = m_alarms.extract(m_alarms.begin());
        m_elapsed = alarm.key().first;
        alarm.mapped()();
        settle();
    }
    m_elapsed = end;
}

void ManualClock::setTime(const QDateTime& moment)
{
    m_epochAtStart = moment.toMSecsSinceEpoch() - m_elapsed.count();
}

Clock::AlarmId ManualClock::setAlarm(Milliseconds after, std::function<void()> action)
{
    m_alarms[{m_elapsed + std::max(after, 0ms), ++m_lastAlarm}] = std::move(action);
    return m_lastAlarm;
}

void ManualClock::cancelAlarm(AlarmId alarm)
{
    std::erase_if(m_alarms, [alarm](const auto& entry) { return entry.first.second == alarm; });
}

} // namespace vanu::test
