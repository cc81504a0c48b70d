// A signed-in terminal's stores and sync engine, without a window, beside the practice shop.
#pragma once

#include "model/order_modifier_object.h"
#include "model/payment_record_object.h"
#include "services/sync/sync.h"
#include "support/shop_fixture.h"

namespace vanu::test {

/// Stores an unsynced ticket with a line, a modifier and a payment, all named after it.
inline void storeSale(DatabaseController& db, const QString& id)
{
    constexpr qint64 terminal = sandbox::cafe::frontCounterId;
    const qint64 now = Clock::uniqueMs();
    db.box<TicketsObject>().put(TicketsObject{.ticketId = id,
                                              .userId = sandbox::cafe::accountId,
                                              .terminalId = terminal,
                                              .ticketType = "takeout",
                                              .ticketStatus = "UNPAID",
                                              .subtotal = 5.5,
                                              .isSync = 0,
                                              .shortId = "#71",
                                              .createAt = now,
                                              .payAt = now,
                                              .updateAt = now,
                                              .transId = QString::number(now),
                                              .editedTerminal = terminal});
    OrderObject line;
    line.orderId = id + "-line";
    line.ticketId = id;
    line.transId = QString::number(Clock::uniqueMs());
    line.isSync = 0;
    db.box<OrderObject>().put(line);
    OrderModifierObject modifier;
    modifier.ordermodifierId = id + "-modifier";
    modifier.orderId = line.orderId;
    modifier.isSync = 0;
    db.box<OrderModifierObject>().put(modifier);
    db.box<PaymentRecordObject>().put(PaymentRecordObject{
        .recordId = id + "-payment", .name = "Cash", .amount = 5.5, .ticketId = id, .date = now});
}

class SyncFixture : public ShopFixture {
protected:
    static constexpr qint64 terminal = sandbox::cafe::frontCounterId;
    static constexpr qint64 account = sandbox::cafe::accountId;

    SyncFixture()
    {
        signIn(terminal);
        QObject::connect(&sync, &Sync::pushNotice,
                         [this](const QString& text) { pushNotices << text; });
    }

    void sell(const QString& id) { storeSale(db, id); }

    /// Settles the ticket as the data layer would: a new transaction id, unsynced again.
    void markPaid(const QString& id)
    {
        TicketsObject ticket = db.box<TicketsObject>().findBy(&TicketsObject::ticketId, id).value();
        ticket.ticketStatus = "PAID";
        ticket.updateAt = Clock::uniqueMs();
        ticket.transId = QString::number(ticket.updateAt);
        ticket.isSync = 0;
        db.box<TicketsObject>().put(ticket);
    }

    template <typename Record>
    [[nodiscard]] std::size_t stored()
    {
        return db.box<Record>().all().size();
    }

    void answer(const char* method, const QString& path, const Json& reply)
    {
        office.route(method, path,
                     [reply](const sandbox::Request&) { return sandbox::Reply::json(reply); });
    }

    [[nodiscard]] bool aReplyIsHeld()
    {
        return waitUntil([&] { return office.heldReplies() > 0; });
    }

    /// Runs the task to its end, jumping over the time-out of every reply that is held.
    template <typename T>
    T finishThroughSilence(Task<T> task)
    {
        for (std::size_t held = 0; !task.isReady(); held = office.heldReplies()) {
            if (!runUntil([&] { return task.isReady() || office.heldReplies() > held; }))
                break;
            clock.advance(61s);
        }
        return finish(std::move(task));
    }

    sandbox::BackOffice& office = shop.backOffice();
    Sync sync{db, backOffice, prompts};
    QStringList pushNotices;
};

} // namespace vanu::test
