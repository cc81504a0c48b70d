/*
 * Refunds a ticket in stages: it checks what the ticket still holds, asks staff to confirm and to
 * choose a method, then either records the refund at once or sends it to the card terminal first.
 * A card refund runs through the payment journal, where its attempt is opened before the request
 * and then becomes unknown, taken or refused according to the reply. A false result means that no
 * refund was recorded here, although the terminal may have paid one out.
 */
#include "services/payment/operations_controller.h"

#include "base/money.h"
#include "data/database_controller.h"
#include "data/payment_journal.h"
#include "model/pricing.h"
#include "services/payment/charge.h"
#include "services/payment/payment_integration.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"
#include "store/pref_keys.h"

namespace vanu {

OperationsController::OperationsController(const PaymentContext& context,
                                           PaymentIntegration& windcave)
    : m_context(context), m_windcave(windcave)
{}

Task<bool> OperationsController::refund(TicketRefund refund)
{
    // Rounded once, before anything else, so that the checks, the question to staff, the terminal
    // and the record work with the same amount.
    refund.amount = roundToCents(refund.amount);
    if (!checkStillOwed(refund))
        co_return false;
    if (!co_await m_context.prompts.confirmAlert("Are you sure you want to refund?"))
        co_return false;

    QStringList others;
    for (const PaymentTypeObject& type : m_context.database.payments().getAllPaymentType())
        others << type.name;
    const std::optional<QString> method =
        co_await m_context.paymentPrompts.chooseRefundMethod(refund.amount, others);
    // A choice that was called off ends here without a message, because the second check, which
    // shows one, is then skipped.
    if (!method || !checkStillOwed(refund))
        co_return false;
    refund.paymentName = *method;
    co_return co_await refundConfirmed(refund);
}

// Another terminal may refund the same ticket while staff answer the questions here.
bool OperationsController::checkStillOwed(const TicketRefund& refund)
{
    const TicketAccess& tickets = m_context.database.tickets();
    const std::optional<TicketsObject> ticket = tickets.getTicketById(refund.ticketId);
    // Every terminal's records count, so that money refunded elsewhere is not refunded again.
    PaymentAccess& payments = m_context.database.payments();
    const bool hasRecords = !payments.getPaymentRecordByTicket(refund.ticketId).empty();
    // Payment records decide where there are any. A ticket without them falls back on its own paid
    // total, and a missing ticket counts as 0.
    const qint64 taken = !ticket      ? 0
                         : hasRecords ? payments.takenCents(refund.ticketId)
                                      : toCents(ticket->paid);
    // Compared in whole cents, so that floating-point remainders cannot tip the result: with 3000
    // taken, a refund of 30.00 passes and one of 30.01 does not. Lines, when given, must still
    // match the worth of the ticket's present lines; a refund without lines skips that test.
    const bool owed = ticket && refund.amount > 0 && toCents(refund.amount) <= taken
                      && (refund.lines.empty()
                          || areWorthTheSame(refund.lines, tickets.getTickets(refund.ticketId)));
    if (!owed)
        m_context.prompts.toast("Cannot Refund");
    return owed;
}

// Expects the payment name to be set and the amount to have passed checkStillOwed. Any method
// other than card moves no money here and only writes the record.
Task<bool> OperationsController::refundConfirmed(TicketRefund refund)
{
    if (refund.paymentName == paymentNames::card)
        co_return co_await refundToCard(refund);
    if (record(refund))
        co_return true;
    co_await m_context.prompts.alertAlert(paymentText::somethingWentWrong);
    co_return false;
}

Task<bool> OperationsController::refundToCard(TicketRefund refund)
{
    Prompts& prompts = m_context.prompts;
    // Ends before the journal is touched, so a terminal set to another back end leaves no attempt
    // behind.
    if (Pref::get(prefs::paymentType) != cardBackEnd::windcave) {
        co_await prompts.alertAlert("Sorry we cannot process this refund method now");
        co_return false;
    }
    // A card gets back no more than this back end took on the ticket, less its refunds,
    // whatever else paid it.
    PaymentAccess& payments = m_context.database.payments();
    const qint64 byCard =
        payments.takenByCents(refund.ticketId, paymentNames::card, cardBackEnd::windcave);
    // The cap needs payment records; without them, the paid total in checkStillOwed is the limit.
    // If 80.00 was paid in cash and 20.00 by card, a card refund of 25.00 is turned down here
    // although the ticket holds enough.
    if (!payments.getPaymentRecordByTicket(refund.ticketId).empty()
        && toCents(refund.amount) > byCard) {
        co_await prompts.alertAlert(
            QString("Cannot refund %1 to a card: %2 was taken by card on this ticket and not yet "
                    "refunded.")
                .arg(moneyText(refund.amount), moneyText(fromCents(std::max<qint64>(0, byCard)))));
        co_return false;
    }
    // The journal holds the refund before the service hears of it, and keeps one that never
    // answers open, to be asked about like a purchase.
    PaymentJournal& journal = m_context.database.journal();
    // The search goes by device and not by ticket, so an open attempt of another ticket also holds
    // this refund back.
    if (const auto open = journal.openOnDevice(cardBackEnd::windcave)) {
        co_await prompts.alertAlert(stillOpenText(*open));
        co_return false;
    }
    // The journal row and the request share this reference, by which the service can be asked
    // about the refund later.
    const QString reference = QString::number(Clock::uniqueMs());
    const MoneyAttemptObject attempt = journal.start({.road = moneyRoads::refund,
                                                      .backEnd = cardBackEnd::windcave,
                                                      .paymentName = paymentNames::card,
                                                      .ticketId = refund.ticketId,
                                                      .cents = toCents(refund.amount),
                                                      .reference = reference});
    // Marked before the request leaves, so that an interruption during the call finds a row that
    // counts as sent.
    journal.markSent(attempt.attemptId);
    // Has to be set before record() runs, which passes the refund on with the id of its journal
    // row.
    refund.attemptId = attempt.attemptId;
    const auto [delivery, reply] = co_await m_windcave.windcaveRefund(refund.amount, reference);
    // Silence after a request that may have gone out proves nothing, so the attempt becomes
    // unknown rather than refused. A request that was not sent passes this test and ends below as
    // refused, with an empty text.
    if (!reply && delivery != PaymentReturn::Delivery::NotSent) {
        journal.markUnknown(attempt.attemptId);
        co_await prompts.paymentAlertWithoutConfirm(paymentText::checkTheMachine,
                                                    paymentText::alertTitle);
        co_return false;
    }
    const bool approved = reply && reply->isApprovedInWords();
    if (approved)
        journal.markTaken(attempt.attemptId);
    else
        journal.markRefused(attempt.attemptId, reply ? reply->resultText : QString());
    // An approved refund whose record failed stays "taken", and start-up records it.
    const bool recorded = approved && record(refund);
    // The journal and the record are written before this dialog is awaited, so the outcome does
    // not depend on staff closing it.
    if (reply)
        co_await prompts.paymentAlertWithoutConfirm(reply->displayText(), paymentText::alertTitle);
    // Covers a refusal, an unsent request and a failed record alike. After a refusal staff see the
    // terminal's text first and then this alert.
    if (!recorded)
        co_await prompts.alertAlert(paymentText::somethingWentWrong);
    co_return recorded;
}

// Turns an error into false: the flag changes only once refundTickets has returned a value, and an
// exception is reported instead of reaching the caller.
bool OperationsController::record(const TicketRefund& refund)
{
    bool recorded = false;
    runReportingErrors(
        [&] { recorded = m_context.database.payments().refundTickets(refund).has_value(); });
    return recorded;
}

} // namespace vanu
