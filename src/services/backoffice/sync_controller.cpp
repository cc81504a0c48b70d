// The table syncs. The single questions and commands are in sync_controller_requests.cpp.
#include "services/backoffice/sync_controller.h"

#include "base/log.h"
#include "config/constants.h"
#include "data/database_controller.h"
#include "data/database_helper.h"
#include "platform/free_memory.h"
#include "services/backoffice/network_util.h"
#include "services/backoffice/pref_sync.h"
#include "store/identity.h"
#include "store/pref_keys.h"

#include <array>
#include <map>

namespace vanu {
namespace {

/// One table within the combined down-sync.
struct SalesTable {
    DownTable table;
    const char* queryKey;
    const char* listKey;
    // The reply's member with this table's new time; the preference it is kept in comes from
    // rowOf.
    const char* timeKey;
};

// Tickets has to stay first, as fetchSalesTables logs the first query value as the ticket time.
// Each listKey has to be unique, since the sinks are found by it.
constexpr auto salesTables = std::to_array<SalesTable>({
    {DownTable::Tickets, "ticket_timestamp", "tickets", "lastUpdatedTicketTime"},
    {DownTable::Orders, "order_timestamp", "orders", "lastUpdatedOrderTime"},
    {DownTable::OrderModifiers, "order_modifier_timestamp", "Ordermodifier",
     "lastUpdatedOrderModifierTime"},
    {DownTable::Customers, "customer_timestamp", "Customers", "lastUpdatedCustomerTime"},
    {DownTable::PaymentRecords, "payment_record_timestamp", "PaymentRecord",
     "payment_record_timestamp"},
    {DownTable::Attendance, "attendance_timestamp", "attendance", "lastUpdateAttendancedTime"},
    {DownTable::Products, "product_timestamp", "products", "lastProductUpdatedTime"},
});

enum class OnFailure { Log, Report };

// Awaits inside the try, so that an exception from a step of the exchange ends as an outcome and
// callers need no handler of their own.
Task<SyncOutcome> attempt(QString what, Task<SyncOutcome> exchange,
                          OnFailure onFailure = OnFailure::Log)
{
    try {
        co_return co_await exchange;
    } catch (const std::exception& error) {
        const QString message = QString("Sync of \"%1\" failed: %2").arg(what, messageOf(error));
        if (onFailure == OnFailure::Report)
            reportError(message);
        else
            qCWarning(logSync).noquote() << message;
        // NetworkUtil throws TimeoutError for a read that ran out of time, which gives TimedOut; a
        // JsonError or an outdated generation gives Failed.
        co_return dynamic_cast<const TimeoutError*>(&error) ? SyncOutcome::TimedOut
                                                            : SyncOutcome::Failed;
    }
}

QString addressOf(const DownTableRow& row)
{
    // Its reply replaces the whole table.
    const bool alwaysWhole = row.table == DownTable::CategoryAvailability;
    UrlQuery query{{"timestamp", alwaysWhole ? "0" : SyncController::getLastSyncTime(row.timeKey)}};
    if (row.terminalKey)
        query.emplace_back(row.terminalKey, Pref::get(prefs::terminalId));
    return row.path.url(query);
}

// Called once the records are stored, so throwing here keeps them and leaves the old time, from
// which the next sync asks again.
void storeTime(const DownTableRow& row, const std::optional<QString>& time)
{
    if (!time)
        throw JsonError("The reply has no \"lastUpdatedTime\"");
    Pref::setPref(row.timeKey, *time);
}

void storePreferences(const DownTableRow& row, const Json& reply)
{
    storeReceivedPrefs(JsonReader(member(reply, "data"), "The reply's data").object("prefdata"));
    storeTime(row, valueAs<QString>(member(reply, "lastUpdatedTime")));
    // Set last, because sendPreferences holds back until this key exists: an exception above keeps
    // a new terminal from uploading its own settings.
    Pref::set(prefs::prefDown, true);
}

void announceArrival(DownTable table)
{
    if (table == DownTable::Tickets)
        DatabaseHelper::fireDatabaseEvent(DatabaseHelper::Event::UiUpdate);
    else if (table == DownTable::Tables || table == DownTable::TableGroups)
        DatabaseHelper::fireDatabaseEvent(DatabaseHelper::Event::TableChanged);
}

SyncOutcome failureOf(const HttpResponse& response)
{
    return response.timedOut ? SyncOutcome::TimedOut : SyncOutcome::Failed;
}

Task<SyncOutcome> send(RestPath path, UpBatch batch)
{
    if (batch.records.empty())
        co_return SyncOutcome::NotNeeded;
    const HttpResponse response =
        co_await NetworkUtil::postForResponse(path.url(), {{"data", std::move(batch.records)}});
    const Json reply = response.json().value_or(Json());
    // A 2xx reply that is no object throws, so that the log says why; a refusal goes on to
    // failureOf, which tells a timeout apart.
    if (response.isSuccess() && !reply.is_object())
        throw JsonError("The reply is not a JSON object");
    // complete runs only once "status" is true, and has to return true as well; a true status with
    // complete returning false is not Done.
    const bool accepted = member(reply, "status") == true && batch.complete(reply);
    co_return accepted ? SyncOutcome::Done : failureOf(response);
}

} // namespace

QString SyncController::getLastSyncTime(const QString& key)
{
    const QString time = Pref::getPref(key, {});
    return time.isEmpty() ? "0" : time;
}

// The fetches copy m_generation before they wait and pass it here before they write. If 4 was
// copied and the member is now 5, the throw drops the reply, and attempt makes it Failed.
void SyncController::requireCurrent(quint64 generation) const
{
    if (generation != m_generation)
        throw Error("The reply is from before a reset, wipe or sign-out");
}

Task<SyncOutcome> SyncController::downSync(DownTable table)
{
    const DownTableRow& row = rowOf(table);
    const bool reported = table == DownTable::Printers || table == DownTable::Preferences
                          || table == DownTable::ComboCategories;
    return attempt(row.path.path, fetchTable(row), reported ? OnFailure::Report : OnFailure::Log);
}

// For a list, downloads first, stores inside one transaction, runs finish, and writes the new time
// last. An exception at any of these steps leaves the old time, so the next sync asks from the
// same point again.
Task<SyncOutcome> SyncController::fetchTable(DownTableRow row)
{
    // After the first fetch, a terminal with peers gets its tickets from them.
    if (row.table == DownTable::Tickets && UiUtil::isLocalSyncEnabled()
        && getLastSyncTime(row.timeKey) != "0")
        co_return SyncOutcome::NotNeeded;

    const quint64 generation = m_generation;
    const QString address = addressOf(row);
    const HttpResponse response = co_await NetworkUtil::fetchReply(address);
    requireCurrent(generation);
    if (row.table == DownTable::Preferences) {
        storePreferences(row, NetworkUtil::decode(address, response, {}));
        co_return SyncOutcome::Done;
    }

    // The records are stored as the reply is read, and undone with it if any of it is wrong: in
    // the side store too, which keeps surcharges and customer promotions.
    const std::unique_ptr<RecordSink> sink = row.sink(m_db, m_skipped, m_batchSize);
    const JsonListItems items{{"data"},
                              [&](const std::string&, Json item) { sink->add(item); },
                              [&](const std::string&) { sink->flush(); }};
    // envelope.data points into rest, so rest has to live outside the lambda for the test of data
    // after the transaction.
    Json rest;
    Envelope envelope;
    m_db.downSync().storeReply([&] {
        rest = NetworkUtil::decode(address, response, items);
        // Checked inside the transaction, so that a reply lacking what its kind requires throws
        // and undoes the records already added.
        envelope = Envelope::fromJson(rest, row.envelope);
        sink->flush();
    });
    if (envelope.data) {
        co_await sink->finish();
        // finish can wait for staff, and a reset may come meanwhile; without this second check the
        // old session's time would be written after it.
        requireCurrent(generation);
        if (sink->received() > 0)
            announceArrival(row.table);
    }
    // OnlyWithData without a list is Done with its old time kept; AllOptional without a list still
    // stores a time, "0" if none came.
    if (envelope.data || row.envelope != EnvelopeKind::OnlyWithData)
        storeTime(row, envelope.lastUpdatedTime);
    co_return SyncOutcome::Done;
}

Task<SyncOutcome> SyncController::totalDownSync()
{
    // attempt turns exceptions into outcomes, so the memory is given back after a failed sync too.
    const SyncOutcome outcome = co_await attempt(Constants::ALL_DOWN_SYNC.path, fetchSalesTables());
    // Its reply may hold the sales of days.
    returnFreedMemory();
    co_return outcome;
}

Task<SyncOutcome> SyncController::fetchSalesTables()
{
    UrlQuery query;
    for (const SalesTable& part : salesTables)
        query.emplace_back(part.queryKey, getLastSyncTime(rowOf(part.table).timeKey));
    query.emplace_back("terminal_id", Pref::get(prefs::terminalId));
    qCDebug(logSync) << "getLastSyncTime(TICKET_TIME)" << query.front().second;

    const quint64 generation = m_generation;
    const QString address = Constants::ALL_DOWN_SYNC.url(query);
    const HttpResponse response = co_await NetworkUtil::fetchReply(address);
    requireCurrent(generation);

    // Each list is stored as it is read, all in one transaction, undone if any of the reply is
    // wrong.
    std::map<std::string, std::unique_ptr<RecordSink>> sinks;
    JsonListItems items;
    for (const SalesTable& part : salesTables) {
        sinks[part.listKey] = rowOf(part.table).sink(m_db, m_skipped, m_batchSize);
        items.listKeys.emplace_back(part.listKey);
    }
    items.take = [&](const std::string& listKey, Json item) { sinks.at(listKey)->add(item); };
    // A list is stored whole before the next is read, as a whole read would store them.
    items.ended = [&](const std::string& listKey) { sinks.at(listKey)->flush(); };
    // Filled inside the transaction but stored after it: a reply that lacks even the last table's
    // time is undone whole, and then no table's time may move.
    std::vector<QString> times;
    m_db.downSync().storeReply([&] {
        const Json rest = NetworkUtil::decode(address, response, items);
        const JsonReader reader(rest, "The reply");
        std::ignore = reader.required<bool>("status");
        for (const SalesTable& part : salesTables) {
            // Each of the seven lists has to be there, even if empty; a missing one throws and
            // undoes the tables stored before it.
            std::ignore = reader.list(part.listKey);
            times.push_back(reader.required<QString>(part.timeKey));
            sinks.at(part.listKey)->flush();
        }
    });
    // times was filled in the order of salesTables, so one index serves both. A time is stored
    // only after its own table's finish: a reset during the third finish leaves times three to
    // seven unwritten.
    for (std::size_t index = 0; index < salesTables.size(); ++index) {
        co_await sinks.at(salesTables[index].listKey)->finish();
        requireCurrent(generation);
        storeTime(rowOf(salesTables[index].table), times[index]);
    }
    DatabaseHelper::fireProductCatChange();
    co_return SyncOutcome::Done;
}

Task<SyncOutcome> SyncController::reloadTicket(QString ticketId)
{
    return attempt(Constants::TICKETS_RELOAD.path, fetchTicketLines(std::move(ticketId)));
}

Task<SyncOutcome> SyncController::fetchTicketLines(QString ticketId)
{
    const quint64 generation = m_generation;
    const Json reply =
        co_await NetworkUtil::fetch(Constants::TICKETS_RELOAD.url({{"ticket_id", ticketId}}));
    requireCurrent(generation);
    const JsonReader reader(reply, "RefreshTicket");
    std::ignore = reader.required<bool>("status");
    // The lines are read in full before refreshTicket is called, so an exception while reading
    // leaves the stored ticket as it is. No sync time is written, so the regular syncs go on from
    // where they were.
    m_db.downSync().refreshTicket(listFromJson<OrderObject>(reader.list("orders")));
    co_return SyncOutcome::Done;
}

Task<SyncOutcome> SyncController::upSync(UpTable table)
{
    const UpTableRow& row = rowOf(table);
    return attempt(row.path.path, sendUnsynced(row));
}

Task<SyncOutcome> SyncController::sendUnsynced(UpTableRow row)
{
    // Collecting here and not in upSync puts its exceptions inside the task, where attempt catches
    // them.
    co_return co_await send(row.path, row.collectUnsynced(m_db));
}

Task<SyncOutcome> SyncController::ticketUpSyncOne(TicketsObject ticket)
{
    constexpr RestPath path = Constants::TICKET_UP_SYNC_SINGLE;
    return attempt(path.path, send(path, batchOfOne(m_db, ticket)));
}

Task<SyncOutcome> SyncController::orderUpSyncOne(OrderObject line)
{
    constexpr RestPath path = Constants::ORDER_UP_SYNC;
    return attempt(path.path, send(path, batchOfOne(m_db, line)));
}

Task<SyncOutcome> SyncController::prefUpSync()
{
    return attempt(Constants::PREF_UP_SYNC.path, sendPreferences());
}

Task<SyncOutcome> SyncController::sendPreferences()
{
    // Until the back office's settings have come down, a new terminal's would overwrite them.
    if (!Pref::contains(prefs::prefDown.key))
        co_return SyncOutcome::NotNeeded;
    const PrefData data = PrefData::collect();
    if (data.checksum == Pref::get(prefs::prefCheckSum))
        co_return SyncOutcome::NotNeeded;

    const quint64 generation = m_generation;
    const Json body{{"prefdata", data.values},
                    {"terminal_id", member(data.values, prefs::terminalId.key)}};
    const HttpResponse response = co_await NetworkUtil::postForResponse(
        Constants::PREF_UP_SYNC.url(), body, NetworkUtil::Reply::Confidential);
    // Unlike send, this takes an empty 2xx reply as acceptance.
    if (!NetworkUtil::isAcceptance(response))
        co_return failureOf(response);
    requireCurrent(generation);
    // The checksum is that of the data sent, not of the settings as they are now: one changed
    // during the wait gives another sum and goes up next time.
    Pref::set(prefs::prefCheckSum, data.checksum);
    co_return SyncOutcome::Done;
}

} // namespace vanu
