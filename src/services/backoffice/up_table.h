// The tables that go up to the back office, in the order in which they are sent.
#pragma once

#include "base/json.h"
#include "config/rest_path.h"

#include <functional>
#include <span>

namespace vanu {

class DatabaseController;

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

} // namespace vanu
