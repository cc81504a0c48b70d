// The lines of a ticket, as the cart, the payment screen and the ticket lists show them.
#pragma once

#include "model/order_model.h"
#include "ui/list_view.h"

namespace vanu {

struct OrderRow {
    OrderModel line;
    /// The name of its combo, on the first line of each. It is shown with the combo's price.
    QString comboHeading;
    /// Shown as "2 x " before the name when above 0.
    double chosenUnits = 0;
    /// Outlined like the list's selected row; for selecting several.
    bool highlighted = false;
    /// Dimmed and ticked, twice once the kitchen has it; for beside lines still to be sent.
    bool sent = false;
};

/// One row for each line, in order, with the combos' names and combined prices filled in.
[[nodiscard]] std::vector<OrderRow> orderRows(std::vector<OrderModel> lines);

/// "Flat White · Large".
[[nodiscard]] QString lineTitle(const OrderModel& line);
/// "2", or "0.355" for a weight.
[[nodiscard]] QString quantityText(double count);

/// Named "Order lines". A row is described by its title, count, amount and details, in that order.
class OrderList : public ui::ListOf<OrderRow> {
public:
    /// The selected row gets `roomForControls` more height, at its foot.
    explicit OrderList(const QString& emptyText = "No items", int roomForControls = 0);

    void setLines(std::vector<OrderModel> lines) { setItems(orderRows(std::move(lines))); }
};

} // namespace vanu
