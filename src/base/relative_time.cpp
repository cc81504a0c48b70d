/*
 * Puts the gap between two moments into words. The size of the gap picks the first matching step
 * of a ladder from seconds to years, and its sign picks only the ending.
 */
#include "base/relative_time.h"

#include <cmath>

namespace vanu {
namespace {

QString distanceText(double seconds)
{
    const double minutes = seconds / 60;
    const double hours = minutes / 60;
    const double days = hours / 24;
    // Steps compare unrounded values and round only for display, so 44.6 minutes reads "45
    // minutes".
    const auto rounded = [](double value) { return QString::number(std::lround(value)); };
    if (seconds < 45)
        return "a moment";
    if (seconds < 90)
        return "a minute";
    if (minutes < 45)
        return rounded(minutes) + " minutes";
    if (minutes < 90)
        return "about an hour";
    // At least 1.5 hours gets here, which rounds to 2, so the plural always fits.
    if (hours < 24)
        return rounded(hours) + " hours";
    if (hours < 48)
        return "a day";
    if (days < 30)
        return rounded(days) + " days";
    if (days < 60)
        return "about a month";
    // Days are rounded before the division: 75 days make 2.5, shown as "3 months".
    if (days < 365)
        return QString::number(std::lround(std::round(days) / 30)) + " months";
    if (days < 730)
        return "about a year";
    return rounded(days / 365) + " years";
}

} // namespace

QString relativeTimeText(const QDateTime& moment, const QDateTime& now)
{
    const qint64 milliseconds = now.msecsTo(moment);
    const QString distance = distanceText(std::abs(static_cast<double>(milliseconds)) / 1000);
    // Two equal moments count as past: "a moment ago".
    return distance + (milliseconds > 0 ? " from now" : " ago");
}

} // namespace vanu
