/*
 * Turns the terminal's final response code into a PaymentStatus by walking a small table; a code
 * outside it, an empty one included, counts as PAYMENT_FAILED, and NO_RESPONSE never comes from
 * here.
 */
#include "protocol/card_terminal/payment_status.h"

#include <utility>

namespace vanu {

PaymentStatus paymentStatusOf(const QByteArray& code)
{
    using enum PaymentStatus;
    static constexpr std::pair<const char*, PaymentStatus> codes[] = {
        {"00", PAYMENT_SUCCESS},       {"09", APPROVED_WITH_SIGNATURE},
        {"90", SETTLEMENT_OK},         {"BB", TERMINAL_BUSY},
        {"CC", TRANSACTION_CANCELLED}, {"55", TRANSACTION_DECLINED},
        {"91", HOST_UNAVAILABLE},      {"99", SYSTEM_ERROR},
    };
    for (const auto& [known, status] : codes) {
        if (code == known)
            return status;
    }
    return PAYMENT_FAILED;
}

} // namespace vanu
