/*
 * Shows the online-order dialogs through the navigator. The questions and the failure notice
 * return a task for the caller to await, while alerts and reminders are launched here and return
 * at once.
 */
#include "screens/online_orders/window_online_order_prompts.h"

#include "screens/online_orders/online_order_dialogs.h"
#include "ui/navigator.h"

namespace vanu {

Task<> WindowOnlineOrderPrompts::showAcceptingFailed(QString orderId,
                                                     std::function<Task<bool>()> retry)
{
    co_await navigator().show<AcceptingFailedDialog>(orderId, std::move(retry));
}

Task<std::optional<AcceptResult>> WindowOnlineOrderPrompts::askReadyTime()
{
    return navigator().show<AcceptedTimeFrameDialog>();
}

Task<std::optional<QString>> WindowOnlineOrderPrompts::askRejectReason()
{
    return navigator().show<RejectReasonDialog>();
}

void WindowOnlineOrderPrompts::showNewOrder(Json payload)
{
    launch([payload = std::move(payload)] {
        return navigator().show<OnlineOrderAlertDialog>(payload);
    });
}

void WindowOnlineOrderPrompts::showReminder(int count)
{
    // A new reminder replaces the one still open, so that reminders do not stack up.
    if (m_reminder)
        m_reminder->close();
    launch([this, count] {
        auto reminder = std::make_unique<OnlineOrderReminder>(count);
        // The pointer is taken before the move below empties the unique_ptr.
        m_reminder = reminder.get();
        return navigator().open(std::move(reminder));
    });
}

bool WindowOnlineOrderPrompts::isDialogOpen() const
{
    const ui::View* top = navigator().top();
    // A reminder on top does not count as an open dialog.
    return top && top != m_reminder && dynamic_cast<const ui::Dialog*>(top) != nullptr;
}

} // namespace vanu
