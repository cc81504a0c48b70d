// A clock that moves only when a test moves it. It is the current clock while it exists.
#pragma once

#include "base/clock.h"

#include <map>
#include <set>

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

    /// Alarms set from now on belong to `owner`: one of the programs that a test runs in this
    /// process, each on its own clock. The first is 0.
    void actAs(int owner) { m_owner = owner; }
    /// The alarms of `owner` wait while it is held, and those that fell due meanwhile fire at the
    /// next `advance` after it is let go, in order.
    void hold(int owner) { m_held.insert(owner); }
    void letGo(int owner) { m_held.erase(owner); }

    qint64 epochMilliseconds() const override { return m_epochAtStart + m_elapsed.count(); }
    AlarmId setAlarm(Milliseconds after, std::function<void()> action) override;
    void cancelAlarm(AlarmId alarm) override;

private:
    qint64 m_epochAtStart = 0;
    Milliseconds m_elapsed{0};
    AlarmId m_lastAlarm = 0;
    struct Alarm {
        std::function<void()> action;
        int owner = 0;
    };
    std::map<std::pair<Milliseconds, AlarmId>, Alarm> m_alarms;
    int m_owner = 0;
    std::set<int> m_held;
};

} // namespace vanu::test
