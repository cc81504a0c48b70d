// The "Orders" page: the open tickets by order type, and the settled ones.
#pragma once

#include "screens/shared/routes.h"
#include "screens/tickets/unpaid_tab.h"
#include "ui/page.h"

class QBoxLayout;

namespace vanu {

class TicketScreen : public ui::Page {
protected:
    TicketScreen(TicketScreenKind kind, int initialTab);

    void arrange(bool portrait) override { m_tab->setPortrait(portrait); }
    void back() override;

private:
    /// A tab lives only while it is the current one.
    void showTab(int index);

    TicketScreenKind m_kind;
    QBoxLayout* m_body;
    TicketTab* m_tab = nullptr;
};

/// As the settings open it.
class OrderScreen : public TicketScreen {
public:
    OrderScreen() : TicketScreen(TicketScreenKind::Orders, 0) {}
};

/// As the floor and the ordering screen open it.
class UnpaidScreen : public TicketScreen {
public:
    explicit UnpaidScreen(const UnpaidRoute& route)
        : TicketScreen(TicketScreenKind::Unpaid, route.initialTab)
    {}
};

} // namespace vanu
