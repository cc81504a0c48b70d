#include "model/copy_rule.h"

#include "base/money.h"

#include <algorithm>
#include <utility>

namespace vanu::copyRule {
namespace {

/// Refunded, voided or merged: nothing more is owed or taken on it. A kiosk's withdrawal closes
/// an order only while nothing was taken for it. Where two copies close it in different ways, the
/// greater rank stands on every terminal: a merged ticket is gone whatever was done to it, and a
/// voided one stays void once the money taken for it is given back.
int closingRank(const TicketsObject& ticket, bool moneyTaken)
{
    const std::optional<QString>& status = ticket.ticketStatus;
    if (moneyTaken && isUnplacedKioskOrder(ticket))
        return 0;
    if (status == ticketStatuses::merged)
        return 3;
    if (status == ticketStatuses::voided)
        return 2;
    return status == ticketStatuses::refund ? 1 : 0;
}

/// The later of two changes, each stamped as `laterStamp` makes it: true when the received one
/// is. A stamp that is missing is no change; two changes with the same stamp, made at the same
/// moment on two terminals, are put in order by what they made, the same way on both.
template <typename T>
bool receivedChangedLater(std::optional<qint64> received, std::optional<qint64> stored,
                          const T& receivedValue, const T& storedValue)
{
    if (received.value_or(0) != stored.value_or(0))
        return received.value_or(0) > stored.value_or(0);
    return storedValue < receivedValue;
}

/// A stamp for a change made now, later than the one it follows whatever the clock says.
qint64 laterStamp(qint64 nowMs, std::optional<qint64> previous)
{
    return std::max(nowMs, previous.value_or(0) + 1);
}

bool isNewer(qint64 received, qint64 stored, OnTie onTie)
{
    return received > stored || (received == stored && onTie == OnTie::arriving);
}

/// The void and its marks, from the copy that voided the line.
void takeVoid(OrderObject& line, const OrderObject& voided)
{
    line.voidItem = voided.voidItem;
    line.voidReason = voided.voidReason;
    line.kotPrint = voided.kotPrint;
}

/// The percentages of a ticket, each with the stamp of its last change.
constexpr std::pair<double TicketsObject::*, std::optional<qint64> TicketsObject::*> percentages[] =
    {
        {&TicketsObject::surcharge, &TicketsObject::surchargeChangedAt},
        {&TicketsObject::discount, &TicketsObject::discountChangedAt},
        {&TicketsObject::gratuity, &TicketsObject::gratuityChangedAt},
};

/// A percentage changed on one till stands on both, whatever copy comes later: each one takes the
/// copy with its later change, whichever copy is newer as a whole. Where no terminal stamped a
/// change of it, as copies of an older version, the newer copy's stands, as `merged` has it.
void weighPercentages(TicketsObject& merged, const TicketsObject& received,
                      const TicketsObject& stored)
{
    for (const auto& [percent, changedAt] : percentages) {
        if (!(received.*changedAt) && !(stored.*changedAt))
            continue;
        const TicketsObject& later = receivedChangedLater(received.*changedAt, stored.*changedAt,
                                                          received.*percent, stored.*percent)
                                         ? received
                                         : stored;
        merged.*percent = later.*percent;
        merged.*changedAt = later.*changedAt;
    }
}

/// What a terminal knew of the money given back where the ticket was settled, when it put the
/// ticket on the customer's account: the most that either copy says, so that a copy made before
/// that, or by a terminal that does not say, does not take it back.
void weighAccount(TicketsObject& merged, const TicketsObject& received, const TicketsObject& stored)
{
    if (received.givenBackWhenLater && stored.givenBackWhenLater)
        merged.givenBackWhenLater =
            std::max(*received.givenBackWhenLater, *stored.givenBackWhenLater);
    else
        merged.givenBackWhenLater =
            received.givenBackWhenLater ? received.givenBackWhenLater : stored.givenBackWhenLater;
}

/// Put on the customer's account here, while a terminal that had not heard of it edited the ticket
/// or took part of its money: the account stands, and the rest is owed on it. Every terminal that
/// puts a ticket on an account says what it knew then (`givenBackWhenLater`), so a copy that does
/// not say was made without knowing of it.
bool isAccountUnheardOf(const TicketsObject& received, const TicketsObject& stored)
{
    return stored.ticketStatus == ticketStatuses::later && stored.givenBackWhenLater
           && !received.givenBackWhenLater && isOpenStatus(received.ticketStatus);
}

/// The fields of the newer copy, with the paid total of `received` for the money rule to weigh.
/// An older copy that says "PAID" makes an open ticket paid only when that money covers it.
TicketsObject newerFields(const TicketsObject& received, const std::optional<TicketsObject>& stored,
                          const TicketFacts& facts)
{
    if (!stored)
        return received;
    // Two terminals edited it at the same moment, each takes the other's copy: the one that
    // settled it is put last, the same way on both, so that they do not swap statuses.
    const bool settledAtOnce =
        received.updateAt == stored->updateAt && received.editedTerminal != stored->editedTerminal
        && stored->ticketStatus == ticketStatuses::paid
        && (isOpenStatus(received.ticketStatus) || received.ticketStatus == ticketStatuses::later);
    if (settledAtOnce) {
        TicketsObject copy = received;
        copy.ticketStatus = stored->ticketStatus;
        copy.payAt = stored->payAt;
        return copy;
    }
    if (isNewer(received.updateAt, stored->updateAt, facts.onTie)) {
        if (!isAccountUnheardOf(received, *stored))
            return received;
        TicketsObject copy = received;
        copy.ticketStatus = stored->ticketStatus;
        copy.customerId = stored->customerId;
        return copy;
    }
    TicketsObject kept = *stored;
    kept.paid = received.paid;
    if (received.ticketStatus == ticketStatuses::paid && isOpenStatus(kept.ticketStatus)) {
        const moneyLedger::TicketMoney money =
            moneyLedger::reckonTicket(kept, facts.lines, facts.records);
        if (toCents(kept.paid) >= money.owedCents || money.takenCents >= money.owedCents)
            kept.ticketStatus = ticketStatuses::paid;
    }
    return kept;
}

/// Some line that a merge or a split brought to the ticket is kept on it, neither voided nor
/// returned.
bool keepsLineMovedIn(const TicketFacts& facts)
{
    return std::ranges::any_of(facts.lines, [&](const OrderModel& line) {
        return facts.movedIn.contains(line.id.value_or(QString())) && !line.isVoid()
               && line.count > line.refund.value_or(0);
    });
}

/// Paid, yet owing: under the open status or the account that it had here, else unpaid.
void owesAgain(TicketCopy& copy, const std::optional<TicketsObject>& stored)
{
    const bool owedHere =
        stored
        && (isOpenStatus(stored->ticketStatus) || stored->ticketStatus == ticketStatuses::later);
    copy.ticket.ticketStatus = owedHere ? stored->ticketStatus : ticketStatuses::unpaid;
    copy.overruled = true;
}

/// Of two copies of a line, the one with the later change that the stamp counts; none where both
/// know the same change.
const OrderObject* laterChange(const OrderObject& received, const OrderObject& stored,
                               std::optional<qint64> OrderObject::* changedAt)
{
    const qint64 receivedAt = (received.*changedAt).value_or(0);
    const qint64 storedAt = (stored.*changedAt).value_or(0);
    if (receivedAt == storedAt)
        return nullptr;
    return receivedAt > storedAt ? &received : &stored;
}

using LineTakeOffs = takeOffs::ByTerminal<double>;

/// What was ordered of the line: its count with the units taken off it.
double orderedOf(const OrderObject& line, const LineTakeOffs& takenOff)
{
    return line.productCount + takeOffs::total(takenOff);
}

/// Copies that do not both say which terminal took what: the copy that later took units off it
/// has the count, and the take-offs stand only with the count that they go with.
void weighUnitsOfUnkeyedCopies(OrderObject& line, const OrderObject& received,
                               const OrderObject& stored)
{
    if (const OrderObject* later = laterChange(received, stored, &OrderObject::unitsChangedAt)) {
        line.productCount = later->productCount;
        line.unitsChangedAt = later->unitsChangedAt;
    }
    const OrderObject& keyed = received.unitsTakenOff ? received : stored;
    const bool countOfKeyed = line.productCount == keyed.productCount;
    line.unitsTakenOff = countOfKeyed ? keyed.unitsTakenOff : std::nullopt;
    line.countChangedAt = countOfKeyed ? keyed.countChangedAt : std::nullopt;
}

/// Units taken off on two terminals both stand, in whatever order their copies come: each
/// terminal's take-off is the greater of the two copies', and the line keeps what was ordered,
/// as the copy with the later count change has it, less all of them.
void weighUnits(OrderObject& line, const OrderObject& received, const OrderObject& stored)
{
    const std::optional<LineTakeOffs> receivedOff = takeOffs::read<double>(received.unitsTakenOff);
    const std::optional<LineTakeOffs> storedOff = takeOffs::read<double>(stored.unitsTakenOff);
    if (!receivedOff || !storedOff)
        return weighUnitsOfUnkeyedCopies(line, received, stored);
    const LineTakeOffs all = takeOffs::together(*receivedOff, *storedOff);
    // Where both know the same count change, `line` still holds the newer copy's.
    const OrderObject* counted = laterChange(received, stored, &OrderObject::countChangedAt);
    const OrderObject& orderedBy = counted ? *counted : line;
    const double ordered =
        orderedOf(orderedBy, takeOffs::read<double>(orderedBy.unitsTakenOff).value());
    line.productCount = std::max(0.0, ordered - takeOffs::total(all));
    line.unitsTakenOff = takeOffs::textOf(all);
    line.countChangedAt = orderedBy.countChangedAt;
    line.unitsChangedAt = std::max(received.unitsChangedAt, stored.unitsChangedAt);
    // Later than either copy where neither knew every take-off, as both terminals make it: a copy
    // of one that does not say who took what, as the back office keeps one, is older and does
    // not bring the other's units back.
    if (all != *receivedOff && all != *storedOff)
        line.unitsChangedAt = line.unitsChangedAt.value_or(0) + 1;
}

} // namespace

void keepReturnsWithinCount(OrderObject& line)
{
    if (line.refund)
        line.refund = std::min(*line.refund, static_cast<int>(std::max(0.0, line.productCount)));
}

OrderObject line(const OrderObject& received, const std::optional<OrderObject>& stored, OnTie onTie,
                 bool moneyTaken)
{
    if (!stored)
        return received;
    const bool receivedIsNewer = isNewer(received.updateAt, stored->updateAt, onTie);
    OrderObject line = receivedIsNewer ? received : *stored;
    const OrderObject& older = receivedIsNewer ? *stored : received;
    if (older.refund.value_or(0) > line.refund.value_or(0)) {
        line.refund = older.refund;
        line.refundReason = older.refundReason;
    }
    line.paidcount = std::max(line.paidcount, older.paidcount);
    if (older.voidItem != 0 && line.voidItem == 0)
        takeVoid(line, older);
    // The kiosk withdrew the order while a till took its money: the order stands.
    if (moneyTaken && line.voidItem != 0 && line.voidReason == kioskNotTakenReason) {
        line.voidItem = 0;
        line.voidReason.reset();
    }
    // Units split off or voided as a line of their own are not brought back by a copy made
    // before, and units taken off on another terminal meanwhile come off too.
    weighUnits(line, received, *stored);
    keepReturnsWithinCount(line);
    // So with the price: a move elsewhere makes a copy newer as a whole without changing it.
    if (const OrderObject* later = laterChange(received, *stored, &OrderObject::priceChangedAt)) {
        line.tempRate = later->tempRate;
        line.rateOfDiscount = later->rateOfDiscount;
        line.priceChangedAt = later->priceChangedAt;
    }
    line.ticketId = stored->ticketId;
    line.leftTicketId = stored->leftTicketId;
    line.movedAt = stored->movedAt;
    // The copy with the later move names the ticket. Where no terminal stamped a move, as copies
    // of an older version, a copy that still names the ticket the line left here was made before
    // the move.
    const bool moved = received.movedAt || stored->movedAt
                           ? receivedChangedLater(received.movedAt, stored->movedAt,
                                                  received.ticketId, stored->ticketId)
                           : received.ticketId != stored->leftTicketId;
    if (moved && received.ticketId != stored->ticketId) {
        line.ticketId = received.ticketId;
        line.leftTicketId = stored->ticketId;
        line.movedAt = received.movedAt;
    } else if (moved && received.movedAt) {
        // Moved away and back on another terminal, or moved on both to the same ticket: the later
        // move keeps its stamp here, so that the copy of the move before it, coming after, does
        // not take the line away again. The ticket that it left here stays known: a copy names
        // none, and a merged ticket finds by it where its late money goes.
        line.movedAt = received.movedAt;
    }
    return line;
}

TicketCopy ticket(const TicketsObject& received, const std::optional<TicketsObject>& stored,
                  const TicketFacts& facts)
{
    const bool wasPaid = stored && stored->ticketStatus == ticketStatuses::paid;
    // The terminal whose copy did not know of the account hears of it.
    TicketCopy copy{.ticket = newerFields(received, stored, facts),
                    .overruled = stored && isAccountUnheardOf(received, *stored)};
    TicketsObject& merged = copy.ticket;
    // Known here alone: no copy names them.
    if (stored) {
        merged.splitFrom = stored->splitFrom;
        merged.linesWentTo = stored->linesWentTo;
    }
    const std::optional<QString> copyStatus = merged.ticketStatus;
    // Until the first of its records comes, a ticket goes by the paid total that it was sent
    // with, or that it had here. From then on the records decide, so that copies that crossed
    // a refund elsewhere cannot keep a paid total that no records back.
    qint64 taken = moneyLedger::takenCents(facts.records);
    if (facts.records.empty())
        taken = std::max(toCents(merged.paid), wasPaid ? toCents(stored->paid) : 0);
    merged.paid = fromCents(taken);
    if (stored) {
        weighPercentages(merged, received, *stored);
        weighAccount(merged, received, *stored);
    }
    // Money recorded on the withdrawn order, as a charge reported after its window closed, or
    // carried by a copy that withdrew it knowing of that money, leaves it withdrawn.
    const bool moneyTaken = facts.records.empty()
                                ? std::max(isKioskWithdrawal(received) ? 0 : toCents(received.paid),
                                           wasPaid ? toCents(stored->paid) : 0)
                                      > 0
                                : moneyLedger::placingCents(facts.records) > 0;
    // Closed here, or by the copy: a copy made before the refund, the merge or the void cannot
    // open it again, and money that came meanwhile shows as overpaid.
    const TicketsObject* closed = &received;
    if (stored && closingRank(*stored, moneyTaken) >= closingRank(received, moneyTaken))
        closed = &*stored;
    if (closingRank(*closed, moneyTaken) > 0) {
        merged.ticketStatus = closed->ticketStatus;
        merged.voidReason = closed->voidReason;
        merged.payAt = closed->payAt;
        // Its money went with its lines into the ticket it was merged into.
        if (merged.ticketStatus == ticketStatuses::merged)
            merged.paid = fromCents(moneyLedger::takenCents(facts.records));
        copy.overruled = closed != &received && copyStatus != closed->ticketStatus;
        return copy;
    }
    // Money was taken for a kiosk order that its kiosk withdrew meanwhile: it is placed.
    if (isKioskWithdrawal(merged)) {
        merged.ticketStatus = ticketStatuses::unpaid;
        merged.voidReason.reset();
    }
    const bool covered =
        !facts.records.empty() && !isUnplacedKioskOrder(merged)
        && moneyLedger::isCoveredByRecords(merged, facts.lines, facts.records, facts.movedIn);
    // Paid, or nothing kept that it still comes to, and every cent paid in given back since, in
    // parts on two tills, or given back beyond it and paid again: refunded, as a refund of all
    // that was taken leaves it on one till. Not where all of it was given back while the ticket
    // still owed: a copy that says paid, by money that is still on its way here, makes no refund
    // of what was given back of a part payment.
    if ((covered || merged.ticketStatus == ticketStatuses::paid) && !facts.records.empty()) {
        const moneyLedger::TicketMoney money =
            moneyLedger::reckonTicket(merged, facts.lines, facts.records);
        if (money.paidInCents > 0 && money.givenBackCents > 0 && money.takenCents == 0
            && (money.owedCents <= 0 || moneyLedger::givenBackWhereSettled(facts.records))) {
            merged.ticketStatus = ticketStatuses::refund;
            copy.overruled = true;
            return copy;
        }
    }
    // A copy made before its terminal heard of the money says that the ticket owes; the records
    // here, which cover it, say that it is paid. So they do of an account ticket settled and given
    // back beyond its lines, unless it was put on the account knowing of that.
    if (covered) {
        copy.overruled = copyStatus != ticketStatuses::paid;
        merged.ticketStatus = ticketStatuses::paid;
        if (wasPaid)
            merged.payAt = stored->payAt;
        return copy;
    }
    // "PAID" while the money paid in falls short of what the ticket comes to: the till that
    // settled it knew less of the ticket than has come here since, as a merge or a gratuity.
    // So too while what it kept falls short and its money was given back only where it still
    // owed: the till that settled it had not heard of that refund; or while it comes to more
    // than where it was given back settled, as a gratuity that the till that gave back had not
    // heard of. Refunds that took a settled ticket below it are marked over-refunded; the rest
    // is owed. Records that brought no money in, as lines returned from a ticket that never took
    // any, say nothing of that: a ticket paid with nothing taken, as the payment screen finds one
    // whose lines were all voided, stays paid while the voids of its own lines are on their way.
    // A settle given back beyond its lines stands only until a terminal that knew of that refund
    // puts the ticket on the account: what it is short is owed there, whatever copy says paid.
    if (merged.ticketStatus == ticketStatuses::paid && !facts.records.empty()
        && !facts.lines.empty() && !isUnplacedKioskOrder(merged)) {
        const moneyLedger::TicketMoney money =
            moneyLedger::reckonTicket(merged, facts.lines, facts.records);
        const bool isShort = money.takenCents < money.owedCents;
        const bool givenBackOwing = isShort && !moneyLedger::givenBackWhereSettled(facts.records);
        const bool owedOnAccount = isShort && moneyLedger::putOnAccountKnowingSettle(merged, money);
        if (money.paidInCents > 0
            && (money.paidInCents < money.owedCents || givenBackOwing || owedOnAccount
                || moneyLedger::owesBeyondSettle(money))) {
            owesAgain(copy, stored);
            const bool onAccount = received.ticketStatus == ticketStatuses::later
                                   || (stored && stored->ticketStatus == ticketStatuses::later);
            if (owedOnAccount && onAccount)
                copy.ticket.ticketStatus = ticketStatuses::later;
            return copy;
        }
    }
    // Paid with no money paid in, as the payment screen takes a ticket whose lines there owe
    // nothing, while a line that a merge or a split brought to it is kept: the till that settled
    // it never saw that line, or its void is on its way here and the till that made it answers.
    if (merged.ticketStatus == ticketStatuses::paid && !isUnplacedKioskOrder(merged)
        && keepsLineMovedIn(facts)) {
        const moneyLedger::TicketMoney money =
            moneyLedger::reckonTicket(merged, facts.lines, facts.records);
        if (money.paidInCents == 0 && money.takenCents < money.owedCents) {
            owesAgain(copy, stored);
            return copy;
        }
    }
    if (!wasPaid || merged.ticketStatus == ticketStatuses::paid)
        return copy;
    if (taken >= moneyLedger::owedCents(merged, facts.lines)) {
        merged.ticketStatus = ticketStatuses::paid;
        merged.payAt = stored->payAt;
        copy.overruled = true;
    } else if (!isOpenStatus(merged.ticketStatus) && merged.ticketStatus != ticketStatuses::later) {
        // Owing, under a status that is no open one ("unpaid" or none).
        merged.ticketStatus = ticketStatuses::unpaid;
    }
    return copy;
}

bool staysClosed(const TicketsObject& ticket, bool moneyTaken)
{
    return closingRank(ticket, moneyTaken) > 0;
}

void noteEdit(const TicketsObject& before, TicketsObject& after)
{
    for (const auto& [percent, changedAt] : percentages) {
        if (after.*percent != before.*percent)
            after.*changedAt = laterStamp(after.updateAt, before.*changedAt);
    }
}

void noteMove(OrderObject& line, const QString& ticketId, qint64 nowMs)
{
    if (line.ticketId == ticketId)
        return;
    line.leftTicketId = std::exchange(line.ticketId, ticketId);
    line.movedAt = laterStamp(nowMs, line.movedAt);
}

namespace {

// Which ticket a record is on, and what it says of a settle there.
PaymentRecordObject weighMove(const PaymentRecordObject& received,
                              const PaymentRecordObject& stored)
{
    // Copies that name no move come from a terminal that does not stamp them: the copy stands.
    if (stored.ticketId != received.ticketId
        && ((!received.movedAt && !stored.movedAt)
            || receivedChangedLater(received.movedAt, stored.movedAt, received.ticketId,
                                    stored.ticketId)))
        return received;
    // The copy of a later move stands as it is: the move says what it gave up.
    if (received.movedAt.value_or(0) > stored.movedAt.value_or(0))
        return received;
    // Made before the move here, or by a terminal or a back office that does not keep our keys:
    // the move and what it says of a settle stay as they are here, or two tills that had the
    // copies in turn would keep apart for good.
    PaymentRecordObject kept = received;
    kept.ticketId = stored.ticketId;
    kept.movedAt = stored.movedAt;
    const bool sameTicket = stored.ticketId == received.ticketId;
    if (!sameTicket || !received.settledWhenGivenBack)
        kept.settledWhenGivenBack = stored.settledWhenGivenBack;
    if (!sameTicket || !received.owedWhenGivenBack)
        kept.owedWhenGivenBack = stored.owedWhenGivenBack;
    return kept;
}

} // namespace

PaymentRecordObject record(const PaymentRecordObject& received,
                           const std::optional<PaymentRecordObject>& stored)
{
    if (!stored)
        return received;
    // What the record is, a credit's place in its maker's order or money taken on a withdrawn
    // order, never changes: a copy from a terminal or a back office that drops these keys keeps
    // the ones here, whatever else it brings.
    PaymentRecordObject weighed = weighMove(received, *stored);
    if (!weighed.makerSeq)
        weighed.makerSeq = stored->makerSeq;
    if (!weighed.takenWhenWithdrawn)
        weighed.takenWhenWithdrawn = stored->takenWhenWithdrawn;
    return weighed;
}

void noteMove(PaymentRecordObject& record, const QString& ticketId, qint64 nowMs)
{
    if (record.ticketId == ticketId)
        return;
    record.ticketId = ticketId;
    record.movedAt = laterStamp(nowMs, record.movedAt);
}

void notePriceChange(const OrderObject& before, OrderObject& line, qint64 nowMs)
{
    if (line.tempRate != before.tempRate || line.rateOfDiscount != before.rateOfDiscount)
        line.priceChangedAt = laterStamp(nowMs, line.priceChangedAt);
}

namespace {

using takeOffs::ModifierShare;
using ModifierTakeOffs = takeOffs::ByTerminal<ModifierShare>;

/// Copies that do not both say which terminal took what: the copy that later took a share off
/// has the price and count, and the shares stand only with the price and count that they go with.
void weighSharesOfUnkeyedCopies(OrderModifierObject& modifier, const OrderModifierObject& received,
                                const OrderModifierObject& stored)
{
    if (stored.priceChangedAt.value_or(0) > received.priceChangedAt.value_or(0)) {
        modifier.price = stored.price;
        modifier.modifierCount = stored.modifierCount;
        modifier.priceChangedAt = stored.priceChangedAt;
    }
    const OrderModifierObject& keyed = received.sharesTakenOff ? received : stored;
    const bool sharesOfKeyed =
        modifier.price == keyed.price && modifier.modifierCount == keyed.modifierCount;
    modifier.sharesTakenOff = sharesOfKeyed ? keyed.sharesTakenOff : std::nullopt;
}

/// Shares taken off on two terminals both stand, in whatever order their copies come: each
/// terminal's share is the greater of the two copies', and the modifier keeps what was ordered of
/// it less all of them. A copy that knew of every share stands as it is.
void weighShares(OrderModifierObject& modifier, const OrderModifierObject& received,
                 const OrderModifierObject& stored)
{
    const std::optional<ModifierTakeOffs> receivedOff =
        takeOffs::read<ModifierShare>(received.sharesTakenOff);
    const std::optional<ModifierTakeOffs> storedOff =
        takeOffs::read<ModifierShare>(stored.sharesTakenOff);
    if (!receivedOff || !storedOff)
        return weighSharesOfUnkeyedCopies(modifier, received, stored);
    modifier.priceChangedAt = std::max(received.priceChangedAt, stored.priceChangedAt);
    const ModifierTakeOffs all = takeOffs::together(*receivedOff, *storedOff);
    const OrderModifierObject* knewAll = all == *receivedOff ? &received
                                         : all == *storedOff ? &stored
                                                             : nullptr;
    if (knewAll) {
        modifier.price = knewAll->price;
        modifier.modifierCount = knewAll->modifierCount;
        modifier.sharesTakenOff = knewAll->sharesTakenOff;
        return;
    }
    // The money is what adds up: a share by price took it at the quantity of its time.
    const ModifierShare takenThere = takeOffs::total(*receivedOff);
    const ModifierShare taken = takeOffs::total(all);
    const int left =
        std::max(0, qRound(received.modifierCount + takenThere.quantity - taken.quantity));
    const double amountLeft =
        received.modifierCount * received.price + takenThere.amount - taken.amount;
    modifier.modifierCount = left;
    if (left > 0)
        modifier.price = std::max(0.0, amountLeft / left);
    modifier.sharesTakenOff = takeOffs::textOf(all);
    // Later than either copy, as both terminals make it: a copy of one that does not say who took
    // what, as the back office keeps one, is older and does not bring the other's share back.
    modifier.priceChangedAt = modifier.priceChangedAt.value_or(0) + 1;
}

} // namespace

OrderModifierObject modifier(const OrderModifierObject& received,
                             const std::optional<OrderModifierObject>& stored)
{
    OrderModifierObject weighed = received;
    if (stored)
        weighShares(weighed, received, *stored);
    return weighed;
}

bool sharesStandOver(const OrderModifierObject& weighed, const OrderModifierObject& copy)
{
    return weighed.price != copy.price || weighed.modifierCount != copy.modifierCount;
}

void noteShareTakenOff(const OrderModifierObject& before, OrderModifierObject& modifier,
                       qint64 terminalId, qint64 nowMs)
{
    if (modifier.price == before.price && modifier.modifierCount == before.modifierCount)
        return;
    const ModifierShare share{
        .quantity = static_cast<double>(before.modifierCount - modifier.modifierCount),
        .amount = before.modifierCount * before.price - modifier.modifierCount * modifier.price};
    takeOffs::add(modifier.sharesTakenOff, terminalId, share);
    modifier.priceChangedAt = laterStamp(nowMs, modifier.priceChangedAt);
}

void noteUnitsTakenOff(OrderObject& line, double count, qint64 terminalId, qint64 nowMs)
{
    if (line.productCount == count)
        return;
    takeOffs::add(line.unitsTakenOff, terminalId, line.productCount - count);
    line.productCount = count;
    line.unitsChangedAt = laterStamp(nowMs, line.unitsChangedAt);
}

void noteCountChange(const OrderObject& before, OrderObject& line, qint64 nowMs)
{
    if (line.productCount != before.productCount)
        line.countChangedAt = laterStamp(nowMs, before.countChangedAt);
}

} // namespace vanu::copyRule
