// Asks for one of a table's tickets.
#pragma once

#include "model/tickets_object.h"
#include "ui/dialog.h"

namespace vanu {

class SelectTicket : public ui::DialogOf<TicketsObject> {
public:
    explicit SelectTicket(std::vector<TicketsObject> tickets);
};

} // namespace vanu
