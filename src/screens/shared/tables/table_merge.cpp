/*
 * Narrows a table's unpaid tickets down to one. A merge is offered first, and goes ahead only when
 * staff agree and no ticket's open payment calls it off. Otherwise the tickets are read again, and
 * a list is shown if two or more remain.
 */
#include "screens/shared/tables/table_merge.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/tables/select_ticket.h"
#include "services/payment/payment_controller.h"
#include "ui/alert_box.h"
#include "ui/navigator.h"

namespace vanu {

Task<std::optional<TicketsObject>> offerMerge(qint64 tableId)
{
    auto& db = Registry::find<DatabaseController>();
    if (db.ticketLists().getUnpaidTicketsbyTable(tableId).size() < 2)
        co_return std::nullopt;
    if (!co_await AlertBox::confirmAlert("There is more than one ticket in same table would you "
                                         "like to merge all these Tickets."))
        co_return std::nullopt;
    auto& payments = Registry::find<PaymentController>();
    for (const TicketsObject& ticket : db.ticketLists().getUnpaidTicketsbyTable(tableId)) {
        // A true answer for any ticket calls off the whole merge. The loop runs to its end before
        // mergeTable, so no merge starts with a ticket still unasked about.
        if (co_await payments.resolveOpenPaymentOn(ticket.ticketId, {}, [] {}))
            co_return std::nullopt;
    }
    co_return db.tickets().mergeTable(tableId);
}

Task<std::optional<TicketsObject>> pickTicketAt(qint64 tableId)
{
    if (std::optional<TicketsObject> merged = co_await offerMerge(tableId))
        co_return merged;
    auto& db = Registry::find<DatabaseController>();
    const auto tickets = db.ticketLists().getUnpaidTicketsbyTable(tableId);
    if (tickets.size() < 2)
        co_return tickets.empty() ? std::nullopt : std::optional(tickets.front());
    const std::optional<TicketsObject> chosen = co_await navigator().show<SelectTicket>(tickets);
    // Another terminal may have settled it while the list showed.
    const auto stored = chosen ? db.tickets().getTicketById(chosen->ticketId) : std::nullopt;
    // The stored copy is given rather than the listed one, and a ticket that is gone or no longer
    // open gives nothing.
    co_return stored && stored->isOpen() ? stored : std::nullopt;
}

} // namespace vanu
