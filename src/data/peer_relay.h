// The data side of the copy between a shop's terminals: records out, records in, and the re-send.
#pragma once

#include "base/clock.h"
#include "base/error_report.h"
#include "base/task.h"
#include "model/attendance_object.h"
#include "model/order_modifier_object.h"
#include "model/order_object.h"
#include "model/payment_record_object.h"
#include "model/sync_ensure.h"
#include "model/tickets_object.h"

#include <QObject>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace vanu {

class DatabaseController;
class PeerRelay;

/// A record that a peer sent, read and checked, waiting to be stored.
struct ReceivedRecord {
    /// One of `relayTypes`.
    QString type;
    /// What the acknowledgement names.
    QString key;
    std::function<void(PeerRelay&)> store;
};

/// A peer's record that this terminal must not store, such as another shop's.
class RefusedRecord : public Error {
public:
    using Error::Error;
};

class PeerRelay {
public:
    explicit PeerRelay(DatabaseController& db) : m_db(db) {}

    // After the outermost commit, each sends the record as it is then stored and queues its
    // delivery. In training mode only customers and attendance are relayed.

    /// Waits a second first.
    void relayTicketToOtherPos(const QString& ticketId);
    void relayOrderToOtherPos(const QString& orderId);
    void relayOrderModifiersToOtherPos(const QString& ordermodifierId);
    void relayPaymentRecordToOtherPos(const QString& recordId);
    void relayCustomerToOtherPos(const QString& customerId);
    void relayAttendenceToOtherPos(const QString& attendanceId);
    /// A kiosk order whose customer was sent to the counter with it, on hold while its payment is
    /// awaited or voided once none came: the staff tills hear of it, unlike any other unplaced
    /// kiosk order, so that its payment can be taken there.
    void relayKioskOrderToCounter(const QString& ticketId);

    // Each stores a peer's record in place of the local one with its key.

    /// An older copy is dropped, and a copy never takes the money below the records known here.
    void updateTicketFromLocalSync(TicketsObject ticket);
    void updateOrderFromLocalSync(OrderObject order);
    void updateOrderModifierFromLocalSync(OrderModifierObject modifier);
    void updatePaymentRecordFromLocalSync(PaymentRecordObject record);
    void updateCustomerFromLocalSync(CustomerObject customer);
    void updateAttendanceFromLocalSync(AttendanceObject attendance);

    /// Reads a record of one of the `relayTypes`; nothing for any other type. Throws JsonError
    /// when the record cannot be read, and RefusedRecord when it is not this shop's.
    [[nodiscard]] std::optional<ReceivedRecord> read(const QString& type, const Json& data);
    /// Stores records that arrived together in one transaction, so that they cost the disk one
    /// wait. A record whose storing fails is left out, and reported. Gives whether each is stored.
    std::vector<bool> storeReceived(const std::vector<ReceivedRecord>& records);
    /// Reads and stores one record, and gives the key to acknowledge.
    std::optional<QString> receive(const QString& type, const Json& data);
    /// The peer at `ip` has acknowledged the record, and, if it says so, which copy of it.
    void updateModel(const QString& type, const QString& typeId, const QString& ip,
                     std::optional<qint64> copy = std::nullopt);

    /// One run of the re-send job.
    [[nodiscard]] Task<> resendUnacknowledged();

private:
    /// The rows of one slice of a re-send run.
    [[nodiscard]] Task<> resend(std::vector<SyncEnsure> rows, QStringList peers);
    // A change is on its way once it is stored: its pending row is written in its transaction,
    // and becomes its queue row in the side store as it is sent.

    [[nodiscard]] std::shared_ptr<PendingDelivery> notePending(const char* type, const QString& key,
                                                               bool unplacedToo);
    void deliverAfterCommit(const char* type, const QString& key, bool unplacedToo = false);
    /// On the next turn of the event loop.
    void deliverSoon();
    void deliverDue();
    [[nodiscard]] bool isDeliverable(const PendingDelivery& pending);
    void forgetPending(const std::vector<qint64>& ids);
    /// Those that no delivery of this run awaits: a restart came between their change and it.
    void queuePendingDeliveries();
    [[nodiscard]] QStringList peerAddresses() const;
    /// What the records stored make of a ticket (`recordLeft`: a record moved off it) or of an
    /// account's credit: now, or once the records stored with it are all in.
    void reckonTicket(const QString& ticketId, bool recordLeft = false);
    void reckonCustomer(const QString& customerId);

    DatabaseController& m_db;
    /// While `storeReceived` stores records: what is to be reckoned once they are in.
    struct Reckoning {
        std::map<QString, bool> tickets;
        std::set<QString> customers;
    };
    std::optional<Reckoning> m_reckoning;
    /// Those of the last commit, or of a ticket's wait that has ended.
    std::vector<std::shared_ptr<PendingDelivery>> m_due;
    /// The pending rows that a delivery of this run will take.
    std::set<qint64> m_awaited;
    std::list<Timer> m_ticketDelays;
    /// Owns the delivery queued for the next turn, which is dropped with it.
    QObject m_turns;
    bool m_deliveryQueued = false;
};

} // namespace vanu
