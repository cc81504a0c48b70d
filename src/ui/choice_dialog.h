// Asks for one of a list.
#pragma once

#include "base/task.h"
#include "ui/list_view.h"

namespace vanu::ui {

struct Choices {
    QString title;
    std::vector<RowText> rows;
    int current = -1;
    QString emptyText = "Nothing to choose from";
};

/// The index of the tapped row, or nothing when the dialog was dismissed.
[[nodiscard]] Task<std::optional<int>> choose(const Choices& choices);
[[nodiscard]] Task<std::optional<int>> choose(const QString& title, const QStringList& texts,
                                              int current = -1);

} // namespace vanu::ui
