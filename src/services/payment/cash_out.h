// Cash for a customer, which the TCP card terminal takes from their card without a purchase.
#pragma once

#include "base/task.h"
#include "services/payment/payment_context.h"

namespace vanu {

/// Asks for the amount, and records an accepted cash-out as a payment record without a ticket.
[[nodiscard]] Task<> runCashOut(PaymentContext context);

} // namespace vanu
