// The shop-wide hold on a ticket, as the screens that move its money take it.
#pragma once

#include "base/task.h"

#include <QString>

namespace vanu {

/// Holds the ticket across the shop, or tells staff that another terminal has it. True once held;
/// `GlobalStateController::releaseTicketShopWide` lets it go.
[[nodiscard]] Task<bool> holdTicketOrSay(QString ticketId);

} // namespace vanu
