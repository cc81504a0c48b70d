/*
 * Runs one cash-out on the card terminal, from the typed amount to the stored record. The amount
 * is checked, an earlier attempt still open on the device stops the run, and the new attempt is
 * journalled before the terminal is asked. Its answer, or that of staff when none came, decides
 * whether the attempt is marked taken and recorded, refused or left unknown. The attempt id ties
 * the journal entry to the payment record.
 */
#include "services/payment/cash_out.h"

#include "base/money.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "services/payment/charge.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"
#include "services/payment/payment_util.h"

namespace vanu {
namespace {

// Gives true only when both calls return, as an exception from either skips the assignment. The
// journal is marked first, so the approval is noted before the record is tried.
bool confirmSuccess(DatabaseController& database, double cashOut, const QString& attemptId)
{
    bool recorded = false;
    runReportingErrors([&] {
        database.journal().markTaken(attemptId);
        database.payments().recordCashOut(cashOut, attemptId);
        recorded = true;
    });
    return recorded;
}

} // namespace

Task<> runCashOut(PaymentContext context)
{
    const std::optional<QString> typed = co_await context.paymentPrompts.askCashOutAmount();
    if (!typed)
        co_return;
    const Entry amount = readEntry(*typed, entryFields::cashOut);
    if (!amount.ok()) {
        co_await context.prompts.showAlert(amount.problem, paymentText::errorTitle);
        co_return;
    }
    // Checked in whole cents, the unit that the request carries: an amount that comes to 0 would
    // ask the terminal for nothing.
    const qint64 cents = toCents(*amount);
    if (cents <= 0) {
        co_await context.prompts.showAlert(paymentText::zeroCard, paymentText::errorTitle);
        co_return;
    }

    // In the journal before the terminal hears of it; one that never answers stays open.
    PaymentJournal& journal = context.database.journal();
    if (const auto open = journal.openOnDevice(cardBackEnd::tcpTerminal)) {
        co_await context.prompts.showAlert(stillOpenText(*open), paymentText::alertTitle);
        co_return;
    }
    const CardRequest request{.command = CardCommand::CashOut,
                              .transactionId = PaymentUtil::newTransactionId(),
                              .cashOutCents = cents};
    const MoneyAttemptObject attempt = journal.start({.road = moneyRoads::cashOut,
                                                      .backEnd = cardBackEnd::tcpTerminal,
                                                      .paymentName = paymentNames::card,
                                                      .cashOutCents = cents,
                                                      .reference = request.transactionId});
    journal.markSent(attempt.attemptId);
    const PaymentStatus status =
        co_await PaymentUtil::triggerPayment(context.paymentPrompts, request);
    // Without a response staff read the machine: their yes counts as an approval, and their no
    // leaves the attempt unknown rather than refused.
    const bool unknown = status == PaymentStatus::NO_RESPONSE;
    bool taken = isApproval(status);
    if (unknown)
        taken = co_await context.prompts.paymentAlert(paymentText::checkTheMachine,
                                                      paymentText::alertTitle);
    if (!taken)
        runReportingErrors([&] {
            if (unknown)
                journal.markUnknown(attempt.attemptId);
            else
                journal.markRefused(attempt.attemptId, messageFor(status));
        });

    // Staff who already answered for a silent terminal get no status message, only the error when
    // recording fails.
    if (taken && !confirmSuccess(context.database, fromCents(cents), attempt.attemptId))
        co_await context.prompts.showAlert(paymentText::somethingWentWrong,
                                           paymentText::errorTitle);
    else if (!unknown)
        co_await context.prompts.paymentAlertWithoutConfirm(messageFor(status),
                                                            paymentText::alertTitle);
}

} // namespace vanu
