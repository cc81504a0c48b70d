#include "services/payment/payment_in_flight.h"

#include "base/error_report.h"
#include "base/number_text.h"
#include "store/pref_keys.h"

namespace vanu {
namespace {

constexpr char incomplete[] = "INCOMPLETE";
constexpr char complete[] = "COMPLETE";

double amountIn(TextPref pref)
{
    const std::optional<double> amount = parseDouble(Pref::get(pref));
    if (!amount)
        throw Error(QString("The interrupted payment's %1 is no number").arg(pref.key));
    return *amount;
}

} // namespace

bool PaymentInFlight::exists()
{
    return Pref::get(prefs::paymentStatus) == incomplete;
}

bool PaymentInFlight::existsFor(const QString& ticketId)
{
    return exists() && Pref::get(prefs::paymentInvoiceNo) == ticketId;
}

PaymentInFlight PaymentInFlight::load()
{
    return {
        .attempt = {.backEnd = Pref::get(prefs::paymentBackEnd),
                    .transactionId = Pref::get(prefs::paymentIncompleteId, "0"),
                    .cashOut = parseDouble(Pref::get(prefs::paymentCashOut))},
        .ticketId = Pref::get(prefs::paymentInvoiceNo, "0"),
        .paying = amountIn(prefs::paymentPaying),
        .paid = amountIn(prefs::paymentPaid),
        .balance = amountIn(prefs::paymentBalance),
        .earlierCardPayments = parseInt(Pref::get(prefs::paymentEarlierCards)).value_or(0),
    };
}

void PaymentInFlight::store() const
{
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
    });
}

void PaymentInFlight::markComplete()
{
    runReportingErrors([] { Pref::set(prefs::paymentStatus, complete); });
}

} // namespace vanu
