// Refunds of a paid ticket, whole or in part.
#pragma once

#include "base/task.h"
#include "data/payment_access.h"
#include "services/payment/payment_context.h"

namespace vanu {

class PaymentIntegration;

class OperationsController {
public:
    OperationsController(const PaymentContext& context, PaymentIntegration& windcave);

    /// Confirms, asks for the method, which becomes the refund's `paymentName`, and carries it out.
    /// True once the refund is recorded. The caller has checked combos and the staff's permission.
    [[nodiscard]] Task<bool> refund(TicketRefund refund);

private:
    /// Tells staff when it is not.
    [[nodiscard]] bool checkStillOwed(const TicketRefund& refund);
    [[nodiscard]] Task<bool> refundConfirmed(TicketRefund refund);
    [[nodiscard]] Task<bool> refundToCard(TicketRefund refund);
    [[nodiscard]] bool record(const TicketRefund& refund);

    PaymentContext m_context;
    PaymentIntegration& m_windcave;
};

} // namespace vanu
