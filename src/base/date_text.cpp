#include "base/date_text.h"

#include "base/error_report.h"

#include <unicode/smpdtfmt.h>

#include <map>
#include <memory>

namespace vanu {
namespace {

icu::UnicodeString toIcu(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size())};
}

// The formatters work in UTC on wall-clock values, so that Qt alone decides what local time is.
const icu::SimpleDateFormat& formatter(const QString& pattern)
{
    static std::map<QString, std::unique_ptr<icu::SimpleDateFormat>> cache;
    if (const auto cached = cache.find(pattern); cached != cache.end())
        return *cached->second;

    UErrorCode status = U_ZERO_ERROR;
    auto format =
        std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icu::Locale::getUS(), status);
    if (U_FAILURE(status))
        throw Error("Malformed date pattern: " + pattern);
    format->setTimeZone(*icu::TimeZone::getGMT());
    format->setCalendarLenient(false);
    return *(cache[pattern] = std::move(format));
}

} // namespace

QString dateText(const QDateTime& moment, const QString& pattern)
{
    const QDateTime local = moment.toLocalTime();
    const qint64 wallClock = local.toMSecsSinceEpoch() + local.offsetFromUtc() * 1000LL;
    icu::UnicodeString text;
    formatter(pattern).format(static_cast<UDate>(wallClock), text);
    return QString::fromUtf16(text.getBuffer(), text.length());
}

QString dateText(qint64 epochMilliseconds, const QString& pattern)
{
    return dateText(QDateTime::fromMSecsSinceEpoch(epochMilliseconds), pattern);
}

QString timestampText(const QDateTime& moment)
{
    return dateText(moment, "yyyy-MM-dd HH:mm:ss.SSS");
}

std::optional<QDateTime> parseDate(const QString& text, const QString& pattern)
{
    icu::ParsePosition position(0);
    const UDate wallClock = formatter(pattern).parse(toIcu(text), position);
    if (text.isEmpty() || position.getIndex() != text.size())
        return std::nullopt;
    const auto parsed = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(wallClock), Qt::UTC);
    return QDateTime(parsed.date(), parsed.time());
}

} // namespace vanu
