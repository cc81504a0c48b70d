#include "data/ticket_list_access.h"

#include "data/database_controller.h"
#include "data/edit_stamp.h"

namespace vanu {

using Ticket = TicketsObject;
using Tickets = TicketListAccess::Tickets;

Tickets TicketListAccess::getAllUnpaidTickets() const
{
    return withStatus(openStatuses()).orderByDescending(&Ticket::createAt).find();
}

Tickets TicketListAccess::getUnpaidTicketsbyTable(qint64 tableId) const
{
    return withStatus(openStatuses()).equal(&Ticket::tableId, tableId).find();
}

Tickets TicketListAccess::getTableSideTickets() const
{
    const qint64 terminalId = Author::current().terminalId;
    if (terminalId == 1)
        return {};
    return withStatus({ticketStatuses::unpaid})
        .equal(&Ticket::terminalId, terminalId)
        .contains(&Ticket::ticketId, "TAB")
        .find();
}

Tickets TicketListAccess::getAllPaidTickets(const PaidTicketFilter& filter) const
{
    QStringList statuses;
    if (filter.withVoid)
        statuses << ticketStatuses::voided;
    if (filter.withRefund)
        statuses << ticketStatuses::refund;
    if (filter.withPaid)
        statuses << ticketStatuses::paid << ticketStatuses::later;

    Query<Ticket> tickets = withStatus(statuses).within(&Ticket::payAt, filter.period);
    if (!filter.customer.isEmpty())
        tickets.oneOf(&Ticket::customerId, customerIds(filter.customer));
    if (!filter.invoice.isEmpty())
        tickets.contains(&Ticket::ticketId, filter.invoice);
    return tickets.orderByDescending(&Ticket::payAt).find();
}

Tickets TicketListAccess::getAllUnpaidTicketsType(const QString& orderType) const
{
    return withStatus(openStatuses())
        .equal(&Ticket::ticketType, orderType)
        .orderBy(&Ticket::payAt)
        .find();
}

Tickets TicketListAccess::getAllUnpaidOnlineTickets() const
{
    const QStringList types{orderTypes::onlineDelivery, orderTypes::onlineTakeAway,
                            orderTypes::onlineOrder, orderTypes::onlinePickup};
    return withStatus({ticketStatuses::unpaid})
        .oneOf(&Ticket::ticketType, types)
        .orderBy(&Ticket::payAt)
        .find();
}

Tickets TicketListAccess::getPayLaterTickets() const
{
    return withStatus({ticketStatuses::later}).orderBy(&Ticket::payAt).find();
}

Tickets TicketListAccess::getLaterTicketsByCustomers(const QString& customer) const
{
    return withStatus({ticketStatuses::later})
        .oneOf(&Ticket::customerId, customerIds(customer))
        .orderBy(&Ticket::payAt)
        .find();
}

Tickets TicketListAccess::getLaterTickets(const Period& period, const QString& customer) const
{
    return withStatus({ticketStatuses::later})
        .oneOf(&Ticket::customerId, customerIds(customer))
        .within(&Ticket::payAt, period)
        .orderBy(&Ticket::payAt)
        .find();
}

Tickets TicketListAccess::getAcceptedTicketsByStatus(const Period& period,
                                                     const QString& orderState,
                                                     const QStringList& types) const
{
    return ofTypesOrOnline(types)
        .within(&Ticket::createAt, period)
        .equal(&Ticket::order_state, orderState)
        .find();
}

Tickets TicketListAccess::getAcceptedTicketsByStatusNull(const Period& period,
                                                         const QStringList& types) const
{
    return ofTypesOrOnline(types)
        .within(&Ticket::createAt, period)
        .where("order_state IS NULL OR order_state = ''")
        .find();
}

Query<TicketsObject> TicketListAccess::ofTypesOrOnline(const QStringList& types) const
{
    return query().where("ticketType IN (SELECT value FROM json_each(?)) "
                         "OR contains_folded(ticketType, 'online')",
                         {jsonText(types)});
}

Tickets TicketListAccess::filterTicketsByDate(const Period& period, const QStringList& statuses,
                                              std::optional<qint64> terminalId) const
{
    Query<Ticket> tickets = withStatus(statuses).within(&Ticket::payAt, period);
    if (terminalId)
        tickets.equal(&Ticket::terminalId, *terminalId);
    return tickets.find();
}

Tickets TicketListAccess::filterTicketsByDateAllTickets(const Period& period,
                                                        const QStringList& statuses) const
{
    return filterTicketsByDate(period, statuses, std::nullopt);
}

Tickets TicketListAccess::filterTicketsByDateOnly(const Period& period) const
{
    return query().within(&Ticket::payAt, period).find();
}

std::optional<Ticket> TicketListAccess::anyTicket() const
{
    return query().first();
}

Query<Ticket> TicketListAccess::query() const
{
    return m_db.box<Ticket>().query();
}

Query<Ticket> TicketListAccess::withStatus(const QStringList& statuses) const
{
    return query().oneOf(&Ticket::ticketStatus, statuses);
}

QStringList TicketListAccess::customerIds(const QString& customer) const
{
    QStringList ids;
    for (const CustomerObject& found : m_db.customers().filterCustomer(customer))
        ids << found.customerId;
    return ids;
}

} // namespace vanu
