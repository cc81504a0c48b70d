/*
 * Joins the filters, the list of settled tickets and the pane that refunds them. A search asks the
 * filters for a valid period, queries the store and replaces the list, and a successful refund
 * runs the same search again. Changes in the store reach the selected ticket alone, through
 * storeChanged.
 */
#include "screens/tickets/paid_tab.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "model/pricing.h"
#include "screens/tickets/paid_cart.h"
#include "screens/tickets/paid_filters.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"
#include "ui/alert_box.h"

#include <QPointer>

namespace vanu {

PaidTab::PaidTab()
    : TicketTab("No tickets found"),
      m_filters(new PaidFilters([this] { filterTicket(); },
                                [this] {
                                    // Selects the same ticket again, from a copy so that the
                                    // argument does not refer to the selection being replaced.
                                    if (selected())
                                        select(TicketsObject(*selected()));
                                }))
{
    const auto printReceipt = [](const TicketsObject& ticket) {
        Registry::find<PrintController>().printToPrinter(ticket);
    };
    auto* cart = new PaidCart(
        {printReceipt, [this](const TicketRefund& request) { return refund(request); }});
    setParts({.filters = m_filters, .cart = cart, .cartShare = 40});

    // The first list is loaded directly rather than through filterTicket, which would greet staff
    // with a toast.
    const QDate today = Clock::now().date();
    showTickets(db().ticketLists().getAllPaidTickets(
        m_filters->filterFor({today.startOfDay(), today.endOfDay()})));
}

// Only a real change, since selecting anew clears the lines that staff have chosen.
void PaidTab::storeChanged()
{
    if (!selected())
        return;
    const TicketsObject& shown = cart().ticket();
    const std::optional<TicketsObject> stored = db().tickets().getTicketById(shown.ticketId);
    // Compares the transaction, the paid state and the worth of the lines. A ticket no longer in
    // the store leaves the pane as it is.
    if (stored
        && (stored->transId != shown.transId || stored->paid != shown.paid
            || !areWorthTheSame(shown.orders, db().tickets().getTicketLines(shown.ticketId))))
        select(*stored);
}

void PaidTab::filterTicket()
{
    // With unusable dates the current list stays, as checkedPeriod has already told staff why.
    if (const std::optional<Period> period = m_filters->checkedPeriod()) {
        showTickets(db().ticketLists().getAllPaidTickets(m_filters->filterFor(*period)));
        scrollToTop();
        Toast::show("Success");
    }
}

Task<> PaidTab::refund(TicketRefund request)
{
    // The tab may be destroyed while the refund runs. The pointer is tested after the wait, and
    // turns null in that case.
    const QPointer self(this);
    if (co_await refundHeld(std::move(request)) && self)
        filterTicket();
}

} // namespace vanu
