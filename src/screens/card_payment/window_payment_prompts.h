// The payment flows' dialogs, in the window.
#pragma once

#include "services/payment/payment_prompts.h"

namespace vanu {

// Implements the payment flows' prompts with real dialogs and pages, so that the flows depend on
// PaymentPrompts alone. It has no state of its own: what is open belongs to the returned handles
// or to the navigator.
class WindowPaymentPrompts final : public PaymentPrompts {
public:
    std::unique_ptr<CardPrompt> showCardWaiting(const QString& text, bool customerFacing) override;
    std::unique_ptr<OpenPrompt> showWalletCode(const QString& imageAddress,
                                               std::function<void()> onClose) override;
    std::unique_ptr<OpenPrompt> showGatewayPage(const QString& checkoutAddress,
                                                std::function<void()> onBack) override;
    void showBalanceToPay(double balance) override;
    Task<bool> askToQueryLastPayment(QString which) override;
    Task<std::optional<QString>> chooseRefundMethod(double amount, QStringList others) override;
    Task<std::optional<QString>> askCashOutAmount() override;
};

} // namespace vanu
