// The result of one exchange with the TCP card terminal.
#pragma once

#include <QByteArray>

namespace vanu {

enum class PaymentStatus {
    TERMINAL_BUSY,
    PAYMENT_SUCCESS,
    PAYMENT_FAILED,
    TRANSACTION_CANCELLED,
    TRANSACTION_DECLINED,
    /// The terminal cannot reach its bank, or the connection never opened. Nothing was charged.
    HOST_UNAVAILABLE,
    /// The request went out and no final answer came: the card may have been charged.
    NO_RESPONSE,
    SYSTEM_ERROR,
    APPROVED_WITH_SIGNATURE,
    SETTLEMENT_OK,
};

[[nodiscard]] constexpr bool isApproval(PaymentStatus status)
{
    return status == PaymentStatus::PAYMENT_SUCCESS
           || status == PaymentStatus::APPROVED_WITH_SIGNATURE;
}

/// The meaning of a final response code.
[[nodiscard]] PaymentStatus paymentStatusOf(const QByteArray& code);

} // namespace vanu
