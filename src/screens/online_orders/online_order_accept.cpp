#include "screens/online_orders/online_order_accept.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/online_orders/online_order_detail.h"
#include "screens/online_orders/online_order_dialogs.h"
#include "screens/shared/order_list.h"
#include "services/online_orders/online_order_helper.h"
#include "services/printing/print_controller.h"
#include "ui/button.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

using namespace ui;

Button* wideButton(const QString& text, ButtonStyle style, Action action)
{
    return button({.text = text, .style = style, .height = 56}, std::move(action));
}

} // namespace

OnlineOrderAccept::OnlineOrderAccept(TicketsObject ticket, std::function<void()> done)
    : Panel(column({}, {.around = padding}), Tone::Surface),
      m_ticket(std::move(ticket)),
      m_done(std::move(done))
{
    setAccessibleName("Online order");
    auto* lines = new OrderList("No items");
    lines->setLines(m_ticket.orders);
    auto* content = static_cast<QBoxLayout*>(layout());
    append(*content, onlineOrderHeader(m_ticket));
    append(*content, divider());
    append(*content, grow(lines));
    append(*content, actions());
}

QLayout* OnlineOrderAccept::actions()
{
    const QString status = m_ticket.onlineOrderStatus.value_or(QString());
    const QString ticketId = m_ticket.ticketId;
    if (status == onlineStatuses::pending)
        return row({grow(wideButton("Accept", ButtonStyle::Success, [this] { return accept(); })),
                    grow(wideButton("Reject", ButtonStyle::Danger, [this] { return reject(); }))});
    if (status == onlineStatuses::processing)
        return row({grow(wideButton("check Stripe Status", ButtonStyle::Danger,
                                    [this] { return checkPayment(); }))});
    if (status == onlineStatuses::accepted) {
        auto& printer = Registry::find<PrintController>();
        return row({grow(wideButton("REPRINT KITCHEN", ButtonStyle::Success,
                                    [&printer, ticketId] {
                                        printer.printToKitchen(ticketId, {.fromOnlineOrder = true});
                                    })),
                    grow(wideButton("REPRINT BILL", ButtonStyle::Primary, [&printer, ticketId] {
                        const auto stored =
                            Registry::find<DatabaseController>().tickets().getTicketById(ticketId);
                        if (stored)
                            printer.printToPrinter(*stored);
                    }))});
    }
    return row({});
}

Task<> OnlineOrderAccept::accept()
{
    if (std::exchange(m_accepting, true))
        co_return;
    co_await Registry::find<OnlineOrderHelper>().acceptOrder(m_ticket, true);
    m_done();
}

Task<> OnlineOrderAccept::reject()
{
    if (co_await rejectOnlineOrder(m_ticket.ticketId, m_ticket.uber_order == true))
        m_done();
}

Task<> OnlineOrderAccept::checkPayment()
{
    co_await Registry::find<OnlineOrderRequests>().recheckStripePaymentStatus(m_ticket.ticketId);
    m_done();
}

} // namespace vanu
