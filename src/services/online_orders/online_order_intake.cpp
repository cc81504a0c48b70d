/*
 * Brings in new online orders by three routes: pushed events, a count of pending orders, and a
 * single order id left in the preferences. Depending on the preferences, an order goes to the
 * helper's acceptance or is announced to staff by sound or dialog. Events run through a queue,
 * while counts and the single order run as tasks of their own, so two routes can meet the same
 * order; the helper's acceptance settles that. A posted status starts a new count, so an
 * acceptance can itself set off the next check.
 */
#include "services/online_orders/online_order_intake.h"

#include "base/log.h"
#include "data/database_controller.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/online_orders/online_order_controller.h"
#include "services/online_orders/online_order_prefs.h"
#include "store/identity.h"
#include "store/pref_keys.h"

namespace vanu {
namespace {

/// Where the native host leaves the id of the order it was started for.
constexpr char hostOrderKey[] = "order_id";

QString orderTypeOf(const Json& order)
{
    return valueAs<QString>(member(order, "order_type")).value_or("dinein");
}

} // namespace

OnlineOrderIntake::OnlineOrderIntake(Parts parts) : m_parts(parts)
{
    connect(&m_parts.events, &EventController::onlineOrderReceived, this,
            [this](const Json& payload) { onlineOrderQueue(payload); });
    connect(&m_parts.events, &EventController::pendingOrderCheckDue, this,
            [this] { checkPendingOrder(); });
    // The signal comes after a failed post too, so the count and the lists are asked afresh either
    // way.
    connect(&m_parts.requests, &OnlineOrderRequests::statusPosted, this, [this] {
        checkPendingOrder();
        m_parts.orders.reload();
    });
}

void OnlineOrderIntake::onlineOrderQueue(Json payload)
{
    launch([this, payload] {
        // The job keeps its own copy of the payload because it may run long after this call has
        // returned.
        return m_orderQueue.add([this, payload]() -> Task<> {
            try {
                co_await handleOrderEvent(payload);
            } catch (const Cancelled&) {
                // A cancellation has to pass through, or it would be reported below as a failed
                // order.
                throw;
            } catch (const std::exception& error) {
                reportError("Online order event failed: " + messageOf(error));
            }
        });
    });
}

bool OnlineOrderIntake::acceptsByItself(const QString& orderType)
{
    // Each preference covers its own kind: with only autoAcceptOrder on, a dining order still
    // waits for staff.
    const bool tableSide = orderType == orderTypes::dining;
    return (!tableSide && Pref::get(prefs::autoAcceptOrder))
           || (tableSide && Pref::get(prefs::autoAcceptTableOrder));
}

Task<> OnlineOrderIntake::handleOrderEvent(Json payload)
{
    // Such text events carry no order and are dropped quietly; any other payload without an object
    // under "data" ends as an error, which the queue's job reports.
    if (payload.is_string() && textOf(payload).contains("ONLINE_ORDER_"))
        co_return;
    const Json& order = member(payload, "data");
    if (!order.is_object())
        throw Error("An online order event without its order");
    const std::optional<QString> orderId = valueAs<QString>(member(order, "online_order_id"));
    // A repeated event for an order already stored makes no sound and opens no dialog. An order
    // without a readable id cannot be looked up and goes on.
    if (orderId && m_parts.db.tickets().getTicketById(*orderId))
        co_return;

    if (acceptsByItself(orderTypeOf(order))) {
        m_parts.sounds.playNotification();
        co_await acceptPayload(order);
        // The queue's job includes this wait: an acceptance of 2 s holds the next event back for
        // about 8 s, 2 + 5 and the queue's pause of 1.
        co_await delay(5s);
        m_parts.sounds.stopNotification();
    } else {
        m_parts.sounds.playNotification();
        if (Pref::get(prefs::showElapsedOnlineOrderDialog))
            m_parts.onlinePrompts.showNewOrder(payload);
    }
}

Task<> OnlineOrderIntake::acceptPayload(Json order)
{
    TicketsObject ticket = co_await OnlineOrderConversion::processOnlineOrder(
        m_parts.db, m_parts.db.prompts(), online::OrderData::fromJson(order),
        onlineStatuses::pending);
    co_await m_parts.helper.acceptOrder(std::move(ticket), false);
}

void OnlineOrderIntake::checkPendingOrder()
{
    // A terminal that is not the main one still asks when the pending alert is on; it takes both
    // to be false to stop here.
    if (!utils::isThisMainTerminal() && !Pref::get(prefs::onlineOrderPendingAlert)) {
        qCDebug(logSync) << "checkPendingOrder returned";
        return;
    }
    if (Pref::get(prefs::token).isEmpty())
        return;
    launch([this]() -> Task<> {
        co_await handlePendingCount(co_await m_parts.requests.getPendingOrderCount());
    });
}

Task<> OnlineOrderIntake::handlePendingCount(std::optional<Json> reply)
{
    // No reply and an unreadable count are treated like 0, so a failed request also clears the
    // shown number.
    const int count = reply ? valueAs<int>(member(*reply, "count")).value_or(0) : 0;
    if (count <= 0) {
        m_parts.state.setPendingOnlineOrders(0);
        co_return;
    }
    try {
        // While a dialog is open, the count stays as it was and nothing is accepted or announced.
        if (!m_parts.onlinePrompts.isDialogOpen()) {
            m_parts.state.setPendingOnlineOrders(count);
            qCDebug(logSync) << "Pending online orders:" << count;
            if (Pref::get(prefs::autoAcceptOrder))
                co_await acceptAllPending();
            else if (Pref::get(prefs::showElapsedOnlineOrderDialog, false))
                m_parts.onlinePrompts.showReminder(count);
            else
                m_parts.sounds.playNotificationSingle();
        }
        if (!m_parts.events.isConnected())
            m_parts.events.checkSocketStatusCheck();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& error) {
        qCWarning(logSync) << "Pending online orders not accepted:" << messageOf(error);
        m_parts.state.setPendingOnlineOrders(0);
    }
}

Task<> OnlineOrderIntake::acceptAllPending()
{
    const DaySpan today = DaySpan::today();
    std::vector<TicketsObject> tickets = co_await m_parts.orders.loadDataForTickets(
        co_await m_parts.requests.onlineOrder(onlineStatuses::pending, today.from, today.to),
        onlineStatuses::pending);
    // This has to come before the loop, which moves the tickets out of the vector.
    m_parts.orders.setPendingOrders(tickets);
    // Orders are accepted one after another; an exception ends the loop, leaves the rest pending
    // and is caught in handlePendingCount.
    for (TicketsObject& ticket : tickets)
        co_await m_parts.helper.acceptOrder(std::move(ticket), false);
}

void OnlineOrderIntake::pushOnlineOrderNotification()
{
    const QString orderId = Pref::getPref(hostOrderKey, "");
    if (orderId.isEmpty())
        return;
    launch([this, orderId]() -> Task<> {
        std::optional<Json> reply = co_await m_parts.requests.getSingleOrder(orderId);
        // The key goes once the request has come back, even without a reply, so a later call does
        // not fetch the same order again.
        Pref::removePref(hostOrderKey);
        // Asked after the fetch, so a store that opened in the meantime is used at once.
        if (!m_parts.db.databaseReady()) {
            // The store opens during start-up; the order waits for it.
            connect(
                &m_parts.db, &DatabaseController::databaseOpened, this,
                [this, reply] { launch([this, reply] { return showOverOrder(reply); }); },
                Qt::SingleShotConnection);
            co_return;
        }
        co_await showOverOrder(std::move(reply));
    });
}

/// The reply's "data" carries the whole order as JSON text under its own "data".
Task<> OnlineOrderIntake::showOverOrder(std::optional<Json> reply)
{
    const std::optional<QString> text =
        reply ? valueAs<QString>(member(member(*reply, "data"), "data")) : std::nullopt;
    const std::optional<Json> order = text ? parseJson(*text) : std::nullopt;
    // A missing reply, missing text and text that is not a JSON object all end in this one error.
    if (!order || !order->is_object())
        throw Error("The online order of the start could not be read");
    if (acceptsByItself(orderTypeOf(*order))) {
        co_await acceptPayload(*order);
        co_await delay(5s);
        m_parts.sounds.stopNotification();
        co_return;
    }
    // Wrapped under "data" to give the dialog the same shape as an event's payload.
    m_parts.onlinePrompts.showNewOrder({{"data", *order}});
}

} // namespace vanu
