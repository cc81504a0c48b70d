// What the event server tells the terminal, as the rest of the program hears it.
#pragma once

#include <QString>

#include <optional>

namespace vanu {

/// A table, or the kiosk, asks for staff.
struct WaiterAction {
    QString table;
    /// "WAITER", "CLEANING", "WATER" or "SPOON".
    QString item;
    /// In epoch milliseconds. It also names the request on the event server.
    qint64 time = 0;
};

/// The kitchen has finished a ticket.
struct CompletedOrder {
    QString shortId;
    std::optional<QString> tableName;
    QString type;
};

/// The back office orders these; staff get three seconds to cancel.
enum class RemoteCommand { totalRefresh, killApp, logOut };

} // namespace vanu
