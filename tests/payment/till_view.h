// A ticket as one till knows it, worked out by the money test from the records and lines that
// have reached that till, never by the till's own rules.
#pragma once

#include "data/database_controller.h"
#include "model/pricing.h"

#include <map>

namespace vanu::test {

/// What the records there had paid in, taken and paid over what its lines there come to.
struct TillView {
    bool covered = false;
    /// Its records there, net, cover what it owes there, or it stands paid by what they paid in,
    /// over-refunded.
    bool settled = false;
    qint64 takenCents = 0;
    qint64 paidInCents = 0;
    qint64 overpaidCents = 0;
    /// The lines that it had there, and their counts there, by order id.
    std::map<QString, double> lines;
    qint64 owedCents = 0;
};

/// What the ticket's lines still come to on the till, with its percentages there: returned units
/// were given back.
[[nodiscard]] inline qint64 keptCents(DatabaseController& till, const QString& id)
{
    double kept = 0;
    for (const OrderModel& line : till.tickets().getTicketLines(id)) {
        const double units = line.count - line.refund.value_or(0);
        if (!line.isVoid() && units > 0)
            kept += lineAmount(line, units);
    }
    const std::optional<TicketsObject> stored = till.tickets().getTicketById(id);
    return stored ? toCents(ticketTotal(kept, adjustmentsOf(*stored))) : 0;
}

/// `givenBackSettled`: money was given back on it beyond its lines over a settle, so that it
/// stays paid while what was paid in covers it, and staff who give back more give it over that
/// settle.
[[nodiscard]] inline TillView tillViewOf(DatabaseController& till, const QString& id,
                                         bool givenBackSettled)
{
    const std::optional<TicketsObject> stored = till.tickets().getTicketById(id);
    if (!stored)
        return {};
    TillView view;
    for (const PaymentRecordObject& record : till.payments().getPaymentRecordByTicket(id)) {
        view.takenCents += toCents(record.amount);
        view.paidInCents += std::max<qint64>(0, toCents(record.amount));
    }
    for (const OrderModel& line : till.tickets().getTicketLines(id))
        view.lines[line.id.value_or("")] = line.count;
    // A ticket that the till has voided, merged or refunded owes nothing there.
    const bool ended = stored->ticketStatus == ticketStatuses::voided
                       || stored->ticketStatus == ticketStatuses::merged
                       || stored->ticketStatus == ticketStatuses::refund;
    view.owedCents = ended ? 0 : keptCents(till, id);
    view.overpaidCents = std::max<qint64>(0, view.takenCents - view.owedCents);
    view.covered = view.paidInCents > 0 && view.paidInCents >= view.owedCents;
    view.settled = view.paidInCents > 0 && view.owedCents > 0
                   && (view.takenCents >= view.owedCents
                       || (givenBackSettled && view.paidInCents >= view.owedCents));
    return view;
}

} // namespace vanu::test
