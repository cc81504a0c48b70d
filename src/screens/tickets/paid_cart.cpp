/*
 * Lets staff choose lines of a settled ticket and hands the resulting refund to the owner's
 * handler. Loading a ticket starts a new RefundChoice, each tap on a line changes it, and
 * showChoice copies its state to the list and the refund button. The refund button then checks the
 * choice and asks for a PIN before calling the handler. The owners' handlers pass the request to
 * refundHeld, which does the refund while the ticket is held.
 */
#include "screens/tickets/paid_cart.h"

#include "base/money.h"
#include "base/registry.h"
#include "config/config.h"
#include "screens/shared/order_list.h"
#include "screens/shared/staff_gate.h"
#include "screens/shared/ticket_hold.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"
#include "ui/alert_box.h"

#include <QScopeGuard>

namespace vanu {

Task<bool> refundHeld(TicketRefund request)
{
    // Across the shop too, so that no other terminal gives the same money back meanwhile.
    if (!co_await holdTicketOrSay(request.ticketId))
        co_return false;
    // Releases the hold on every way out, an exception included. It keeps its own copy of the id
    // because the request is moved away below.
    const auto release = qScopeGuard([ticketId = request.ticketId] {
        Registry::find<GlobalStateController>().releaseTicketShopWide(ticketId);
    });
    // Awaited here rather than handed on, so that the guard lives until the refund has finished.
    co_return co_await Registry::find<PaymentController>().refund(std::move(request));
}

PaidCart::PaidCart(PaidCartActions actions)
    : m_actions(std::move(actions)),
      m_refund(ui::button({.icon = ui::Icon::Replay,
                           .style = ui::ButtonStyle::Danger,
                           .height = 64,
                           .textSize = 20},
                          [this] { return refund(); })),
      m_reprintKitchen(
          ui::button({.text = "Reprint Kitchen", .icon = ui::Icon::SoupKitchen}, [this] {
              Registry::find<PrintController>().printToKitchen(ticket().ticketId,
                                                               {.reprintKot = true});
          }))
{
    addButtons({ui::button({.text = "Reprint Receipt", .icon = ui::Icon::Print},
                           [this] { return m_actions.printReceipt(ticket()); }),
                m_reprintKitchen});
    addButtons({m_refund});
    lineList().onTap([this](const OrderRow&, int index) {
        m_choice.selectOrder(index);
        showChoice();
    });
}

void PaidCart::ticketLoaded()
{
    const bool isVoid = ticket().ticketStatus == ticketStatuses::voided;
    m_refund->setVisible(!isVoid);
    // A retail shop has no use for the kitchen button, and a voided ticket offers neither a
    // reprint for the kitchen nor a refund.
    m_reprintKitchen->setVisible(!isVoid && !Config::isRetail());
    // Replaces the old choice before showChoice runs, as its indexes refer to the lines of the
    // previous ticket.
    m_choice = RefundChoice(ticket(), ticket().orders);
    showChoice();
}

void PaidCart::showChoice()
{
    // Works on a copy of the rows and sets them back in one go. Row index and choice index must
    // mean the same order line, so the list has to keep the order of the ticket's lines.
    std::vector<OrderRow> rows = lineList().items();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].chosenUnits = m_choice.getCount(index);
        rows[index].highlighted = rows[index].chosenUnits > 0;
    }
    lineList().setItems(std::move(rows));
    m_refund->setText("Refund " + Config::currency() + amountText(m_choice.amount()));
    // Nothing left to give back: no PIN is asked only to be told so.
    m_refund->setEnabled(toCents(m_choice.amount()) > 0);
}

Task<> PaidCart::refund()
{
    // Checked before the PIN, so staff are not asked for one when the choice cannot be refunded.
    if (m_choice.splitsCombo()) {
        co_await AlertBox::notify("Combo cant be void partially");
        co_return;
    }
    // Taken before the PIN, as the pane may be given another ticket meanwhile.
    const TicketRefund request{.ticketId = ticket().ticketId,
                               .selected = m_choice.selection(),
                               .lines = m_choice.lines(),
                               .amount = m_choice.amount()};
    // The handler is copied for the same reason as the request: after the wait nothing is read
    // from this pane, which may be gone by then.
    const ui::Handler<TicketRefund> refund = m_actions.refund;
    if (co_await UiUtil::validateLockScreenPin(
            {.permission = permissions::refund, .force = true, .signOut = true}))
        co_await refund(request);
}

} // namespace vanu
