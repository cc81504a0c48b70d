// One tab of the online orders screen: the orders of one state as a grid of tiles.
#pragma once

#include "model/tickets_object.h"
#include "ui/list_view.h"

namespace vanu {

/// What a tile shows, as text.
struct OrderTileTexts {
    QString customer;
    QString type;
    QString schedule;
    /// Empty when the row is hidden.
    QString time;
    QString table;
    QString agreed;
    QString total;
    QString status;
    /// Whole minutes until the delivery time, negative once it has passed.
    qint64 minutesLeft = 0;

    [[nodiscard]] static OrderTileTexts of(const TicketsObject& ticket);
};

/// Columns for the width of the whole window.
[[nodiscard]] int orderGridColumns(int windowWidth);

class OrderGrid : public ui::ListOf<TicketsObject> {
public:
    /// `kind` is "pending", "accepted" and so on, for the empty grid's text.
    explicit OrderGrid(const QString& kind);

    /// Columns and tile height for the window's width; cells are 1.3 times as wide as high.
    void fitTo(int windowWidth);
};

} // namespace vanu
