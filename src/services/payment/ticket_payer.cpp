/*
 * Takes a payment for a ticket and writes what came of it to the database. The pay method caps the
 * tender at what is due, lets PaymentTaker charge and journal it, then has record load the ticket
 * again and store the money with the new status. For a card, a note in the preferences mirrors the
 * journal row while the device works, and finish later turns such a note into a record when the
 * charge proves to have gone through. Both paths share Bill for the stored totals and statusAfter
 * for the status. Amounts are compared in integer cents and turned back into doubles for storing.
 */
#include "services/payment/ticket_payer.h"

#include "base/error_report.h"
#include "base/money.h"
#include "data/database_controller.h"
#include "model/money_attempt_object.h"
#include "services/links/display_cart.h"
#include "services/links/event_controller.h"
#include "services/payment/payment_in_flight.h"
#include "services/payment/payment_taker.h"
#include "services/printing/print_controller.h"
#include "store/pref_keys.h"

#include <algorithm>

namespace vanu {

QString statusAfter(DatabaseController& database, const std::optional<Bill>& bill,
                    qint64 balanceCents)
{
    // Tested first, so that money arriving late cannot turn a voided, refunded or merged ticket
    // into paid or unpaid.
    if (bill && bill->isWithdrawn())
        return bill->ticket.ticketStatus.value_or(QString());
    // A ticket already paid can show a negative balance after money was given back. With 50.00
    // owed and 50.00 paid in, it stays paid here, provided owesBeyondSettle does not object;
    // otherwise the balance below decides.
    if (bill && bill->ticket.ticketStatus == ticketStatuses::paid) {
        const moneyLedger::TicketMoney money = database.payments().money(bill->ticket);
        if (money.paidInCents >= money.owedCents && !moneyLedger::owesBeyondSettle(money))
            return ticketStatuses::paid;
    }
    // Exactly 0 counts as paid. Without a stored ticket this is the only test that applies.
    return balanceCents >= 0 ? ticketStatuses::paid : ticketStatuses::unpaid;
}

std::optional<Bill> Bill::load(DatabaseController& database, const QString& ticketId)
{
    std::optional<TicketsObject> ticket = database.tickets().getTicketById(ticketId);
    if (!ticket)
        return std::nullopt;
    // Read before the ticket is moved into the Bill below, which leaves this optional with a
    // moved-from value.
    const qint64 due = database.payments().dueCents(*ticket);
    const std::vector<OrderModel> lines = database.tickets().getTicketLines(ticketId);
    return Bill{*std::move(ticket), subtotalOf(lines), due, keptSubtotalOf(lines)};
}

bool Bill::isWithdrawn() const
{
    // A ticket without a status equals none of these, so it counts as not withdrawn.
    const std::optional<QString>& status = ticket.ticketStatus;
    return status == ticketStatuses::voided || status == ticketStatuses::refund
           || status == ticketStatuses::merged;
}

Adjustments Bill::adjustmentsWith(double cardSurcharge) const
{
    Adjustments adjustments = adjustmentsOf(ticket);
    // Without a kept subtotal there is nothing to take a percentage of, and the division below
    // would be by zero; the percentages then stay as stored.
    if (toCents(cardSurcharge) != 0 && toCents(keptSubtotal) != 0) {
        // Unrounded, so that the total comes to the cents that the card was charged.
        const double ownSurcharge = roundToCents(adjustments.surcharge / 100 * keptSubtotal);
        // With 50.00 kept, a surcharge of 10 % and 0.75 from the card, this is (0.75 + 5.00) * 100
        // / 50 = 11.5 points, which gives back 5.75.
        adjustments.surcharge =
            (fromCents(toCents(cardSurcharge)) + ownSurcharge) * 100 / keptSubtotal;
    }
    return adjustments;
}

TicketPayer::TicketPayer(const PaymentContext& context, PaymentTaker& taker)
    : m_context(context), m_taker(taker)
{}

// The bill and tender are taken by value, so they live in the coroutine frame across the co_await,
// where the lambdas below still refer to them.
Task<RecordedPayment> TicketPayer::pay(Bill bill, Tender tender, ChargeOptions options)
{
    const QString ticketId = bill.ticket.ticketId;
    // The outcome that the display is about to show is this ticket's, whatever it showed before.
    showTicketOnCustomerDisplay(m_context.events, m_context.database, ticketId);
    const qint64 due = bill.dueCents();
    const qint64 tendered = toCents(tender.amount);
    // Never negative and never above the amount due: 50.00 tendered on 30.00 due charges 30.00,
    // and an overpaid ticket, whose due is below 0, charges 0.
    const qint64 capped = std::max<qint64>(0, std::min(tendered, due));
    const bool dropsCashOut =
        PaymentTaker::deviceFor(tender.paymentName, options) == cardBackEnd::smartConnect;

    // The preferences of the newest card attempt mirror its row of the journal.
    std::optional<PaymentInFlight> inFlight;
    // Set once the note is really in the preferences, so that a payment that never reached a card
    // device does not mark one complete.
    bool noted = false;
    // Builds the note from the journal row, replacing that of an earlier attempt. With 30.00 due
    // and 20.00 charged, its balance is -10.00.
    const auto mirror = [&](const MoneyAttemptObject& row) {
        inFlight = PaymentInFlight::of(row);
        inFlight->paid = fromCents(toCents(bill.ticket.paid) + capped);
        inFlight->balance = fromCents(capped - due);
    };
    const Charge charge{.paymentName = tender.paymentName,
                        .amount = fromCents(capped),
                        .cashOut = tender.cashOut,
                        .reference = ticketId,
                        .purpose = "for ticket " + ticketId,
                        .beforeCardDevice = [&](const CardAttempt& attempt) {
                            // Without a journal row there is nothing to mirror, so no note is
                            // stored.
                            if (!inFlight)
                                return;
                            // The attempt is filled in before storing, so the note already
                            // describes it when the device is asked.
                            inFlight->attempt = attempt;
                            inFlight->store();
                            noted = true;
                        }};
    // The journal gets a cash-out of 0 for a Smart Connect charge, and otherwise the tendered one,
    // with a negative amount raised to 0.
    const JournaledCharge journaled = co_await m_taker.takeJournaled(
        {.road = moneyRoads::purchase,
         .ticketId = ticketId,
         .cents = capped,
         .cashOutCents =
             dropsCashOut ? 0 : std::max<qint64>(0, toCents(tender.cashOut.value_or(0))),
         .reference = ticketId},
        charge, options, mirror);

    RecordedPayment payment{.charge = journaled.result, .amount = charge.amount};
    if (payment.charge.isTaken()) {
        const qint64 balance =
            record(ticketId, tender, capped, payment.charge, journaled.attemptId);
        // Only money that is not exact can give change: 50.00 tendered on 30.00 due gives 0 +
        // 50.00 - 30.00 = 20.00. An exact charge reports 0 at best, or what is still owed.
        payment.balance = fromCents(payment.charge.exact ? std::min<qint64>(balance, 0)
                                                         : balance + tendered - capped);
    }
    // Comes after the record, so if record throws, the note is not marked complete. A declined
    // charge closes its note too, unless the outcome is left to the recovery.
    if (noted && !payment.charge.leftToRecovery)
        inFlight->markComplete();
    co_return payment;
}

std::optional<MoneyAttemptObject> TicketPayer::openAttemptBefore(const QString& ticketId,
                                                                 const QString& paymentName,
                                                                 const ChargeOptions& options) const
{
    const PaymentJournal& journal = m_context.database.journal();
    // The ticket is asked before the device, so an attempt on the same ticket is the one reported
    // when both have one open.
    if (std::optional<MoneyAttemptObject> open = journal.openOnTicket(ticketId))
        return open;
    // A payment name without a device has only the ticket to wait for.
    if (const auto device = PaymentTaker::deviceFor(paymentName, options))
        return journal.openOnDevice(*device);
    return std::nullopt;
}

qint64 TicketPayer::record(const QString& ticketId, const Tender& tender, qint64 cents,
                           const ChargeResult& charge, const std::optional<QString>& attemptId)
{
    // Another terminal may have paid on the ticket, or changed it, while the device worked.
    DatabaseController& database = m_context.database;
    // Loaded again because the Bill that pay was given dates from before the device worked.
    const std::optional<Bill> current = Bill::load(database, ticketId);
    const qint64 charged = cents + toCents(charge.cardSurcharge);
    if (!current) {
        // Cash can be handed back, but what a device has taken needs its record.
        if (charge.exact) {
            database.payments().updateTicketPayment({.ticketId = ticketId,
                                                     .attemptId = attemptId,
                                                     .amount = fromCents(charged),
                                                     .name = tender.paymentName,
                                                     .cashOut = charge.cashOut});
        }
        // Thrown in both cases, so pay ends here and the caller cannot take the payment for a
        // finished one.
        throw Error("The ticket of a payment is no longer stored");
    }

    // The card surcharge is left out, since it raises the total as much as the money paid. With
    // 50.00 due and 50.75 charged, the balance is 0 while 50.75 is recorded.
    const qint64 balance = cents - current->dueCents();
    // The split lines and the payment with its status are written in one transaction, so neither
    // is stored without the other.
    database.transaction([&] {
        database.lines().updateToSplit(tender.paidUnits);
        database.payments().updateTicketPayment({
            .ticketId = ticketId,
            .attemptId = attemptId,
            .ticketStatus = statusAfter(database, current, balance),
            .subtotal = roundToCents(current->subtotal),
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
    // Refunds and cash-outs have records of their own and return before the ticket's balance,
    // status and printing come into play.
    if (payment.road == moneyRoads::refund) {
        database.payments().refundTickets({.ticketId = payment.ticketId,
                                           .amount = payment.paying,
                                           .paymentName = paymentNames::card,
                                           .attemptId = payment.attemptId});
        return;
    }
    if (payment.road == moneyRoads::cashOut) {
        database.payments().recordCashOut(payment.attempt.cashOut.value_or(0), payment.attemptId);
        return;
    }
    const std::optional<Bill> bill = Bill::load(database, payment.ticketId);
    // A ticket that other money settled meanwhile, at the counter or another till, has been
    // placed already: the late card makes it overpaid, and the kitchen hears nothing more.
    const bool settledBefore =
        bill && (bill->dueCents() <= 0 || bill->ticket.ticketStatus == ticketStatuses::paid);

    // Staff who gave up on the card may have added lines or taken other payments since, so the
    // stored ticket holds over the note's totals.
    const qint64 balance =
        bill ? toCents(payment.paying) - bill->dueCents() : toCents(payment.balance);
    // The money needs its record, but that does not undo a void or a merge.
    const bool withdrawn = bill && bill->isWithdrawn();
    // The ticket and its balance were read before this, so settledBefore and withdrawn describe
    // the state without the late money.
    database.transaction([&] {
        if (bill && toCents(cardSurcharge) != 0) {
            database.tickets().updateTicketParams(
                payment.ticketId, {.adjustments = bill->adjustmentsWith(cardSurcharge)});
        }
        // An online back end is recorded under its own name, other ones as a card. The surcharge
        // is added to the amount here but not to the balance.
        database.payments().updateFailedTicketPayment({
            .ticketId = payment.ticketId,
            .attemptId = payment.attemptId,
            .ticketStatus = statusAfter(database, bill, balance),
            .amount = fromCents(toCents(payment.paying) + toCents(cardSurcharge)),
            .cashOut = payment.attempt.cashOut,
            .name = PaymentTaker::isOnline(payment.attempt.backEnd) ? payment.attempt.backEnd
                                                                    : paymentNames::card,
        });
    });
    // Follows the transaction, so a failed write leaves the note open for another try.
    payment.markComplete();
    // Prints only when this very money settled the ticket: one still owing, withdrawn, settled
    // earlier or no longer stored prints nothing.
    if (bill && !withdrawn && !settledBefore && balance >= 0)
        printSettledTicket(bill->ticket);
}

void TicketPayer::printSettledTicket(const TicketsObject& ticket)
{
    // A kiosk order paid after its customer left is placed now, and the main terminal hears of
    // it as of any other.
    if (ticket.ticketId.startsWith(kioskTicketPrefix)
        && Pref::get(prefs::newOrderOnKioskNotification))
        m_context.events.newKioskOrderNotificationPush();
    // A printing error is reported instead of thrown, as the payment is already recorded. The
    // kitchen comes first, and an error there skips the receipt.
    runReportingErrors([&] {
        m_context.printer.printToKitchen(ticket.ticketId);
        if (Pref::get(prefs::autoPrintReceipt))
            m_context.printer.printToPrinter(ticket);
    });
}

} // namespace vanu
