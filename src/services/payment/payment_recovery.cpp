#include "services/payment/payment_recovery.h"

#include "base/error_report.h"
#include "base/money.h"
#include "services/payment/payment_integration.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"
#include "services/payment/payment_util.h"
#include "services/payment/smart_connect_controller.h"
#include "services/payment/ticket_payer.h"

namespace vanu {
namespace {

using paymentText::alertTitle;
using paymentText::paymentAlertTitle;

bool leavesOutcomeOpen(PaymentStatus status)
{
    return status == PaymentStatus::TERMINAL_BUSY || status == PaymentStatus::HOST_UNAVAILABLE
           || status == PaymentStatus::NO_RESPONSE;
}

/// For an approval that may be another payment's.
QString whetherApprovalIsFor(const PaymentInFlight& payment)
{
    return QString("The last card payment was approved. Was it %1 for ticket %2?")
        .arg(moneyText(payment.paying), payment.ticketId);
}

} // namespace

PaymentRecovery::PaymentRecovery(const PaymentContext& context, PaymentIntegration& windcave,
                                 TicketPayer& payer)
    : m_context(context), m_windcave(windcave), m_payer(payer)
{}

Task<> PaymentRecovery::run()
{
    if (!PaymentInFlight::exists())
        co_return;
    if (!co_await m_context.paymentPrompts.askToQueryLastPayment()) {
        PaymentInFlight::markComplete();
        co_return;
    }
    try {
        co_await oldPaymentStatus();
        co_return;
    } catch (const std::exception&) {
        reportCurrentException();
    }
    co_await tell(paymentText::somethingWentWrong, paymentText::errorTitle);
}

Task<> PaymentRecovery::oldPaymentStatus()
{
    const PaymentInFlight payment = PaymentInFlight::load();
    if (m_payer.isRecorded(payment)) {
        PaymentInFlight::markComplete();
        co_await tell(paymentText::successful, alertTitle);
    } else if (payment.attempt.backEnd == cardBackEnd::tcpTerminal) {
        co_await askTcpTerminal(payment);
    } else if (payment.attempt.backEnd == cardBackEnd::windcave) {
        co_await askWindcave(payment);
    } else if (payment.attempt.backEnd == cardBackEnd::smartConnect) {
        co_await askSmartConnect(payment);
    }
}

Task<> PaymentRecovery::askTcpTerminal(PaymentInFlight payment)
{
    const PaymentStatus status = co_await PaymentUtil::checkPaymentRequestStatus(
        m_context.paymentPrompts, payment.attempt.transactionId);
    if (status == PaymentStatus::APPROVED_WITH_SIGNATURE) {
        co_await finishIfAccepted(payment, "Approved With Signature");
        co_return;
    }
    if (status == PaymentStatus::PAYMENT_SUCCESS)
        m_payer.finish(payment, 0);
    else if (!leavesOutcomeOpen(status))
        PaymentInFlight::markComplete();
    co_await tell(messageFor(status), alertTitle);
}

Task<> PaymentRecovery::askWindcave(PaymentInFlight payment)
{
    const std::optional<HitReply> reply = co_await m_windcave.lastTransaction(payment.ticketId);
    if (!reply) {
        co_await tell(paymentText::checkTheMachine, alertTitle);
        co_return;
    }
    // The service has never heard of the purchase.
    if (reply->resultText == "User Error") {
        PaymentInFlight::markComplete();
        co_return;
    }

    const bool approved = reply->isApprovedInWords();
    const double surcharge = PaymentIntegration::cardSurchargeOf(*reply);
    // All of a ticket's payments share one reference.
    if (approved && payment.earlierCardPayments > 0) {
        co_await finishIfAccepted(payment, whetherApprovalIsFor(payment), surcharge);
        co_return;
    }
    if (approved)
        m_payer.finish(payment, surcharge);
    co_await tell(reply->displayLine1.isEmpty() ? '\n' + reply->displayLine2 : reply->displayLine1,
                  alertTitle);
    co_await (approved ? tell(paymentText::successful, alertTitle)
                       : tell(paymentText::failed, paymentAlertTitle));
}

Task<> PaymentRecovery::askSmartConnect(PaymentInFlight payment)
{
    SmartConnectController service(m_context.paymentPrompts);
    const std::optional<QString> result = co_await service.lastTransaction();
    if (result == SmartConnectController::accepted) {
        co_await finishIfAccepted(payment, whetherApprovalIsFor(payment));
    } else if (result) {
        PaymentInFlight::markComplete();
        co_await tell(*result, paymentAlertTitle);
    }
}

Task<> PaymentRecovery::finishIfAccepted(PaymentInFlight payment, QString question,
                                         double cardSurcharge)
{
    if (co_await m_context.prompts.paymentAlert(question, alertTitle))
        m_payer.finish(payment, cardSurcharge);
    else
        PaymentInFlight::markComplete();
}

Task<> PaymentRecovery::tell(QString message, QString title)
{
    return m_context.prompts.paymentAlertWithoutConfirm(std::move(message), std::move(title));
}

} // namespace vanu
