// The detail pane of a settled ticket, where its lines are chosen for a refund.
#pragma once

#include "data/payment_access.h"
#include "screens/tickets/ticket_cart.h"
#include "services/tables/refund_choice.h"
#include "ui/button.h"

namespace vanu {

struct PaidCartActions {
    ui::Handler<TicketsObject> printReceipt;
    /// Runs once the choice is sound and a PIN has allowed it. The payment name is still to be
    /// asked.
    ui::Handler<TicketRefund> refund;
};

/// Refunds under the hold that a payment takes, so that no copy of the ticket lands while money
/// moves, held across the shop: a peer that holds the ticket refuses it. True once refunded.
[[nodiscard]] Task<bool> refundHeld(TicketRefund request);

/// Setting a ticket clears the choice of lines.
class PaidCart : public TicketCart {
public:
    explicit PaidCart(PaidCartActions actions);

private:
    void ticketLoaded() override;
    void showChoice();
    [[nodiscard]] Task<> refund();

    PaidCartActions m_actions;
    RefundChoice m_choice;
    ui::Button* m_refund;
    ui::Button* m_reprintKitchen;
};

} // namespace vanu
