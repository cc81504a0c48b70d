// Payment on the gateway's checkout page, in the system's browser.
#pragma once

#include "base/completer.h"
#include "base/task_owner.h"
#include "services/payment/payment_context.h"

namespace vanu {

class RazorpayController : private TaskOwner {
public:
    explicit RazorpayController(const PaymentContext& context) : m_context(context) {}

    /// True when the gateway reported the order paid.
    [[nodiscard]] Task<bool> initiatePayment(double amount, QString orderId);

private:
    [[nodiscard]] Task<> checkOrder(QString gatewayOrderId, Completer<bool> paid);

    PaymentContext m_context;
};

} // namespace vanu
