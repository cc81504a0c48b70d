// The back office's requests for online orders, and the delivery platform's accept and reject.
#pragma once

#include "base/prompts.h"
#include "services/online_orders/online_order.h"
#include "services/online_orders/online_order_prompts.h"

#include <QObject>

namespace vanu {

namespace onlineStatuses {
inline constexpr char pending[] = "PENDING";
inline constexpr char accepted[] = "ACCEPTED";
inline constexpr char rejected[] = "REJECTED";
inline constexpr char processing[] = "PROCESSING";
} // namespace onlineStatuses

/// Every query value is percent-encoded. Nothing that an order carries beyond its id is logged.
class OnlineOrderRequests : public QObject {
    Q_OBJECT

public:
    OnlineOrderRequests(Prompts& prompts, OnlineOrderPrompts& onlinePrompts);

    /// The orders of that status between the two local times ("2026-03-05 00:00:00.000"). Throws
    /// Error when no list comes or it cannot be read.
    [[nodiscard]] Task<std::vector<online::OnlineOrderObject>>
    onlineOrder(QString status, QString from, QString to);
    /// Posts "ACCEPTED" or "REJECTED". A post that gets no reply opens "Order Accepting failed
    /// for ", whose "Ok" posts again. True once a post got through.
    Task<bool> acceptRejectOnlineOrder(QString status, QString orderId, QString responseText,
                                       QString shortId);
    /// On the delivery platform, behind a waiting overlay, with the same retry as above.
    Task<bool> acceptUber(QString orderId, QString shortId);
    Task<bool> rejectUber(QString orderId, QString reason);

    [[nodiscard]] Task<std::optional<Json>> getPendingOrderCount();
    /// Nothing when it cannot be fetched or read.
    [[nodiscard]] Task<std::optional<online::Data>> onlineOrderMeta();
    /// True when the back office took the settings.
    Task<bool> updateOnlineOrderMeta(Json settings);
    [[nodiscard]] Task<std::optional<Json>> getSingleOrder(QString orderId);
    [[nodiscard]] Task<std::optional<Json>> getAllOnlineOrdersInProcessing();
    Task<std::optional<Json>> sendOrderReadyPush(QString orderId);
    Task<std::optional<Json>> retryPaymentCheck(QString orderId);
    Task<std::optional<Json>> forcePushOrder(QString orderId);
    Task<std::optional<Json>> recheckStripePaymentStatus(QString orderId);
    /// Whether the shop takes online orders at all; nothing when it cannot be read.
    [[nodiscard]] Task<std::optional<bool>> getOnlineStatus();
    /// Opens or closes online ordering. True when the back office took it.
    Task<bool> setOnlineStatus(bool enabled);

signals:
    /// A status post has ended: the pending check and the lists follow it.
    void statusPosted();

private:
    /// Tries once, and while the failure dialog stays open, again on each "Ok".
    [[nodiscard]] Task<bool> postWithRetry(QString orderId, std::function<Task<bool>()> post);

    Prompts& m_prompts;
    OnlineOrderPrompts& m_onlinePrompts;
};

} // namespace vanu
