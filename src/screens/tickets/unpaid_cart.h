// The detail pane of an open ticket.
#pragma once

#include "screens/tickets/ticket_cart.h"
#include "ui/button.h"

namespace vanu {

/// A button without a handler is left out.
struct UnpaidCartActions {
    ui::Handler<TicketsObject> open;
    ui::Handler<TicketsObject> pay;
    ui::Handler<TicketsObject> printBill;
    ui::Handler<TicketsObject> reprintKitchen;
};

class UnpaidCart : public TicketCart {
public:
    explicit UnpaidCart(const UnpaidCartActions& actions);
};

} // namespace vanu
