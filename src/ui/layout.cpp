/*
 * Turns nested lists of items into Qt box layouts. Rows and columns share box(), which passes each
 * item to append(), where its content and stretch decide what is added; clear() takes such a tree
 * apart again.
 */
#include "ui/layout.h"

#include <memory>

namespace vanu::ui {
namespace {

QBoxLayout* box(QBoxLayout::Direction direction, const std::vector<Item>& items, Spacing spacing)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(spacing.between);
    layout->setContentsMargins(QMargins() + spacing.around);
    for (const Item& item : items)
        append(*layout, item);
    return layout;
}

} // namespace

QBoxLayout* row(const std::vector<Item>& items, Spacing spacing)
{
    return box(QBoxLayout::LeftToRight, items, spacing);
}

QBoxLayout* column(const std::vector<Item>& items, Spacing spacing)
{
    return box(QBoxLayout::TopToBottom, items, spacing);
}

void append(QBoxLayout& layout, const Item& item)
{
    if (const auto* widget = std::get_if<QWidget*>(&item.content)) {
        if (*widget)
            layout.addWidget(*widget, item.stretch, item.alignment);
    } else if (const auto* inner = std::get_if<QLayout*>(&item.content)) {
        layout.addLayout(*inner, item.stretch);
        // QLayout::setAlignment looks for the inner layout among the items already added, so this
        // must follow addLayout.
        layout.setAlignment(*inner, item.alignment);
    } else if (item.stretch > 0) {
        // A share overrides the fixed size: stretch() adds a stretch of 1, while space(12) adds 12
        // pixels.
        layout.addStretch(item.stretch);
    } else {
        layout.addSpacing(std::get<int>(item.content));
    }
}

Item grow(Item item, int share)
{
    item.stretch = share;
    return item;
}

Item aligned(Item item, Qt::Alignment alignment)
{
    item.alignment = alignment;
    return item;
}

Item stretch(int share)
{
    return grow(Item(0), share);
}

Item space(int size)
{
    return Item(size);
}

QWidget* group(QLayout* layout)
{
    auto* widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

void clear(QLayout& layout)
{
    // takeAt gives up ownership, so each item is deleted after its round; null ends the loop.
    while (const auto item = std::unique_ptr<QLayoutItem>(layout.takeAt(0))) {
        if (QWidget* widget = item->widget()) {
            // Hidden at once, but deleted only back in the event loop, so that the widget's own
            // handler can finish.
            widget->hide();
            widget->deleteLater();
        } else if (QLayout* inner = item->layout()) {
            clear(*inner);
        }
    }
}

} // namespace vanu::ui
