// ISO 8601 date-times as the back office writes them.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vanu {

/// A date, optionally followed by "T" or a space, a time and a zone. With a zone the result is
/// held in UTC, without one it is local time. Fractions are cut to milliseconds.
[[nodiscard]] std::optional<QDateTime> parseIsoDate(QStringView text);

/// "2024-03-05T10:20:30.000", with a "Z" only for a moment held in UTC.
[[nodiscard]] QString isoDateText(const QDateTime& moment);

} // namespace vanu
