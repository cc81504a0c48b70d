// Dates to text and back with ICU patterns ("dd-MM-yyyy hh:mm a"), in English and local time.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vanu {

[[nodiscard]] QString dateText(const QDateTime& moment, const QString& pattern);
[[nodiscard]] QString dateText(qint64 epochMilliseconds, const QString& pattern);

/// "2024-03-05 10:20:30.000", for logs and notes.
[[nodiscard]] QString timestampText(const QDateTime& moment);

/// Nothing unless the whole text fits the pattern and names a real moment.
[[nodiscard]] std::optional<QDateTime> parseDate(const QString& text, const QString& pattern);

} // namespace vanu
