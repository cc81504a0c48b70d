#include "data/payment_access.h"

#include "base/money.h"
#include "base/random.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "store/identity.h"
#include "store/pref_keys.h"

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

} // namespace

void PaymentAccess::updateTicketPayment(const TicketPayment& payment)
{
    m_db.transaction([&] {
        m_db.tickets().edit(payment.ticketId, [&](TicketsObject& ticket) {
            ticket.ticketStatus = payment.ticketStatus;
            ticket.subtotal = payment.subtotal;
            ticket.paid = payment.paid;
            ticket.surcharge = payment.adjustments.surcharge;
            ticket.discount = payment.adjustments.discount;
            ticket.gratuity = payment.adjustments.gratuity;
            markHandledHere(ticket);
        });
        insertRecordsOf(payment);
    });
}

void PaymentAccess::updateFailedTicketPayment(const RecoveredPayment& payment)
{
    m_db.transaction([&] {
        m_db.tickets().edit(payment.ticketId, [&](TicketsObject& ticket) {
            ticket.ticketStatus = payment.ticketStatus;
            ticket.paid = payment.paid;
            markHandledHere(ticket);
        });
        insertRecordsOf({.ticketId = payment.ticketId,
                         .amount = payment.amount,
                         .name = paymentNames::card,
                         .cashOut = payment.cashOut});
    });
}

double PaymentAccess::payLater(const QString& ticketId, const QString& customerId)
{
    const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(ticketId);
    const std::optional<CustomerObject> customer = m_db.customers().getCustomerById(customerId);
    if (!ticket || !customer)
        throw Error(ticket ? "Invalid Customer" : "Ticket not found");

    const double subtotal = subtotalOf(m_db.tickets().getTickets(ticketId));
    const qint64 paid = toCents(ticket->paid);
    const qint64 due = toCents(ticketTotal(subtotal, adjustmentsOf(*ticket))) - paid;
    const qint64 credit = toCents(customer->credit);
    const qint64 used = std::max<qint64>(0, std::min(credit, due));
    m_db.transaction([&] {
        m_db.tickets().updateTicketStatus(ticketId, ticketStatuses::later, customerId);
        if (credit <= 0)
            return;
        updateTicketPayment(
            {.ticketId = ticketId,
             .ticketStatus = used >= due ? ticketStatuses::paid : ticketStatuses::later,
             .subtotal = subtotal,
             .paid = fromCents(paid + used),
             .adjustments = adjustmentsOf(*ticket),
             .amount = fromCents(used),
             .name = paymentNames::customerAccount,
             .credit = 0,
             .customerId = customerId});
        m_db.customers().updateCustomerCredit(customerId, -fromCents(used));
    });
    return fromCents(used);
}

void PaymentAccess::settleTickets()
{
    m_db.transaction([&] {
        Query<TicketsObject> open = m_db.box<TicketsObject>().query();
        for (const TicketsObject& ticket :
             open.oneOf(&TicketsObject::ticketStatus, openStatuses()).find()) {
            const std::vector<OrderModel> lines = m_db.tickets().getTickets(ticket.ticketId);
            const double subtotal = subtotalOf(lines);
            const double paid = recordedAmount(ticket.ticketId);
            // A ticket without lines is not free: they are still on their way here.
            if (lines.empty()
                || toCents(paid) < toCents(ticketTotal(subtotal, adjustmentsOf(ticket))))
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
        m_db.tickets().edit(refund.ticketId, [&](TicketsObject& ticket) {
            const bool isFull = toCents(refund.amount) == toCents(ticket.paid);
            ticket.paid = isFull ? 0 : roundToCents(ticket.paid - refund.amount);
            if (isFull)
                ticket.ticketStatus = ticketStatuses::refund;
            markHandledHere(ticket);
            storeId = ticket.id;
        });
        if (!storeId)
            return;
        markRefundedLines(refund);
        PaymentRecordObject record = newRecord(refund.paymentName, -refund.amount);
        record.ticketId = refund.ticketId;
        record.refund = 1;
        insertPaymentRecord(record);
    });
    return storeId;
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

void PaymentAccess::insertPaymentRecord(PaymentRecordObject record)
{
    const Box<PaymentRecordObject> records = m_db.box<PaymentRecordObject>();
    const auto stored = records.findBy(&PaymentRecordObject::recordId, record.recordId);
    record.id = stored ? stored->id : 0;
    records.put(record);
    m_db.relay().relayPaymentRecordToOtherPos(record.recordId);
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

void PaymentAccess::insertRecordsOf(const TicketPayment& payment)
{
    if (!(payment.amount > 0))
        return;
    const auto insert = [&](double amount, const std::optional<QString>& ticketId) {
        PaymentRecordObject record = newRecord(payment.name, amount);
        record.ticketId = ticketId;
        record.customerId = payment.customerId;
        record.credit = payment.credit;
        record.cashOut = payment.cashOut;
        insertPaymentRecord(record);
    };
    if (payment.name == paymentNames::customerAccount)
        insert(-payment.amount, std::nullopt);
    insert(payment.amount, payment.ticketId);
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
         refund.lines.empty() ? m_db.tickets().getTickets(refund.ticketId) : refund.lines) {
        if (stored(line))
            m_db.lines().setOrderRefund(*line.id, line.count);
    }
}

} // namespace vanu
