// Which records have yet to go up to the back office. The record type selects the table, so one
// routine can serve them all: collect `unsynced<T>()`, post them, and `complete` what was sent.
#pragma once

#include "model/order_object.h"
#include "model/tickets_object.h"
#include "store/object_store.h"

namespace vanu {

class DatabaseController;

/// The back office accepts these one by one, naming each by its `transId`.
template <typename T>
concept AcknowledgedByTransId = std::same_as<T, TicketsObject> || std::same_as<T, OrderObject>;

class UpSyncLedger {
public:
    explicit UpSyncLedger(DatabaseController& db) : m_db(db) {}

    /// Oldest first, of every terminal, training records included.
    template <DescribedRecord T>
    [[nodiscard]] std::vector<T> unsynced()
    {
        return store().box<T>().query().unsynced().find();
    }

    template <DescribedRecord T>
    [[nodiscard]] qint64 countUnsynced()
    {
        return store().box<T>().query().unsynced().count();
    }

    /// Synced or not.
    template <DescribedRecord T>
    [[nodiscard]] qint64 countAll()
    {
        return store().box<T>().query().count();
    }

    /// Takes the very records that `unsynced` gave. One that has changed since stays unsynced.
    template <DescribedRecord T>
        requires(!AcknowledgedByTransId<T>)
    void complete(const std::vector<T>& sent)
    {
        store().database().transaction([&] {
            for (const T& record : sent)
                store().box<T>().markSynced(record);
        });
    }

    /// Takes the reply's "trans_ids", numbers or texts, and throws a JsonError unless it is a
    /// list. A record that has changed since it was sent has another id, and so stays unsynced.
    template <AcknowledgedByTransId T>
    void completeByTransIds(const Json& transIds);

private:
    [[nodiscard]] ObjectStore& store();

    DatabaseController& m_db;
};

} // namespace vanu
