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

namespace vanu {
namespace {

/// One table within the combined down-sync.
struct SalesTable {
    DownTable table;
    const char* queryKey;
    const char* listKey;
    const char* timeKey;
};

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

/// The combined down-sync's reply, read whole before any of it is stored.
struct AllDownSyncResponse {
    struct Changes {
        DownTable table;
        RecordWriter write;
        QString time;
    };
    std::vector<Changes> tables;

    static AllDownSyncResponse fromJson(const Json& reply)
    {
        const JsonReader reader(reply, "The reply");
        std::ignore = reader.required<bool>("status");
        AllDownSyncResponse response;
        for (const SalesTable& part : salesTables)
            response.tables.push_back({part.table,
                                       rowOf(part.table).read(reader.list(part.listKey)),
                                       reader.required<QString>(part.timeKey)});
        return response;
    }
};

enum class OnFailure { Log, Report };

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
    if (response.isSuccess() && !reply.is_object())
        throw JsonError("The reply is not a JSON object");
    const bool accepted = member(reply, "status") == true && batch.complete(reply);
    co_return accepted ? SyncOutcome::Done : failureOf(response);
}

} // namespace

QString SyncController::getLastSyncTime(const QString& key)
{
    const QString time = Pref::getPref(key, {});
    return time.isEmpty() ? "0" : time;
}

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

Task<SyncOutcome> SyncController::fetchTable(DownTableRow row)
{
    // After the first fetch, a terminal with peers gets its tickets from them.
    if (row.table == DownTable::Tickets && UiUtil::isLocalSyncEnabled()
        && getLastSyncTime(row.timeKey) != "0")
        co_return SyncOutcome::NotNeeded;

    const quint64 generation = m_generation;
    const Json reply = co_await NetworkUtil::fetch(addressOf(row));
    requireCurrent(generation);
    if (row.table == DownTable::Preferences) {
        storePreferences(row, reply);
        co_return SyncOutcome::Done;
    }

    const Envelope envelope = Envelope::fromJson(reply, row.envelope);
    if (envelope.data) {
        const RecordWriter write = row.read(*envelope.data);
        co_await write(m_db);
        requireCurrent(generation);
        if (!envelope.data->empty())
            announceArrival(row.table);
    }
    if (envelope.data || row.envelope != EnvelopeKind::OnlyWithData)
        storeTime(row, envelope.lastUpdatedTime);
    co_return SyncOutcome::Done;
}

Task<SyncOutcome> SyncController::totalDownSync()
{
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
    const auto response = AllDownSyncResponse::fromJson(
        co_await NetworkUtil::fetch(Constants::ALL_DOWN_SYNC.url(query)));
    requireCurrent(generation);
    for (const auto& [table, write, time] : response.tables) {
        co_await write(m_db);
        requireCurrent(generation);
        storeTime(rowOf(table), time);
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
    if (!NetworkUtil::isAcceptance(response))
        co_return failureOf(response);
    requireCurrent(generation);
    Pref::set(prefs::prefCheckSum, data.checksum);
    co_return SyncOutcome::Done;
}

} // namespace vanu
