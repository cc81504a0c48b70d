/*
 * Reads lists of tickets from the store and adds up report figures, without changing a record.
 * Most methods begin with `withStatus` or `query`, narrow the query by type, terminal, customer or
 * time, and run it at the end with `find`. Customer text is first turned into ids by
 * `customerIds`, as tickets are matched by `customerId`. `sumsByStatusAndTerminal` goes past the
 * query builder: it runs two SQL statements and joins their rows in memory by status and terminal.
 */
#include "data/ticket_list_access.h"

#include "data/database_controller.h"
#include "data/edit_stamp.h"

namespace vanu {

using Ticket = TicketsObject;
using Tickets = TicketListAccess::Tickets;

// The result is a finished vector, so `confirmVoid` can void tickets while it walks the list,
// although voiding takes them out of the open statuses.
Tickets TicketListAccess::getAllUnpaidTickets() const
{
    return withStatus(openStatuses()).orderByDescending(&Ticket::createAt).find();
}

// No order is asked for, so a caller that needs a certain ticket must choose it itself, as
// `mergeTable` does by the smallest `createAt`.
Tickets TicketListAccess::getUnpaidTicketsbyTable(qint64 tableId) const
{
    return withStatus(openStatuses()).equal(&Ticket::tableId, tableId).find();
}

Tickets TicketListAccess::getTableSideTickets() const
{
    const qint64 terminalId = Author::current().terminalId;
    // Terminal 1 gets an empty list before a query is made, whatever tickets it has.
    if (terminalId == 1)
        return {};
    // A ticket ordered at the table is told by "TAB" in its id, not by a column of its own, so a
    // change to how such ids are made must keep that text.
    return withStatus({ticketStatuses::unpaid})
        .equal(&Ticket::terminalId, terminalId)
        .contains(&Ticket::ticketId, "TAB")
        .find();
}

Tickets TicketListAccess::getAllPaidTickets(const PaidTicketFilter& filter) const
{
    // Each flag adds its own statuses. With `withVoid` off and the other two on, the list holds
    // refund, paid and later.
    QStringList statuses;
    if (filter.withVoid)
        statuses << ticketStatuses::voided;
    if (filter.withRefund)
        statuses << ticketStatuses::refund;
    if (filter.withPaid)
        statuses << ticketStatuses::paid << ticketStatuses::later;

    // The filters below change `tickets` in place, which is why their return values can be
    // dropped.
    Query<Ticket> tickets = withStatus(statuses).within(&Ticket::payAt, filter.period);
    // An empty text means no filter here, so the customer lookup is skipped and tickets without a
    // customer stay in the list.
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

// The customer filter applies whatever the text is, unlike in `getAllPaidTickets`, where an empty
// text leaves it out.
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
    // Both NULL and an empty text count as no state. SQL equality does not match NULL, so
    // `getAcceptedTicketsByStatus` with an empty state could not stand in for this.
    return ofTypesOrOnline(types)
        .within(&Ticket::createAt, period)
        .where("order_state IS NULL OR order_state = ''")
        .find();
}

Query<TicketsObject> TicketListAccess::ofTypesOrOnline(const QStringList& types) const
{
    // The types are bound as one JSON list that `json_each` unpacks into rows, so the SQL stays
    // the same for any number of them. With an empty list the first test matches nothing, and only
    // types that contain "online" remain.
    return query().where("ticketType IN (SELECT value FROM json_each(?)) "
                         "OR contains_folded(ticketType, 'online')",
                         {jsonText(types)});
}

Tickets TicketListAccess::filterTicketsByDate(const Period& period, const QStringList& statuses,
                                              std::optional<qint64> terminalId) const
{
    Query<Ticket> tickets = withStatus(statuses).within(&Ticket::payAt, period);
    // Without a terminal id the tickets of all terminals are listed, which is what
    // `filterTicketsByDateAllTickets` relies on.
    if (terminalId)
        tickets.equal(&Ticket::terminalId, *terminalId);
    return tickets.find();
}

Tickets TicketListAccess::filterTicketsByDateAllTickets(const Period& period,
                                                        const QStringList& statuses) const
{
    return filterTicketsByDate(period, statuses, std::nullopt);
}

// Tickets and lines are summed by separate statements, because a join repeats a ticket for each of
// its lines: a subtotal of 20 with three matching lines would add up to 60.
std::vector<TicketSums> TicketListAccess::sumsByStatusAndTerminal(const Period& period,
                                                                  const QStringList& statuses) const
{
    // A kiosk order that never took its money is no sale, nor a void of one.
    static const std::string placedOnly =
        std::string(" AND NOT (substr(ticket.ticketId, 1, ")
        + std::to_string(std::string_view(kioskTicketPrefix).size()) + ") = '" + kioskTicketPrefix
        + "' AND (ticket.ticketStatus = '" + ticketStatuses::hold + "' OR (ticket.ticketStatus = '"
        + ticketStatuses::voided + "' AND ticket.voidReason = '" + kioskNotTakenReason + "')))";
    // Plain sums, which the store adds up fastest; the amounts are worked out of them below.
    static const std::string ticketsSql =
        "SELECT ticketStatus, terminalId, count(*), total(subtotal), total(subtotal * surcharge),"
        " total(subtotal * gratuity), total(subtotal * discount), total(paid), total(guest),"
        " count(guest) FROM TicketsObject AS ticket WHERE payAt BETWEEN ? AND ?"
        " AND ticketStatus IN (SELECT value FROM json_each(?))"
        + placedOnly + " GROUP BY 1, 2";
    // Only the voided and the discounted lines count.
    static const std::string linesSql =
        "SELECT ticket.ticketStatus, ticket.terminalId,"
        " total(CASE WHEN line.voidItem = 1 THEN line.productCount END),"
        " total(CASE WHEN line.voidItem = 1 THEN line.tempRate * line.productCount END),"
        " total(CASE WHEN line.rateOfDiscount > 0"
        "  THEN line.rateOfDiscount * line.tempRate / 100.0 * line.productCount END),"
        " total(CASE WHEN line.rateOfDiscount > 0 AND line.comboBatchId IS NOT NULL"
        "  THEN line.rateOfDiscount * line.tempRate / 100.0 * line.productCount END)"
        " FROM TicketsObject AS ticket JOIN OrderObject AS line ON line.ticketId = ticket.ticketId"
        " WHERE ticket.payAt BETWEEN ? AND ?"
        " AND ticket.ticketStatus IN (SELECT value FROM json_each(?))"
        " AND (line.voidItem = 1 OR line.rateOfDiscount > 0)"
        + placedOnly + " GROUP BY 1, 2";
    // These fill the three placeholders of both statements in order. BETWEEN includes both ends of
    // the period.
    const std::vector<SqlValue> bounds{period.start.toMSecsSinceEpoch(),
                                       period.end.toMSecsSinceEpoch(), jsonText(statuses)};
    Database& database = m_db.store().database();
    std::vector<TicketSums> sums;
    for (Statement row = database.prepare(ticketsSql, bounds); row.step();) {
        const double subtotal = row.real(3);
        // The store adds up amount times percentage, so one division by 100 gives the amount.
        // Subtotals of 50 at 10% and 100 at 5% sum to 500 + 500 = 1000, which is 10. The column
        // numbers follow the SELECT list, counted from 0, and must change with it.
        const double surcharge = row.real(4) / 100;
        const double gratuity = row.real(5) / 100;
        const double discount = row.real(6) / 100;
        // `count(guest)` in column 9 skips NULL, so the difference between the two counts is the
        // number of tickets that state no guests. With five tickets, three of them stating 8
        // guests in all, `guests` is 8 + (5 - 3) = 10 and `statedGuests` is 8.
        const qint64 count = row.integer(2);
        const double guests = row.real(8);
        sums.push_back({.status = row.text(0),
                        .terminalId = row.integer(1),
                        .count = static_cast<int>(count),
                        .subtotal = subtotal,
                        .total = subtotal + surcharge + gratuity - discount,
                        .paid = row.real(7),
                        .discount = discount,
                        .surcharge = surcharge,
                        .gratuity = gratuity,
                        .guests = guests + static_cast<double>(count - row.integer(9)),
                        .statedGuests = guests});
    }
    // This must come after the loop above, which makes the entries that are filled in here.
    for (Statement row = database.prepare(linesSql, bounds); row.step();) {
        const auto found = std::ranges::find_if(sums, [&](const TicketSums& sum) {
            return sum.status == row.text(0) && sum.terminalId == row.integer(1);
        });
        // Both statements choose tickets by the same conditions. A group without an entry is
        // dropped, not added with its ticket sums at zero.
        if (found == sums.end())
            continue;
        // An entry with no voided or discounted lines gets no row here and keeps the zeros of
        // `TicketSums`.
        found->voidCount = row.real(2);
        found->voidValue = row.real(3);
        // A line at 12 with a 25% discount and a count of 2 adds 25 * 12 / 100 * 2 = 6. The combo
        // discount is a part of the line discount, so the two must not be added together.
        found->lineDiscount = row.real(4);
        found->comboDiscount = row.real(5);
    }
    return sums;
}

// No status is filtered out, so voided and merged tickets are listed too.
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

// One text may match several customers, and the callers then list the tickets of all of them
// together.
QStringList TicketListAccess::customerIds(const QString& customer) const
{
    QStringList ids;
    for (const CustomerObject& found : m_db.customers().filterCustomer(customer))
        ids << found.customerId;
    return ids;
}

} // namespace vanu
