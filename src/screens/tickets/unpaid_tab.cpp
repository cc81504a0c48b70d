#include "screens/tickets/unpaid_tab.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/routes.h"
#include "screens/tickets/unpaid_cart.h"
#include "services/printing/print_controller.h"
#include "ui/navigator.h"

namespace vanu {

UnpaidTab::UnpaidTab(TicketScreenKind kind, QString orderType)
    : TicketTab("No open tickets"), m_kind(kind), m_orderType(std::move(orderType))
{
    const auto openTicket = [this](const TicketsObject& ticket) {
        return visit(OrderRoute{.orderType = ticket.ticketType,
                                .tableId = ticket.tableId,
                                .ticketId = ticket.ticketId});
    };
    const auto payTicket = [this](const TicketsObject& ticket) {
        return visit(PaymentRoute{.ticketId = ticket.ticketId});
    };
    const auto printBill = [](const TicketsObject& ticket) {
        Registry::find<PrintController>().printToPrinter(ticket);
    };
    const auto reprint = [](const TicketsObject& ticket) {
        Registry::find<PrintController>().printToKitchen(ticket.ticketId, {.reprintKot = true});
    };
    setParts(
        {.cart = new UnpaidCart({openTicket, payTicket, printBill, reprint}), .cartShare = 35});
    loadData();
}

bool UnpaidTab::returnToList()
{
    return m_kind == TicketScreenKind::Orders && TicketTab::returnToList();
}

void UnpaidTab::loadData()
{
    const bool keeps = m_kind == TicketScreenKind::Unpaid && selected();
    showTickets(openTickets(), keeps ? selected()->ticketId : QString());
}

std::vector<TicketsObject> UnpaidTab::openTickets() const
{
    const TicketListAccess& lists = db().ticketLists();
    if (m_orderType == allTypes)
        return lists.getAllUnpaidTickets();
    if (m_orderType == orderTypes::onlineOrder && m_kind == TicketScreenKind::Unpaid)
        return lists.getAllUnpaidOnlineTickets();
    return lists.getAllUnpaidTicketsType(m_orderType);
}

// A change of lines alone is not announced, so the tab reloads in any case.
template <typename Route>
Task<> UnpaidTab::visit(Route route)
{
    const QPointer self(this);
    co_await navigator().push(route);
    if (self)
        requestReload();
}

} // namespace vanu
