// The one door to the payment flows. Each shows its own dialogs and messages.
#pragma once

#include "services/payment/operations_controller.h"
#include "services/payment/payment_recovery.h"
#include "services/payment/payment_taker.h"
#include "services/payment/settlement.h"

namespace vanu {

class PaymentController {
public:
    PaymentController(const PaymentContext& context, const QString& documentsFolder);

    /// From the payment screen.
    [[nodiscard]] Task<SettlementResult> settle(ScreenPayment payment);
    /// From the ordering screen.
    [[nodiscard]] Task<SettlementResult> fastPay(FastPayment payment);
    /// Before pay later, a split bill, a merge and a void. Nothing when they may go ahead.
    [[nodiscard]] Task<std::optional<SettlementResult>>
    resolveOpenPaymentOn(QString ticketId, NextScreenOptions leaving, std::function<void()> reload);
    /// True once the refund is recorded.
    [[nodiscard]] Task<bool> refund(TicketRefund refund);
    [[nodiscard]] Task<> cashOut();
    /// For start-up. Ends at once unless a card payment was left "INCOMPLETE".
    [[nodiscard]] Task<> recoverInterruptedPayment();

    /// A device is at work, or staff have yet to decide its outcome: no time to lock the terminal.
    [[nodiscard]] bool isBusy() const
    {
        return m_taker.isTaking() || m_recovery.isRunning() || m_otherFlows > 0;
    }

    /// For taking money that belongs to no ticket.
    [[nodiscard]] PaymentTaker& taker() { return m_taker; }
    /// For a road that records its own money: see `PaymentRecovery::addRoad`.
    void addRoad(const QString& road, MoneyRoad& handler) { m_recovery.addRoad(road, handler); }
    /// Before money is taken on a road of its own: resolves an open attempt on the device that the
    /// payment would use. True when it may go ahead.
    [[nodiscard]] Task<bool> resolveOpenDevice(QString paymentName, ChargeOptions options);

private:
    template <typename T>
    [[nodiscard]] Task<T> busyWith(Task<T> flow);

    int m_otherFlows = 0;
    PaymentContext m_context;
    PaymentIntegration m_windcave;
    PaymentTaker m_taker{m_context, m_windcave};
    TicketPayer m_payer{m_context, m_taker};
    OperationsController m_refunds{m_context, m_windcave};
    PaymentRecovery m_recovery{m_context, m_windcave, m_payer};
    Settlement m_settlement{m_context, m_taker, m_payer, m_recovery};
};

} // namespace vanu
