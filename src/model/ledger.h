// The rules of the money ledger: what a ticket owes and has taken, and what a customer's account
// holds, worked out from the records alone. Nothing here reads a store or a clock; the access
// classes read the records once, ask here, and store the answer.
#pragma once

#include "model/credit_counts.h"
#include "model/customer_object.h"
#include "model/order_model.h"
#include "model/payment_record_object.h"
#include "model/tickets_object.h"

#include <functional>
#include <set>

namespace vanu::moneyLedger {

/// A ticket's money as its lines and its records, of every terminal, have it.
struct TicketMoney {
    /// What the lines come to, without the units returned and the lines voided, with the
    /// percentages; the stored subtotal while none of the lines are here. 0 for a voided, merged
    /// or refunded ticket.
    qint64 owedCents = 0;
    /// The sum of the records, refunds negative.
    qint64 takenCents = 0;
    /// The sum of the records that brought money in.
    qint64 paidInCents = 0;
    /// The magnitude of the refunds.
    qint64 givenBackCents = 0;
    bool hasRecords = false;
    /// What it still owes: `owedCents` less the money taken or, while no record of it has come,
    /// less the paid total it was stored with. Below 0 when overpaid.
    qint64 dueCents = 0;
    /// By how much the money taken exceeds what it owes; 0 when it does not.
    qint64 overpaidCents = 0;
    /// The least that it came to where money was given back while it was settled, as those
    /// terminals knew it: the settle covers no more. None while no refund says.
    std::optional<qint64> settledUpToCents;
    /// What those refunds gave back: money given back where it was settled.
    qint64 givenBackSettledCents = 0;
    /// By how much its refunds took it below what it owes, once a payment of it is known: a
    /// settled ticket whose money was given back twice, or one that gave back more than it took.
    /// Below no more than `settledUpToCents`: what the ticket came to owe beyond it is owed.
    qint64 overRefundedCents = 0;
};

[[nodiscard]] qint64 owedCents(const TicketsObject& ticket, const std::vector<OrderModel>& lines);
[[nodiscard]] qint64 takenCents(const std::vector<PaymentRecordObject>& records);
/// The money of the records that places a kiosk order withdrawn elsewhere: taken by a terminal
/// that had not heard of the withdrawal, as at the counter, refunds negative. Money recorded on
/// the withdrawn order is not.
[[nodiscard]] qint64 placingCents(const std::vector<PaymentRecordObject>& records);
[[nodiscard]] TicketMoney reckonTicket(const TicketsObject& ticket,
                                       const std::vector<OrderModel>& lines,
                                       const std::vector<PaymentRecordObject>& records);
/// Whether what the ticket owes is paid, by its records or, while none have come, by the paid total
/// it was stored with, or it stands paid by what was paid in, settled once and given back beyond
/// its lines since. A ticket that owes nothing is not settled by that.
[[nodiscard]] bool isSettled(const TicketsObject& ticket, const TicketMoney& money);
/// Whether the ticket was settled and then given back more than its lines kept by a terminal that
/// had it settled, and what was paid in still covers it, as it comes to no more than it did there:
/// it stays paid, over-refunded, whatever a copy from a terminal that had not heard of the settle
/// says.
[[nodiscard]] bool staysSettledOverRefunded(const TicketMoney& money);
/// Whether the ticket came to owe more than where money was given back while it was settled, as
/// a gratuity given on a terminal that had not heard of the settle, or a line made dearer since:
/// that is owed, not over-refunded, and the ticket owes again.
[[nodiscard]] bool owesBeyondSettle(const TicketMoney& money);
/// Whether money given back on the ticket may have been given back where it was settled, so that
/// what it took the ticket below what it owes is over-refunded, not owed: a refund says so, or
/// comes from a terminal that does not say.
[[nodiscard]] bool givenBackWhereSettled(const std::vector<PaymentRecordObject>& records);
/// Whether the ticket was put on the customer's account knowing of all the money given back on it
/// where it was settled: staff put what it is short to the customer, and it owes that, on the
/// account or once a payment since has taken it off. One that a terminal put there without saying
/// what it knew is taken as put knowingly while it is there.
[[nodiscard]] bool putOnAccountKnowingSettle(const TicketsObject& ticket, const TicketMoney& money);
/// Whether the ticket, open or on an account, is covered by what its records took: it is paid.
/// So is one that stays settled, over-refunded, unless it was put on an account knowing of it.
/// Not while units are returned and no refund record of the ticket has come, unless every line
/// returned came by a move (`movedIn`, by order id): its return may be recorded on the ticket
/// that it left.
[[nodiscard]] bool isCoveredByRecords(const TicketsObject& ticket,
                                      const std::vector<OrderModel>& lines,
                                      const std::vector<PaymentRecordObject>& records,
                                      const std::set<QString>& movedIn = {});

/// A record of money taken, with the back end that took it where this terminal knows it.
struct Takings {
    const PaymentRecordObject* record;
    /// Empty when unknown here: a record of another terminal, or of before back ends were known.
    QString backEnd;
};

/// What the records of one way of paying hold, refunds included: what it can still give back.
/// With a back end, only its records count, and those whose back end is not known here.
[[nodiscard]] qint64 takenByCents(const std::vector<Takings>& records, const QString& name,
                                  const QString& backEnd = {});

// A customer's credit is a base, standing for a point in this terminal's order of arrival (the
// store id that every payment record gets as it arrives, kept when the record is replaced), and
// the credit records that arrived after it. No date counts, so no clock decides. Training money
// is never in a base: it counts on top until the training wipe takes it.

/// The credit, in cents: the base and the customer's credit records after its mark.
[[nodiscard]] qint64 creditCents(const CustomerObject& customer,
                                 const std::vector<PaymentRecordObject>& creditRecords);
/// Whether a credit record is counted on top of the customer's base: it came after the mark, and
/// no credit that the base was taken from counted it before it came.
[[nodiscard]] bool countsOnTop(const CustomerObject& customer, const PaymentRecordObject& record);
/// Whether the record is money that the back office may lack: no terminal sends up a credit that
/// counts such a record, so no figure that the back office sends counts it yet. Training money is
/// no money to the back office.
[[nodiscard]] bool awaitsBackOffice(const PaymentRecordObject& record);
/// The credit that the back office sent becomes the base, at `mark` (the newest record id here),
/// together with the credit records that it cannot have counted yet. With the key of the records
/// that it counts (`sentCounts`), those are the records that the key leaves out. Without one they
/// are guessed: those that await it, and those that `uncounted` says it lacks. `reckoner` is the
/// terminal that takes it.
void takeBackOfficeBase(CustomerObject& customer, qint64 sentCents,
                        const std::vector<PaymentRecordObject>& creditRecords, qint64 mark,
                        const std::function<bool(const PaymentRecordObject&)>& uncounted = {},
                        const std::optional<CreditCounts>& sentCounts = {}, qint64 reckoner = 0);
/// Moves the mark on to `mark`, adding to the base the records it passes, so that the credit
/// stays what it was and those records never count again.
void foldInto(CustomerObject& customer, const std::vector<PaymentRecordObject>& creditRecords,
              qint64 mark, qint64 reckoner = 0);
/// Which records the credit counts, as `reckoner` reckons it: those that its base counts, and
/// every credit record here but training money.
[[nodiscard]] CreditCounts creditCountsOf(const CustomerObject& customer,
                                          const std::vector<PaymentRecordObject>& creditRecords,
                                          qint64 reckoner);

} // namespace vanu::moneyLedger
