#include "screens/tickets/ticket_cart.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/order_list.h"
#include "screens/tickets/cart_header.h"

namespace vanu {

TicketCart::TicketCart() : Panel(nullptr), m_header(new CartHeader), m_lines(new OrderList)
{
    setAccessibleName("Ticket");
    setLayout(ui::column({m_header, ui::divider(), ui::grow(m_lines)}, {.around = ui::padding}));
}

void TicketCart::setTicket(const TicketsObject& ticket)
{
    if (ticket.ticketId != m_ticket.ticketId)
        m_lines->scrollToTop();
    m_ticket = ticket;
    m_ticket.orders =
        Registry::find<DatabaseController>().tickets().getTicketLines(ticket.ticketId);
    m_header->setTicket(ticket);
    m_lines->setLines(m_ticket.orders);
    ticketLoaded();
}

void TicketCart::addButtons(const std::vector<QWidget*>& buttons)
{
    QBoxLayout* row = ui::row({});
    for (QWidget* button : buttons)
        ui::append(*row, ui::grow(button));
    ui::append(static_cast<QBoxLayout&>(*layout()), row);
}

} // namespace vanu
