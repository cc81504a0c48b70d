// What the data layer needs from the layers above it. Start-up hands each to DatabaseController
// once it exists; until then, and in tests without one, the stated fallback holds.
#pragma once

#include "base/json.h"
#include "base/task.h"
#include "model/customer_object.h"
#include "model/product_object.h"

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vanu {

/// The dialogs of ticket creation and of the void at the end of a shift. Fallback: dismissed.
class TicketPrompts {
public:
    virtual ~TicketPrompts() = default;

    /// The customer form, in the mode that closes with the saved customer.
    [[nodiscard]] virtual Task<std::optional<CustomerObject>> askCustomer(QString orderType) = 0;
    /// Closes the dialog that is open, if any, and gives the `id` of the table that staff choose.
    [[nodiscard]] virtual Task<std::optional<qint64>> askTable() = 0;
    [[nodiscard]] virtual Task<std::optional<int>> askGuests() = 0;

    /// Titled "ALERT".
    [[nodiscard]] virtual Task<> showRefusal(QString message) = 0;
    /// Titled "Alert": true for "Ok", false for "Cancel", nothing for a tap outside.
    [[nodiscard]] virtual Task<std::optional<bool>> askOkOrCancel(QString question) = 0;
};

/// A record on its way to the peers, as it is stored now. `copy` names this copy of it, and the
/// peers' acknowledgements name it again, so that an answer for an earlier copy is never taken for
/// this one; 0 names none.
struct RelayedCopy {
    QString event;
    Json data;
    qint64 copy = 0;
};

/// The link to the shop's other terminals. Fallback: no peers.
class RelaySender {
public:
    virtual ~RelaySender() = default;

    [[nodiscard]] virtual QStringList peerAddresses() = 0;
    /// Queues the record for every peer. Sends nothing while local sync is off.
    virtual void emitSocketDataForSlaves(const QString& event, const Json& data) = 0;
    /// Queues records of one commit to go out together, so that a peer can store them together.
    virtual void emitAllForSlaves(const std::vector<RelayedCopy>& records)
    {
        for (const RelayedCopy& record : records)
            emitSocketDataForSlaves(record.event, record.data);
    }
    /// Ends when the record has gone to that one peer, or has failed to.
    [[nodiscard]] virtual Task<> emitSocketData(RelayedCopy record, QString address) = 0;
};

/// The back office's shop-wide ticket counter. Fallback: the terminal's own.
class ShortIdCounter {
public:
    virtual ~ShortIdCounter() = default;

    /// Answers within a second.
    [[nodiscard]] virtual Task<std::optional<qint64>> getCounterLock() = 0;
};

/// Single records from the back office, or nothing on any failure. Fallback: nothing.
class RecordFetcher {
public:
    virtual ~RecordFetcher() = default;

    [[nodiscard]] virtual Task<std::optional<ProductObject>> singleProduct(qint64 id) = 0;
    [[nodiscard]] virtual Task<std::optional<ModifiersObject>> singleModifier(qint64 id) = 0;
};

} // namespace vanu
