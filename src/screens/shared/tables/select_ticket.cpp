/*
 * Lists the given tickets and finishes with the one tapped. The same row text feeds both the
 * painted row and its plain description, and the dialog's height is worked out from the number of
 * tickets.
 */
#include "screens/shared/tables/select_ticket.h"

#include "base/money.h"
#include "base/number_text.h"
#include "screens/shared/record_labels.h"
#include "ui/list_view.h"
#include "ui/painting.h"

namespace vanu {
namespace {

constexpr int rowHeight = 76;

ui::RowText rowOf(const TicketsObject& ticket)
{
    return {.title = ticket.ticketId,
            .subtitle = ticket.guest ? QString::number(*ticket.guest) + " guests" : QString(),
            .value = currencySymbol + decimalText(roundToCents(ticket.subtotal))};
}

QString describeTicket(const TicketsObject& ticket)
{
    return (ui::describeRow(rowOf(ticket)) + '\n' + FutureCustomer::textOf(ticket.customerId))
        .trimmed();
}

void paintTicket(QPainter& painter, const TicketsObject& ticket, const ui::Cell& cell)
{
    const ui::RowText row = rowOf(ticket);
    const QString customer = FutureCustomer::textOf(ticket.customerId);
    // The value is left out here because it is drawn by hand below: with a customer the name moves
    // up 14 and the amount down 14, and without one the amount is not shifted.
    ui::paintRow(painter, {.title = row.title, .subtitle = row.subtitle}, cell);
    const QRect end = cell.area.adjusted(cell.area.width() / 2, 0, -ui::padding, 0);
    const int shift = customer.isEmpty() ? 0 : 14;
    ui::drawText(painter, end.translated(0, -shift), customer, {20, QFont::Normal}, ui::alignEnd);
    ui::drawText(painter, end.translated(0, shift), row.value, ui::text::title, ui::alignEnd);
}

int dialogHeight(std::size_t tickets)
{
    // Each ticket adds a row and a gap, so two need 48 + 2 * 76 = 200 plus two gaps.
    return 48 + static_cast<int>(tickets) * (rowHeight + ui::gap);
}

} // namespace

SelectTicket::SelectTicket(std::vector<TicketsObject> tickets)
    : WithResult({.width = 560, .height = dialogHeight(tickets.size())})
{
    auto* list = new ui::ListOf<TicketsObject>(
        {.name = "Tickets", .emptyText = "No open tickets", .itemHeight = rowHeight},
        {describeTicket, paintTicket});
    list->setItems(std::move(tickets));
    list->onTap([this](const TicketsObject& ticket, int) { finish(ticket); });
    addContent(ui::grow(list));
}

} // namespace vanu
