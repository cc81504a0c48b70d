/*
 * Shows one settled ticket, looked up by id, in the same pane that the list of settled tickets
 * uses. The page keeps the id rather than the ticket, so showStored can read the current state
 * both at the start and after a successful refund.
 */
#include "screens/tickets/paid_ticket_page.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/tickets/paid_cart.h"
#include "services/printing/print_controller.h"
#include "ui/button.h"
#include "ui/layout.h"

#include <QPointer>

namespace vanu {

PaidTicketPage::PaidTicketPage(const PaidTicketRoute& route)
    : m_ticketId(route.ticketId),
      m_cart(new PaidCart({.printReceipt =
                               [](const TicketsObject& ticket) {
                                   Registry::find<PrintController>().printToPrinter(ticket);
                               },
                           .refund = [this](const TicketRefund& request) -> Task<> {
                               // Guards against the page being closed during the refund, which
                               // itself carries on to its end. A refused refund leaves the pane
                               // and its choice untouched.
                               const QPointer self(this);
                               if (co_await refundHeld(request) && self)
                                   showStored();
                           }}))
{
    // The local name hides the member function, hence the explicit this in the action.
    auto* close = ui::iconButton(ui::Icon::Close, "Close", [this] { this->close(); });
    setLayout(
        ui::column({ui::row({close, ui::stretch()}), ui::grow(m_cart)}, {.around = ui::padding}));
    showStored();
}

void PaidTicketPage::showStored()
{
    // If the store has no such ticket, the pane keeps what it showed before.
    if (const std::optional<TicketsObject> ticket =
            Registry::find<DatabaseController>().tickets().getTicketById(m_ticketId))
        m_cart->setTicket(*ticket);
}

} // namespace vanu
