// A touch-sized picker of one file: folders open on a tap, "Up" goes to the folder above.
#pragma once

#include "base/task.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vanu::ui {

/// The path of the picked file, or nothing when the picker was dismissed.
[[nodiscard]] Task<std::optional<QString>> pickFile(QString title, QString folder);

struct PickedFile {
    QString path;
    QByteArray bytes;
};

/// The picked file, read whole. Nothing when the picker was dismissed, or when the file cannot
/// be read, which is then said.
[[nodiscard]] Task<std::optional<PickedFile>> pickAndReadFile(QString title, QString folder);

} // namespace vanu::ui
