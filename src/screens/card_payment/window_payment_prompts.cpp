/*
 * Puts the payment flows' prompts on the screen. Prompts that a flow must keep hold of come back
 * as a handle with the view in a Scoped, so the caller's unique_ptr decides how long that is held.
 * The others go through the navigator or an alert box, and those that ask something return a Task
 * with the answer.
 */
#include "screens/card_payment/window_payment_prompts.h"

#include "base/money.h"
#include "screens/card_payment/card_waiting_dialog.h"
#include "screens/card_payment/payment_web_view.h"
#include "screens/card_payment/refund_method_dialog.h"
#include "screens/card_payment/wallet_code_dialog.h"
#include "screens/shared/amount_dialogs.h"
#include "ui/alert_box.h"
#include "ui/label.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

using namespace ui;

// Serves any view that is built from an address and a callback for its closing. The flow gets no
// access to the view itself.
template <typename V>
class OpenView final : public OpenPrompt {
public:
    OpenView(const QString& address, std::function<void()> onClose)
        : m_view(address, std::move(onClose))
    {}

private:
    Scoped<V> m_view;
};

class OpenCardDialog final : public CardPrompt {
public:
    OpenCardDialog(const QString& text, bool customerFacing) : m_dialog(text, customerFacing) {}

    void mirrorTerminal(const HitReply& state, Press press) override
    {
        // The dialog can be gone while the flow still holds this handle; a state that arrives then
        // is dropped.
        if (CardWaitingDialog* dialog = m_dialog.get())
            dialog->mirrorTerminal(state, std::move(press));
    }

private:
    Scoped<CardWaitingDialog> m_dialog;
};

class BalanceToPayDialog : public Dialog {
public:
    explicit BalanceToPayDialog(double balance) : Dialog({.title = "Balance to Pay"})
    {
        addContent(label(amountText(balance), text::display.in(Tone::Danger), Qt::AlignHCenter));
        addButton({.text = "Close", .style = ButtonStyle::Primary}, [this] { close(); });
    }
};

} // namespace

std::unique_ptr<CardPrompt> WindowPaymentPrompts::showCardWaiting(const QString& text,
                                                                  bool customerFacing)
{
    return std::make_unique<OpenCardDialog>(text, customerFacing);
}

std::unique_ptr<OpenPrompt> WindowPaymentPrompts::showWalletCode(const QString& imageAddress,
                                                                 std::function<void()> onClose)
{
    return std::make_unique<OpenView<WalletCodeDialog>>(imageAddress, std::move(onClose));
}

std::unique_ptr<OpenPrompt> WindowPaymentPrompts::showGatewayPage(const QString& checkoutAddress,
                                                                  std::function<void()> onBack)
{
    // The view runs onBack from closed, so it is called however the page goes away, not just when
    // staff go back.
    return std::make_unique<OpenView<PaymentWebView>>(checkoutAddress, std::move(onBack));
}

void WindowPaymentPrompts::showBalanceToPay(double balance)
{
    // The result is not waited for, so the flow goes on while the dialog is up.
    navigator().show<BalanceToPayDialog>(balance);
}

Task<bool> WindowPaymentPrompts::askToQueryLastPayment(QString which)
{
    return AlertBox::queryLastPrintStatus(std::move(which));
}

Task<std::optional<QString>> WindowPaymentPrompts::chooseRefundMethod(double amount,
                                                                      QStringList others)
{
    // The optional leaves room for closing the dialog without a choice, which the caller has to
    // handle apart from any name.
    return navigator().show<RefundMethodDialog>(amount, std::move(others));
}

Task<std::optional<QString>> WindowPaymentPrompts::askCashOutAmount()
{
    // The amount comes back as text, and turning it into a number is left to the caller.
    return navigator().show<PaymentButtons>("Cash out", "0", entryFields::cashOut);
}

} // namespace vanu
