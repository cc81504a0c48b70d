// Payment on the gateway's checkout page, in the system's browser.
#pragma once

#include "base/completer.h"
#include "base/task_owner.h"
#include "services/payment/charge.h"
#include "services/payment/payment_context.h"

namespace vanu {

class RazorpayController : private TaskOwner {
public:
    explicit RazorpayController(const PaymentContext& context) : m_context(context) {}

    /// "Open" when the page timed out, was closed or the gateway reports the order "attempted":
    /// the customer may still pay the order it names.
    /// `known` gets the gateway's order id before the page opens.
    [[nodiscard]] Task<OnlineEnding> initiatePayment(double amount, QString orderId,
                                                     std::function<void(const QString&)> known);
    /// Whether the gateway reports the order paid by now; nothing when it gives no answer.
    [[nodiscard]] Task<std::optional<bool>> isPaid(QString gatewayOrderId);

private:
    using State = OnlineEnding::State;

    [[nodiscard]] Task<> checkOrder(QString gatewayOrderId, Completer<State> ending);

    PaymentContext m_context;
};

} // namespace vanu
