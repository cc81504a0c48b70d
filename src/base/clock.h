// The source of all time and all timers, which tests replace.
#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

namespace vanu {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

class Clock {
public:
    using AlarmId = quint64;

    Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock();

    /// Local time.
    [[nodiscard]] static QDateTime now();
    /// Milliseconds since the epoch.
    [[nodiscard]] static qint64 nowMs();
    /// Like `nowMs`, but never the same value twice in this process. For making ids.
    [[nodiscard]] static qint64 uniqueMs();
    /// From now on `uniqueMs` gives only values above `milliseconds`: ids made before a restart
    /// stay unique after it, even when the clock was set back meanwhile.
    static void keepUniqueAbove(qint64 milliseconds);

    [[nodiscard]] static Clock& current();
    /// Null brings the system's clock back.
    static void replace(Clock* clock);

    [[nodiscard]] virtual qint64 epochMilliseconds() const = 0;
    [[nodiscard]] virtual AlarmId setAlarm(Milliseconds after, std::function<void()> action) = 0;
    virtual void cancelAlarm(AlarmId alarm) = 0;
};

/// Runs an action later, once or repeatedly, until it is stopped, restarted or destroyed. The
/// action may do any of those. An exception from it goes to the crash reporter.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void startOnce(Milliseconds after, std::function<void()> action);
    void startRepeating(Milliseconds interval, std::function<void()> action);
    void stop();
    [[nodiscard]] bool isActive() const { return m_alarm != 0; }

private:
    Clock::AlarmId m_alarm = 0;
    /// The clock that the alarm was set on: a test may put another in its place meanwhile.
    Clock* m_clock = nullptr;
};

} // namespace vanu
