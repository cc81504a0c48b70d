// The stand-ins for the shop's web ordering and for a delivery platform: they place orders, keep
// their status, and answer the terminal's status, accept and reject posts and buffer settings.
#pragma once

#include "sandbox/back_office.h"
#include "sandbox/event_server.h"
#include "sandbox/second_service.h"

#include <deque>

namespace vanu::sandbox {

/// What a customer orders. The defaults make a paid pick-up order of the café's menu.
struct OnlineOrderOptions {
    /// "PICKUP", "DELIVERY", "dining" for a table's QR code, or anything else.
    QString type = "PICKUP";
    QString deliveryType = "ASAP";
    bool paid = true;
    /// Percent texts, as the ordering site sends them.
    QString surcharge = "2.5";
    double discount = 0;
    std::optional<QString> customerName = "Aroha Ngata";
    QString phone = "0215550199";
    QString email = "aroha@example.com";
    std::optional<QString> address = "7 Tui Lane";
    std::optional<qint64> tableId;
    /// {"product_id", "count", "price", "modifiers"} of the wire; empty for a flat white with oat
    /// milk twice and a croissant.
    Json lines = Json::array();
    /// Set by the delivery platform for its own orders.
    bool platform = false;
    /// Orders at the back office's own pace arrive only by the poll.
    bool announce = true;
    /// The terminal whose event it is.
    qint64 terminalId = 11;
};

/// Routes on the back office and its second service, so faults are injected there by path:
/// "update_online_status", "getonlineMetadata", "get_online_list", "uber/acceptOrder".
class OrderingService {
public:
    OrderingService(BackOffice& office, SecondService& second, EventServer& events);

    /// A pending order, announced on the event server unless the options say not. Gives its id.
    QString place(OnlineOrderOptions options = {});
    /// Sends the order's event again, as the back office does when it pushes an order.
    void announce(const QString& orderId);

    /// "PENDING", "ACCEPTED", "REJECTED" or "PROCESSING"; empty for an unknown order.
    [[nodiscard]] QString status(const QString& orderId) const;
    /// The status posts for the order, as they arrived: {"status", "response_text", "short_id"}.
    [[nodiscard]] Json statusPosts(const QString& orderId) const;
    void setStatus(const QString& orderId, const QString& status);
    /// Holds an order back as though its card payment were still being checked.
    void holdPayment(const QString& orderId);

    /// The online-ordering settings record that the terminal reads and posts.
    [[nodiscard]] Json settings() const { return m_settings; }
    void setSettings(Json settings) { m_settings = std::move(settings); }
    [[nodiscard]] std::vector<Json> settingsPosts() const { return m_settingsPosts; }
    /// The shop's switch for online ordering as a whole, which "setonlinestatus" sets.
    [[nodiscard]] bool isOpen() const { return m_open; }
    void setOpen(bool open) { m_open = open; }
    [[nodiscard]] int openPosts() const { return m_openPosts; }

    /// The order as the terminal gets it.
    [[nodiscard]] Json orderData(const QString& orderId) const;

protected:
    struct Entry {
        qint64 rowId = 0;
        QString status;
        QString gateway = "stripe";
        Json order;
        Json posts = Json::array();
    };

    [[nodiscard]] Entry* find(const QString& orderId);
    [[nodiscard]] const Entry* find(const QString& orderId) const;
    [[nodiscard]] Json entryJson(const Entry& entry) const;
    [[nodiscard]] Json buildOrder(const OnlineOrderOptions& options, const QString& orderId);
    /// After every order placed in this run and every one that the shop has stored.
    [[nodiscard]] QString nextOrderId() const;

    void routeOrders(BackOffice& office);
    void routeSettings(BackOffice& office);
    void routeSingleOrder(SecondService& second);

    BackOffice& m_office;
    EventServer& m_events;
    std::deque<Entry> m_orders;
    Json m_settings;
    std::vector<Json> m_settingsPosts;
    bool m_open = true;
    int m_openPosts = 0;
};

/// A delivery platform's orders reach the shop through the same back office, marked as the
/// platform's; the terminal accepts and rejects them on the platform itself.
class DeliveryPlatform {
public:
    DeliveryPlatform(OrderingService& ordering, SecondService& second);

    QString place(OnlineOrderOptions options = {});

    /// {"orderId", "reason", "short_id" or "details"} of each post, in order.
    [[nodiscard]] const std::vector<Json>& accepts() const { return m_accepts; }
    [[nodiscard]] const std::vector<Json>& rejects() const { return m_rejects; }

private:
    OrderingService& m_ordering;
    std::vector<Json> m_accepts;
    std::vector<Json> m_rejects;
};

/// For a person at the practice shop: POST "place" with "type" ("PICKUP", "DELIVERY", "dining"),
/// "paid" (0 or 1), "platform" (1 for the delivery platform) and "announce" (0 for the poll only).
class OrderingControl : public HttpService {
public:
    OrderingControl(PortBook& ports, RequestLog& log, OrderingService& ordering,
                    DeliveryPlatform& platform);
};

} // namespace vanu::sandbox
