// The dialogs that only the payment flows show.
#pragma once

#include "base/prompts.h"
#include "protocol/card_terminal/hit_messages.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace vanu {

/// An open dialog or page. Destroying the handle closes it, and nothing else.
class OpenPrompt {
public:
    virtual ~OpenPrompt() = default;
};

/// The waiting dialog of a card device, which the user cannot dismiss.
class CardPrompt : public OpenPrompt {
public:
    using Press = std::function<void(const HitButton&)>;

    /// Shows the terminal's own display lines and buttons in place of the waiting text.
    virtual void mirrorTerminal(const HitReply& state, Press press) = 0;
};

class PaymentPrompts {
public:
    virtual ~PaymentPrompts() = default;

    [[nodiscard]] virtual std::unique_ptr<CardPrompt> showCardWaiting(const QString& text,
                                                                      bool customerFacing) = 0;
    [[nodiscard]] virtual std::unique_ptr<OpenPrompt>
    showWalletCode(const QString& imageAddress, std::function<void()> onClose) = 0;
    /// Also opens the address in the system's browser.
    [[nodiscard]] virtual std::unique_ptr<OpenPrompt>
    showGatewayPage(const QString& checkoutAddress, std::function<void()> onBack) = 0;

    /// "Balance to Pay", after a fast part payment. The balance is negative.
    virtual void showBalanceToPay(double balance) = 0;

    /// Whether to look into a payment that was left open; `which` names its amount and ticket.
    [[nodiscard]] virtual Task<bool> askToQueryLastPayment(QString which) = 0;
    /// "Cash", "EFTPOS" or one of the others; nothing when dismissed.
    [[nodiscard]] virtual Task<std::optional<QString>> chooseRefundMethod(double amount,
                                                                          QStringList others) = 0;
    /// As typed; nothing when dismissed.
    [[nodiscard]] virtual Task<std::optional<QString>> askCashOutAmount() = 0;
};

/// The same dialogs, save that a card device is asked with no waiting dialog: for the checks that
/// run in the background while customers use the screen.
class UnseenCardPrompts final : public PaymentPrompts {
public:
    explicit UnseenCardPrompts(PaymentPrompts& inner) : m_inner(inner) {}

    [[nodiscard]] std::unique_ptr<CardPrompt> showCardWaiting(const QString&, bool) override
    {
        return std::make_unique<Unseen>();
    }
    [[nodiscard]] std::unique_ptr<OpenPrompt> showWalletCode(const QString& imageAddress,
                                                             std::function<void()> onClose) override
    {
        return m_inner.showWalletCode(imageAddress, std::move(onClose));
    }
    [[nodiscard]] std::unique_ptr<OpenPrompt> showGatewayPage(const QString& checkoutAddress,
                                                              std::function<void()> onBack) override
    {
        return m_inner.showGatewayPage(checkoutAddress, std::move(onBack));
    }
    void showBalanceToPay(double balance) override { m_inner.showBalanceToPay(balance); }
    [[nodiscard]] Task<bool> askToQueryLastPayment(QString which) override
    {
        return m_inner.askToQueryLastPayment(std::move(which));
    }
    [[nodiscard]] Task<std::optional<QString>> chooseRefundMethod(double amount,
                                                                  QStringList others) override
    {
        return m_inner.chooseRefundMethod(amount, std::move(others));
    }
    [[nodiscard]] Task<std::optional<QString>> askCashOutAmount() override
    {
        return m_inner.askCashOutAmount();
    }

private:
    class Unseen final : public CardPrompt {
    public:
        void mirrorTerminal(const HitReply&, Press) override {}
    };

    PaymentPrompts& m_inner;
};

} // namespace vanu
