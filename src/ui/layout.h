// Rows and columns written as nested lists: column({title, grow(list), row({stretch(), ok})}).
#pragma once

#include "ui/theme.h"

#include <QBoxLayout>
#include <QWidget>

#include <variant>
#include <vector>

namespace vanu::ui {

/// A widget, a layout or empty space. A null widget is left out, which suits optional controls.
struct Item {
    Item(QWidget* widget) : content(widget) {}
    Item(QLayout* layout) : content(layout) {}
    Item(std::nullptr_t) {}
    explicit Item(int space) : content(space) {}

    std::variant<QWidget*, QLayout*, int> content;
    int stretch = 0;
    Qt::Alignment alignment;
};

struct Spacing {
    int between = gap;
    int around = 0;
};

[[nodiscard]] QBoxLayout* row(const std::vector<Item>& items, Spacing spacing = {});
[[nodiscard]] QBoxLayout* column(const std::vector<Item>& items, Spacing spacing = {});
void append(QBoxLayout& layout, const Item& item);

/// Takes that share of the spare room.
[[nodiscard]] Item grow(Item item, int share = 1);
[[nodiscard]] Item aligned(Item item, Qt::Alignment alignment);
[[nodiscard]] Item stretch(int share = 1);
[[nodiscard]] Item space(int size);

/// A plain widget around a layout, so that it can be hidden or sized as one.
[[nodiscard]] QWidget* group(QLayout* layout);

/// Removes everything from the layout. Safe inside the handler of a control that it holds.
void clear(QLayout& layout);

template <typename Widget>
Widget* withWidth(int width, Widget* widget)
{
    widget->setFixedWidth(width);
    return widget;
}

} // namespace vanu::ui
