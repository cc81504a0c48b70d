/*
 * Keeps time as a count of elapsed milliseconds, and alarms in a map sorted by due time, then id,
 * so that alarms due together fire in the order they were set. `advance` takes them out one by one
 * and settles the event loop after each.
 */
#include "support/manual_clock.h"

#include "support/event_loop.h"

#include <algorithm>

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
    // Searched afresh for each alarm, since an action may set or cancel others.
    const auto due = [&] {
        auto entry = m_alarms.begin();
        while (entry != m_alarms.end() && entry->first.first <= end
               && m_held.contains(entry->second.owner))
            ++entry;
        return entry != m_alarms.end() && entry->first.first <= end ? entry : m_alarms.end();
    };
    for (auto next = due(); next != m_alarms.end(); next = due()) {
        const auto alarm = m_alarms.extract(next);
        // One let go late fires now: time does not run back for it.
        m_elapsed = std::max(m_elapsed, alarm.key().first);
        alarm.mapped().action();
        settle();
    }
    m_elapsed = end;
}

void ManualClock::setTime(const QDateTime& moment)
{
    // With 5000 ms elapsed the start lies 5000 ms before `moment`, so the clock reads `moment`
    // now.
    m_epochAtStart = moment.toMSecsSinceEpoch() - m_elapsed.count();
}

Clock::AlarmId ManualClock::setAlarm(Milliseconds after, std::function<void()> action)
{
    m_alarms[{m_elapsed + std::max(after, 0ms), ++m_lastAlarm}] = {std::move(action), m_owner};
    return m_lastAlarm;
}

void ManualClock::cancelAlarm(AlarmId alarm)
{
    std::erase_if(m_alarms, [alarm](const auto& entry) { return entry.first.second == alarm; });
}

} // namespace vanu::test
