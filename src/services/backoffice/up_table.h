// The tables that go up to the back office, in the order in which they are sent.
#pragma once

#include "base/json.h"
#include "config/rest_path.h"

#include <functional>
#include <span>

namespace vanu {

class DatabaseController;
struct OrderObject;
struct TicketsObject;

enum class UpTable {
    Tickets,
    Orders,
    OrderModifiers,
    Customers,
    PaymentRecords,
    Printers,
    Drawers,
    Attendance,
    Products,
    Categories,
    Modifiers,
};

/// The records of one request.
struct UpBatch {
    /// A list of their JSON forms.
    Json records;
    /// Marks as synced what a reply with a true "status" accepts. False when it leaves some out.
    std::function<bool(const Json& reply)> complete;
};

struct UpTableRow {
    UpTable table;
    RestPath path;
    UpBatch (*collectUnsynced)(DatabaseController& db);
    qint64 (*countUnsynced)(DatabaseController& db);
};

[[nodiscard]] std::span<const UpTableRow> upTables();
[[nodiscard]] const UpTableRow& rowOf(UpTable table);

/// Over all tables.
[[nodiscard]] qint64 countUnsynced(DatabaseController& db);

[[nodiscard]] UpBatch batchOfOne(DatabaseController& db, const TicketsObject& ticket);
[[nodiscard]] UpBatch batchOfOne(DatabaseController& db, const OrderObject& line);

} // namespace vanu
