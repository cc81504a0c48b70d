#include "base/cron.h"

#include "base/error_report.h"

#include <QRegularExpression>

namespace vanu {
namespace {

enum Field { Minute, Hour, Day, Month, Weekday };

struct Range {
    int first;
    int last;
};
constexpr std::array<Range, 5> fieldRanges{{{0, 59}, {0, 23}, {1, 31}, {1, 12}, {0, 7}}};

std::bitset<60> parseField(const QString& text, Range allowed)
{
    static const QRegularExpression form(R"(^(?:\*|(\d+)(?:-(\d+))?)(?:/(\d+))?$)");
    std::bitset<60> values;
    for (const QString& item : text.split(',')) {
        const QRegularExpressionMatch match = form.match(item);
        const auto numberOr = [&](int group, int fallback) {
            return match.hasCaptured(group) ? match.captured(group).toInt() : fallback;
        };
        const bool single = match.hasCaptured(1) && !match.hasCaptured(3);
        const int first = numberOr(1, allowed.first);
        const int last = numberOr(2, single ? first : allowed.last);
        const int step = numberOr(3, 1);
        if (!match.hasMatch() || first < allowed.first || first > last || last > allowed.last
            || step < 1 || step > allowed.last)
            throw Error("Malformed cron field: " + text);
        for (int value = first; value <= last; value += step)
            values.set(value);
    }
    return values;
}

} // namespace

CronExpression::CronExpression(const QString& text)
{
    const QStringList fields = text.split(' ', Qt::SkipEmptyParts);
    if (fields.size() != std::ssize(m_fields))
        throw Error("A cron expression has five fields: " + text);
    for (int field = Minute; field <= Weekday; ++field)
        m_fields[field] = parseField(fields[field], fieldRanges[field]);
    if (m_fields[Weekday][0])
        m_fields[Weekday].set(Qt::Sunday);
    m_eitherDayField = !fields[Day].startsWith('*') && !fields[Weekday].startsWith('*');
}

bool CronExpression::matches(const QDateTime& moment) const
{
    const QDate date = moment.date();
    const bool day = m_fields[Day][date.day()];
    const bool weekday = m_fields[Weekday][date.dayOfWeek()];
    return m_fields[Minute][moment.time().minute()] && m_fields[Hour][moment.time().hour()]
           && m_fields[Month][date.month()] && (m_eitherDayField ? day || weekday : day && weekday);
}

CronJob::CronJob(const QString& expression, std::function<Task<>()> job)
    : m_expression(expression), m_job(std::move(job))
{
    waitForNextMinute();
}

void CronJob::waitForNextMinute()
{
    constexpr qint64 minute = 60'000;
    const qint64 now = Clock::nowMs();
    const qint64 next = (now / minute + 1) * minute;
    m_timer.startOnce(Milliseconds(next - now), [this, next] {
        // A timer can fire a little early; it is then simply set again.
        const bool due = Clock::nowMs() >= next && m_expression.matches(Clock::now());
        waitForNextMinute();
        if (due && !hasRunningTasks())
            launch(m_job);
    });
}

} // namespace vanu
