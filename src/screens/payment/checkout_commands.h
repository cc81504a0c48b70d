// The actions of the payment screen that ask something first: the staff gate, then a dialog, then
// the change itself, which is Checkout's.
#pragma once

#include "services/payment/checkout.h"

namespace vanu {

namespace ui {
class View;
}

class CheckoutCommands {
public:
    CheckoutCommands(Checkout& checkout, ui::View& page, NextScreenOptions leaving)
        : m_checkout(checkout), m_page(page), m_leaving(leaving)
    {}

    // The whole ticket
    [[nodiscard]] Task<> selectCustomer();
    [[nodiscard]] Task<> surchargeClicked();
    [[nodiscard]] Task<> gratuityClicked();
    [[nodiscard]] Task<> discountClicked();
    [[nodiscard]] Task<> payLaterClicked();

    // Its lines
    [[nodiscard]] Task<> moreOptionsLong(OrderModel line);
    [[nodiscard]] Task<> splitBillClicked();
    [[nodiscard]] Task<> splitOrder();

    // Paying
    [[nodiscard]] Task<> chooseOtherPayment();
    [[nodiscard]] Task<> askShares();
    [[nodiscard]] Task<> askCashOut();
    [[nodiscard]] Task<> redeemVoucher();
    void printTo();

private:
    /// False when an open card payment of this ticket was charged, or may still have been.
    [[nodiscard]] Task<bool> mayMoveDebt();
    [[nodiscard]] Task<bool> payLaterDialog();
    [[nodiscard]] Task<> discountOrdered(OrderModel line);
    [[nodiscard]] Task<> voidOrdered(OrderModel line);
    [[nodiscard]] Task<> changePrice(OrderModel line);
    void reload();

    Checkout& m_checkout;
    ui::View& m_page;
    NextScreenOptions m_leaving;
};

} // namespace vanu
