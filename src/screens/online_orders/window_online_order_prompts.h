// The online-order flows' dialogs, shown in the window.
#pragma once

#include "base/task_owner.h"
#include "services/online_orders/online_order_prompts.h"

#include <QPointer>

namespace vanu {

class OnlineOrderReminder;

class WindowOnlineOrderPrompts final : public OnlineOrderPrompts, private TaskOwner {
public:
    Task<> showAcceptingFailed(QString orderId, std::function<Task<bool>()> retry) override;
    Task<std::optional<AcceptResult>> askReadyTime() override;
    Task<std::optional<QString>> askRejectReason() override;
    void showNewOrder(Json payload) override;
    void showReminder(int count) override;
    [[nodiscard]] bool isDialogOpen() const override;

private:
    // The navigator is given ownership of the reminder, and this only watches it. QPointer turns
    // null once the reminder is destroyed, so a reminder that is already gone is never closed a
    // second time or compared with the top view.
    QPointer<OnlineOrderReminder> m_reminder;
};

} // namespace vanu
