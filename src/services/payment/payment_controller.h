// The one door to the payment flows. Each shows its own dialogs and messages.
#pragma once

#include "services/payment/cash_out.h"
#include "services/payment/operations_controller.h"
#include "services/payment/payment_recovery.h"
#include "services/payment/payment_taker.h"
#include "services/payment/settlement.h"

namespace vanu {

class PaymentController {
public:
    PaymentController(const PaymentContext& context, const QString& documentsFolder)
        : m_context(context), m_windcave(context, PaymentLog(documentsFolder))
    {}

    /// From the payment screen.
    [[nodiscard]] Task<SettlementResult> settle(ScreenPayment payment)
    {
        return m_settlement.paymentUpdate(std::move(payment));
    }
    /// From the ordering screen.
    [[nodiscard]] Task<SettlementResult> fastPay(FastPayment payment)
    {
        return m_settlement.fastPay(std::move(payment));
    }
    /// While this holds, a screen ignores its payment controls.
    [[nodiscard]] bool isPaying() const { return m_settlement.isRunning(); }

    /// True once the refund is recorded.
    [[nodiscard]] Task<bool> refund(TicketRefund refund)
    {
        return m_refunds.refund(std::move(refund));
    }
    [[nodiscard]] Task<> cashOut() { return runCashOut(m_context); }
    /// For start-up. Ends at once unless a card payment was left "INCOMPLETE".
    [[nodiscard]] Task<> recoverInterruptedPayment() { return m_recovery.run(); }

    /// For taking money that belongs to no ticket.
    [[nodiscard]] PaymentTaker& taker() { return m_taker; }

private:
    PaymentContext m_context;
    PaymentIntegration m_windcave;
    PaymentTaker m_taker{m_context, m_windcave};
    TicketPayer m_payer{m_context, m_taker};
    Settlement m_settlement{m_context, m_taker, m_payer};
    OperationsController m_refunds{m_context, m_windcave};
    PaymentRecovery m_recovery{m_context, m_windcave, m_payer};
};

} // namespace vanu
