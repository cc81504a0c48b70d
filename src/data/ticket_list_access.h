// The lists of tickets behind the open, paid, online and pay-later screens and the reports.
#pragma once

#include "model/period.h"
#include "model/tickets_object.h"
#include "store/query.h"

namespace vanu {

class DatabaseController;

struct PaidTicketFilter {
    /// Of `payAt`.
    Period period;
    /// Part of the customer's name, e-mail address or number.
    QString customer;
    /// Part of the ticket's id.
    QString invoice;
    bool withVoid = true;
    bool withRefund = true;
    /// Pay-later tickets count as paid.
    bool withPaid = true;
};

/// What a report adds up of the tickets of one status and terminal, their stored lines included.
struct TicketSums {
    QString status;
    qint64 terminalId = 0;
    int count = 0;
    double subtotal = 0;
    /// Subtotal with surcharge and gratuity, less the discount.
    double total = 0;
    double paid = 0;
    // Amounts, not percentages.
    double discount = 0;
    double surcharge = 0;
    double gratuity = 0;
    /// A ticket that states none counts as one guest.
    double guests = 0;
    /// A ticket that states none counts as none.
    double statedGuests = 0;
    // Of the lines.
    double voidCount = 0;
    double voidValue = 0;
    double lineDiscount = 0;
    double comboDiscount = 0;
};

/// Training tickets are listed like any other. Without a stated order, lists are in stored order.
class TicketListAccess {
public:
    using Tickets = std::vector<TicketsObject>;

    explicit TicketListAccess(DatabaseController& db) : m_db(db) {}

    /// The open tickets, newest first.
    [[nodiscard]] Tickets getAllUnpaidTickets() const;
    [[nodiscard]] Tickets getUnpaidTicketsbyTable(qint64 tableId) const;
    /// This terminal's unpaid tickets that were ordered at the table.
    [[nodiscard]] Tickets getTableSideTickets() const;
    /// Latest payment first.
    [[nodiscard]] Tickets getAllPaidTickets(const PaidTicketFilter& filter) const;

    // By ascending `payAt`.

    [[nodiscard]] Tickets getAllUnpaidTicketsType(const QString& orderType) const;
    [[nodiscard]] Tickets getAllUnpaidOnlineTickets() const;
    [[nodiscard]] Tickets getPayLaterTickets() const;
    [[nodiscard]] Tickets getLaterTicketsByCustomers(const QString& customer) const;
    [[nodiscard]] Tickets getLaterTickets(const Period& period, const QString& customer) const;

    // Created within the period.

    /// In that order state, and of those types or any online one.
    [[nodiscard]] Tickets getAcceptedTicketsByStatus(const Period& period,
                                                     const QString& orderState,
                                                     const QStringList& types) const;
    /// Without an order state, and of those types or any online one.
    [[nodiscard]] Tickets getAcceptedTicketsByStatusNull(const Period& period,
                                                         const QStringList& types) const;

    // With `payAt` within the period.

    [[nodiscard]] Tickets filterTicketsByDate(const Period& period, const QStringList& statuses,
                                              std::optional<qint64> terminalId) const;
    [[nodiscard]] Tickets filterTicketsByDateAllTickets(const Period& period,
                                                        const QStringList& statuses) const;
    [[nodiscard]] Tickets filterTicketsByDateOnly(const Period& period) const;
    /// Summed in the store, one entry for each status and terminal that has such tickets.
    [[nodiscard]] std::vector<TicketSums>
    sumsByStatusAndTerminal(const Period& period, const QStringList& statuses) const;

    /// Any stored ticket, for a trial print.
    [[nodiscard]] std::optional<TicketsObject> anyTicket() const;

private:
    [[nodiscard]] Query<TicketsObject> query() const;
    [[nodiscard]] Query<TicketsObject> ofTypesOrOnline(const QStringList& types) const;
    [[nodiscard]] Query<TicketsObject> withStatus(const QStringList& statuses) const;
    [[nodiscard]] QStringList customerIds(const QString& customer) const;

    DatabaseController& m_db;
};

} // namespace vanu
