// Taking a free amount from a customer, with no ticket behind it: for a voucher sale, whose
// record it stores.
#pragma once

#include "model/customer_object.h"
#include "services/customers/voucher_controller.h"
#include "services/payment/amount_entry.h"
#include "ui/dialog.h"

namespace vanu {

namespace ui {
class Label;
}

struct PaymentResponse {
    /// As chosen on the screen: "Cash", "EFTPOS" or a payment type's name.
    QString paymentType;
    std::optional<QString> customerId;
    /// In cents. A card's surcharge is not part of it.
    double amount = 0;
    /// Nothing when the money was taken but its record could not be stored: the payment recovery
    /// stores it at the next start.
    std::optional<VoucherSale> sale;
};

/// Asks for one of the stored payment types, as the "OTHERS" menus offer them.
[[nodiscard]] Task<std::optional<QString>> chooseOtherPayment(QString title);

/// Gives what was taken; nothing when nothing was.
class PaymentFlowScreen : public ui::DialogOf<PaymentResponse> {
public:
    explicit PaymentFlowScreen(std::optional<QString> customerId);

protected:
    void opened() override;
    /// Leaving without a payment clears the customer display.
    void back() override;

private:
    [[nodiscard]] QWidget* makePaymentPanel();
    [[nodiscard]] QWidget* makeKeypad();
    void openKeypad(const QString& paymentType);
    void showAmount();
    [[nodiscard]] Task<> chooseOther();
    [[nodiscard]] Task<> selectCustomer();
    [[nodiscard]] Task<> openDrawer();
    /// Ignored until the customer has loaded, and while a payment runs.
    [[nodiscard]] Task<> paymentUpdate(QString paymentType);
    [[nodiscard]] Task<> takeMoney(QString paymentType, double amount);

    std::optional<QString> m_customerId;
    std::optional<CustomerObject> m_customer;
    AmountEntry m_entry;
    bool m_loaded = false;
    bool m_running = false;
    QWidget* m_paymentPanel;
    QWidget* m_keypad;
    ui::Label* m_tendered;
    ui::Label* m_keypadAmount;
    ui::Label* m_keypadTitle;
    ui::Button* m_customerButton;
};

} // namespace vanu
