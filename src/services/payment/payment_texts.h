// The words that several payment flows say.
#pragma once

#include "model/money_attempt_object.h"
#include "model/tickets_object.h"
#include "protocol/card_terminal/payment_status.h"

#include <QString>

namespace vanu {

namespace paymentText {
inline constexpr char alertTitle[] = "Alert..";
inline constexpr char paymentAlertTitle[] = "Alert..Payment...";
inline constexpr char errorTitle[] = "Error";

inline constexpr char successful[] = "Payment Successful";
inline constexpr char failed[] = "Payment failed";
inline constexpr char acceptOrDecline[] = "Accept or decline payment";
inline constexpr char checkTheMachine[] =
    "Can't get response from Eftpos . Please check the machine";
inline constexpr char somethingWentWrong[] = "Something went wrong";
inline constexpr char cannotProcess[] = "Cant process this transaction";
inline constexpr char zeroCard[] = "Cant process zero in EFTPOS";
inline constexpr char initiating[] = "Please wait while we initiate payment transaction";
inline constexpr char followTheMachine[] =
    "Please follow the eftpos machine to finish the payment..";
/// The kiosk's card choice where no card back end is set up.
inline constexpr char cardsNotTakenHere[] =
    "Sorry, cards are not taken here. Please choose another way to pay.";
/// The kiosk's card choice while its card terminal keeps an earlier payment open.
inline constexpr char cardTerminalBusy[] =
    "Sorry, the card terminal cannot take a payment just now. Please choose another way to pay.";
/// What the customer reads while money that may still come is awaited.
inline constexpr char notConfirmedYet[] = "Payment not confirmed yet";
} // namespace paymentText

/// What staff are told of a page or a code that is awaited: "$32.40 for ticket 12 is not
/// confirmed yet ...".
[[nodiscard]] QString notConfirmedText(double amount, const QString& purpose);

/// What a payment of a kiosk order is for, as staff know the order: "for kiosk order #5", or by
/// its ticket while it has no number.
[[nodiscard]] QString kioskOrderPurpose(const TicketsObject& order);

/// What the staff tills are told of a kiosk order whose customer was sent to the counter with
/// it: on hold, that its payment may be taken there; voided, that no payment came.
[[nodiscard]] QString kioskOrderAtCounterText(const TicketsObject& ticket);

/// "Overpaid by $4.00": a ticket that has taken more than its total.
[[nodiscard]] QString overpaidText(qint64 cents);
/// The same, with the way to give it back, as the payment screen says it.
[[nodiscard]] QString overpaidAdvice(qint64 cents);
/// "Over-refunded by $4.00": a ticket whose refunds exceed the money it took.
[[nodiscard]] QString overRefundedText(qint64 cents);
/// The mark of a ticket whose money is not what it should be: overpaid, over-refunded, or
/// nothing.
[[nodiscard]] QString moneyMarkText(qint64 overpaidCents, qint64 overRefundedCents);

/// A device or a ticket waits for its open attempt, which this names, to be resolved.
/// What staff are told of an attempt that must be resolved before another is made.
[[nodiscard]] QString stillOpenText(const MoneyAttemptObject& open);

/// What staff are told about an answer of the TCP card terminal.
[[nodiscard]] QString messageFor(PaymentStatus status);

} // namespace vanu
