/*
 * Tries for the shop-wide hold on a ticket and, if refused, awaits the alert before giving false,
 * so callers need no message of their own.
 */
#include "screens/shared/ticket_hold.h"

#include "base/registry.h"
#include "services/links/global_state_controller.h"
#include "ui/alert_box.h"

namespace vanu {

Task<bool> holdTicketOrSay(QString ticketId)
{
    if (co_await Registry::find<GlobalStateController>().holdTicketShopWide(ticketId))
        co_return true;
    co_await AlertBox::showAlert("This ticket is being paid or refunded on another terminal. "
                                 "Try again in a moment.",
                                 "Alert");
    co_return false;
}

} // namespace vanu
