/*
 * Shows one ticket as a heading, a line of sums and a list of order lines, with its action buttons
 * below. The constructor builds the widgets once; each showTicket() call refills them from the
 * ticket it is given, or blanks them when there is none. The sums are worked out from the ticket
 * passed in, while the order lines are read from the database by ticket id.
 */
#include "screens/customers/ticket_detail.h"

#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "model/pricing.h"
#include "services/customers/customer_account.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/list_view.h"

namespace vanu {
namespace {

// Six significant digits without trailing zeros: 2.0 reads "2" and 1.5 reads "1.5".
QString quantity(double count)
{
    return QString::number(count, 'g', 6);
}

} // namespace

TicketDetail::TicketDetail(Actions actions)
    : Panel(ui::column({}, {.around = ui::padding})),
      m_heading(new ui::Label({}, ui::text::title)),
      m_money(new ui::Label({}, ui::text::body)),
      m_lines(new ui::ListOf<OrderModel>(
          {.name = "Lines",
           .emptyText = "No items here yet",
           .emptyIcon = ui::Icon::ReceiptLong,
           .itemHeight = 44},
          ui::rowLook<OrderModel>([](const OrderModel& line) {
              return ui::RowText{.title = quantity(line.count) + "  " + line.menu.name,
                                 .value = amountText(lineAmount(line))};
          })))
{
    auto& layout = *static_cast<QBoxLayout*>(this->layout());
    ui::append(layout, m_heading);
    ui::append(layout, m_money);
    ui::append(layout, ui::grow(m_lines));
    const auto add = [&](ui::Action action, ui::ButtonOptions options) -> ui::Button* {
        // An empty action yields null and adds nothing to m_buttons, so m_pay can stay null and
        // showTicket() has to test it.
        if (!action)
            return nullptr;
        ui::Button* button = ui::button(std::move(options), std::move(action));
        ui::append(layout, button);
        m_buttons.push_back(button);
        return button;
    };
    add(std::move(actions.print), {.text = "Print bill", .icon = ui::Icon::Print});
    add(std::move(actions.open), {.text = "Open"});
    m_pay = add(std::move(actions.pay), {.text = "Pay", .style = ui::ButtonStyle::Primary});
}

void TicketDetail::showTicket(const std::optional<TicketsObject>& ticket, bool offersPay)
{
    // This loop shows the pay button too, so the offersPay step further down must come after it to
    // hide that button again.
    for (ui::Button* button : m_buttons)
        button->setVisible(ticket.has_value());
    if (!ticket) {
        m_heading->setText("Choose a ticket");
        m_money->clear();
        m_lines->setItems({});
        return;
    }
    if (m_pay)
        m_pay->setVisible(offersPay);
    m_heading->setText(ticket->shortId.value_or(ticket->ticketId) + "   "
                       + ticket->ticketStatus.value_or(""));
    const double rest = ticketRemainder(*ticket);
    // A remainder of zero or less drops the third part, so a fully paid ticket reads only "Total"
    // and "Paid".
    m_money->setText("Total " + moneyText(ticketTotal(*ticket)) + "   Paid "
                     + moneyText(ticket->paid)
                     + (rest > 0 ? "   Remaining " + moneyText(rest) : QString()));
    m_lines->setItems(
        Registry::find<DatabaseController>().tickets().getTicketLines(ticket->ticketId));
}

} // namespace vanu
