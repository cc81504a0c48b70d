// Asks for a time of day: hours and minutes, each stepped up or down.
#pragma once

#include "base/task.h"

#include <QString>
#include <QTime>

#include <optional>

namespace vanu::ui {

/// Nothing when the dialog was dismissed or cancelled. Seconds are 0.
[[nodiscard]] Task<std::optional<QTime>> pickTime(const QString& title, QTime start);

} // namespace vanu::ui
