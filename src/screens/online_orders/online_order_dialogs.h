// The small prompts of online orders: the ready time, the reason for a rejection, a failed status
// post, the new order that has just come in, and the reminder of orders still waiting.
#pragma once

#include "base/json.h"
#include "model/tickets_object.h"
#include "services/online_orders/online_order_prompts.h"
#include "ui/dialog.h"

namespace vanu {

namespace ui {
class Label;
class TextField;
} // namespace ui

/// "Accept Time": a number of minutes, typed or picked.
class AcceptedTimeFrameDialog : public ui::DialogOf<AcceptResult> {
public:
    AcceptedTimeFrameDialog();

private:
    QDateTime m_opened;
    ui::TextField* m_field;
};

/// "Reject Reason": typed or picked from four; an empty reason is a reason too.
class RejectReasonDialog : public ui::DialogOf<QString> {
public:
    RejectReasonDialog();

private:
    ui::TextField* m_field;
};

/// Asks for the reason and rejects the order at the back office, or on the platform for one of
/// the platform's. False, having sent nothing, when the prompt was dismissed.
Task<bool> rejectOnlineOrder(QString orderId, bool platform);

/// The text under the key; empty when it is absent or null.
[[nodiscard]] QString textUnder(const Json& object, const char* key);

/// "Order Accepting failed for " the order; "Ok" tries again and closes once that gets through.
class AcceptingFailedDialog : public ui::Dialog {
public:
    AcceptingFailedDialog(const QString& orderId, std::function<Task<bool>()> retry);
};

/// Announces one order of the event server or of a start for that order, with its sound.
class OnlineOrderAlertDialog : public ui::Dialog {
public:
    /// The order is under "data".
    explicit OnlineOrderAlertDialog(Json payload);

    /// "You have a new Online order" and the like.
    [[nodiscard]] static QString orderDescription(const Json& order);
    /// "Takeout @ 14-12-26 03:05 PM" and the like.
    [[nodiscard]] static QString getOrderType(const Json& order);

protected:
    void opened() override;
    void closed() override;

private:
    [[nodiscard]] Task<> acceptOrder();
    [[nodiscard]] Task<> reject();
    [[nodiscard]] Task<> viewOrder();
    [[nodiscard]] Task<std::optional<TicketsObject>> ticket() const;

    Json m_order;
    ui::Label* m_price;
};

/// "You have pending online orders .. ", which closes itself once none are left.
class OnlineOrderReminder : public ui::Dialog {
public:
    explicit OnlineOrderReminder(int count);

protected:
    void opened() override;
    void closed() override;
};

} // namespace vanu
