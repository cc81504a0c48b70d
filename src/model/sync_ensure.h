// A row of the delivery queue: a relayed record, and the peers that have acknowledged it.
#pragma once

#include "model/record.h"

namespace vanu {

namespace relayTypes {
inline constexpr char ticket[] = "TICKET";
inline constexpr char order[] = "ORDER";
inline constexpr char orderModifier[] = "ORDER_MODIFIER";
inline constexpr char paymentRecord[] = "PAYMENT_RECORD";
inline constexpr char customer[] = "CUSTOMER";
inline constexpr char attendance[] = "ATTENDANCE";
} // namespace relayTypes

struct SyncEnsure {
    qint64 id = 0;
    /// The number of re-send runs that have taken the row.
    int attemptCount = 0;
    bool done = false;
    /// The addresses that have acknowledged, in order of arrival.
    QStringList ips;
    /// One of `relayTypes`.
    QString type;
    /// The record's key.
    QString typeId;

    [[nodiscard]] static const RecordType& recordType();
};

/// A relayed change whose queue row is still to be written. It lives in the main store and is
/// written in the change's own transaction, so that no restart loses a change that the peers have
/// not had; the sender turns it into its queue row in the side store.
struct PendingDelivery {
    qint64 id = 0;
    /// One of `relayTypes`.
    QString type;
    /// The record's key.
    QString typeId;
    /// A kiosk order goes even while it is not placed, as one sent to the counter does.
    bool unplacedToo = false;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
