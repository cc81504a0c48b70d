/*
 * Lists the orders that wait for a payment result, each with a button to push it through and one
 * to check the payment again. Opening the page runs loadData, which passes the reply's "data"
 * array to showEntries to rebuild the rows. The buttons only send their request through ask; they
 * do not reload, so a row stays until the next load.
 */
#include "screens/online_orders/orders_in_processing.h"

#include "base/log.h"
#include "base/registry.h"
#include "screens/online_orders/online_order_dialogs.h"
#include "services/online_orders/online_order_requests.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/loading.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using namespace ui;

// The id is taken by value, so that it outlives the wait for the answer. Only a missing answer is
// logged; what an answer says is not looked at.
Task<> ask(QString orderId, bool push)
{
    auto& requests = Registry::find<OnlineOrderRequests>();
    const std::optional<Json> reply = push ? co_await requests.forcePushOrder(orderId)
                                           : co_await requests.retryPaymentCheck(orderId);
    if (!reply)
        qCWarning(logSync) << "No answer about the payment of online order" << orderId;
}

QWidget* entryRow(const Json& entry)
{
    // The customer and the total sit in the nested "orderData", while the order's id and the
    // gateway are on the entry itself.
    const Json& order = member(entry, "orderData");
    const QString orderId = textUnder(entry, "order_id");
    QBoxLayout* line = row({withWidth(200, label(textUnder(order, "customer_name"), text::strong)),
                            grow(column({label(textUnder(order, "total"), text::title),
                                         label(textUnder(entry, "gateway"), text::caption)},
                                        {.between = 2})),
                            button({.text = "Forcepush"}, [orderId] { return ask(orderId, true); }),
                            button({.text = "Recheck Payment", .style = ButtonStyle::Primary},
                                   [orderId] { return ask(orderId, false); })},
                           {.between = padding, .around = 12});
    return new Panel(line, Tone::Surface, cornerRadius);
}

} // namespace

OnlineOrderInProcessingListing::OnlineOrderInProcessingListing()
    : m_rows(column({})),
      m_empty(label("No orders are waiting for their payment", text::muted, Qt::AlignCenter))
{
    m_rows->addStretch();
    setLayout(column({new AppBar("Processing Orders"),
                      grow(column({m_empty, grow(new ScrollArea(m_rows))}, {.around = padding}))},
                     {.between = 0}));
}

void OnlineOrderInProcessingListing::opened()
{
    launch([this] { return loadData(); });
}

Task<> OnlineOrderInProcessingListing::loadData()
{
    // The reply is declared outside the block so that the loading dialog ends before the rows are
    // built.
    std::optional<Json> reply;
    {
        const Waiting waiting = utils::showLoadingDialog();
        reply = co_await Registry::find<OnlineOrderRequests>().getAllOnlineOrdersInProcessing();
    }
    const Json entries = reply ? member(*reply, "data") : Json();
    // No reply and a "data" that is not an array both stop here, leaving the rows and the empty
    // text as they were.
    if (!entries.is_array()) {
        qCWarning(logSync) << "The orders in processing were not fetched";
        co_return;
    }
    showEntries(entries);
}

void OnlineOrderInProcessingListing::showEntries(const Json& entries)
{
    clear(*m_rows);
    for (const Json& entry : entries)
        m_rows->addWidget(entryRow(entry));
    // The stretch goes in after the last row, so that spare height falls below the rows and not
    // between them.
    m_rows->addStretch();
    m_empty->setVisible(entries.empty());
}

} // namespace vanu
