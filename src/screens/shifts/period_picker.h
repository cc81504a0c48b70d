// The choice of one end of a period: a day, then a time of that day.
#pragma once

#include "base/task.h"

#include <QDateTime>

#include <optional>

namespace vanu {

/// Nothing when no day was chosen; the day at 00:00 when no time was.
[[nodiscard]] Task<std::optional<QDateTime>> pickDateTime(QString title, QDateTime current);

/// Microseconds since the epoch, as shifts and reports pass their times.
[[nodiscard]] QDateTime fromMicroseconds(qint64 microseconds);
[[nodiscard]] qint64 toMicroseconds(const QDateTime& moment);

} // namespace vanu
