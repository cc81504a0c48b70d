// A list of tickets, one row each. A long press marks an order as ready or completed.
#pragma once

#include "model/tickets_object.h"
#include "ui/list_view.h"

namespace vanu {

/// One row. What it needs from the store is read when it first comes into view.
class Selector {
public:
    struct Texts {
        QString customer;
        /// The order type and the table.
        QString kind;
        QString time;
        QString total;
        /// "Overpaid by $4.00", "Over-refunded by $4.00", or nothing.
        QString overpaid;
    };

    explicit Selector(TicketsObject ticket) : m_ticket(std::move(ticket)) {}

    [[nodiscard]] const TicketsObject& ticket() const { return m_ticket; }
    [[nodiscard]] const Texts& texts() const;

private:
    TicketsObject m_ticket;
    mutable std::optional<Texts> m_texts;
};

/// Named "Tickets".
class SelectorScreen : public ui::ListOf<Selector> {
public:
    SelectorScreen(const QString& emptyText, ui::Handler<TicketsObject> tapped);

    void setTickets(std::vector<TicketsObject> tickets);
    /// Replaces the row that has this ticket's id, if there is one.
    void updateTicket(const TicketsObject& ticket);
    /// -1 when the ticket is not listed.
    [[nodiscard]] int indexOf(const QString& ticketId) const;

private:
    [[nodiscard]] Task<> offerOrderStates(TicketsObject ticket);
};

} // namespace vanu
