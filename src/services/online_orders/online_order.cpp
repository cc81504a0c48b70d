/*
 * Turns online orders and the shop's online-ordering settings into JSON and back, with one
 * `fromJson` and `toJson` pair for each type. A reply is read from the outside in: the list reads
 * its entries, an entry its order, an order its lines, and a line its modifiers and sizes. A
 * required key that cannot be read ends the whole read, as nothing here catches the error, while
 * optional keys take a default or stay unset. Small helpers handle lists, dates and the product
 * id. No state is shared between calls.
 */
#include "services/online_orders/online_order.h"

#include "base/clock.h"
#include "base/iso_date.h"
#include "base/number_text.h"

namespace vanu::online {
namespace {

// Works for any type with a static `fromJson(const Json&)`, and keeps the order of the entries. An
// entry that fails to read throws out of here, so no shortened list is ever returned.
template <typename T>
std::vector<T> listOf(const JsonReader& reader, std::string_view key, bool required)
{
    std::vector<T> items;
    // Null counts as an empty list only when the key is optional. Otherwise it goes on to
    // `reader.list`, and the reader decides.
    if (!required && reader[key].is_null())
        return items;
    for (const Json& entry : reader.list(key))
        items.push_back(T::fromJson(entry));
    return items;
}

// Starting from an array rather than a default `Json`, which is null, makes an empty vector come
// out as `[]`.
template <typename T>
Json jsonList(const std::vector<T>& items)
{
    Json list = Json::array();
    for (const T& item : items)
        list.push_back(item.toJson());
    return list;
}

// Reads a date that must be there. A text that `parseIsoDate` cannot read is reported under the
// same key, so the error says which date was at fault.
QDateTime dateUnder(const JsonReader& reader, std::string_view key)
{
    const QString text = reader.required<QString>(key);
    const std::optional<QDateTime> moment = parseIsoDate(text);
    // `fail` has to throw here: the return below dereferences `moment` without another check.
    if (!moment)
        reader.fail(key, "is no date");
    return *moment;
}

// Takes the id as a number or as text: both 42 and "42" give 42, while "4x" fails the read. A line
// without a usable id could not be matched to a product.
qint64 productIdUnder(const JsonReader& reader)
{
    const Json& value = reader["product_id"];
    if (value.is_string()) {
        if (const std::optional<qint64> number = parseInt64(textOf(value)))
            return *number;
        reader.fail("product_id", "holds no whole number");
    }
    return reader.required<qint64>("product_id");
}

} // namespace

// All five keys are required, so one incomplete modifier fails the order that contains it. The
// count is a whole number here, whereas the count of an order line is a double.
Modifier Modifier::fromJson(const Json& json)
{
    const JsonReader reader(json, "Online order modifier");
    return {.count = reader.required<int>("count"),
            .price = reader.required<double>("price"),
            .addOnId = reader.required<qint64>("addOnId"),
            .groupId = reader.required<qint64>("groupId"),
            .addOnName = reader.required<QString>("addOnName")};
}

Json Modifier::toJson() const
{
    return {{"count", count},
            {"price", price},
            {"addOnId", addOnId},
            {"groupId", groupId},
            {"addOnName", addOnName}};
}

// A line may come without any sizes, but a size that is present must have all four keys.
Size Size::fromJson(const Json& json)
{
    const JsonReader reader(json, "Online order size");
    return {.id = reader.required<qint64>("id"),
            .size_name = reader.required<QString>("size_name"),
            .size_amount = reader.required<double>("size_amount"),
            .user_id = reader.required<qint64>("user_id")};
}

Json Size::toJson() const
{
    return {
        {"id", id}, {"size_name", size_name}, {"size_amount", size_amount}, {"user_id", user_id}};
}

// The keys that tie a line to a product and an amount are required; the combo, coupon and size
// keys may be missing.
OrderDataDatum OrderDataDatum::fromJson(const Json& json)
{
    const JsonReader reader(json, "Online order line");
    // The back office has sent the discount under a misspelt key.
    const std::optional<double> discount = reader.optional<double>("discount");
    // The correctly spelt key wins whenever it is present, even with 0: a discount of 0 beside a
    // "dicount" of 10 gives 0. The price goes through its text, and one that does not parse
    // becomes 0 instead of failing the order.
    return {
        .count = reader.required<double>("count"),
        .discount = discount ? *discount : reader.optional<double>("dicount").value_or(0),
        .price = parseDouble(textOf(reader["price"])).value_or(0),
        .modifiers = listOf<Modifier>(reader, "modifiers", false),
        .product_id = productIdUnder(reader),
        .kitchen_note = reader.required<QString>("kitchen_note"),
        .sizeenabled = reader.optional<bool>("sizeenabled"),
        .coupon_id = reader.optional<qint64>("coupon_id"),
        .is_coupon_applied = reader.optional<bool>("is_coupon_applied"),
        .orderId = reader.optional<QString>("orderId"),
        .combo_id = textOf(reader["combo_id"]),
        .comboBatch = textOf(reader["comboBatch"]),
        .extra_price = reader.optional<double>("extra_price").value_or(0),
        .size = listOf<Size>(reader, "size", false),
    };
}

// Writes the tidied values, not the received ones: the discount goes under its correct key
// whichever key it came from, and a product id that arrived as text leaves as a number.
Json OrderDataDatum::toJson() const
{
    return {{"count", count},
            {"discount", discount},
            {"price", price},
            {"modifiers", jsonList(modifiers)},
            {"product_id", product_id},
            {"kitchen_note", kitchen_note},
            {"combo_id", combo_id},
            {"comboBatch", comboBatch},
            {"extra_price", extra_price},
            {"orderId", orderId},
            {"coupon_id", coupon_id},
            {"is_coupon_applied", is_coupon_applied}};
}

// The defaults here steer the later acceptance. A missing "delivery_type" becomes "ASAP", for
// which the accepting code works out a ready time, and a missing "guest_count" becomes 1.
OrderData OrderData::fromJson(const Json& json)
{
    const JsonReader reader(json, "Online order");
    // Read only to learn whether a time was sent. Without one the order is due now; with one
    // `dateUnder` must be able to parse it, so a garbled time fails the read instead of passing as
    // now.
    const std::optional<QString> deliverTime = reader.optional<QString>("deliver_time");
    // The initialisers run from top to bottom, so of several bad keys the first in this order is
    // the one reported. "data" is required, unlike the modifiers and sizes of a line.
    OrderData order{
        .data = listOf<OrderDataDatum>(reader, "data", true),
        .notes = reader.optional<QString>("notes").value_or(QString()),
        .discount = reader.optional<double>("discount").value_or(0),
        .subtotal = textOf(reader["subtotal"]),
        .browserId = reader.required<QString>("browserId"),
        .order_type = reader.optional<QString>("order_type").value_or("dinein"),
        .terminal_id = reader.optional<qint64>("terminal_id"),
        .table_id = reader.optional<qint64>("table_id"),
        .guest_count = reader.optional<int>("guest_count").value_or(1),
        .is_tableside = reader.optional<bool>("is_tableside").value_or(false),
        .deliver_time = deliverTime ? dateUnder(reader, "deliver_time") : Clock::now(),
        .payment_type = reader.required<QString>("payment_type"),
        .delivery_driving_time = reader.optional<QString>("delivery_driving_time"),
        .customer_name = reader.optional<QString>("customer_name"),
        .server_secret = reader.required<QString>("server_secret"),
        .customer_email = reader.optional<QString>("customer_email"),
        .customer_phone = reader.optional<QString>("customer_phone"),
        .restaurant_key = reader.required<QString>("restaurant_key"),
        .online_order_id = reader.required<QString>("online_order_id"),
        .customer_address = reader.optional<QString>("customer_address"),
        .customer_zipcode = reader.optional<QString>("customer_zipcode"),
        .payment_status = reader.required<QString>("payment_status"),
        .delivery_type = reader.optional<QString>("delivery_type").value_or("ASAP"),
        .total = textOf(reader["total"]),
        .surcharge = reader.required<QString>("surcharge"),
        .uber_order = reader.optional<bool>("uber_order").value_or(false),
    };
    return order;
}

// "deliver_time" is written even for an order that came without one, since `fromJson` has put the
// time of reading there.
Json OrderData::toJson() const
{
    return {{"data", jsonList(data)},
            {"notes", notes},
            {"discount", discount},
            {"subtotal", subtotal},
            {"browserId", browserId},
            {"table_id", table_id},
            {"order_type", order_type},
            {"terminal_id", terminal_id},
            {"deliver_time", isoDateText(deliver_time)},
            {"payment_type", payment_type},
            {"delivery_driving_time", delivery_driving_time},
            {"customer_name", customer_name},
            {"server_secret", server_secret},
            {"customer_email", customer_email},
            {"customer_phone", customer_phone},
            {"restaurant_key", restaurant_key},
            {"online_order_id", online_order_id},
            {"customer_address", customer_address},
            {"customer_zipcode", customer_zipcode},
            {"payment_status", payment_status},
            {"delivery_type", delivery_type},
            {"total", total},
            {"surcharge", surcharge},
            {"uber_order", uber_order}};
}

// The payment status, payment type and Uber flag exist both on the entry and inside its order.
// Each level is read on its own and the two are not compared;
// `OnlineOrderController::displayTickets` later joins the two Uber flags.
OnlineOrderObject OnlineOrderObject::fromJson(const Json& json)
{
    const JsonReader reader(json, "Online order entry");
    return {.id = reader.required<qint64>("id"),
            .order_id = reader.required<QString>("order_id"),
            .res_id = reader.required<qint64>("res_id"),
            .orderData = OrderData::fromJson(reader.object("orderData")),
            .payment_status = reader.required<QString>("payment_status"),
            .created_at = dateUnder(reader, "created_at"),
            .updated_at = dateUnder(reader, "updated_at"),
            .order_status = reader.required<QString>("order_status"),
            .payment_type = reader.required<QString>("payment_type"),
            .uber_order = reader.optional<bool>("uber_order").value_or(false)};
}

// The order is nested through its own `toJson`, and both timestamps go out as ISO text.
Json OnlineOrderObject::toJson() const
{
    return {{"id", id},
            {"order_id", order_id},
            {"res_id", res_id},
            {"orderData", orderData.toJson()},
            {"payment_status", payment_status},
            {"created_at", isoDateText(created_at)},
            {"updated_at", isoDateText(updated_at)},
            {"order_status", order_status},
            {"payment_type", payment_type}};
}

// One unreadable entry fails the whole list, so a caller gets all the orders of a reply or an
// error.
OnlineOrderNew OnlineOrderNew::fromJson(const Json& json)
{
    const JsonReader reader(json, "Online order list");
    return {.status = reader.required<bool>("status"),
            .data = listOf<OnlineOrderObject>(reader, "data", true)};
}

Json OnlineOrderNew::toJson() const
{
    return {{"data", jsonList(data)}, {"status", status}};
}

// Missing values stay unset instead of becoming 0, because `isOn` tells the two apart: an absent
// "pickup" is on, a "pickup" of 0 is off.
Data Data::fromJson(const Json& json)
{
    const JsonReader reader(json, "Online ordering settings");
    return {.pickup = reader.optional<qint64>("pickup"),
            .delivery = reader.optional<qint64>("delivery"),
            .pickup_buffer_time = reader.optional<qint64>("pickup_buffer_time"),
            .delivery_buffer_time = reader.optional<qint64>("delivery_buffer_time"),
            .online_order_active = reader.optional<qint64>("online_order_active"),
            .kiosk_buffer_time = reader.optional<qint64>("kiosk_buffer_time")};
}

Json Data::toJson() const
{
    return {{"pickup", pickup},
            {"delivery", delivery},
            {"pickup_buffer_time", pickup_buffer_time},
            {"delivery_buffer_time", delivery_buffer_time},
            {"online_order_active", online_order_active},
            {"kiosk_buffer_time", kiosk_buffer_time}};
}

// Both keys are required, but the settings object under "data" may leave out any of its own.
OnlineOrderMeta OnlineOrderMeta::fromJson(const Json& json)
{
    const JsonReader reader(json, "Online ordering settings reply");
    return {.status = reader.required<bool>("status"),
            .data = Data::fromJson(reader.object("data"))};
}

Json OnlineOrderMeta::toJson() const
{
    return {{"status", status}, {"data", data.toJson()}};
}

} // namespace vanu::online
