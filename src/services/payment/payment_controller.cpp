/*
 * Passes each request to the settlement, refund, cash-out or recovery code that carries it out.
 * Refunds and cash-outs are counted while they run, because the busy state learns of them only
 * through that counter; it asks the taker and the recovery directly. Clearing an open attempt from
 * a device is the one flow worked out here, by going back to the journal after each finding.
 */
#include "services/payment/payment_controller.h"

#include "data/database_controller.h"
#include "services/payment/cash_out.h"
#include "services/payment/payment_texts.h"

#include <QScopeGuard>

namespace vanu {

// The other members are built from the context and the Windcave client by their initialisers in
// the class, so both must stay declared before them.
PaymentController::PaymentController(const PaymentContext& context, const QString& documentsFolder)
    : m_context(context), m_windcave(context, PaymentLog(documentsFolder))
{}

template <typename T>
Task<T> PaymentController::busyWith(Task<T> flow)
{
    // A counter rather than a flag, so that one flow can end while another keeps the terminal
    // busy. The guard lowers it after an exception too.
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

Task<bool> PaymentController::resolveOpenDevice(QString paymentName, ChargeOptions options)
{
    using enum PaymentRecovery::Finding;
    // A payment that uses no device has nothing to resolve: the loop is skipped and the last line
    // returns true.
    const std::optional<QString> device = PaymentTaker::deviceFor(paymentName, options);
    // Each round closes an attempt or ends.
    for (int round = 0; device && round < 10; ++round) {
        const std::optional<MoneyAttemptObject> open =
            m_context.database.journal().openOnDevice(*device);
        if (!open)
            co_return true;
        const PaymentRecovery::Finding finding = co_await m_recovery.runBeforePayment(*open);
        // Staff get the message about the open attempt only in this case; StillOpen ends the flow
        // without one from here.
        if (finding == NotQueried) {
            co_await m_context.prompts.showAlert(stillOpenText(*open), paymentText::alertTitle);
        }
        if (finding == NotQueried || finding == StillOpen)
            co_return false;
    }
    // With a device, this is reached only after ten rounds that each found an open attempt, and
    // the answer is false.
    co_return !device;
}

Task<> PaymentController::recoverInterruptedPayment()
{
    return m_recovery.run();
}

} // namespace vanu
