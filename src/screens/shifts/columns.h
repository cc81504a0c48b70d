// Lists whose items are rows of equal columns under a heading, as the cash lists show them.
#pragma once

#include "ui/list_view.h"

#include <QStringList>

namespace vanu {

/// The heading's texts, muted, in columns like the rows below it.
[[nodiscard]] QWidget* columnHeading(const QStringList& titles);

/// Each text in its own column of equal width, on a card.
void paintColumns(QPainter& painter, const QStringList& texts, const ui::Cell& cell);

template <typename T>
[[nodiscard]] ui::ItemLook<T> columnLook(std::function<QStringList(const T&)> textsOf)
{
    return {[textsOf](const T& item) { return textsOf(item).join('\n'); },
            [textsOf](QPainter& painter, const T& item, const ui::Cell& cell) {
                paintColumns(painter, textsOf(item), cell);
            }};
}

} // namespace vanu
