/*
 * Sums up a table's open tickets for display, with the waiting time counted from the first ticket
 * in the list.
 */
#include "services/tables/table_summary.h"

#include "model/pricing.h"

namespace vanu {

TableSummary TableSummary::of(const TableDataModel& model)
{
    if (model.tickets.empty())
        return {};
    TableSummary summary{.occupied = true};
    for (const TicketsObject& ticket : model.tickets) {
        summary.guests += ticket.guest.value_or(0);
        summary.amount += ticketTotal(ticket.subtotal, adjustmentsOf(ticket));
    }
    // The clock of the terminal that made the ticket may be ahead of this one.
    const Milliseconds age(std::max<qint64>(0, Clock::nowMs() - model.tickets.front().createAt));
    summary.elapsed = std::chrono::floor<std::chrono::minutes>(age);
    // Whole minutes are compared, so an alert time of 30 is exceeded at 31:00, not at 30:59. A
    // missing alert time counts as 0.
    summary.alert = summary.elapsed.count() > model.table.alerttime.value_or(0);
    return summary;
}

QString TableSummary::elapsedText() const
{
    const qint64 minutes = elapsed.count();
    return QString("%1:%2")
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
}

} // namespace vanu
