// The ticket's side of the payment screen: where it is from, its lines and its totals.
#pragma once

#include "screens/shared/order_list.h"

class QBoxLayout;

namespace vanu {

class Checkout;

namespace ui {
class Button;
}

class TicketPanel : public QWidget {
public:
    explicit TicketPanel(const Checkout& checkout);

    [[nodiscard]] OrderList& list() { return *m_list; }
    void refresh();

private:
    void showHeader();
    void showLines();
    void showTotals();

    const Checkout& m_checkout;
    QBoxLayout* m_header;
    ui::Button* m_sortByName;
    OrderList* m_list;
    QBoxLayout* m_totals;
};

} // namespace vanu
