// The screen on which one stored ticket is paid.
#pragma once

#include "screens/payment/checkout_commands.h"
#include "screens/shared/routes.h"
#include "ui/layout.h"
#include "ui/page.h"
#include "ui/window_prompts.h"

namespace vanu {

class AmountPad;
class PaymentPane;
class TicketPanel;

class PaymentScreen : public ui::Page {
public:
    explicit PaymentScreen(const PaymentRoute& route);

private:
    using Command = Task<> (CheckoutCommands::*)();

    void opened() override;
    void closed() override;
    void arrange(bool portrait) override;
    void back() override;

    [[nodiscard]] QWidget* landscapeBar();
    [[nodiscard]] QWidget* portraitBar();
    [[nodiscard]] Task<> showMenu();
    [[nodiscard]] TicketPanel* ticketPanel();
    [[nodiscard]] PaymentPane* paymentPane();
    [[nodiscard]] AmountPad* amountPad();

    /// Runs one action at a time, so that nothing changes or is paid twice under a payment that is
    /// running, and then shows what it has changed.
    [[nodiscard]] Task<> perform(ui::Action action);
    [[nodiscard]] ui::Action performing(Command command);
    [[nodiscard]] Task<> paymentUpdate(QString paymentName);
    void loadData();
    /// The ticket as it stands, so that the display's total is what is charged.
    void feedCustomerDisplay();
    void refresh();
    [[nodiscard]] Task<> holdTicket();
    void releaseTicket();

    bool m_splitTicket;
    ui::WindowPrompts m_prompts;
    Checkout m_checkout;
    CheckoutCommands m_commands{m_checkout, *this, {.splitTicket = m_splitTicket}};
    bool m_busy = false;
    /// Whether the ticket is held across the shop, once that is known.
    Completer<bool> m_held;
    bool m_holding = false;
    /// In portrait the ticket and the ways to pay take turns.
    bool m_showCart = false;
    /// What the customer display was last shown.
    std::vector<OrderModel> m_shownLines;
    qint64 m_shownTotal = 0;

    QWidget* m_landscapeBar = nullptr;
    QWidget* m_portraitBar = nullptr;
    ui::Button* m_customer = nullptr;
    ui::Button* m_cart = nullptr;
    QWidget* m_selectionButtons = nullptr;
    TicketPanel* m_ticket = nullptr;
    PaymentPane* m_pane = nullptr;
    AmountPad* m_pad = nullptr;
};

} // namespace vanu
