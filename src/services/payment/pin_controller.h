// Payment by scanning a QR code with the "Pay It Now" wallet.
#pragma once

#include "base/completer.h"
#include "base/task_owner.h"
#include "services/payment/charge.h"
#include "services/payment/payment_context.h"

namespace vanu {

class PinController : private TaskOwner {
public:
    explicit PinController(const PaymentContext& context) : m_context(context) {}

    /// The messages are the caller's, who first has to record the payment. "Open" when the code
    /// timed out or was closed: the customer may still pay it.
    /// `known` gets the code's secret before the code is shown.
    [[nodiscard]] Task<OnlineEnding> initiatePayment(double amount,
                                                     std::function<void(const QString&)> known);
    /// Whether the wallet reports the code with that secret paid by now; nothing when it gives no
    /// answer.
    [[nodiscard]] Task<std::optional<bool>> isPaid(QString secret);

private:
    enum class Ending { Paid, TimedOut, Closed };

    struct Code {
        QString merchant;
        QString secret;
        double amount = 0;

        [[nodiscard]] QString imageAddress() const;
    };

    [[nodiscard]] Task<Ending> offer(Code code);
    [[nodiscard]] Task<> checkWallet(Code code, Completer<Ending> ending);

    PaymentContext m_context;
};

} // namespace vanu
