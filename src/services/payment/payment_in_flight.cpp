/*
 * Turns a journal attempt into the form used for a payment in flight, and mirrors such a payment
 * into the preferences, where a status value tells whether it was left incomplete. Storing
 * replaces the whole set of values, whereas completing changes the status alone.
 */
#include "services/payment/payment_in_flight.h"

#include "base/error_report.h"
#include "base/number_text.h"
#include "services/payment/payment_prefs.h"

namespace vanu {
namespace {

constexpr char incomplete[] = "INCOMPLETE";
constexpr char complete[] = "COMPLETE";

} // namespace

// The paid total and the balance are not filled from the attempt and keep their default of 0. An
// attempt without a ticket gets an empty ticket id.
PaymentInFlight PaymentInFlight::of(const MoneyAttemptObject& attempt)
{
    return {.attemptId = attempt.attemptId,
            .road = attempt.road,
            .attempt = {.backEnd = attempt.backEnd,
                        .transactionId = attempt.reference,
                        .cashOut = attempt.cashOut()},
            .ticketId = attempt.ticketId.value_or(QString()),
            .paying = attempt.amount(),
            .earlierCardPayments = attempt.earlierCards,
            .state = attempt.state};
}

bool PaymentInFlight::exists()
{
    return Pref::get(prefs::paymentStatus) == incomplete;
}

void PaymentInFlight::store() const
{
    // A payment without cash-out stores an empty text, which also clears the value of an earlier
    // payment.
    Pref::setAll({
        {prefs::paymentStatus, incomplete},
        {prefs::paymentIncompleteId, attempt.transactionId},
        {prefs::paymentInvoiceNo, ticketId},
        {prefs::paymentPaying, decimalText(paying)},
        {prefs::paymentController, decimalText(paying)},
        {prefs::paymentPaid, decimalText(paid)},
        {prefs::paymentBalance, decimalText(balance)},
        {prefs::paymentBackEnd, attempt.backEnd},
        {prefs::paymentCashOut, attempt.cashOut ? decimalText(*attempt.cashOut) : QString()},
        {prefs::paymentEarlierCards, QString::number(earlierCardPayments)},
        {prefs::paymentAttemptId, attemptId},
    });
}

void PaymentInFlight::markComplete() const
{
    runReportingErrors([this] {
        // A newer attempt may have replaced the preferences by now. Without this test, finishing
        // the older one would mark the newer one complete.
        if (Pref::get(prefs::paymentAttemptId) == attemptId)
            Pref::set(prefs::paymentStatus, complete);
    });
}

} // namespace vanu
