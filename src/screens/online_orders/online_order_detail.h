// One online order beside the screen it was opened from: its header, customer and lines, and
// what moves it on (accept, reject, reprint, pay, ready, completed) for the state it is in.
#pragma once

#include "model/tickets_object.h"
#include "ui/dialog.h"

namespace vanu {

/// Which buttons the pane offers.
struct DetailActions {
    bool accept = false;
    bool reject = false;
    bool reprint = false;
    bool pay = false;
    bool markReady = false;
    bool markCompleted = false;

    /// A ticket of the back office (pending, rejected) or one stored here.
    [[nodiscard]] static DetailActions of(const TicketsObject& ticket);
};

/// The order's invoice number, table, payment, type, schedule, total and notes, and its customer.
[[nodiscard]] QWidget* onlineOrderHeader(const TicketsObject& ticket);

class OnlineOrderSelectedTile : public ui::Dialog {
public:
    explicit OnlineOrderSelectedTile(TicketsObject ticket);

private:
    [[nodiscard]] QLayout* actions();
    [[nodiscard]] Task<> accept();
    [[nodiscard]] Task<> reject();
    [[nodiscard]] Task<> markAs(QString orderState);

    TicketsObject m_ticket;
};

/// Over the current screen, from the right; ends when the pane closes.
Task<> openOrderDetail(TicketsObject ticket);

} // namespace vanu
