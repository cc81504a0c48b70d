// The second, smaller store: surcharge rules, customer promotions, and the queue that tracks
// relayed records until every peer has acknowledged them.
#pragma once

#include "model/customer_promotions.h"
#include "model/surcharge_object.h"
#include "model/sync_ensure.h"
#include "store/object_store.h"

#include <optional>

namespace vanu {

class SideStoreController {
public:
    static constexpr int maxAttempts = 5;
    /// The rows of one slice of a re-send round's read, by id: each slice is read in about a
    /// millisecond, however long the shop's history.
    static constexpr qint64 rowsInASlice = 500;

    /// The rows that one re-send round takes, read a slice at a time: those queued before the
    /// round began, with attempts left, that one of the peers has not acknowledged, oldest first.
    /// A record may have several. The store must outlive it.
    class UnsyncedRows {
    public:
        [[nodiscard]] bool finished() const { return m_from > m_through; }
        /// The next slice's, which may be none.
        [[nodiscard]] std::vector<SyncEnsure> next();

    private:
        friend class SideStoreController;
        UnsyncedRows(SideStoreController& queue, QStringList peers, qint64 from, qint64 through);

        SideStoreController& m_queue;
        QStringList m_peers;
        qint64 m_from;
        qint64 m_through;
        bool m_found = false;
    };

    void initSideStore(const QString& documentsFolder);
    void clearDatabase();

    /// For the data layer only.
    [[nodiscard]] ObjectStore& store();

    // A sale must not wait for the disk once more for every row and every acknowledgement, so a
    // power cut may cost the queue its last rows; the pending deliveries in the main store, written
    // with each change, bring them back (`PeerRelay`).

    /// Queues a row for each record's new copy, and gives their ids, in order: each names its
    /// copy, which the peers' acknowledgements name again. The rows of a record's earlier copies
    /// become one, under the newest of their ids, until every peer has acknowledged them.
    void addSyncModel(const QString& type, const QString& typeId);
    std::vector<qint64> addSyncModels(std::vector<SyncEnsure> rows);
    /// Notes a peer's acknowledgement. One that names its copy fills that copy's row and those of
    /// the record's earlier copies, which the peer has no need of now; one of a copy whose row has
    /// gone, or of another record, tells nothing. A peer of an earlier version names no copy: its
    /// acknowledgement fills the record's oldest row that lacks it.
    void updateModel(const QString& type, const QString& typeId, const QString& ip,
                     const QStringList& peers, std::optional<qint64> copy = std::nullopt);
    [[nodiscard]] UnsyncedRows unsyncedRows(const QStringList& peers);
    /// All of them at once.
    [[nodiscard]] std::vector<SyncEnsure> getUnSyncedModels(const QStringList& peers);
    /// Counts a re-send run on the rows as they are stored now, and gives those rows.
    [[nodiscard]] std::vector<SyncEnsure> countAttempts(const std::vector<SyncEnsure>& rows);
    /// For records that are no longer stored.
    void removeSyncModels(const QString& type, const QStringList& typeIds);

    void insertSurcharge(const std::vector<SurchargeObject>& rules);
    /// The live rules that are automatic.
    [[nodiscard]] std::vector<SurchargeObject> getSurcharges();

    void insertCustomerPromotions(const std::vector<CustomerPromotions>& rules);
    [[nodiscard]] std::vector<CustomerPromotions> getAllLiveCustomerPromotions();

private:
    std::optional<ObjectStore> m_store;
    /// No row before this one needs sending, as long as the peers stay the same.
    qint64 m_firstUnsettledRow = 0;
    QStringList m_settledForPeers;
};

} // namespace vanu
