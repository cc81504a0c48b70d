#include "data/housekeeping.h"

#include "data/database_controller.h"
#include "store/sync_stamps.h"

namespace vanu {
namespace {

struct PurgeStep {
    const char* relayType;
    /// Takes the cut-off and gives the keys of the records it removed.
    const char* sql;
    /// It removes order lines, whose done marks go with them.
    bool removesLines = false;
};

// Each step keeps what belongs to a record that the step before it kept. A training record is no
// sale, so its sync flag does not count.
constexpr PurgeStep purgeSteps[] = {
    {relayTypes::ticket, R"(
        DELETE FROM TicketsObject AS ticket
        WHERE updateAt < ? AND (isSync IS NOT 0 OR trainingMode)
          AND NOT EXISTS (SELECT 1 FROM OrderObject
                          WHERE ticketId = ticket.ticketId AND +isSync = 0 AND NOT trainingMode)
          AND NOT EXISTS (SELECT 1 FROM OrderObject AS line JOIN OrderModifierObject AS extra
                              USING (orderId)
                          WHERE line.ticketId = ticket.ticketId
                            AND +extra.isSync = 0 AND NOT extra.trainingMode)
          AND NOT EXISTS (SELECT 1 FROM PaymentRecordObject
                          WHERE ticketId = ticket.ticketId AND +isSync = 0 AND NOT trainingMode)
        RETURNING ticketId)"},
    {relayTypes::order, R"(
        DELETE FROM OrderObject AS line
        WHERE updateAt < ? AND (isSync IS NOT 0 OR trainingMode)
          AND NOT EXISTS (SELECT 1 FROM TicketsObject WHERE ticketId = line.ticketId)
          AND NOT EXISTS (SELECT 1 FROM OrderModifierObject
                          WHERE orderId = line.orderId AND +isSync = 0 AND NOT trainingMode)
        RETURNING orderId)",
     true},
    {relayTypes::orderModifier, R"(
        DELETE FROM OrderModifierObject AS extra
        WHERE createAt < ? AND (isSync IS NOT 0 OR trainingMode)
          AND NOT EXISTS (SELECT 1 FROM OrderObject WHERE orderId = extra.orderId)
        RETURNING ordermodifierId)"},
    {relayTypes::paymentRecord, R"(
        DELETE FROM PaymentRecordObject AS payment
        WHERE date < ? AND (isSync IS NOT 0 OR trainingMode)
          AND NOT EXISTS (SELECT 1 FROM TicketsObject WHERE ticketId = payment.ticketId)
        RETURNING recordId)"},
};

/// The first column of every row that the SQL gives.
QStringList keysOf(Database& database, const char* sql, const std::vector<SqlValue>& values = {})
{
    QStringList keys;
    for (Statement found = database.prepare(sql, values); found.step();)
        keys << found.text(0);
    return keys;
}

template <typename... Records>
void removeTrainingRecords(DatabaseController& db)
{
    (db.box<Records>().query().equal(&Records::trainingMode, true).remove(), ...);
}

} // namespace

void Housekeeping::cleanup(qint64 cutoff)
{
    m_db.transaction([&] {
        m_db.customers().foldCreditRecordsBefore(cutoff);
        Database& database = m_db.store().database();
        for (const PurgeStep& step : purgeSteps) {
            const QStringList keys = keysOf(database, step.sql, {cutoff});
            if (keys.isEmpty())
                continue;
            database.afterCommit([this, &step, keys] {
                m_db.sideStore().removeSyncModels(step.relayType, keys);
                if (step.removesLines)
                    CartLineAccess::removeDoneMarks(keys);
            });
            m_db.announce(&DatabaseController::ticketsChanged);
        }
    });
}

void Housekeeping::deleteDb()
{
    // The stamps go first: should the wipe be cut short, too much comes down and not too little.
    resetDownSyncStamps();
    const QStringList lines = keysOf(m_db.store().database(), "SELECT orderId FROM OrderObject");
    m_db.store().clear();
    m_db.sideStore().clearDatabase();
    CartLineAccess::removeDoneMarks(lines);
    m_db.announce(&DatabaseController::ticketsChanged);
}

void Housekeeping::deleteTrainingData()
{
    m_db.transaction([&] {
        Database& database = m_db.store().database();
        const QStringList lines =
            keysOf(database, "SELECT orderId FROM OrderObject WHERE trainingMode");
        database.afterCommit([lines] { CartLineAccess::removeDoneMarks(lines); });
        // Training money is no money: the credit that it moved goes back to what it was, and a
        // real ticket that it paid or refunded is what its real records make of it.
        const QStringList trained = m_db.customers().customersWithTrainingCredit();
        const QStringList tickets =
            keysOf(database, "SELECT DISTINCT record.ticketId FROM PaymentRecordObject record"
                             " JOIN TicketsObject ticket ON ticket.ticketId = record.ticketId"
                             " WHERE record.trainingMode AND NOT ticket.trainingMode");
        removeTrainingRecords<TicketsObject, OrderObject, OrderModifierObject, PaymentRecordObject>(
            m_db);
        m_db.customers().forgetTrainingCredit(trained);
        for (const QString& ticketId : tickets)
            m_db.payments().trainingMoneyLeft(ticketId);
        m_db.announce(&DatabaseController::ticketsChanged);
    });
}

} // namespace vanu
