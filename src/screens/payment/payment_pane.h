// The amount due, the ways to pay it, and the lesser actions of the payment screen.
#pragma once

#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace vanu {

class Checkout;

/// A button for each common bank note. The handler gets its value as text.
[[nodiscard]] std::vector<ui::Item> noteButtons(const ui::Handler<QString>& tapped, int height);
/// The name of the ticket's customer, or the word that asks for one.
[[nodiscard]] QString customerButtonText(const Checkout& checkout);

class PaymentPane : public QWidget {
public:
    struct Actions {
        /// Gets the payment's name.
        ui::Handler<QString> choosePayment;
        ui::Action chooseOtherPayment;
        /// Gets the amount.
        ui::Handler<QString> quickCash;
        ui::Action customer;
        ui::Action splitBill;
        ui::Action splitItem;
        ui::Action drawer;
        /// Not offered when empty.
        ui::Action voucher;
        ui::Action printBill;
        ui::Action cashOut;
    };

    PaymentPane(const Checkout& checkout, const Actions& actions);

    void refresh();

private:
    [[nodiscard]] QWidget* amounts(const Actions& actions);
    [[nodiscard]] QLayout* lesserActions(const Actions& actions);

    const Checkout& m_checkout;
    ui::Label* m_due = nullptr;
    ui::Label* m_overpaid = nullptr;
    ui::Label* m_tendered = nullptr;
    QWidget* m_splitButtons = nullptr;
    ui::Button* m_customer = nullptr;
    ui::Button* m_cashOut = nullptr;
};

} // namespace vanu
