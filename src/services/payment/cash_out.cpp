#include "services/payment/cash_out.h"

#include "base/money.h"
#include "base/number_text.h"
#include "base/random.h"
#include "data/database_controller.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"
#include "services/payment/payment_util.h"

namespace vanu {
namespace {

bool confirmSuccess(DatabaseController& database, double cashOut)
{
    constexpr int idSpread = 9999;
    bool recorded = false;
    runReportingErrors([&] {
        PaymentRecordObject record = PaymentAccess::newRecord(paymentNames::card, 0);
        // Unlike other ids, this one begins with a sum.
        record.recordId = QString::number(record.terminalId + randomBelow(idSpread))
                          + QString::number(Clock::uniqueMs());
        record.credit = 1;
        record.cashOut = cashOut;
        database.payments().insertPaymentRecord(record);
        recorded = true;
    });
    return recorded;
}

} // namespace

Task<> runCashOut(PaymentContext context)
{
    const std::optional<QString> typed = co_await context.paymentPrompts.askCashOutAmount();
    const std::optional<double> amount = parseDouble(typed.value_or(QString()));
    if (!amount)
        co_return;
    const qint64 cents = toCents(*amount);
    if (cents <= 0) {
        co_await context.prompts.showAlert(paymentText::zeroCard, paymentText::errorTitle);
        co_return;
    }

    const PaymentStatus status = co_await PaymentUtil::triggerPayment(
        context.paymentPrompts, {.command = CardCommand::CashOut,
                                 .transactionId = PaymentUtil::newTransactionId(),
                                 .cashOutCents = cents});
    const bool unknown = status == PaymentStatus::NO_RESPONSE;
    bool taken = isApproval(status);
    if (unknown)
        taken = co_await context.prompts.paymentAlert(paymentText::checkTheMachine,
                                                      paymentText::alertTitle);

    if (taken && !confirmSuccess(context.database, fromCents(cents)))
        co_await context.prompts.showAlert(paymentText::somethingWentWrong,
                                           paymentText::errorTitle);
    else if (!unknown)
        co_await context.prompts.paymentAlertWithoutConfirm(messageFor(status),
                                                            paymentText::alertTitle);
}

} // namespace vanu
