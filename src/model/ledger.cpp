#include "model/ledger.h"

#include "base/money.h"
#include "model/pricing.h"
#include "model/ticket_status.h"

#include <algorithm>

namespace vanu::moneyLedger {
namespace {

bool owesNothing(const TicketsObject& ticket)
{
    const std::optional<QString>& status = ticket.ticketStatus;
    return status == ticketStatuses::voided || status == ticketStatuses::merged
           || status == ticketStatuses::refund;
}

/// Open, or on a customer's account: what it owes is still to be paid.
bool isOwing(const TicketsObject& ticket)
{
    return isOpenStatus(ticket.ticketStatus) || ticket.ticketStatus == ticketStatuses::later;
}

} // namespace

qint64 owedCents(const TicketsObject& ticket, const std::vector<OrderModel>& lines)
{
    if (owesNothing(ticket))
        return 0;
    // Lines still on their way here: the stored subtotal is all that is known of them.
    if (lines.empty())
        return toCents(ticketTotal(ticket.subtotal, adjustmentsOf(ticket)));
    return toCents(ticketTotal(keptSubtotalOf(lines), adjustmentsOf(ticket)));
}

qint64 takenCents(const std::vector<PaymentRecordObject>& records)
{
    qint64 sum = 0;
    for (const PaymentRecordObject& record : records)
        sum += toCents(record.amount);
    return sum;
}

qint64 placingCents(const std::vector<PaymentRecordObject>& records)
{
    qint64 sum = 0;
    for (const PaymentRecordObject& record : records) {
        if (!record.takenWhenWithdrawn.value_or(false))
            sum += toCents(record.amount);
    }
    return sum;
}

TicketMoney reckonTicket(const TicketsObject& ticket, const std::vector<OrderModel>& lines,
                         const std::vector<PaymentRecordObject>& records)
{
    TicketMoney money{.owedCents = owedCents(ticket, lines), .hasRecords = !records.empty()};
    for (const PaymentRecordObject& record : records) {
        const qint64 cents = toCents(record.amount);
        money.takenCents += cents;
        (cents > 0 ? money.paidInCents : money.givenBackCents) += std::abs(cents);
        if (cents < 0 && record.owedWhenGivenBack && record.settledWhenGivenBack.value_or(true)) {
            const qint64 upTo = toCents(*record.owedWhenGivenBack);
            money.settledUpToCents = std::min(money.settledUpToCents.value_or(upTo), upTo);
            money.givenBackSettledCents -= cents;
        }
    }
    const qint64 held = money.hasRecords ? money.takenCents : toCents(ticket.paid);
    money.dueCents = money.owedCents - held;
    // A refunded ticket owes nothing: money that came for it after the refund is overpaid.
    money.overpaidCents = std::max<qint64>(0, money.takenCents - money.owedCents);
    // A refund whose payment is still on its way here is not yet over anything. A ticket still
    // owing may be given back what it took, and no more; a settled one, what it took beyond
    // what it owes, as far as the settle went. One that owes again for what it came to beyond
    // where it was given back settled stays over-refunded by what was given back there.
    if (money.paidInCents > 0) {
        const qint64 settledBelow =
            std::min(money.owedCents, money.settledUpToCents.value_or(money.owedCents))
            - money.takenCents;
        qint64 below = isOwing(ticket) ? -money.takenCents : settledBelow;
        if (money.settledUpToCents)
            below = std::max(below, settledBelow);
        money.overRefundedCents = std::clamp<qint64>(below, 0, money.givenBackCents);
    }
    return money;
}

bool isSettled(const TicketsObject& ticket, const TicketMoney& money)
{
    // Staff who give back more on a ticket that stands paid over-refunded give it over a settle,
    // as the first refund beyond its lines was.
    const bool standsPaid = ticket.ticketStatus == ticketStatuses::paid && money.paidInCents > 0
                            && money.paidInCents >= money.owedCents;
    return money.owedCents > 0 && (money.dueCents <= 0 || standsPaid);
}

bool owesBeyondSettle(const TicketMoney& money)
{
    return money.settledUpToCents && money.owedCents > *money.settledUpToCents
           && money.takenCents < money.owedCents;
}

bool givenBackWhereSettled(const std::vector<PaymentRecordObject>& records)
{
    return std::ranges::any_of(records, [](const PaymentRecordObject& record) {
        return record.amount < 0 && record.settledWhenGivenBack.value_or(true);
    });
}

bool isCoveredByRecords(const TicketsObject& ticket, const std::vector<OrderModel>& lines,
                        const std::vector<PaymentRecordObject>& records,
                        const std::set<QString>& movedIn)
{
    // A ticket without lines is not free: they are still on their way here.
    if (!isOwing(ticket) || lines.empty())
        return false;
    // Every return writes a refund record. Units returned elsewhere whose record has not come yet
    // had money given back that is still on its way here, so the records here are more than the
    // ticket kept. A line that a split or a merge brought here may have been returned on the
    // ticket that it left, which keeps the record of that return: its returned units alone wait
    // for nothing, or the ticket would never be paid.
    const bool returned = std::ranges::any_of(lines, [&](const OrderModel& line) {
        return line.refund.value_or(0) > 0 && !movedIn.contains(line.id.value_or(QString()));
    });
    const bool givenBack = std::ranges::any_of(
        records, [](const PaymentRecordObject& record) { return record.refund != 0; });
    if (returned && !givenBack)
        return false;
    const TicketMoney money = reckonTicket(ticket, lines, records);
    if (money.paidInCents > 0 && money.takenCents >= money.owedCents)
        return true;
    // Not on an account where staff put what it still owes to the customer knowing of the money
    // given back beyond its lines. Put there before that refund, or crossing it, the settle stands.
    return !putOnAccountKnowingSettle(ticket, money) && staysSettledOverRefunded(money);
}

bool putOnAccountKnowingSettle(const TicketsObject& ticket, const TicketMoney& money)
{
    // What the terminal that put it there knew stays with the ticket once money taken since has
    // moved it off the account: the settle that it forgot stays forgotten.
    if (ticket.givenBackWhenLater)
        return toCents(*ticket.givenBackWhenLater) >= money.givenBackSettledCents;
    return ticket.ticketStatus == ticketStatuses::later;
}

bool staysSettledOverRefunded(const TicketMoney& money)
{
    return money.paidInCents > 0 && money.settledUpToCents
           && money.owedCents <= *money.settledUpToCents && money.paidInCents >= money.owedCents;
}

qint64 takenByCents(const std::vector<Takings>& records, const QString& name,
                    const QString& backEnd)
{
    qint64 sum = 0;
    for (const auto& [record, takenBy] : records) {
        const bool itsBackEnd = backEnd.isEmpty() || takenBy.isEmpty() || takenBy == backEnd;
        if (record->name == name && itsBackEnd)
            sum += toCents(record->amount);
    }
    return sum;
}

namespace {

CreditCounts countsInBase(const CustomerObject& customer)
{
    return CreditCounts::read(customer.creditBaseCounts).value_or(CreditCounts{});
}

bool countsOnTop(const CustomerObject& customer, const CreditCounts& inBase,
                 const PaymentRecordObject& record)
{
    return record.trainingMode
           || (record.id > customer.creditBaseMark.value_or(0) && !inBase.counts(record));
}

} // namespace

bool countsOnTop(const CustomerObject& customer, const PaymentRecordObject& record)
{
    return countsOnTop(customer, countsInBase(customer), record);
}

bool awaitsBackOffice(const PaymentRecordObject& record)
{
    return !record.trainingMode && !record.isKnownAtBackOffice();
}

qint64 creditCents(const CustomerObject& customer,
                   const std::vector<PaymentRecordObject>& creditRecords)
{
    const CreditCounts inBase = countsInBase(customer);
    qint64 cents = toCents(customer.creditBase);
    for (const PaymentRecordObject& record : creditRecords) {
        if (countsOnTop(customer, inBase, record))
            cents += toCents(record.amount);
    }
    return cents;
}

void takeBackOfficeBase(CustomerObject& customer, qint64 sentCents,
                        const std::vector<PaymentRecordObject>& creditRecords, qint64 mark,
                        const std::function<bool(const PaymentRecordObject&)>& uncounted,
                        const std::optional<CreditCounts>& sentCounts, qint64 reckoner)
{
    qint64 base = sentCents;
    CreditCounts inBase = sentCounts.value_or(CreditCounts{});
    for (const PaymentRecordObject& record : creditRecords) {
        if (record.id > mark || record.trainingMode)
            continue;
        const bool lacked = sentCounts
                                ? !sentCounts->counts(record)
                                : awaitsBackOffice(record) || (uncounted && uncounted(record));
        if (lacked)
            base += toCents(record.amount);
        inBase.add(record, reckoner);
    }
    inBase.compact(creditRecords);
    customer.creditBase = fromCents(base);
    customer.creditBaseMark = mark;
    customer.creditBaseCounts = inBase.text();
    customer.creditSent = fromCents(sentCents);
}

void foldInto(CustomerObject& customer, const std::vector<PaymentRecordObject>& creditRecords,
              qint64 mark, qint64 reckoner)
{
    const qint64 since = customer.creditBaseMark.value_or(0);
    if (mark <= since)
        return;
    CreditCounts inBase = countsInBase(customer);
    qint64 base = toCents(customer.creditBase);
    for (const PaymentRecordObject& record : creditRecords) {
        if (record.id > since && record.id <= mark && countsOnTop(customer, inBase, record)
            && !record.trainingMode) {
            base += toCents(record.amount);
            inBase.add(record, reckoner);
        }
    }
    customer.creditBase = fromCents(base);
    customer.creditBaseMark = mark;
    customer.creditBaseCounts = inBase.text();
}

CreditCounts creditCountsOf(const CustomerObject& customer,
                            const std::vector<PaymentRecordObject>& creditRecords, qint64 reckoner)
{
    CreditCounts counts = countsInBase(customer);
    for (const PaymentRecordObject& record : creditRecords) {
        if (!record.trainingMode)
            counts.add(record, reckoner);
    }
    counts.compact(creditRecords);
    return counts;
}

} // namespace vanu::moneyLedger
