#include "screens/tickets/ticket_tab.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "data/database_helper.h"
#include "screens/tickets/selector_screen.h"
#include "screens/tickets/ticket_cart.h"

namespace vanu {

TicketTab::TicketTab(const QString& emptyText)
    : m_db(Registry::find<DatabaseController>()),
      m_list(new SelectorScreen(emptyText,
                                [this](const TicketsObject& ticket) { ticketClicked(ticket); })),
      m_refresher(*this, [this] { storeChanged(); })
{
    m_refresher.follow(m_db, &DatabaseController::ticketsChanged);
    m_refresher.follow(m_db, &DatabaseController::orderLinesReceived);
    m_refresher.follow(DatabaseHelper::instance(), &DatabaseHelper::databaseEvents);
}

void TicketTab::setParts(const Parts& parts)
{
    constexpr int listShare = 60;
    m_listPane = ui::group(ui::column({parts.filters, ui::grow(m_list)}, {.between = 12}));
    m_cart = parts.cart;
    for (QWidget* pane : std::initializer_list<QWidget*>{m_listPane, m_cart})
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setLayout(ui::row({ui::grow(m_listPane, listShare), ui::grow(m_cart, parts.cartShare)},
                      {.between = 12}));
}

void TicketTab::setPortrait(bool portrait)
{
    m_portrait = portrait;
    showPanes();
}

bool TicketTab::returnToList()
{
    if (!m_portrait || !std::exchange(m_detailAskedFor, false))
        return false;
    showPanes();
    return true;
}

void TicketTab::showTickets(std::vector<TicketsObject> tickets, const QString& keep)
{
    m_list->setTickets(std::move(tickets));
    if (m_list->count() == 0) {
        m_selected.reset();
        m_detailAskedFor = false;
        showPanes();
        return;
    }
    const TicketsObject next = m_list->items()[std::max(m_list->indexOf(keep), 0)].ticket();
    // In portrait, another ticket must not take the place of the one that was tapped.
    if (m_selected && m_selected->ticketId != next.ticketId)
        m_detailAskedFor = false;
    select(next);
}

void TicketTab::scrollToTop()
{
    m_list->scrollToTop();
}

void TicketTab::select(const TicketsObject& ticket)
{
    m_selected = ticket;
    m_list->updateTicket(ticket);
    m_cart->setTicket(ticket);
    showPanes();
}

void TicketTab::ticketClicked(const TicketsObject& ticket)
{
    m_detailAskedFor = true;
    select(m_db.tickets().getTicketById(ticket.ticketId).value_or(ticket));
}

void TicketTab::showPanes()
{
    const bool detail = m_selected && (!m_portrait || m_detailAskedFor);
    m_cart->setVisible(detail);
    m_listPane->setVisible(!detail || !m_portrait);
    m_list->setSelectedIndex(m_selected && !m_portrait ? m_list->indexOf(m_selected->ticketId)
                                                       : -1);
}

} // namespace vanu
