/*
 * Marks records as synced by the ids in a back-office reply, in one transaction, and then
 * announces the change if they are tickets.
 */
#include "data/up_sync_ledger.h"

#include "data/database_controller.h"

namespace vanu {

ObjectStore& UpSyncLedger::store()
{
    return m_db.store();
}

template <AcknowledgedByTransId T>
void UpSyncLedger::completeByTransIds(const Json& transIds)
{
    if (!transIds.is_array())
        throw JsonError("The reply's \"trans_ids\" is not a list");
    QStringList accepted;
    for (const Json& id : transIds)
        accepted << textOf(id);

    const Box<T> box = m_db.box<T>();
    m_db.transaction([&] {
        for (const T& record : box.query().unsynced().oneOf(&T::transId, accepted).find())
            box.markSynced(record);
    });
    // Comes after the transaction, and also when no id matched.
    if constexpr (std::same_as<T, TicketsObject>)
        m_db.announce(&DatabaseController::ticketsChanged);
}

// The template's body is only in this file, so each type that `AcknowledgedByTransId` admits needs
// a line here, or its callers fail to link.
template void UpSyncLedger::completeByTransIds<TicketsObject>(const Json&);
template void UpSyncLedger::completeByTransIds<OrderObject>(const Json&);

} // namespace vanu
