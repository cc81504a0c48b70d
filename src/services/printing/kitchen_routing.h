// Which lines of a ticket a kitchen printer gets.
#pragma once

#include "model/order_model.h"
#include "model/printer_object.h"

#include <vector>

namespace vanu {

class DatabaseController;

/// By the printer's categories, narrowed by its selected products. The categories of the delivery
/// platforms go to every printer. Empty when the printer is to print nothing.
[[nodiscard]] std::vector<OrderModel> linesForPrinter(DatabaseController& db,
                                                      const PrinterObject& printer,
                                                      std::vector<OrderModel> lines);

} // namespace vanu
