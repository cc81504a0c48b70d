// The right-hand pane of the pending online orders: one order and what its server status allows.
#pragma once

#include "base/task.h"
#include "model/tickets_object.h"
#include "ui/panel.h"

namespace vanu {

class OnlineOrderAccept : public ui::Panel {
public:
    /// `done` runs once the order has been accepted, rejected or checked, to leave the screen.
    OnlineOrderAccept(TicketsObject ticket, std::function<void()> done);

private:
    [[nodiscard]] QLayout* actions();
    [[nodiscard]] Task<> accept();
    [[nodiscard]] Task<> reject();
    [[nodiscard]] Task<> checkPayment();

    TicketsObject m_ticket;
    std::function<void()> m_done;
    bool m_accepting = false;
};

} // namespace vanu
