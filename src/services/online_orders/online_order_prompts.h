// What the online-order flows ask of the window. The screens implement it; tests script it.
#pragma once

#include "base/json.h"
#include "base/task.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace vanu {

/// The answer of the ready-time prompt.
struct AcceptResult {
    /// Absent when what was typed could not be read.
    std::optional<QDateTime> time;
};

/// What the ready-time prompt gives for the typed text: nothing for an empty field; a whole
/// number of minutes, with or without "minutes", counts from when the prompt opened; anything
/// else gives no time.
[[nodiscard]] std::optional<AcceptResult> readyTimeFromText(const QString& text,
                                                            const QDateTime& opened);

class OnlineOrderPrompts {
public:
    virtual ~OnlineOrderPrompts() = default;

    /// "Order Accepting failed for " and the id, with "Ok", which runs `retry`. It closes when
    /// a retry gives true, or when dismissed.
    virtual Task<> showAcceptingFailed(QString orderId, std::function<Task<bool>()> retry) = 0;
    /// Nothing when dismissed.
    [[nodiscard]] virtual Task<std::optional<AcceptResult>> askReadyTime() = 0;
    /// The reason, possibly empty; nothing when dismissed.
    [[nodiscard]] virtual Task<std::optional<QString>> askRejectReason() = 0;

    /// The new-order dialog for an event's payload, whose "data" is the order. Not awaited.
    virtual void showNewOrder(Json payload) = 0;
    /// The pending-orders reminder, in place of one that an earlier check left open.
    virtual void showReminder(int count) = 0;
    /// Whether a dialog other than the reminder is open over the page.
    [[nodiscard]] virtual bool isDialogOpen() const = 0;
};

} // namespace vanu
