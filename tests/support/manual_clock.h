// A clock that moves only when a test moves it. It is the current clock while it exists.
#pragma once

#include "base/clock.h"

#include <map>

namespace vanu::test {

class ManualClock final : public Clock {
public:
    /// Starts on Tuesday 10 March 2026, at 09:41 local time.
    ManualClock();
    ~ManualClock() override;

    /// Fires the alarms that fall due, in order, handling the queued events after each.
    void advance(Milliseconds duration);
    /// Changes the time of day, as a user would; alarms keep their distance.
    void setTime(const QDateTime& moment);

    qint64 epochMilliseconds() const override { return m_epochAtStart + m_elapsed.count(); }
    AlarmId setAlarm(Milliseconds after, std::function<void()> action) override;
    void cancelAlarm(AlarmId alarm) override;

private:
    qint64 m_epochAtStart = 0;
    Milliseconds m_elapsed{0};
    AlarmId m_lastAlarm = 0;
    std::map<std::pair<Milliseconds, AlarmId>, std::function<void()>> m_alarms;
};

} // namespace vanu::test
