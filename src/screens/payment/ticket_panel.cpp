/*
 * Draws the ticket being paid from a Checkout that it refers to but does not own, so the Checkout
 * has to outlive the panel. The constructor lays out empty containers, and refresh() fills them
 * with the header, the order lines and the totals. Each part is rebuilt from the Checkout's
 * current state, so refresh() has to be called after construction and after a change to the ticket
 * or the selection. The sort button is the one control handled here, and it redraws the lines
 * alone.
 */
#include "screens/payment/ticket_panel.h"

#include "base/date_text.h"
#include "base/money.h"
#include "base/sorting.h"
#include "screens/shared/record_labels.h"
#include "services/payment/checkout.h"
#include "services/printing/tax.h"
#include "ui/field.h"
#include "ui/layout.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using namespace ui;

/// In line with the text of the list's rows.
QBoxLayout* inset(QBoxLayout* layout)
{
    layout->setContentsMargins(12, 0, 12, 0);
    return layout;
}

QWidget* placeOf(const TicketsObject& ticket)
{
    // A dining ticket gets a table widget built from its guest and table id; any other type is
    // written in capitals, so "takeout" reads "TAKEOUT".
    if (ticket.ticketType == orderTypes::dining)
        return new FutureTable(ticket.guest, ticket.tableId);
    return label(ticket.ticketType.toUpper(), text::title);
}

} // namespace

TicketPanel::TicketPanel(const Checkout& checkout)
    : m_checkout(checkout),
      m_header(inset(row({}))),
      m_sortByName(iconButton(Icon::SortByAlpha, "Sort by name",
                              [this] {
                                  // The button's own selected state is the sort setting, so it has
                                  // to flip before showLines() reads it.
                                  m_sortByName->setSelected(!m_sortByName->isSelected());
                                  showLines();
                              })),
      m_list(new OrderList),
      m_totals(inset(column({}, {.between = 6})))
{
    setAccessibleName("Ticket");
    // The invoice row is built once and refresh() leaves it alone, so it keeps the ticket id read
    // at construction.
    auto* invoice =
        inset(row({grow(label("Invoice : #" + checkout.ticketId(), text::caption)), m_sortByName},
                  {.between = 0}));
    auto* content = column({space(4), column({m_header, invoice}, {.between = 0}), divider(),
                            grow(m_list), divider(), space(4), m_totals},
                           {.around = 12});
    setLayout(column({new Panel(content)}));
}

void TicketPanel::refresh()
{
    showHeader();
    showLines();
    showTotals();
}

void TicketPanel::showHeader()
{
    const TicketsObject& ticket = m_checkout.ticket();
    // The old row is removed first; without this each refresh would add another header beside the
    // last.
    clear(*m_header);
    append(*m_header,
           row({placeOf(ticket), stretch(), new IconLabel(Icon::Schedule, Tone::Muted, 20),
                label(dateText(ticket.createAt, "hh:mm"), text::muted)}));
}

void TicketPanel::showLines()
{
    // Sorting works on a local list, so the order of the lines in the checkout is untouched and
    // comes back when the button is switched off.
    std::vector<OrderModel> lines = m_checkout.lines();
    if (m_sortByName->isSelected())
        lines = sortedBy(std::move(lines), [](const OrderModel& line) { return line.menu.name; });
    std::vector<OrderRow> rows = orderRows(std::move(lines));
    for (OrderRow& shown : rows) {
        // The selection is looked up by the line that each row carries and not by position, so it
        // stays with its line after sorting.
        shown.chosenUnits = m_checkout.selectedUnits(shown.line);
        shown.highlighted = shown.chosenUnits > 0;
    }
    m_list->setItems(std::move(rows));
}

void TicketPanel::showTotals()
{
    const auto addRow = [this](const QString& name, double amount, Tone tone) {
        append(*m_totals, row({grow(label(name, text::muted)),
                               label(amountText(amount), text::body.in(tone))}));
    };
    // Percentages are taken of the subtotal, not of the total: a surcharge of 5 on a subtotal of
    // 40.00 shows 2.00. A percentage of zero or less gets no row.
    const auto addPercent = [&](const QString& name, double percent) {
        if (percent > 0)
            addRow(name, m_checkout.subtotal() * percent / 100, Tone::Text);
    };

    const TicketsObject& ticket = m_checkout.ticket();
    clear(*m_totals);
    // Compared in cents, so that a tiny remainder in the floating-point amount does not bring up a
    // "Paid" row.
    if (toCents(ticket.paid) > 0)
        addRow("Paid", ticket.paid, Tone::Success);
    addPercent("Surcharge", ticket.surcharge);
    addPercent("Discount", ticket.discount);
    addPercent("Gratuity", ticket.gratuity);

    // The total comes from the checkout and is not added up from the rows above. The tax is
    // derived from that same figure, so the two amounts shown side by side agree.
    const double total = m_checkout.total();
    auto* tax = column({label("Tax", text::caption),
                        grow(label(amountText(containedTax(total)), text::title.in(Tone::Muted)))},
                       {.between = 0});
    auto* sum = column({label("Total", text::caption, Qt::AlignRight),
                        label(amountText(total), text::headline, Qt::AlignRight)},
                       {.between = 0});
    append(*m_totals, row({tax, grow(sum)}));
}

} // namespace vanu
