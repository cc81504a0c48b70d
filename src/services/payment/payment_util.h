// Transactions with the TCP card terminal, behind their waiting dialogs.
#pragma once

#include "protocol/card_terminal/card_connection.h"

namespace vanu {

class PaymentPrompts;

namespace PaymentUtil {

/// From the payment settings. A part that was never set reads "0".
[[nodiscard]] CardTerminalAddress terminalAddress();

/// The last seven digits of the epoch milliseconds.
[[nodiscard]] QString newTransactionId();

[[nodiscard]] Task<PaymentStatus> triggerPayment(PaymentPrompts& prompts, CardRequest request,
                                                 bool customerFacing = false);

/// The result of an earlier transaction.
[[nodiscard]] Task<PaymentStatus> checkPaymentRequestStatus(PaymentPrompts& prompts,
                                                            QString transactionId);

} // namespace PaymentUtil
} // namespace vanu
