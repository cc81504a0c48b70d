// A tile of the table floor: a table with the open tickets that sit on it.
#pragma once

#include "model/table_model_object.h"
#include "model/tickets_object.h"

namespace vanu {

struct TableDataModel {
    TableModelObject table;
    std::vector<TicketsObject> tickets;
};

} // namespace vanu
