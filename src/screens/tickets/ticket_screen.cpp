#include "screens/tickets/ticket_screen.h"

#include "base/registry.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "screens/tickets/paid_tab.h"
#include "ui/app_bar.h"
#include "ui/tabs.h"

#include <algorithm>

namespace vanu {
namespace {

struct OpenTab {
    const char* title;
    const char* orderType;
};

/// The tabs before the last, which is always "PAID".
std::vector<OpenTab> openTabsOf(TicketScreenKind kind)
{
    const bool orders = kind == TicketScreenKind::Orders;
    if (Config::isRetail())
        return orders ? std::vector<OpenTab>() : std::vector<OpenTab>{{"ALL", UnpaidTab::allTypes}};
    return {{orders ? "UNPAID" : "ALL-UNPAID", UnpaidTab::allTypes},
            {"DINE IN", orderTypes::dining},
            {"DELIVERY", orderTypes::delivery},
            {"PICKUP", orderTypes::takeout},
            {"BAR", orderTypes::bar},
            {orders ? "ONLINE DELIVERY" : "ONLINE ORDER", orderTypes::onlineOrder}};
}

void settleTickets()
{
    Registry::find<DatabaseController>().payments().settleTickets();
}

} // namespace

TicketScreen::TicketScreen(TicketScreenKind kind, int initialTab)
    : m_kind(kind), m_body(ui::row({}))
{
    QStringList titles;
    for (const OpenTab& tab : openTabsOf(kind))
        titles << tab.title;
    titles << "PAID";
    const int first = std::clamp(initialTab, 0, static_cast<int>(titles.size()) - 1);

    ui::Tabs* tabs = nullptr;
    if (titles.size() > 1) {
        tabs = new ui::Tabs(titles, [this](int index) { showTab(index); });
        tabs->setCurrent(first);
    }
    QLayout* content = ui::column({tabs, ui::grow(m_body)}, {.between = 12});
    content->setContentsMargins(ui::padding, 12, ui::padding, ui::padding);
    auto* bar =
        new ui::AppBar("Orders", {ui::iconButton(ui::Icon::Refresh, "Refresh", &settleTickets)});
    setLayout(ui::column({bar, ui::grow(content)}, {.between = 0}));
    showTab(first);
}

void TicketScreen::back()
{
    if (!m_tab->returnToList())
        close();
}

void TicketScreen::showTab(int index)
{
    const std::vector<OpenTab> openTabs = openTabsOf(m_kind);
    if (index < std::ssize(openTabs))
        m_tab = new UnpaidTab(m_kind, openTabs[index].orderType);
    else
        m_tab = new PaidTab;
    m_tab->setPortrait(isPortrait());
    ui::clear(*m_body);
    m_body->addWidget(m_tab);
}

} // namespace vanu
