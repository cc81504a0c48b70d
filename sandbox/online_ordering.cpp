/*
 * Keeps web orders in memory and plays the servers through which a terminal learns of them and
 * answers. An order is built and stored as "PENDING", then sent as an event or left for the
 * terminal's poll; the terminal's post changes its status. Platform orders live in the same list,
 * but are accepted and rejected through routes on the second service, which write the status back.
 * The constructors register handlers that hold references to these objects, so the objects must
 * stay in place for as long as requests can arrive.
 */
#include "sandbox/online_ordering.h"

#include "base/clock.h"
#include "base/iso_date.h"
#include "sandbox/cafe.h"

#include <QRegularExpression>

namespace vanu::sandbox {
namespace {

// Ids and prices come partly as numbers and partly as text, and the second line has neither
// discount nor modifiers, so readers must cope with both forms and with absent members. The total
// before any percentage is 2 * 5.5 + 0.8 + 5 = 16.8.
Json defaultLines()
{
    return Json::array({
        {{"product_id", 101},
         {"count", 2},
         {"price", "5.5"},
         {"discount", 0},
         {"kitchen_note", "Extra hot"},
         {"orderId", ""},
         {"modifiers", Json::array({{{"count", 1},
                                     {"price", 0.8},
                                     {"addOnId", 11},
                                     {"groupId", 1},
                                     {"addOnName", "Oat milk"}}})}},
        {{"product_id", "602"}, {"count", 1}, {"price", 5.0}, {"kitchen_note", ""}},
    });
}

/// A number as the wire gives it, as a number or as its text.
double wireNumber(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    // Text that is no number gives 0, as do null, booleans and other types, so a malformed member
    // adds nothing to a total and throws nothing.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()).toDouble() : 0;
}

/// What the customer was charged: the lines, their modifiers once each, less the discount and
/// with the surcharge, both percentages of the subtotal.
QString orderTotal(const Json& lines, double discount, const QString& surcharge)
{
    // For the default lines the subtotal is 16.8. With a surcharge of "2.5" and no discount the
    // result is "17.22"; with a discount of 10 as well it is 16.8 * 0.925, or "15.54".
    double subtotal = 0;
    for (const Json& line : lines) {
        // Reading a member with value() throws on anything but an object, so other entries are
        // passed over.
        if (!line.is_object())
            continue;
        // The fallbacks are Json values, not plain numbers, so value() hands over text unconverted
        // and wireNumber can read it. A line without a count or a price costs nothing.
        const double amount =
            wireNumber(line.value("count", Json(0))) * wireNumber(line.value("price", Json(0)));
        // The line's own discount is a percentage of count times price and leaves the modifiers
        // alone: 2 at 5.5 less 10 percent is 9.9.
        subtotal += amount * (1 - wireNumber(line.value("discount", Json(0))) / 100);
        // Here a missing count means 1, unlike for a line, so a modifier that gives just its price
        // is still charged.
        for (const Json& modifier : line.value("modifiers", Json::array()))
            if (modifier.is_object())
                subtotal += wireNumber(modifier.value("count", Json(1)))
                            * wireNumber(modifier.value("price", Json(0)));
    }
    // The two percentages are netted before they are applied, not compounded. An empty surcharge
    // counts as 0.
    return QString::number(subtotal * (1 + (surcharge.toDouble() - discount) / 100), 'f', 2);
}

std::optional<QDateTime> wireDate(const QString& text)
{
    // The terminal may send a space between date and time where ISO text has a T. replace() edits
    // in place, hence the copy.
    return parseIsoDate(QString(text).replace(' ', 'T'));
}

} // namespace

// The members set here are also the list of settings that "updateonlineMetadata" accepts, so a new
// setting has to be added here before a post can change it.
OrderingService::OrderingService(BackOffice& office, SecondService& second, EventServer& events)
    : m_office(office),
      m_events(events),
      m_settings({{"pickup", 1},
                  {"delivery", 1},
                  {"pickup_buffer_time", 20},
                  {"delivery_buffer_time", 45},
                  {"online_order_active", 1},
                  {"kiosk_buffer_time", 10}})
{
    routeOrders(office);
    routeSettings(office);
    routeSingleOrder(second);
}

// Takes one more than the highest number in use, not the first gap: with WEB1003 placed in this
// run and WEB1007 among the stored tickets, the next is WEB1008. With neither it is WEB1001.
QString OrderingService::nextOrderId() const
{
    constexpr int first = 1001;
    int next = first;
    const auto after = [&next](const QString& orderId) {
        // The anchors make ids of another form, and the empty text of a ticket without an id,
        // count for nothing.
        static const QRegularExpression numbered("^WEB(\\d+)$");
        if (const QRegularExpressionMatch match = numbered.match(orderId); match.hasMatch())
            next = std::max(next, match.captured(1).toInt() + 1);
    };
    // Indexing a const Json needs the key to exist; buildOrder puts it into each order.
    for (const Entry& entry : m_orders)
        after(textOf(entry.order["online_order_id"]));
    // The terminal stores an online order under its id, and the shop keeps what it stored.
    for (const Json& ticket : m_office.rows("ticket"))
        after(textOf(ticket.value("ticket_id", Json(""))));
    return QString("WEB%1").arg(next);
}

QString OrderingService::place(OnlineOrderOptions options)
{
    const QString orderId = nextOrderId();
    // Orders are appended and not removed, so the size plus one is a fresh row id, starting at 1.
    m_orders.push_back({.rowId = static_cast<qint64>(m_orders.size() + 1),
                        .status = "PENDING",
                        .order = buildOrder(options, orderId)});
    // This has to follow the push, because announce looks the order up by its id.
    if (options.announce)
        announce(orderId);
    return orderId;
}

Json OrderingService::buildOrder(const OnlineOrderOptions& options, const QString& orderId)
{
    const bool tableSide = options.type == "dining";
    // The lines are settled first because both "data" and "total" are made from them, so the sum
    // matches what the order lists.
    const Json lines = options.lines.empty() ? defaultLines() : options.lines;
    Json order{
        {"data", lines},
        {"notes", "Please ring the bell"},
        {"discount", options.discount},
        {"subtotal", nullptr},
        {"browserId", "browser-" + orderId},
        {"order_type", options.type},
        {"terminal_id", options.terminalId},
        {"table_id", options.tableId},
        {"guest_count", tableSide ? 2 : 1},
        {"is_tableside", tableSide},
        {"deliver_time", isoDateText(Clock::now().addSecs(30 * 60))},
        {"payment_type", options.paid ? "CARD" : "CASH"},
        {"server_secret", "practice-server-secret-" + orderId},
        {"restaurant_key", "practice-restaurant-key"},
        {"online_order_id", orderId},
        {"payment_status", options.paid ? "PAID" : "UNPAID"},
        {"delivery_type", options.deliveryType},
        {"total", orderTotal(lines, options.discount, options.surcharge)},
        {"surcharge", options.surcharge},
    };
    // The member is absent from other orders, not false; entryJson turns that absence into null.
    if (options.platform)
        order["uber_order"] = true;
    // An order from a table carries no customer members at all, where other orders have all five.
    if (!tableSide) {
        order["customer_name"] = options.customerName;
        order["customer_phone"] = options.phone;
        order["customer_email"] = options.email;
        order["customer_address"] = options.address;
        order["customer_zipcode"] = "6011";
    }
    return order;
}

// Leaves the status alone and doesn't test it, so an order can be sent repeatedly and in any
// state. An unknown id sends nothing.
void OrderingService::announce(const QString& orderId)
{
    const Entry* entry = find(orderId);
    if (!entry)
        return;
    // The event's name addresses one terminal: the account's id, an underscore, then the
    // terminal's id directly before the word, as in "_11ORDER_EMITTED". An order without a usable
    // terminal id goes out under 0.
    const QString event =
        QString("%1_%2ORDER_EMITTED")
            .arg(cafe::accountId)
            .arg(valueAs<qint64>(member(entry->order, "terminal_id")).value_or(0));
    m_events.send(event, {{"data", entry->order}});
}

// The empty text for an unknown order is what the platform's routes test before they answer 404.
QString OrderingService::status(const QString& orderId) const
{
    const Entry* entry = find(orderId);
    return entry ? entry->status : QString();
}

// Accepts any text from any earlier status and adds nothing to the order's posts, so statusPosts
// shows just what came through "update_online_status".
void OrderingService::setStatus(const QString& orderId, const QString& status)
{
    if (Entry* entry = find(orderId))
        entry->status = status;
}

Json OrderingService::statusPosts(const QString& orderId) const
{
    const Entry* entry = find(orderId);
    return entry ? entry->posts : Json::array();
}

// The order thereby drops out of the pending list and count and shows up in the processing list,
// until one of the release routes makes it pending again.
void OrderingService::holdPayment(const QString& orderId)
{
    setStatus(orderId, "PROCESSING");
}

Json OrderingService::orderData(const QString& orderId) const
{
    const Entry* entry = find(orderId);
    return entry ? entry->order : Json();
}

// The pointer stays valid while more orders are placed, since push_back on a deque doesn't move
// its elements. A vector would break callers that keep it.
OrderingService::Entry* OrderingService::find(const QString& orderId)
{
    const auto found = std::ranges::find_if(m_orders, [&](const Entry& entry) {
        return member(entry.order, "online_order_id") == orderId.toStdString();
    });
    return found == m_orders.end() ? nullptr : &*found;
}

const OrderingService::Entry* OrderingService::find(const QString& orderId) const
{
    // The cast is sound because the other overload changes nothing, and the result is const again.
    return const_cast<OrderingService*>(this)->find(orderId);
}

Json OrderingService::entryJson(const Entry& entry) const
{
    // No time is kept with an order: both stamps are the moment of the reply, so they differ from
    // one poll to the next.
    const QString now = isoDateText(Clock::now());
    return {{"id", entry.rowId},
            {"order_id", member(entry.order, "online_order_id")},
            {"res_id", cafe::accountId},
            {"orderData", entry.order},
            {"payment_status", member(entry.order, "payment_status")},
            {"created_at", now},
            {"updated_at", now},
            {"order_status", entry.status},
            {"payment_type", member(entry.order, "payment_type")},
            {"uber_order", member(entry.order, "uber_order").is_boolean()
                               ? member(entry.order, "uber_order")
                               : Json(nullptr)}};
}

void OrderingService::routeOrders(BackOffice& office)
{
    office.route("GET", "get_online_list", [this](const Request& request) {
        const QString status = request.value("status");
        const auto from = wireDate(request.value("from_date"));
        const auto to = wireDate(request.value("to_date"));
        // Both ends of the range are required; one that is missing or unreadable refuses the whole
        // request.
        if (!from || !to)
            return Reply::refusal(422, "Dates are needed");
        Json list = Json::array();
        for (const Entry& entry : m_orders) {
            // The range is held against the present, in keeping with the stamps that entryJson
            // gives. A range around now lists each order of that status, and one that ended
            // earlier lists none.
            if (entry.status == status && Clock::now() >= *from && Clock::now() <= *to)
                list.push_back(entryJson(entry));
        }
        return Reply::json({{"status", true}, {"data", list}});
    });
    office.route("POST", "update_online_status", [this](const Request& request) {
        const Json body = request.json();
        Entry* entry = find(textOf(member(body, "order_id")));
        if (!entry)
            return Reply::refusal(404, "No such order");
        // The latest post decides the status, while the list below keeps each post, repeats
        // included.
        entry->status = textOf(member(body, "status"));
        entry->posts.push_back({{"status", member(body, "status")},
                                {"response_text", member(body, "response_text")},
                                {"short_id", member(body, "short_id")}});
        return Reply::json({{"status", true}});
    });
    office.route("GET", "get_pending_order_count", [this](const Request&) {
        const auto count = std::ranges::count(m_orders, QString("PENDING"), &Entry::status);
        return Reply::json({{"status", true}, {"count", count}});
    });
    // Acknowledged without touching the order, whose status stays as it was.
    office.route("POST", "mark_as_ready",
                 [](const Request&) { return Reply::json({{"status", true}}); });
    office.route("GET", "get_all_processing_online_orders_for_pos", [this](const Request&) {
        Json list = Json::array();
        for (const Entry& entry : m_orders) {
            if (entry.status == "PROCESSING")
                list.push_back({{"order_id", member(entry.order, "online_order_id")},
                                {"gateway", entry.gateway},
                                {"orderData",
                                 {{"customer_name", member(entry.order, "customer_name")},
                                  {"total", member(entry.order, "total")}}}});
        }
        return Reply::json({{"status", true}, {"data", list}});
    });
    // Shared by the three routes below, which copy it because this local is gone when a request
    // comes.
    const auto release = [this](const QString& orderId) {
        Entry* entry = find(orderId);
        // Just a held order is released, so a repeated request announces nothing more. The status
        // changes before the event goes out, so a terminal that polls on hearing it finds the
        // order pending.
        if (entry && entry->status == "PROCESSING") {
            entry->status = "PENDING";
            announce(orderId);
        }
        // False means an unknown id; an order that was not being held still answers true.
        return Reply::json({{"status", entry != nullptr}});
    };
    office.route("GET", "retry_online_order_payment_status_check",
                 [release](const Request& request) { return release(request.value("order_id")); });
    office.route("GET", "stripe_order_status_check",
                 [release](const Request& request) { return release(request.value("order_id")); });
    // This route names its parameter "id", but it is matched against the online order id, not the
    // row id.
    office.route("GET", "force_push_order",
                 [release](const Request& request) { return release(request.value("id")); });
}

void OrderingService::routeSettings(BackOffice& office)
{
    office.route("GET", "getonlineMetadata", [this](const Request&) {
        return Reply::json({{"status", true}, {"data", m_settings}});
    });
    office.route("POST", "updateonlineMetadata", [this](const Request& request) {
        const Json body = request.json();
        if (!body.is_object())
            return Reply::refusal(422, "Settings are needed");
        // The post is kept whole, unknown members included, before the loop picks out what it can
        // use.
        m_settingsPosts.push_back(body);
        for (const auto& [key, value] : body.items()) {
            // Posting {"pickup_buffer_time": 30, "other": 1} changes the 20 to 30 and drops
            // "other". Members that the post leaves out keep their values.
            if (m_settings.contains(key))
                m_settings[key] = value;
        }
        return Reply::json({{"status", true}});
    });
    office.route("GET", "getonlinestatus", [this](const Request&) {
        return Reply::json({{"status", true}, {"enabled", m_open ? 1 : 0}});
    });
    office.route("POST", "setonlinestatus", [this](const Request& request) {
        // The number 1 opens the shop; 0 or a missing member closes it. The counter rises with
        // each post, even one that changes nothing.
        m_open = member(request.json(), "enabled") == 1;
        ++m_openPosts;
        return Reply::json({{"status", true}});
    });
}

void OrderingService::routeSingleOrder(SecondService& second)
{
    second.route("GET", "customer/get_order_single", [this](const Request& request) {
        const Entry* entry = find(request.value("order_id"));
        if (!entry)
            return Reply::refusal(404, "No such order");
        // The order is JSON text inside the JSON reply, so the reader parses twice; the order type
        // stands outside it, readable after the first pass.
        return Reply::json({{"status", true},
                            {"data",
                             {{"order_type", member(entry->order, "order_type")},
                              {"data", jsonText(entry->order)}}}});
    });
}

DeliveryPlatform::DeliveryPlatform(OrderingService& ordering, SecondService& second)
    : m_ordering(ordering)
{
    second.route("POST", "uber/acceptOrder", [this](const Request& request) {
        const QString orderId = request.value("orderId");
        // Tested before anything is recorded, so the lists hold posts for known orders alone.
        if (m_ordering.status(orderId).isEmpty())
            return Reply::refusal(404, "No such order");
        m_accepts.push_back({{"orderId", orderId},
                             {"reason", member(request.json(), "reason")},
                             {"short_id", member(request.json(), "short_id")}});
        // The status belongs to the ordering service, so the order leaves its pending list and
        // count too.
        m_ordering.setStatus(orderId, "ACCEPTED");
        return Reply::json({{"status", true}});
    });
    second.route("POST", "uber/rejectOrder", [this](const Request& request) {
        const QString orderId = request.value("orderId");
        if (m_ordering.status(orderId).isEmpty())
            return Reply::refusal(404, "No such order");
        m_rejects.push_back({{"orderId", orderId},
                             {"reason", member(request.json(), "reason")},
                             {"details", member(request.json(), "details")}});
        m_ordering.setStatus(orderId, "REJECTED");
        return Reply::json({{"status", true}});
    });
}

QString DeliveryPlatform::place(OnlineOrderOptions options)
{
    // Set on this function's own copy, so the mark holds whatever the caller passed and the
    // caller's options stay as they were.
    options.platform = true;
    return m_ordering.place(std::move(options));
}

OrderingControl::OrderingControl(PortBook& ports, RequestLog& log, OrderingService& ordering,
                                 DeliveryPlatform& platform)
    : HttpService("onlineOrders", ports, log)
{
    route("POST", "place", [&ordering, &platform](const Request& request) {
        OnlineOrderOptions options;
        if (const QString type = request.value("type"); !type.isEmpty())
            options.type = type;
        // A parameter that isn't given reads as empty text, which is not "0", so orders are paid
        // and announced by default. "platform" works the other way round and needs an explicit
        // "1".
        options.paid = request.value("paid") != "0";
        options.announce = request.value("announce") != "0";
        // The comparison is exact, as in buildOrder, so "DINING" would be an ordinary order
        // without a table.
        if (options.type == "dining") {
            options.tableId = 1;
            options.customerName.reset();
        }
        const QString orderId =
            request.value("platform") == "1" ? platform.place(options) : ordering.place(options);
        return Reply::json({{"status", true}, {"order_id", orderId}});
    });
}

} // namespace vanu::sandbox
