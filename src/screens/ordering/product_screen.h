// The ordering screen: the menu beside the cart, or a tab for each in portrait.
#pragma once

#include "screens/ordering/window_order_prompts.h"
#include "screens/shared/promotions/window_promotion_prompts.h"
#include "screens/shared/routes.h"
#include "services/ordering/order_session.h"
#include "ui/page.h"
#include "ui/refresher.h"
#include "ui/window_prompts.h"

namespace vanu {

class CartPanel;
class MenuPanel;
class OrderBar;

class ProductScreen : public ui::Page {
public:
    explicit ProductScreen(const OrderRoute& route);

protected:
    void opened() override;
    void closed() override;
    void back() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    [[nodiscard]] CartPanel* makeCartPanel();
    [[nodiscard]] Task<> showSideMenu();

    /// Wraps what stores the cart. While one runs, the screen takes no input.
    [[nodiscard]] ui::Action exclusive(ui::Action action);
    [[nodiscard]] Task<> exclusively(ui::Action action);
    [[nodiscard]] Task<bool> readyToSave();
    [[nodiscard]] Task<> send(bool toKitchen);
    [[nodiscard]] Task<> pay();
    [[nodiscard]] Task<> makePayment(QString paymentName, std::optional<double> tendered);
    [[nodiscard]] Task<> voidCart();
    [[nodiscard]] Task<> leave();
    void finishOrder();
    [[nodiscard]] bool isOnlyPage() const;

    ui::WindowPrompts m_prompts;
    WindowOrderPrompts m_orderPrompts;
    WindowPromotionPrompts m_promotionPrompts;
    OrderSession m_session;
    ui::Refresher m_ticketRefresher;
    bool m_promptPriceTag;
    bool m_busy = false;

    OrderBar* m_bar = nullptr;
    MenuPanel* m_menu = nullptr;
    CartPanel* m_cart = nullptr;
    /// The menu beside the cart, or above it in portrait.
    QBoxLayout* m_sides = nullptr;
};

} // namespace vanu
