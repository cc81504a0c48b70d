#include "services/payment/ticket_payer.h"

#include "base/error_report.h"
#include "base/money.h"
#include "data/database_controller.h"
#include "services/payment/payment_in_flight.h"
#include "services/payment/payment_taker.h"
#include "services/printing/print_controller.h"
#include "store/pref_keys.h"

#include <algorithm>

namespace vanu {
namespace {

const char* statusFor(qint64 balanceCents)
{
    return balanceCents >= 0 ? ticketStatuses::paid : ticketStatuses::unpaid;
}

} // namespace

std::optional<Bill> Bill::load(DatabaseController& database, const QString& ticketId)
{
    std::optional<TicketsObject> ticket = database.tickets().getTicketById(ticketId);
    if (!ticket)
        return std::nullopt;
    return Bill{*std::move(ticket), subtotalOf(database.tickets().getTickets(ticketId))};
}

bool Bill::isWithdrawn() const
{
    const std::optional<QString>& status = ticket.ticketStatus;
    return status == ticketStatuses::voided || status == ticketStatuses::refund
           || status == ticketStatuses::merged;
}

qint64 Bill::dueCents() const
{
    return toCents(ticketTotal(subtotal, adjustmentsOf(ticket))) - toCents(ticket.paid);
}

Adjustments Bill::adjustmentsWith(double cardSurcharge) const
{
    Adjustments adjustments = adjustmentsOf(ticket);
    if (toCents(cardSurcharge) != 0 && toCents(subtotal) != 0) {
        const double ownSurcharge = roundToCents(adjustments.surcharge / 100 * subtotal);
        adjustments.surcharge = roundToCents((cardSurcharge + ownSurcharge) * 100 / subtotal);
    }
    return adjustments;
}

TicketPayer::TicketPayer(const PaymentContext& context, PaymentTaker& taker)
    : m_context(context), m_taker(taker)
{}

Task<RecordedPayment> TicketPayer::pay(Bill bill, Tender tender, ChargeOptions options)
{
    const QString ticketId = bill.ticket.ticketId;
    const qint64 due = bill.dueCents();
    const qint64 tendered = toCents(tender.amount);
    const qint64 capped = std::max<qint64>(0, std::min(tendered, due));
    const int earlierCardPayments = cardPaymentsOn(ticketId);

    // Another ticket's note may be waiting for the recovery; only our own may be closed.
    bool noted = false;
    const auto note = [&](const CardAttempt& attempt) {
        PaymentInFlight{.attempt = attempt,
                        .ticketId = ticketId,
                        .paying = fromCents(capped),
                        .paid = fromCents(toCents(bill.ticket.paid) + capped),
                        .balance = fromCents(capped - due),
                        .earlierCardPayments = earlierCardPayments}
            .store();
        noted = true;
        m_notedPaymentWasRefused = false;
    };
    const Charge charge{.paymentName = tender.paymentName,
                        .amount = fromCents(capped),
                        .cashOut = tender.cashOut,
                        .reference = ticketId,
                        .referenceWasUsed =
                            earlierCardPayments > 0 || PaymentInFlight::existsFor(ticketId),
                        .beforeCardDevice = note};

    RecordedPayment payment{.charge = co_await m_taker.take(charge, options),
                            .amount = charge.amount};
    if (payment.charge.isTaken()) {
        const qint64 balance = record(ticketId, tender, capped, payment.charge);
        payment.balance = fromCents(payment.charge.exact ? std::min<qint64>(balance, 0)
                                                         : balance + tendered - capped);
    }
    if (noted && !payment.charge.leftToRecovery)
        PaymentInFlight::markComplete();
    else if (noted)
        m_notedPaymentWasRefused = payment.charge.outcome == ChargeResult::Outcome::Refused;
    co_return payment;
}

bool TicketPayer::hasOpenPayment() const
{
    return PaymentInFlight::exists() && !m_notedPaymentWasRefused;
}

qint64 TicketPayer::record(const QString& ticketId, const Tender& tender, qint64 cents,
                           const ChargeResult& charge)
{
    // Another terminal may have paid on the ticket, or changed it, while the device worked.
    DatabaseController& database = m_context.database;
    const std::optional<Bill> current = Bill::load(database, ticketId);
    const qint64 charged = cents + toCents(charge.cardSurcharge);
    if (!current) {
        // Cash can be handed back, but what a device has taken needs its record.
        if (charge.exact) {
            database.payments().updateTicketPayment({.ticketId = ticketId,
                                                     .amount = fromCents(charged),
                                                     .name = tender.paymentName,
                                                     .cashOut = charge.cashOut});
        }
        throw Error("The ticket of a payment is no longer stored");
    }

    const qint64 balance = cents - current->dueCents();
    database.transaction([&] {
        database.lines().updateToSplit(tender.paidUnits);
        database.payments().updateTicketPayment({
            .ticketId = ticketId,
            .ticketStatus = statusFor(balance),
            .subtotal = roundToCents(current->subtotal),
            .paid = fromCents(toCents(current->ticket.paid) + charged),
            .adjustments = current->adjustmentsWith(charge.cardSurcharge),
            .amount = fromCents(charged),
            .name = tender.paymentName,
            .cashOut = charge.cashOut,
            .customerId = tender.customerId ? tender.customerId : current->ticket.customerId,
        });
    });
    return balance;
}

void TicketPayer::finish(const PaymentInFlight& payment, double cardSurcharge)
{
    DatabaseController& database = m_context.database;
    const std::optional<Bill> bill = Bill::load(database, payment.ticketId);

    // Staff who gave up on the card may have added lines or taken other payments since, so the
    // stored ticket holds over the note's totals.
    const double paid = bill ? bill->ticket.paid + payment.paying : payment.paid;
    const qint64 balance =
        bill ? toCents(payment.paying) - bill->dueCents() : toCents(payment.balance);
    // The money needs its record, but that does not undo a void or a merge.
    const bool withdrawn = bill && bill->isWithdrawn();
    database.transaction([&] {
        if (bill && toCents(cardSurcharge) != 0) {
            database.tickets().updateTicketParams(
                payment.ticketId, {.adjustments = bill->adjustmentsWith(cardSurcharge)});
        }
        database.payments().updateFailedTicketPayment({
            .ticketId = payment.ticketId,
            .ticketStatus = withdrawn ? *bill->ticket.ticketStatus : statusFor(balance),
            .paid = roundToCents(paid + cardSurcharge),
            .amount = roundToCents(payment.paying + cardSurcharge),
            .cashOut = payment.attempt.cashOut,
        });
    });
    PaymentInFlight::markComplete();
    if (bill && !withdrawn && balance >= 0)
        printSettledTicket(bill->ticket);
}

bool TicketPayer::isRecorded(const PaymentInFlight& payment) const
{
    return cardPaymentsOn(payment.ticketId) > payment.earlierCardPayments;
}

void TicketPayer::printSettledTicket(const TicketsObject& ticket)
{
    runReportingErrors([&] {
        m_context.printer.printToKitchen(ticket.ticketId);
        if (Pref::get(prefs::autoPrintReceipt))
            m_context.printer.printToPrinter(ticket);
    });
}

int TicketPayer::cardPaymentsOn(const QString& ticketId) const
{
    const qint64 terminalId = PaymentAccess::newRecord({}, 0).terminalId;
    return static_cast<int>(
        std::ranges::count_if(m_context.database.payments().getPaymentRecordByTicket(ticketId),
                              [&](const PaymentRecordObject& record) {
                                  return record.name == paymentNames::card && record.amount > 0
                                         && record.terminalId == terminalId;
                              }));
}

} // namespace vanu
