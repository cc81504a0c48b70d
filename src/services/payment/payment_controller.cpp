#include "services/payment/payment_controller.h"

#include "services/payment/cash_out.h"

#include <QScopeGuard>

namespace vanu {

PaymentController::PaymentController(const PaymentContext& context, const QString& documentsFolder)
    : m_context(context), m_windcave(context, PaymentLog(documentsFolder))
{}

template <typename T>
Task<T> PaymentController::busyWith(Task<T> flow)
{
    ++m_otherFlows;
    const auto ended = qScopeGuard([this] { --m_otherFlows; });
    co_return co_await std::move(flow);
}

Task<SettlementResult> PaymentController::settle(ScreenPayment payment)
{
    return m_settlement.paymentUpdate(std::move(payment));
}

Task<SettlementResult> PaymentController::fastPay(FastPayment payment)
{
    return m_settlement.fastPay(std::move(payment));
}

Task<std::optional<SettlementResult>>
PaymentController::resolveOpenPaymentOn(QString ticketId, NextScreenOptions leaving,
                                        std::function<void()> reload)
{
    return m_settlement.resolveOpenPaymentOn(std::move(ticketId), leaving, std::move(reload));
}

Task<bool> PaymentController::refund(TicketRefund refund)
{
    return busyWith(m_refunds.refund(std::move(refund)));
}

Task<> PaymentController::cashOut()
{
    return busyWith(runCashOut(m_context));
}

Task<> PaymentController::recoverInterruptedPayment()
{
    return m_recovery.run();
}

} // namespace vanu
