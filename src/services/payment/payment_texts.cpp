#include "services/payment/payment_texts.h"

#include "base/money.h"
#include "model/pricing.h"
#include "model/ticket_status.h"

namespace vanu {

QString kioskOrderPurpose(const TicketsObject& order)
{
    return order.shortId ? "for kiosk order " + *order.shortId : "for ticket " + order.ticketId;
}

QString kioskOrderAtCounterText(const TicketsObject& ticket)
{
    const QString order = QString("Kiosk order %1 for %2")
                              .arg(ticket.shortId.value_or(ticket.ticketId),
                                   moneyText(ticketTotal(ticket.subtotal, adjustmentsOf(ticket))));
    if (ticket.ticketStatus == ticketStatuses::voided)
        return order + " is voided: no payment for it was taken.";
    return order
           + " is not paid yet: its card payment is not confirmed, and its customer is coming to "
             "the counter. Find it in Orders to take its payment here; with no money within half "
             "an hour it is voided.";
}

QString overpaidText(qint64 cents)
{
    return "Overpaid by " + moneyText(fromCents(cents));
}

QString overpaidAdvice(qint64 cents)
{
    return overpaidText(cents) + ": refund it from Tickets, PAID";
}

QString overRefundedText(qint64 cents)
{
    return "Over-refunded by " + moneyText(fromCents(cents));
}

QString moneyMarkText(qint64 overpaidCents, qint64 overRefundedCents)
{
    if (overRefundedCents > 0)
        return overRefundedText(overRefundedCents);
    return overpaidCents > 0 ? overpaidText(overpaidCents) : QString();
}

QString notConfirmedText(double amount, const QString& purpose)
{
    const QString what = purpose.isEmpty() ? moneyText(amount) : moneyText(amount) + ' ' + purpose;
    return what
           + " is not confirmed yet. The terminal keeps asking for half an hour and records it as "
             "soon as it is paid.";
}

QString stillOpenText(const MoneyAttemptObject& open)
{
    return QString("The payment of %1 for ticket %2 is still open. Check it first.")
        .arg(moneyText(open.amount()), open.ticketId.value_or("-"));
}

QString messageFor(PaymentStatus status)
{
    switch (status) {
    case PaymentStatus::PAYMENT_SUCCESS:
    case PaymentStatus::APPROVED_WITH_SIGNATURE:
        return paymentText::successful;
    case PaymentStatus::TERMINAL_BUSY:
        return "Terminal Busy";
    case PaymentStatus::PAYMENT_FAILED:
        return "Payment Failed";
    case PaymentStatus::TRANSACTION_CANCELLED:
        return "Transaction Canceled";
    case PaymentStatus::TRANSACTION_DECLINED:
        return "Transaction declined";
    case PaymentStatus::HOST_UNAVAILABLE:
        return "Host Unavailable";
    case PaymentStatus::SYSTEM_ERROR:
        return "System error";
    case PaymentStatus::SETTLEMENT_OK:
        return "Settlement Ok";
    case PaymentStatus::NO_RESPONSE:
        break;
    }
    return "Unknown Error";
}

} // namespace vanu
