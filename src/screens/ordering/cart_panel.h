// The cart: whose order it is, its lines, its total and the ways to finish it.
#pragma once

#include "screens/ordering/cart_lines.h"
#include "services/ordering/cart.h"
#include "ui/panel.h"

namespace vanu {

namespace ui {
class Label;
}

/// "5 items".
[[nodiscard]] QString itemsText(const Cart& cart);

class CartPanel : public ui::Panel {
public:
    struct Actions {
        CartLines::Actions lines;
        ui::Action hold;
        ui::Action send;
        ui::Action pay;
        /// The payment's name, and the amount handed over unless it is exactly what is due.
        ui::Handler<QString, std::optional<double>> fastPay;
    };

    CartPanel(OrderSession& session, const Actions& actions);

private:
    [[nodiscard]] QLayout* makeHeader(OrderSession& session);
    [[nodiscard]] QWidget* makeFastPay(const Actions& actions);
    [[nodiscard]] QLayout* makeButtons(const Actions& actions);
    void showHeader();
    void showTotals();

    const Cart& m_cart;
    std::optional<OrderHeader> m_shownHeader;
    ui::Button* m_seating = nullptr;
    ui::Button* m_guests = nullptr;
    ui::Button* m_customer = nullptr;
    ui::Label* m_note;
    ui::Label* m_adjustments;
    ui::Label* m_items;
    ui::Label* m_totalTitle;
    ui::Label* m_total;
    std::vector<QWidget*> m_finishers;
};

} // namespace vanu
