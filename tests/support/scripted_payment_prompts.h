// The payment flows' dialogs for tests without a window.
#pragma once

#include "services/payment/payment_prompts.h"

#include <vector>

namespace vanu::test {

// Answers from the public fields, which a test sets beforehand, and records what the flows asked
// or showed.
class ScriptedPaymentPrompts : public PaymentPrompts {
public:
    bool queriesLastPayment = true;
    // The empty optional is handed to the flow as it is, here and for the cash-out amount.
    std::optional<QString> refundMethod;
    std::optional<QString> cashOutAmount;

    // Goes up and down with the lifetime of the dialogs handed out, so 0 means that the flow has
    // released them all.
    int openDialogs = 0;
    int lastPaymentQuestions = 0;
    /// What each of those questions named.
    QStringList queriedPayments;
    std::vector<double> balancesToPay;
    /// Of the latest wallet code or gateway page, and what its close button does.
    QString address;
    // Holds the callback of the latest dialog, also after that dialog has gone; empty before the
    // first.
    std::function<void()> close;

    std::unique_ptr<CardPrompt> showCardWaiting(const QString&, bool) override
    {
        return std::make_unique<Counted>(openDialogs);
    }
    std::unique_ptr<OpenPrompt> showWalletCode(const QString& imageAddress,
                                               std::function<void()> onClose) override
    {
        // Both kinds share `address` and `close`, so the later one replaces the earlier.
        return showGatewayPage(imageAddress, std::move(onClose));
    }
    std::unique_ptr<OpenPrompt> showGatewayPage(const QString& checkoutAddress,
                                                std::function<void()> onBack) override
    {
        address = checkoutAddress;
        close = std::move(onBack);
        return std::make_unique<Counted>(openDialogs);
    }
    void showBalanceToPay(double balance) override { balancesToPay.push_back(balance); }
    Task<bool> askToQueryLastPayment(QString which) override
    {
        ++lastPaymentQuestions;
        queriedPayments << which;
        co_return bool(queriesLastPayment);
    }
    Task<std::optional<QString>> chooseRefundMethod(double, QStringList) override
    {
        // std::optional around an optional copies it instead of nesting it, so the field keeps its
        // answer for the next question.
        co_return std::optional(refundMethod);
    }
    Task<std::optional<QString>> askCashOutAmount() override
    {
        co_return std::optional(cashOutAmount);
    }

private:
    // Counts in the owner's field by reference, so the prompts must outlive each dialog.
    class Counted final : public CardPrompt {
    public:
        explicit Counted(int& count) : m_count(count) { ++m_count; }
        ~Counted() override { --m_count; }
        void mirrorTerminal(const HitReply&, Press) override {}

    private:
        int& m_count;
    };
};

} // namespace vanu::test
