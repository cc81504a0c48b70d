// Where the floor's tiles, bars and side menu lead.
#pragma once

#include "base/task.h"
#include "model/table_data_model.h"

namespace vanu::floorCommands {

/// Seats new guests at a free table, and opens the ticket of an occupied one.
[[nodiscard]] Task<> onTableClicked(TableDataModel model);
/// Starts an order without a table.
[[nodiscard]] Task<> gotoProduct(QString orderType);
[[nodiscard]] Task<> gotoOrders();
[[nodiscard]] Task<> gotoOnlineOrders();
[[nodiscard]] Task<> openSideMenu();

/// Whether the back office or this terminal's settings have switched online orders on.
[[nodiscard]] bool offersOnlineOrders();

} // namespace vanu::floorCommands
