// The cart's lines, sent ones first, with the controls of the selected line inside its row.
#pragma once

#include "screens/shared/order_list.h"

namespace vanu {

namespace ui {
class Button;
}
class Cart;
class OrderSession;

class CartLines : public OrderList {
public:
    /// What needs more of the screen than the cart. The handlers act on the selected line.
    struct Actions {
        ui::Action options;
        ui::Action editCombo;
        ui::Action voidLines;
        /// False while the selection has to stay where it is.
        std::function<bool()> mayReselect;
    };

    CartLines(OrderSession& session, Actions actions);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void showCart();
    void addControls();
    void showControls(const OrderModel& line);
    void placeControls();
    void revealSelection();
    [[nodiscard]] Task<> step(int units);
    [[nodiscard]] Task<> typeCount();
    [[nodiscard]] QString selectedId() const;

    OrderSession& m_session;
    Cart& m_cart;
    Actions m_actions;
    QWidget* m_controls = nullptr;
    ui::Button* m_count = nullptr;
    /// Each control, and for which lines it is offered.
    std::vector<std::pair<QWidget*, std::function<bool(const OrderModel&)>>> m_offers;
};

} // namespace vanu
