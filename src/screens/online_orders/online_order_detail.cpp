/*
 * Shows one online order in a dialog at the right edge and offers the steps its state allows.
 * DetailActions::of works out the flags while the constructor builds the pane and actions() turns
 * them into buttons, so the choice is not made again while the pane is open. The handlers work on
 * the pane's own ticket, go through the shared services and close the pane afterwards. Reprinting
 * leaves it open, and paying replaces it with the payment route.
 */
#include "screens/online_orders/online_order_detail.h"

#include "base/date_text.h"
#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/online_orders/online_order_dialogs.h"
#include "screens/shared/order_list.h"
#include "screens/shared/record_labels.h"
#include "screens/shared/routes.h"
#include "services/online_orders/online_order_controller.h"
#include "services/online_orders/online_order_helper.h"
#include "services/printing/print_controller.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using namespace ui;

// Two fifths of the navigator's width from 850 up and three fifths below, in whole numbers: 850
// gives 340, while 849 gives 509.
int paneWidth()
{
    const int width = navigator().width();
    return width >= 850 ? width * 2 / 5 : width * 3 / 5;
}

QLayout* headerRow(const QString& name, const QString& value)
{
    return row({grow(label(name, text::muted), 2), grow(label(": " + value, text::body), 3)});
}

} // namespace

// An absent status equals neither pending nor rejected, so such a ticket counts as a later row
// when its createAt is above 100. With createAt at 100 or less and neither of those statuses, no
// flag is set and the pane has no action buttons.
DetailActions DetailActions::of(const TicketsObject& ticket)
{
    const std::optional<QString>& status = ticket.onlineOrderStatus;
    const bool fromBackOffice =
        status == onlineStatuses::pending || status == onlineStatuses::rejected;
    const bool rejected = status == onlineStatuses::rejected;
    // A missing and an empty order_state are treated alike: the order has not been moved on yet,
    // so Mark as Ready is the next step.
    const bool accepted = !ticket.order_state || ticket.order_state->isEmpty();
    const bool laterRow = ticket.createAt > 100 && !fromBackOffice;
    // A pending order gets Accept and Reject; a rejected one keeps Accept alone, so it can still
    // be taken. The other four flags need laterRow, which excludes both statuses.
    return {.accept = fromBackOffice,
            .reject = fromBackOffice && status && !rejected,
            .reprint = laterRow,
            .pay = laterRow && ticket.ticketStatus == ticketStatuses::unpaid && !rejected,
            .markReady = laterRow && accepted && !rejected,
            .markCompleted = laterRow && ticket.order_state == orderStates::ready};
}

// The title can read the ticket because the Dialog base is initialised before m_ticket takes it
// over by move. The body must use m_ticket, as the parameter has been emptied by then.
OnlineOrderSelectedTile::OnlineOrderSelectedTile(TicketsObject ticket)
    : Dialog({.title = ticket.customer ? ticket.customer->name : "Tablside",
              .width = paneWidth(),
              .closeButton = true,
              .placement = Placement::RightEdge}),
      m_ticket(std::move(ticket))
{
    setAccessibleName("Online order");
    addContent(onlineOrderHeader(m_ticket));
    auto* lines = new OrderList("No items");
    lines->setLines(m_ticket.orders);
    addContent(grow(lines));
    addContent(actions());
}

QWidget* onlineOrderHeader(const TicketsObject& ticket)
{
    // A missing delivery time and a zero one both leave the value blank; the row itself stays.
    const QString deliveryTime = ticket.deliveryTime && *ticket.deliveryTime != 0
                                     ? dateText(*ticket.deliveryTime, "dd MM yyy @ hh:mm")
                                     : QString();
    QBoxLayout* rows =
        column({headerRow("Invoice Number", ticket.ticketId),
                ticket.tableId ? Item(headerRow("Table ", FutureTableName::textOf(ticket.tableId)))
                               : Item(nullptr),
                headerRow("Payment Status", ticket.ticketStatus.value_or("-")),
                headerRow("Ticket Type", ticket.ticketType),
                headerRow("Schedule Type", ticket.deliveryType.value_or("-")),
                headerRow("Delivery Time", deliveryTime),
                headerRow("Total", amountText(utils::ticketPrice(ticket, ticket.orders))),
                headerRow("Notes", ticket.co_ref_note.value_or(QString()))},
               {.between = 4, .around = 12});
    if (const std::optional<CustomerObject>& customer = ticket.customer) {
        rows->addWidget(divider());
        rows->addLayout(row({label(customer->name, text::strong.in(Tone::AccentText)),
                             label(customer->tel, text::body.in(Tone::AccentText)),
                             grow(label(customer->email, text::body.in(Tone::AccentText)))}));
        rows->addWidget(
            label(customer->addressLine1.value_or(QString()), text::body.in(Tone::AccentText)));
    }
    return new Panel(rows, Tone::Raised, cornerRadius);
}

QLayout* OnlineOrderSelectedTile::actions()
{
    const DetailActions shown = DetailActions::of(m_ticket);
    // The reprint handler captures this copy and not the pane, since it needs nothing else from
    // it.
    const QString ticketId = m_ticket.ticketId;
    QBoxLayout* first = row({});
    if (shown.accept)
        append(*first, grow(button({.text = "Accept", .style = ButtonStyle::Success, .height = 56},
                                   [this] { return accept(); })));
    if (shown.reject)
        append(*first, grow(button({.text = "Reject", .style = ButtonStyle::Danger, .height = 56},
                                   [this] { return reject(); })));
    QBoxLayout* second = row({});
    if (shown.reprint)
        append(*second, grow(button({.text = "REPRINT KITCHEN", .height = 56}, [ticketId] {
            Registry::find<PrintController>().printToKitchen(ticketId, {.fromOnlineOrder = true});
        })));
    if (shown.pay)
        append(*second, grow(button({.text = "PAY", .style = ButtonStyle::Danger, .height = 56},
                                    [this, ticketId] {
                                        navigator().replace(*this,
                                                            PaymentRoute{.ticketId = ticketId});
                                    })));
    if (shown.markReady)
        append(*second,
               grow(button({.text = "Mark as Ready", .style = ButtonStyle::Success, .height = 56},
                           [this] { return markAs(orderStates::ready); })));
    if (shown.markCompleted)
        append(
            *second,
            grow(button({.text = "Mark as completed", .style = ButtonStyle::Success, .height = 56},
                        [this] { return markAs(orderStates::completed); })));
    return column({first, second});
}

Task<> OnlineOrderSelectedTile::accept()
{
    co_await Registry::find<OnlineOrderHelper>().acceptOrder(m_ticket, true);
    close();
}

Task<> OnlineOrderSelectedTile::reject()
{
    // False means the reason prompt was dismissed; the pane then stays open with the order as it
    // was.
    if (co_await rejectOnlineOrder(m_ticket.ticketId, m_ticket.uber_order == true))
        close();
}

// The new state is written to the table first, so that loadFromTable finds it when it reads the
// rows again. Only the ready state sends a push; completed goes straight on to the reload.
Task<> OnlineOrderSelectedTile::markAs(QString orderState)
{
    Registry::find<DatabaseController>().tickets().changeTicketStatus(m_ticket.ticketId,
                                                                      orderState);
    if (orderState == orderStates::ready)
        co_await Registry::find<OnlineOrderRequests>().sendOrderReadyPush(m_ticket.ticketId);
    Registry::find<OnlineOrderController>().loadFromTable();
    close();
}

// The ticket moves into the new pane, and the task returned is the one that show() gives for it.
Task<> openOrderDetail(TicketsObject ticket)
{
    return navigator().show<OnlineOrderSelectedTile>(std::move(ticket));
}

} // namespace vanu
