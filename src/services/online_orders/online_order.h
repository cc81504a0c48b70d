// How online orders and the online-ordering settings travel between the back office and the
// terminal. Built only from their JSON forms; reading stops with a JsonError at the first bad key.
#pragma once

#include "base/json.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace vanu::online {

/// A modifier of an order line, as the customer picked it.
struct Modifier {
    int count = 0;
    double price = 0;
    qint64 addOnId = 0;
    qint64 groupId = 0;
    QString addOnName;

    [[nodiscard]] static Modifier fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

struct Size {
    qint64 id = 0;
    QString size_name;
    double size_amount = 0;
    qint64 user_id = 0;

    [[nodiscard]] static Size fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

/// One order line.
struct OrderDataDatum {
    double count = 0;
    /// Percent.
    double discount = 0;
    double price = 0;
    std::vector<Modifier> modifiers;
    qint64 product_id = 0;
    QString kitchen_note;
    std::optional<bool> sizeenabled;
    std::optional<qint64> coupon_id;
    std::optional<bool> is_coupon_applied;
    std::optional<QString> orderId;
    /// The text "null" when there is none, as the back office writes it.
    QString combo_id = "null";
    QString comboBatch = "null";
    /// The combo's surcharge on this line.
    double extra_price = 0;
    std::vector<Size> size;

    [[nodiscard]] static OrderDataDatum fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

/// One online order.
struct OrderData {
    std::vector<OrderDataDatum> data;
    QString notes;
    /// Percent of the subtotal.
    double discount = 0;
    QString subtotal = "null";
    QString browserId;
    /// "dining" for an order placed at a table.
    QString order_type = "dinein";
    std::optional<qint64> terminal_id;
    std::optional<qint64> table_id;
    int guest_count = 1;
    bool is_tableside = false;
    QDateTime deliver_time;
    QString payment_type;
    std::optional<QString> delivery_driving_time;
    std::optional<QString> customer_name;
    QString server_secret;
    std::optional<QString> customer_email;
    std::optional<QString> customer_phone;
    QString restaurant_key;
    QString online_order_id;
    std::optional<QString> customer_address;
    std::optional<QString> customer_zipcode;
    QString payment_status;
    QString delivery_type = "ASAP";
    QString total = "null";
    QString surcharge;
    bool uber_order = false;

    [[nodiscard]] static OrderData fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

/// An entry of the back office's order list: the order and the back office's bookkeeping.
struct OnlineOrderObject {
    qint64 id = 0;
    QString order_id;
    qint64 res_id = 0;
    OrderData orderData;
    QString payment_status;
    QDateTime created_at;
    QDateTime updated_at;
    /// "PENDING", "ACCEPTED", "REJECTED" or "PROCESSING".
    QString order_status;
    QString payment_type;
    bool uber_order = false;

    [[nodiscard]] static OnlineOrderObject fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

struct OnlineOrderNew {
    bool status = false;
    std::vector<OnlineOrderObject> data;

    [[nodiscard]] static OnlineOrderNew fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

/// The shop's online-ordering settings. The switches count as on unless they are 0.
struct Data {
    std::optional<qint64> pickup;
    std::optional<qint64> delivery;
    /// Minutes from acceptance until the order is ready.
    std::optional<qint64> pickup_buffer_time;
    std::optional<qint64> delivery_buffer_time;
    std::optional<qint64> online_order_active;
    std::optional<qint64> kiosk_buffer_time;

    [[nodiscard]] static Data fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

struct OnlineOrderMeta {
    bool status = false;
    Data data;

    [[nodiscard]] static OnlineOrderMeta fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

/// A switch of `Data`: an absent value is on.
[[nodiscard]] inline bool isOn(const std::optional<qint64>& value)
{
    return value.value_or(1) != 0;
}

} // namespace vanu::online
