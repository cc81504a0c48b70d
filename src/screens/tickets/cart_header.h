// The top of a ticket's detail pane: what the ticket is, who made and settled it, and how.
#pragma once

#include "model/tickets_object.h"
#include "ui/panel.h"

namespace vanu {

/// It also e-mails the ticket, sends it to the other terminals again, and copies its id.
class CartHeader : public ui::ScrollArea {
public:
    CartHeader();

    void setTicket(const TicketsObject& ticket);
};

} // namespace vanu
