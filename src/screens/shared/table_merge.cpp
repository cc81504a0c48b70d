/*
 * Settles which unpaid ticket of a table to work on: a merge is offered first, and if none results
 * staff choose from a list when there are still several.
 */
#include "screens/shared/table_merge.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/select_ticket.h"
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
    co_return db.tickets().mergeTable(tableId);
}

Task<std::optional<TicketsObject>> pickTicketAt(qint64 tableId)
{
    if (std::optional<TicketsObject> merged = co_await offerMerge(tableId))
        co_return merged;
    // Read again after the offer, since the awaited question leaves time for tickets to change. No
    // ticket gives nothing, one is given without asking, and two or more go to the list.
    const auto tickets =
        Registry::find<DatabaseController>().ticketLists().getUnpaidTicketsbyTable(tableId);
    if (tickets.size() > 1)
        co_return co_await navigator().show<SelectTicket>(tickets);
    co_return tickets.empty() ? std::nullopt : std::optional(tickets.front());
}

} // namespace vanu
