/*
 * Asks for a day and then a time, joining them into one moment, and converts between such moments
 * and microsecond counts.
 */
#include "screens/shifts/period_picker.h"

#include "base/clock.h"
#include "ui/month_calendar.h"
#include "ui/time_picker.h"

namespace vanu {

Task<std::optional<QDateTime>> pickDateTime(QString title, QDateTime current)
{
    const std::optional<QDate> day = co_await ui::pickDate(
        title, {.first = {1900, 1, 1}, .last = {2100, 1, 1}, .selected = current.date()});
    if (!day)
        co_return std::nullopt;
    // The time picker opens at the present minute, whatever time the current value has.
    const QTime now = Clock::now().time();
    const std::optional<QTime> time = co_await ui::pickTime(title, QTime(now.hour(), now.minute()));
    co_return QDateTime(*day, time.value_or(QTime(0, 0)));
}

QDateTime fromMicroseconds(qint64 microseconds)
{
    // Qt counts milliseconds, so the last three digits are dropped: 1234567 becomes 1234 and
    // converts back to 1234000.
    return QDateTime::fromMSecsSinceEpoch(microseconds / 1000);
}

qint64 toMicroseconds(const QDateTime& moment)
{
    return moment.toMSecsSinceEpoch() * 1000;
}

} // namespace vanu
