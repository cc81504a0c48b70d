#include "data/side_store_controller.h"

#include "store/store_model.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vanu {
namespace {

bool isAcknowledgedByAll(const SyncEnsure& row, const QStringList& peers)
{
    return std::ranges::all_of(peers, [&](const QString& peer) { return row.ips.contains(peer); });
}

} // namespace

void SideStoreController::initSideStore(const QString& documentsFolder)
{
    m_store.emplace(documentsFolder + "/default.sqlite", getSideStoreModel());
    // Versions before the first mark queued a row each time a record was relayed, and the re-send
    // job sent the record once for each. The newest row stands for what was sent last.
    store().database().upgradeTo(1, [&] {
        store().database().execute("DELETE FROM SyncEnsure WHERE id NOT IN (SELECT max(id) FROM "
                                   "SyncEnsure GROUP BY type, typeId)");
    });
}

void SideStoreController::clearDatabase()
{
    store().clear();
}

ObjectStore& SideStoreController::store()
{
    if (!m_store)
        throw StoreError("The side store is not open");
    return *m_store;
}

void SideStoreController::addSyncModel(const QString& type, const QString& typeId)
{
    addSyncModels({{.type = type, .typeId = typeId}});
}

std::vector<qint64> SideStoreController::addSyncModels(std::vector<SyncEnsure> rows)
{
    std::map<QString, QStringList> keysByType;
    for (const SyncEnsure& row : rows)
        keysByType[row.type] << row.typeId;
    const Box<SyncEnsure> queue = store().box<SyncEnsure>();
    std::vector<qint64> copies;
    store().database().transactionWithoutFlush([&] {
        std::vector<SyncEnsure> folds;
        for (const auto& [type, keys] : keysByType) {
            const auto earlier = [&] {
                return queue.query()
                    .oneOf(&SyncEnsure::typeId, keys)
                    .equal(&SyncEnsure::type, type);
            };
            // A peer of an earlier version names the record, not the copy, so its answer for an
            // earlier copy may still be on its way: the earlier copies keep a row to take it,
            // ahead of the new copy's. One row holds them all, acknowledged by the peers that
            // answered for each, under the newest copy's id, which a later peer's answer names.
            std::map<QString, SyncEnsure> folded;
            for (const SyncEnsure& row : earlier().orderBy(&SyncEnsure::id).find()) {
                if (row.done)
                    continue;
                const auto [fold, first] = folded.try_emplace(row.typeId, row);
                if (!first) {
                    fold->second.id = row.id;
                    fold->second.ips.removeIf(
                        [&](const QString& ip) { return !row.ips.contains(ip); });
                    fold->second.attemptCount =
                        std::min(fold->second.attemptCount, row.attemptCount);
                }
            }
            earlier().remove();
            for (auto& [key, row] : folded)
                folds.push_back(std::move(row));
        }
        queue.putAll(folds);
        for (SyncEnsure& row : rows) {
            row.id = 0;
            copies.push_back(queue.put(row));
        }
    });
    return copies;
}

void SideStoreController::updateModel(const QString& type, const QString& typeId, const QString& ip,
                                      const QStringList& peers, std::optional<qint64> copy)
{
    const Box<SyncEnsure> queue = store().box<SyncEnsure>();
    if (copy) {
        const std::optional<SyncEnsure> named = queue.get(*copy);
        if (!named || named->type != type || named->typeId != typeId)
            return;
    }
    Query<SyncEnsure> rows = queue.query();
    rows.equal(&SyncEnsure::typeId, typeId).equal(&SyncEnsure::type, type);
    if (copy)
        rows.less(&SyncEnsure::id, *copy + 1);
    std::vector<SyncEnsure> acknowledged;
    for (SyncEnsure& row : rows.orderBy(&SyncEnsure::id).find()) {
        if (row.ips.contains(ip))
            continue;
        row.ips << ip;
        row.done = row.done || isAcknowledgedByAll(row, peers);
        acknowledged.push_back(std::move(row));
        // Without the copy's name, only the oldest row that lacks the peer: the newest copy
        // counts as delivered only once the peer has answered for every copy.
        if (!copy)
            break;
    }
    if (!acknowledged.empty())
        store().database().transactionWithoutFlush([&] { queue.putAll(acknowledged); });
}

SideStoreController::UnsyncedRows SideStoreController::unsyncedRows(const QStringList& peers)
{
    if (std::exchange(m_settledForPeers, peers) != peers)
        m_firstUnsettledRow = 0;
    const auto newest =
        store().box<SyncEnsure>().query().orderByDescending(&SyncEnsure::id).first();
    // With no peers, no row lacks one.
    const qint64 through = newest && !peers.isEmpty() ? newest->id : m_firstUnsettledRow - 1;
    return {*this, peers, m_firstUnsettledRow, through};
}

SideStoreController::UnsyncedRows::UnsyncedRows(SideStoreController& queue, QStringList peers,
                                                qint64 from, qint64 through)
    : m_queue(queue), m_peers(std::move(peers)), m_from(from), m_through(through)
{}

std::vector<SyncEnsure> SideStoreController::UnsyncedRows::next()
{
    if (finished())
        return {};
    const qint64 last = std::min(m_through, m_from + rowsInASlice - 1);
    std::vector<SyncEnsure> rows =
        m_queue.store()
            .box<SyncEnsure>()
            .query()
            .between(&SyncEnsure::id, m_from, last)
            .less(&SyncEnsure::attemptCount, maxAttempts)
            .where("EXISTS (SELECT 1 FROM json_each(?) WHERE instr(ips, json_quote(value)) = 0)",
                   {jsonText(m_peers)})
            .orderBy(&SyncEnsure::id)
            .find();
    m_from = last + 1;
    // Delivered rows stay until the purge; later rounds need not look through ten days of them.
    if (!m_found && !rows.empty()) {
        m_found = true;
        m_queue.m_firstUnsettledRow = rows.front().id;
    } else if (!m_found && finished()) {
        m_queue.m_firstUnsettledRow = m_from;
    }
    return rows;
}

std::vector<SyncEnsure> SideStoreController::getUnSyncedModels(const QStringList& peers)
{
    std::vector<SyncEnsure> rows;
    for (UnsyncedRows unsynced = unsyncedRows(peers); !unsynced.finished();)
        std::ranges::move(unsynced.next(), std::back_inserter(rows));
    return rows;
}

std::vector<SyncEnsure> SideStoreController::countAttempts(const std::vector<SyncEnsure>& rows)
{
    const Box<SyncEnsure> queue = store().box<SyncEnsure>();
    std::vector<SyncEnsure> counted;
    store().database().transactionWithoutFlush([&] {
        for (const SyncEnsure& read : rows) {
            if (std::optional<SyncEnsure> row = queue.get(read.id)) {
                row->done = ++row->attemptCount >= maxAttempts || row->done;
                queue.put(*row);
                counted.push_back(*std::move(row));
            }
        }
    });
    return counted;
}

void SideStoreController::removeSyncModels(const QString& type, const QStringList& typeIds)
{
    Query<SyncEnsure> rows = store().box<SyncEnsure>().query();
    rows.oneOf(&SyncEnsure::typeId, typeIds).equal(&SyncEnsure::type, type).remove();
}

void SideStoreController::insertSurcharge(const std::vector<SurchargeObject>& rules)
{
    store().box<SurchargeObject>().putAll(rules);
}

std::vector<SurchargeObject> SideStoreController::getSurcharges()
{
    return store()
        .box<SurchargeObject>()
        .query()
        .equal(&SurchargeObject::isAutomatic, 1)
        .equal(&SurchargeObject::isDelete, 0)
        .find();
}

void SideStoreController::insertCustomerPromotions(const std::vector<CustomerPromotions>& rules)
{
    store().box<CustomerPromotions>().putAll(rules);
}

std::vector<CustomerPromotions> SideStoreController::getAllLiveCustomerPromotions()
{
    return store()
        .box<CustomerPromotions>()
        .query()
        .equal(&CustomerPromotions::enabled, true)
        .equal(&CustomerPromotions::is_delete, false)
        .find();
}

} // namespace vanu
