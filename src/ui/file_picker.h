// A touch-sized picker of one file: folders open on a tap, "Up" goes to the folder above.
#pragma once

#include "base/task.h"

#include <QString>

#include <optional>

namespace vanu::ui {

/// The path of the picked file, or nothing when the picker was dismissed.
[[nodiscard]] Task<std::optional<QString>> pickFile(QString title, QString folder);

} // namespace vanu::ui
