// The dialogs behind the ordering screen's buttons, and what follows from their answers. Each runs
// as a task of the screen, which keeps the session alive.
#pragma once

#include "base/task.h"
#include "ui/list_view.h"

namespace vanu {

class OrderSession;

namespace orderCommands {

// The selected line
[[nodiscard]] Task<> editKitchenNote(OrderSession* session);
[[nodiscard]] Task<> discountLine(OrderSession* session);
[[nodiscard]] Task<> changePrice(OrderSession* session);

// The order
/// Another table, or another order type.
[[nodiscard]] Task<> changeSeating(OrderSession* session);
[[nodiscard]] Task<> changeGuests(OrderSession* session);
[[nodiscard]] Task<> pickCustomer(OrderSession* session);
[[nodiscard]] Task<> editTicketNote(OrderSession* session);
[[nodiscard]] Task<> choosePriceTag(OrderSession* session);

/// The name and icon by which staff know the type.
[[nodiscard]] ui::RowText orderTypeRow(const QString& orderType);

} // namespace orderCommands

} // namespace vanu
