// Jobs that run at the minutes a five-field cron expression names, in local time.
#pragma once

#include "base/clock.h"
#include "base/task_owner.h"

#include <array>
#include <bitset>

namespace vanu {

/// "minute hour day month weekday"; each a list of `*`, `n` or `a-b`, with an optional `/step`.
class CronExpression {
public:
    /// Throws Error when the text is malformed.
    explicit CronExpression(const QString& text);

    [[nodiscard]] bool matches(const QDateTime& moment) const;

private:
    std::array<std::bitset<60>, 5> m_fields;
    bool m_eitherDayField = false;
};

/// A run is skipped while the previous one is still going.
class CronJob : private TaskOwner {
public:
    CronJob(const QString& expression, std::function<Task<>()> job);

private:
    void waitForNextMinute();

    CronExpression m_expression;
    std::function<Task<>()> m_job;
    Timer m_timer;
};

} // namespace vanu
