// A stored ticket's detail pane: its header, its lines, and the buttons of a derived class.
#pragma once

#include "model/tickets_object.h"
#include "ui/layout.h"
#include "ui/panel.h"

namespace vanu {

class CartHeader;
class OrderList;

class TicketCart : public ui::Panel {
public:
    /// Reads the ticket's lines from the store.
    void setTicket(const TicketsObject& ticket);
    /// With its `orders`.
    [[nodiscard]] const TicketsObject& ticket() const { return m_ticket; }

protected:
    TicketCart();

    /// Adds a row of buttons of equal width. Null ones are left out.
    void addButtons(const std::vector<QWidget*>& buttons);
    virtual void ticketLoaded() {}

    [[nodiscard]] OrderList& lineList() const { return *m_lines; }

private:
    TicketsObject m_ticket;
    CartHeader* m_header;
    OrderList* m_lines;
};

} // namespace vanu
