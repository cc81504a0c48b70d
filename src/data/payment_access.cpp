#include "data/payment_access.h"

#include "base/money.h"
#include "base/random.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "data/payment_journal.h"
#include "model/copy_rule.h"
#include "model/money_attempt_object.h"
#include "store/identity.h"
#include "store/pref_keys.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace vanu {
namespace {

QString newRecordId(qint64 terminalId)
{
    return newRecordKey(terminalId) + QString::number(randomBelow(9999));
}

void markHandledHere(TicketsObject& ticket)
{
    const Author author = Author::current();
    ticket.payBy = author.staffId;
    ticket.terminalId = author.terminalId;
    ticket.payAt = ticket.updateAt;
}

/// The status that a payment asks for, unless the ticket was refunded, voided or merged before it
/// came: then it stays so, and the money shows as overpaid. A kiosk's withdrawal yields only to
/// money taken for the order where it was not known (`takenForOrder`).
void keepClosed(TicketsObject& ticket, const std::optional<QString>& asked, bool takenForOrder)
{
    if (!copyRule::staysClosed(ticket, takenForOrder))
        ticket.ticketStatus = asked;
}

/// A voided or merged ticket owes nothing.
qint64 storedTotalCents(const TicketsObject& ticket)
{
    const std::optional<QString>& status = ticket.ticketStatus;
    if (status == ticketStatuses::voided || status == ticketStatuses::merged)
        return 0;
    return toCents(ticketTotal(ticket.subtotal, adjustmentsOf(ticket)));
}

} // namespace

MoneyTaken::MoneyTaken(qint64 taken, qint64 total)
    : Error(QString("%1 is already paid: refund first").arg(moneyText(fromCents(taken)))),
      takenCents(taken),
      totalCents(total)
{}

CreditShort::CreditShort(qint64 credit, qint64 wanted)
    : Error(QString("The account's credit is %1: %2 cannot be paid from it")
                .arg(moneyText(fromCents(credit)), moneyText(fromCents(wanted)))),
      creditCents(credit)
{}

void PaymentAccess::updateTicketPayment(const TicketPayment& payment)
{
    m_db.transaction([&] {
        const std::optional<QString> recordId = insertRecordsOf(payment);
        if (payment.attemptId)
            m_db.journal().markRecorded(*payment.attemptId, recordId.value_or(QString()));
        const qint64 taken = takenCents(payment.ticketId);
        m_db.tickets().editWithMoney(payment.ticketId, [&](TicketsObject& ticket) {
            keepClosed(ticket, payment.ticketStatus, takenForOrder(payment.ticketId));
            ticket.subtotal = payment.subtotal;
            ticket.paid = fromCents(taken);
            ticket.surcharge = payment.adjustments.surcharge;
            ticket.discount = payment.adjustments.discount;
            ticket.gratuity = payment.adjustments.gratuity;
            markHandledHere(ticket);
        });
    });
}

void PaymentAccess::updateFailedTicketPayment(const RecoveredPayment& payment)
{
    m_db.transaction([&] {
        const std::optional<QString> recordId = insertRecordsOf({.ticketId = payment.ticketId,
                                                                 .amount = payment.amount,
                                                                 .name = payment.name,
                                                                 .cashOut = payment.cashOut});
        if (payment.attemptId)
            m_db.journal().markRecorded(*payment.attemptId, recordId.value_or(QString()));
        const qint64 taken = takenCents(payment.ticketId);
        m_db.tickets().editWithMoney(payment.ticketId, [&](TicketsObject& ticket) {
            keepClosed(ticket, payment.ticketStatus, takenForOrder(payment.ticketId));
            ticket.paid = fromCents(taken);
            markHandledHere(ticket);
        });
    });
}

double PaymentAccess::payLater(const QString& ticketId, const QString& customerId)
{
    qint64 used = 0;
    m_db.transaction([&] {
        const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(ticketId);
        const std::optional<CustomerObject> customer = m_db.customers().getCustomerById(customerId);
        if (!ticket || !customer)
            throw Error(ticket ? "Invalid Customer" : "Ticket not found");
        // Voided, refunded or merged, here or by a peer's copy: it owes nothing, and "LATER"
        // would open it again here, and from here on every till.
        if (copyRule::staysClosed(*ticket, takenForOrder(ticketId)))
            throw Error("Invalid Ticket ");
        // Read in the transaction that spends it: a peer may have spent some meanwhile.
        const qint64 due = dueCents(*ticket);
        // Paid already, with nothing left to pay, as a ticket whose lines were all voided or
        // split off: it goes on the account paid, whatever its records hold, and spends nothing.
        if (ticket->ticketStatus == ticketStatuses::paid && due <= 0) {
            m_db.tickets().edit(ticketId,
                                [&](TicketsObject& paid) { paid.customerId = customerId; });
            return;
        }
        // Staff put on the account what it is short, knowing of the money given back where it was
        // settled that has come here: money given back beyond that leaves its settle standing.
        const qint64 givenBackSettled = money(*ticket).givenBackSettledCents;
        m_db.tickets().edit(ticketId, [&](TicketsObject& later) {
            later.givenBackWhenLater = fromCents(givenBackSettled);
        });
        m_db.tickets().updateTicketStatus(ticketId, ticketStatuses::later, customerId);
        used = std::max<qint64>(0, std::min(m_db.customers().creditCents(*customer), due));
        // Nothing spent: the ticket is what its records make of it, paid where they cover it.
        if (used <= 0) {
            receiveRecordsOf(ticketId);
            return;
        }
        updateTicketPayment(
            {.ticketId = ticketId,
             .ticketStatus = used >= due ? ticketStatuses::paid : ticketStatuses::later,
             .subtotal = subtotalOf(m_db.tickets().getPricedLines(ticketId)),
             .adjustments = adjustmentsOf(*ticket),
             .amount = fromCents(used),
             .name = paymentNames::customerAccount,
             .credit = 0,
             .customerId = customerId});
    });
    return fromCents(used);
}

void PaymentAccess::settleTickets()
{
    m_db.transaction([&] {
        Query<TicketsObject> open = m_db.box<TicketsObject>().query();
        for (const TicketsObject& ticket :
             open.oneOf(&TicketsObject::ticketStatus, openStatuses()).find()) {
            const std::vector<OrderModel> lines = m_db.tickets().getPricedLines(ticket.ticketId);
            const double subtotal = subtotalOf(lines);
            const double paid = recordedAmount(ticket.ticketId);
            // A ticket without lines is not free: they are still on their way here. Returned
            // lines are owed no more.
            if (lines.empty() || toCents(paid) < moneyLedger::owedCents(ticket, lines))
                continue;
            updateTicketPayment({.ticketId = ticket.ticketId,
                                 .ticketStatus = ticketStatuses::paid,
                                 .subtotal = subtotal,
                                 .paid = paid,
                                 .adjustments = adjustmentsOf(ticket)});
        }
    });
}

std::optional<qint64> PaymentAccess::refundTickets(const TicketRefund& refund)
{
    std::optional<qint64> storeId;
    m_db.transaction([&] {
        const std::optional<TicketsObject> stored = m_db.tickets().getTicketById(refund.ticketId);
        if (!stored)
            return;
        // Every terminal's records count: a peer may have refunded the same money. A ticket
        // without any has them still on their way, and stands by its paid total.
        const moneyLedger::TicketMoney money = this->money(*stored);
        const qint64 before = money.hasRecords ? money.takenCents : toCents(stored->paid);
        const qint64 cents = toCents(refund.amount);
        if (cents < 0 || cents > before)
            throw Error("Cannot Refund");
        // What was paid before any refund. Money given back in whole on a ticket that was paid
        // less than its lines returns no lines: they are still owed. So on one that pay later
        // left owing, and on one settled elsewhere whose money is still on its way here.
        const qint64 paidIn = money.hasRecords ? money.paidInCents : before;
        const bool owing =
            stored->ticketStatus == ticketStatuses::later || isOpenStatus(stored->ticketStatus);
        const bool wholeTicket = refund.selected.empty() && refund.lines.empty();
        const bool owedStill = wholeTicket && paidIn < money.owedCents;
        // Nor does the ticket's overpayment given back, as its mark asks: the customer keeps
        // what they bought, and the ticket holds what it owes.
        const bool overpaymentBack = refund.selected.empty() && cents <= money.overpaidCents;
        if (!owedStill && !overpaymentBack)
            markRefundedLines(refund);
        PaymentRecordObject record = newRecord(refund.paymentName, -fromCents(cents));
        record.ticketId = refund.ticketId;
        record.refund = 1;
        // What the refund took below what the ticket owes is over-refunded only where it was
        // settled, and only below what it came to here then; elsewhere, or beyond, it is owed.
        // The others learn which from the record.
        record.settledWhenGivenBack = moneyLedger::isSettled(*stored, money);
        if (*record.settledWhenGivenBack)
            record.owedWhenGivenBack = fromCents(owedTotalCents(*stored));
        insertPaymentRecord(record);
        if (refund.attemptId)
            m_db.journal().markRecorded(*refund.attemptId, record.recordId);

        const qint64 left = before - cents;
        m_db.tickets().editWithMoney(refund.ticketId, [&](TicketsObject& ticket) {
            ticket.paid = fromCents(left);
            // A voided or merged ticket stays so: the money that came for it goes back.
            const bool ended = ticket.ticketStatus == ticketStatuses::voided
                               || ticket.ticketStatus == ticketStatuses::merged;
            if (left == 0 && !ended) {
                // Lines still owed keep the ticket owing them, where it was; returned lines are
                // owed no more. A ticket that never took money gave none back: its lines were
                // only taken off, and it stays open for what a merge or a move may still bring.
                const bool owes = owing && owedTotalCents(ticket) > left;
                if (!owes && paidIn > 0)
                    ticket.ticketStatus = ticketStatuses::refund;
            }
            markHandledHere(ticket);
            storeId = ticket.id;
        });
        // Returned lines may leave what is kept covered by the money kept.
        receiveRecordsOf(refund.ticketId);
    });
    return storeId;
}

void PaymentAccess::recordCashOut(double cashOut, const std::optional<QString>& attemptId)
{
    constexpr int idSpread = 9999;
    m_db.transaction([&] {
        PaymentRecordObject record = newRecord(paymentNames::card, 0);
        // Unlike other ids, this one begins with a sum.
        record.recordId = QString::number(record.terminalId + randomBelow(idSpread))
                          + QString::number(Clock::uniqueMs());
        record.credit = 1;
        record.cashOut = cashOut;
        insertPaymentRecord(record);
        if (attemptId)
            m_db.journal().markRecorded(*attemptId, record.recordId);
    });
}

void PaymentAccess::withdrawCash(double amount, const QString& reason)
{
    PaymentRecordObject record = newRecord(paymentNames::cashMovement, amount);
    record.terminalId = utils::getCurrentTerminal();
    record.userId = UiUtil::getUser();
    record.staffId = utils::getCurrentStaff();
    record.recordId = cashMovementPrefix + newRecordId(record.terminalId);
    record.reason = reason;
    insertPaymentRecord(record);
}

void PaymentAccess::openDrawer()
{
    const Author author = Author::current();
    m_db.box<DrawerObject>().put(DrawerObject{.drawerId = newRecordKey(author.terminalId),
                                              .terminalId = author.terminalId,
                                              .time = Clock::nowMs(),
                                              .userId = author.userId,
                                              .staffId = utils::getCurrentStaff()});
}

PaymentRecordObject PaymentAccess::newRecord(const QString& name, double amount)
{
    const Author author = Author::current();
    return {.recordId = newRecordId(author.terminalId),
            .name = name,
            .amount = amount,
            .terminalId = author.terminalId,
            .userId = author.userId,
            .date = Clock::nowMs(),
            .trainingMode = UiUtil::trainingMode()};
}

qint64 PaymentAccess::takenCents(const QString& ticketId) const
{
    return moneyLedger::takenCents(getPaymentRecordByTicket(ticketId));
}

bool PaymentAccess::takenForOrder(const QString& ticketId) const
{
    return moneyLedger::placingCents(getPaymentRecordByTicket(ticketId)) > 0;
}

moneyLedger::TicketMoney PaymentAccess::money(const TicketsObject& ticket) const
{
    return moneyLedger::reckonTicket(ticket, m_db.tickets().getPricedLines(ticket.ticketId),
                                     getPaymentRecordByTicket(ticket.ticketId));
}

qint64 PaymentAccess::owedTotalCents(const TicketsObject& ticket) const
{
    return moneyLedger::owedCents(ticket, m_db.tickets().getPricedLines(ticket.ticketId));
}

qint64 PaymentAccess::dueCents(const QString& ticketId) const
{
    const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(ticketId);
    return ticket ? dueCents(*ticket) : 0;
}

qint64 PaymentAccess::dueCents(const TicketsObject& ticket) const
{
    return money(ticket).dueCents;
}

qint64 PaymentAccess::overpaidCents(const TicketsObject& ticket) const
{
    return money(ticket).overpaidCents;
}

qint64 PaymentAccess::overRefundedCents(const QString& ticketId) const
{
    const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(ticketId);
    return ticket ? money(*ticket).overRefundedCents : 0;
}

qint64 PaymentAccess::takenByCents(const QString& ticketId, const QString& name,
                                   const QString& backEnd) const
{
    // The journal knows the back end of each record of this terminal's attempts.
    QHash<QString, QString> backEnds;
    for (const MoneyAttemptObject& attempt : m_db.journal().attemptsOn(ticketId)) {
        if (attempt.recordId)
            backEnds.insert(*attempt.recordId, attempt.backEnd);
    }
    const std::vector<PaymentRecordObject> records = getPaymentRecordByTicket(ticketId);
    std::vector<moneyLedger::Takings> takings;
    for (const PaymentRecordObject& record : records)
        takings.push_back({&record, backEnds.value(record.recordId)});
    return moneyLedger::takenByCents(takings, name, backEnd);
}

void PaymentAccess::writePaidFromRecords(const QString& ticketId)
{
    const qint64 taken = takenCents(ticketId);
    const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(ticketId);
    if (!ticket || toCents(ticket->paid) == taken)
        return;
    m_db.transaction([&] {
        TicketsObject changed = *ticket;
        changed.paid = fromCents(taken);
        m_db.box<TicketsObject>().put(changed);
        m_db.announce(&DatabaseController::ticketsChanged);
    });
}

std::optional<QString> PaymentAccess::mergedInto(const QString& ticketId) const
{
    QSet<QString> seen{ticketId};
    std::optional<QString> into = m_db.lines().ticketLeftBy(ticketId);
    while (into && !seen.contains(*into)) {
        seen << *into;
        const std::optional<TicketsObject> target = m_db.tickets().getTicketById(*into);
        const std::optional<QString> next = target && target->ticketStatus == ticketStatuses::merged
                                                ? m_db.lines().ticketLeftBy(*into)
                                                : std::nullopt;
        if (!next)
            return into;
        into = next;
    }
    // Merged into each other, each on its own till: neither is where the other went.
    return std::nullopt;
}

void PaymentAccess::receiveRecordsOf(const QString& ticketId)
{
    const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(ticketId);
    if (!ticket)
        return;
    m_db.transaction([&] {
        // The ticket went into another while its money was on the way: the money follows it. So
        // does a line that came to it after the merge, added or moved there on a till that had
        // not heard of it: a merged ticket keeps nothing, and the table's bill has the line.
        if (ticket->ticketStatus == ticketStatuses::merged) {
            if (const std::optional<QString> into = mergedInto(ticketId)) {
                const std::vector<OrderObject> lines = m_db.lines().getOrdersByTicketId(ticketId);
                for (const OrderObject& line : lines)
                    m_db.lines().changeOrder(line.orderId, *into);
                const bool money = !getPaymentRecordByTicket(ticketId).empty();
                if (money)
                    moveRecords(ticketId, *into);
                if (money || !lines.empty())
                    receiveRecordsOf(*into);
            }
        }
        // The rule of copies, with the stored ticket as the copy: what the records say of it.
        copyRule::TicketCopy reckoned = weighCopy(*ticket, ticket, copyRule::OnTie::stored);
        TicketsObject& changed = reckoned.ticket;
        if (changed.ticketStatus == ticket->ticketStatus
            && toCents(changed.paid) == toCents(ticket->paid))
            return;
        if (isKioskWithdrawal(*ticket) && !isKioskWithdrawal(changed))
            m_db.lines().undoWithdrawal(ticketId);
        // The others and the back office hear of what the records made of it, as of any edit,
        // stamped later than the copy it changes, whatever this terminal's clock says: else that
        // copy, coming again, would undo it.
        stampEdit(changed);
        changed.updateAt = std::max(changed.updateAt, ticket->updateAt + 1);
        m_db.box<TicketsObject>().put(changed);
        m_db.relay().relayTicketToOtherPos(ticketId);
        m_db.announce(&DatabaseController::ticketsChanged);
    });
}

void PaymentAccess::recordLeft(const QString& ticketId)
{
    m_db.transaction([&] {
        const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(ticketId);
        const qint64 taken = takenCents(ticketId);
        if (ticket && toCents(ticket->paid) != taken) {
            // Stamped and sent like any edit: a terminal that never had the record on this ticket,
            // as one that kept it where a later move of its own filed it, goes by the paid total.
            TicketsObject changed = *ticket;
            changed.paid = fromCents(taken);
            stampEdit(changed);
            changed.updateAt = std::max(changed.updateAt, ticket->updateAt + 1);
            m_db.box<TicketsObject>().put(changed);
            m_db.relay().relayTicketToOtherPos(ticketId);
            m_db.announce(&DatabaseController::ticketsChanged);
        }
        receiveRecordsOf(ticketId);
    });
}

void PaymentAccess::trainingMoneyLeft(const QString& ticketId)
{
    m_db.transaction([&] {
        // What the training money made of it, paid or refunded, goes with it; a void or a merge
        // is no money and stays.
        m_db.tickets().editWithMoney(ticketId, [&](TicketsObject& ticket) {
            ticket.paid = fromCents(takenCents(ticketId));
            if (ticket.ticketStatus == ticketStatuses::paid
                || ticket.ticketStatus == ticketStatuses::refund)
                ticket.ticketStatus = ticketStatuses::unpaid;
        });
        receiveRecordsOf(ticketId);
    });
}

void PaymentAccess::moveRecords(const QString& fromTicketId, const QString& toTicketId)
{
    m_db.transaction([&] {
        for (PaymentRecordObject record : getPaymentRecordByTicket(fromTicketId)) {
            copyRule::noteMove(record, toTicketId, Clock::nowMs());
            record.isSync = 0;
            // Money given back where the ticket that it leaves was settled says nothing of a
            // settle of the ticket that it joins, which owes what the two come to together.
            if (record.amount < 0 && record.settledWhenGivenBack.value_or(true)) {
                record.settledWhenGivenBack = false;
                record.owedWhenGivenBack.reset();
            }
            insertPaymentRecord(record);
        }
        writePaidFromRecords(fromTicketId);
    });
}

void PaymentAccess::checkTotalChange(const TicketsObject& before, const TicketsObject& after) const
{
    const qint64 was = storedTotalCents(before);
    const qint64 will = storedTotalCents(after);
    if (will >= was)
        return;
    const qint64 taken = takenCents(after.ticketId);
    if (will < taken)
        throw MoneyTaken(taken, will);
}

copyRule::TicketCopy PaymentAccess::weighCopy(const TicketsObject& received,
                                              const std::optional<TicketsObject>& stored,
                                              copyRule::OnTie onTie) const
{
    const std::vector<OrderModel> lines = m_db.tickets().getPricedLines(received.ticketId);
    const std::vector<PaymentRecordObject> records = getPaymentRecordByTicket(received.ticketId);
    std::set<QString> movedIn;
    for (const OrderObject& line : m_db.lines().getOrdersByTicketId(received.ticketId)) {
        if (line.movedAt)
            movedIn.insert(line.orderId);
    }
    return copyRule::ticket(
        received, stored, {.lines = lines, .records = records, .onTie = onTie, .movedIn = movedIn});
}

OrderObject PaymentAccess::weighLine(const OrderObject& received,
                                     const std::optional<OrderObject>& stored,
                                     copyRule::OnTie onTie) const
{
    // Only a kiosk's withdrawal asks whether money was taken: the records are read for it alone.
    const OrderObject weighed = copyRule::line(received, stored, onTie, false);
    if (weighed.voidItem == 0 || weighed.voidReason != kioskNotTakenReason)
        return weighed;
    return copyRule::line(received, stored, onTie,
                          takenForOrder(stored ? stored->ticketId : received.ticketId));
}

void PaymentAccess::insertPaymentRecord(PaymentRecordObject record)
{
    const Box<PaymentRecordObject> records = m_db.box<PaymentRecordObject>();
    m_db.transaction([&] {
        const auto stored = records.findBy(&PaymentRecordObject::recordId, record.recordId);
        record.id = stored ? stored->id : 0;
        records.put(record);
        // A credit record made here is numbered in the order of this terminal's making, by
        // which every credit says which of its records it counts.
        const bool madeHere =
            !stored && !record.trainingMode && record.terminalId == utils::getCurrentTerminal();
        if (record.isCreditMovement() && madeHere && !record.makerSeq) {
            record.makerSeq = record.id;
            records.put(record);
        }
        if (record.isCreditMovement())
            m_db.customers().writeCreditFromRecords(*record.customerId);
        m_db.relay().relayPaymentRecordToOtherPos(record.recordId);
    });
}

std::vector<PaymentRecordObject>
PaymentAccess::getPaymentRecordByTicket(const QString& ticketId) const
{
    return m_db.box<PaymentRecordObject>()
        .query()
        .equal(&PaymentRecordObject::ticketId, ticketId)
        .find();
}

double PaymentAccess::recordedAmount(const QString& ticketId) const
{
    double sum = 0;
    for (const PaymentRecordObject& record : getPaymentRecordByTicket(ticketId))
        sum += record.amount;
    return sum;
}

std::vector<PaymentRecordObject> PaymentAccess::getPaymentRecords(const Period& period) const
{
    return m_db.box<PaymentRecordObject>()
        .query()
        .within(&PaymentRecordObject::date, period)
        .find();
}

std::vector<PaymentSums> PaymentAccess::sumsOf(const Period& period) const
{
    static const std::string sql =
        "SELECT name, terminalId, refund = 1, substr(recordId, 1, 2) = 'VA',"
        " name = ? AND substr(recordId, 1, 4) = ?, min(id), count(*), total(amount),"
        " total(cashOut), total(CASE WHEN amount < 0 THEN -amount END),"
        " total(CASE WHEN amount >= 0 THEN amount END)"
        " FROM PaymentRecordObject WHERE date BETWEEN ? AND ?"
        " GROUP BY 1, 2, 3, 4, 5 ORDER BY 6";
    std::vector<PaymentSums> sums;
    for (Statement row = m_db.store().database().prepare(
             sql, {QString(paymentNames::cashMovement), QString(cashMovementPrefix),
                   period.start.toMSecsSinceEpoch(), period.end.toMSecsSinceEpoch()});
         row.step();) {
        sums.push_back({.name = row.text(0),
                        .terminalId = row.integer(1),
                        .refund = row.integer(2) != 0,
                        .voucherSale = row.integer(3) != 0,
                        .cashMovement = row.integer(4) != 0,
                        .count = static_cast<int>(row.integer(6)),
                        .amount = row.real(7),
                        .cashOut = row.real(8),
                        .takenOut = row.real(9),
                        .putIn = row.real(10)});
    }
    return sums;
}

std::vector<PaymentRecordObject> PaymentAccess::withdrawCashRecord(const Period& period) const
{
    std::vector<PaymentRecordObject> records = getPaymentRecords(period);
    std::erase_if(records, std::not_fn(&PaymentRecordObject::isCashMovement));
    return records;
}

std::vector<DrawerObject> PaymentAccess::getDrawerRecord(const Period& period) const
{
    return m_db.box<DrawerObject>().query().within(&DrawerObject::time, period).find();
}

std::vector<PaymentTypeObject> PaymentAccess::getAllPaymentType() const
{
    std::vector<PaymentTypeObject> types = m_db.box<PaymentTypeObject>()
                                               .query()
                                               .equal(&PaymentTypeObject::isDelete, 0)
                                               .equal(&PaymentTypeObject::isPos, 1)
                                               .find();
    if (Pref::get(prefs::pinEnable)) {
        types.push_back({.id = 1,
                         .userId = UiUtil::getUser(),
                         .name = paymentNames::crypto,
                         .color = "RED",
                         .isPos = 1});
    }
    return types;
}

std::optional<QString> PaymentAccess::insertRecordsOf(const TicketPayment& payment)
{
    if (!(payment.amount > 0))
        return std::nullopt;
    // A charge reported once the kiosk order was withdrawn here is recorded on it, for staff to
    // give back: it places the order on no terminal.
    const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(payment.ticketId);
    const bool withdrawn = ticket && isKioskWithdrawal(*ticket);
    const auto insert = [&](double amount, const std::optional<QString>& ticketId) {
        PaymentRecordObject record = newRecord(payment.name, amount);
        if (ticketId && withdrawn)
            record.takenWhenWithdrawn = true;
        if (ticketId && payment.recordId)
            record.recordId = *payment.recordId;
        record.ticketId = ticketId;
        record.customerId = payment.customerId;
        record.credit = payment.credit;
        record.cashOut = payment.cashOut;
        insertPaymentRecord(record);
        return record.recordId;
    };
    if (payment.name == paymentNames::customerAccount) {
        // The one guard before credit is spent: the account holds what its records say.
        const std::optional<CustomerObject> customer =
            m_db.customers().getCustomerById(payment.customerId);
        const qint64 credit = customer ? m_db.customers().creditCents(*customer) : 0;
        if (toCents(payment.amount) > credit)
            throw CreditShort(credit, toCents(payment.amount));
        insert(-payment.amount, std::nullopt);
    }
    return insert(payment.amount, payment.ticketId);
}

void PaymentAccess::markRefundedLines(const TicketRefund& refund)
{
    // The money may be back on the card already, so a line that has gone meanwhile must not keep
    // the refund from being recorded.
    const auto stored = [&](const OrderModel& line) {
        return m_db.lines().getOrderByIdOrder(line.id.value_or(QString()));
    };
    for (const auto& [line, units] : refund.selected) {
        if (const std::optional<OrderObject> order = stored(line))
            m_db.lines().setOrderRefund(order->orderId, order->refund.value_or(0) + units);
    }
    if (!refund.selected.empty())
        return;
    for (const OrderModel& line :
         refund.lines.empty() ? m_db.tickets().getPricedLines(refund.ticketId) : refund.lines) {
        if (stored(line))
            m_db.lines().setOrderRefund(*line.id, line.count);
    }
}

} // namespace vanu
