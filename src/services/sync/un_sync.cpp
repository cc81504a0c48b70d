/*
 * Sends unsynced tickets or order lines one by one, steered by a Kind that holds the table, the
 * texts and the member function that posts a record. Both entry points list ids and hand them to
 * sendEach, which passes each through sendOrAsk and send to sendTicket or sendOrder. Only ids
 * travel along this path, so the record itself is read just before it is posted, under the table
 * lock that Sync owns.
 */
#include "services/sync/un_sync.h"

#include "data/database_controller.h"
#include "services/backoffice/sync_controller.h"
#include "services/sync/failure_tally.h"
#include "services/sync/sync.h"
#include "store/identity.h"

namespace vanu {

UnSync::UnSync(DatabaseController& db, SyncController& backOffice, Sync& sync, Prompts& prompts,
               UnSyncPrompts& ownPrompts)
    : m_db(db), m_backOffice(backOffice), m_sync(sync), m_prompts(prompts), m_ownPrompts(ownPrompts)
{}

Task<> UnSync::managedTicketSync()
{
    std::vector<Pending> records;
    for (const TicketsObject& ticket : m_db.upSync().unsynced<TicketsObject>())
        records.push_back({ticket.ticketId, ticket.ticketId});
    return sendEach({UpTable::Tickets, "Upsyncing ticket", "Mark ticket as synced and export data",
                     &UnSync::sendTicket},
                    std::move(records));
}

Task<> UnSync::managedOrderSync()
{
    // A line is sent by its own id, while the question to staff names its ticket, so both are
    // kept.
    std::vector<Pending> records;
    for (const OrderObject& line : m_db.upSync().unsynced<OrderObject>())
        records.push_back({line.orderId, line.ticketId});
    return sendEach({UpTable::Orders, "Upsyncing order", "Mark order as synced and export data",
                     &UnSync::sendOrder},
                    std::move(records));
}

Task<> UnSync::sendEach(Kind kind, std::vector<Pending> records)
{
    if (UiUtil::trainingMode()) {
        m_prompts.notify("Nothing is sent to the back office in training mode");
        co_return;
    }
    // Once the tally finds the server silent, the remaining records are entered as timed out
    // without a request or a question.
    FailureTally tally;
    for (const Pending& record : records)
        tally.add(tally.serverIsSilent() ? SyncOutcome::TimedOut
                                         : co_await sendOrAsk(kind, record));
    m_prompts.notify(tally.failures() == 0 ? "Upsyncing Completed" : failureText(tally.failures()));
}

Task<SyncOutcome> UnSync::sendOrAsk(Kind kind, Pending record)
{
    // A coroutine cannot await inside a catch handler, so the message is carried out of it and
    // staff are asked afterwards. Only exceptions lead to that question; an outcome that send
    // returns goes straight to the tally.
    QString problem;
    try {
        co_return co_await send(kind, record.id);
    } catch (const std::exception& error) {
        problem = messageOf(error);
    }
    if (kind.table == UpTable::Tickets)
        reportError(problem);

    const QString title = "error caused for following ticket" + record.ticketId;
    if (!co_await m_ownPrompts.askToSendAgain(title, problem, kind.sendAgainCaption))
        co_return SyncOutcome::Failed;
    // A new attempt reads the record again, so a change made while the question was open is
    // included.
    co_return co_await sendOrAsk(kind, record);
}

Task<SyncOutcome> UnSync::send(Kind kind, QString id)
{
    const Waiting progress = m_prompts.showLoadingDialog(kind.progressText + id);
    // The record is read under the lock, or an old copy could arrive after a newer one.
    const AsyncLock::Guard lock = co_await m_sync.lockOf(kind.table).acquire();
    co_return co_await (this->*kind.sendIfUnsynced)(id);
}

Task<SyncOutcome> UnSync::sendTicket(QString ticketId)
{
    // The record may have gone up or been deleted since the ids were listed, or while this call
    // waited for the lock.
    const std::optional<TicketsObject> ticket = m_db.tickets().getTicketById(ticketId);
    if (!ticket || ticket->isSync != 0)
        co_return SyncOutcome::NotNeeded;
    co_return co_await m_backOffice.ticketUpSyncOne(*ticket);
}

Task<SyncOutcome> UnSync::sendOrder(QString orderId)
{
    const std::optional<OrderObject> line = m_db.lines().getOrderByIdOrder(orderId);
    if (!line || line->isSync != 0)
        co_return SyncOutcome::NotNeeded;
    co_return co_await m_backOffice.orderUpSyncOne(*line);
}

} // namespace vanu
