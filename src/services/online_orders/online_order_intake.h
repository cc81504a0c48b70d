// Where new online orders come in: the event server, the minute's poll and a start by the
// native host for one order. Each is accepted by itself or announced to staff.
#pragma once

#include "base/job_queue.h"
#include "base/task_owner.h"
#include "services/online_orders/online_order_helper.h"

#include <QObject>

namespace vanu {

class EventController;
class GlobalStateController;
class OnlineOrderController;

class OnlineOrderIntake : public QObject, private TaskOwner {
    Q_OBJECT

public:
    struct Parts {
        DatabaseController& db;
        OnlineOrderHelper& helper;
        OnlineOrderRequests& requests;
        OnlineOrderController& orders;
        GlobalStateController& state;
        EventController& events;
        AlertNotification& sounds;
        OnlineOrderPrompts& onlinePrompts;
    };

    /// Listens to the event server's orders, its poll timer and every status post.
    explicit OnlineOrderIntake(Parts parts);

    /// Queues the order of one event; the queue pauses a second after each.
    void onlineOrderQueue(Json payload);
    /// Asks how many orders are pending and acts on the answer, which comes later.
    void checkPendingOrder();
    /// Fetches the order whose id the native host left under "order_id", if any.
    void pushOnlineOrderNotification();

    /// The task of one event, as the queue runs it.
    [[nodiscard]] Task<> handleOrderEvent(Json payload);
    [[nodiscard]] Task<> handlePendingCount(std::optional<Json> reply);

private:
    [[nodiscard]] Task<> acceptPayload(Json order);
    [[nodiscard]] Task<> acceptAllPending();
    [[nodiscard]] Task<> showOverOrder(std::optional<Json> reply);
    [[nodiscard]] static bool acceptsByItself(const QString& orderType);

    Parts m_parts;
    JobQueue m_orderQueue{1s};
};

} // namespace vanu
