// What the customer display is shown of the order that the till has open or takes money for.
#pragma once

#include "model/order_model.h"
#include "model/pricing.h"

#include <vector>

namespace vanu {

class DatabaseController;
class EventController;

/// The whole cart, in the order given, where the shop has a customer display, with the total that
/// the ticket's percentages make of it.
void showOnCustomerDisplay(EventController& events, DatabaseController& db,
                           std::vector<OrderModel> lines, const Adjustments& adjustments);
/// The ticket's stored lines and percentages, as the till pays them.
void showTicketOnCustomerDisplay(EventController& events, DatabaseController& db,
                                 const QString& ticketId);

} // namespace vanu
