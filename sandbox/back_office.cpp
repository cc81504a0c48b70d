#include "sandbox/back_office.h"

#include "base/clock.h"
#include "base/number_text.h"
#include "base/random.h"

#include <QFile>

#include <algorithm>

namespace vanu::sandbox {
namespace {

/// One table of the combined down-sync, whose keys follow no pattern.
struct CombinedTable {
    const char* table;
    const char* queryKey;
    const char* rowsKey;
    const char* stampKey;
};

constexpr CombinedTable combinedTables[] = {
    {"ticket", "ticket_timestamp", "tickets", "lastUpdatedTicketTime"},
    {"orders", "order_timestamp", "orders", "lastUpdatedOrderTime"},
    {"ordermodifier", "order_modifier_timestamp", "Ordermodifier", "lastUpdatedOrderModifierTime"},
    {"customers", "customer_timestamp", "Customers", "lastUpdatedCustomerTime"},
    {"paymentrecord", "payment_record_timestamp", "PaymentRecord", "payment_record_timestamp"},
    {"attendance", "attendance_timestamp", "attendance", "lastUpdateAttendancedTime"},
    {"product", "product_timestamp", "products", "lastProductUpdatedTime"},
};

QString timeText()
{
    return Clock::now().toUTC().toString(Qt::ISODateWithMs);
}

/// An id comes as a number in some requests and as text in others.
qint64 idFrom(const Json& value)
{
    return parseInt64(textOf(value)).value_or(0);
}

Json rowsWith(Json rows, std::string_view key, const Json& value)
{
    std::erase_if(rows.get_ref<Json::array_t&>(),
                  [&](const Json& row) { return member(row, key) != value; });
    return rows;
}

} // namespace

BackOffice::BackOffice(PortBook& ports, RequestLog& log, Ledger& ledger)
    : AccountService("backOffice", ports, log, ledger)
{
    routeAccount();
    routeTables();
    routeLookUps();
    routeBookings();
    routeKiosk();
}

Json BackOffice::posted(const QString& path) const
{
    Json records = Json::array();
    for (const Request& request : requests("POST", path)) {
        const Json body = request.json();
        for (const Json& record : member(body, "data"))
            records.push_back(record);
    }
    return records;
}

void BackOffice::setPreference(const QString& key, const Json& value)
{
    put("pref", {{"key", key}, {"value", value}});
}

Json BackOffice::preferences(qint64 terminalId) const
{
    const Json copy = find("terminal_pref", "terminal_id", terminalId);
    Json values = member(copy, "prefdata").is_object() ? copy["prefdata"] : Json::object();
    values.update(m_ledger.settings("pref", idFrom(member(copy, "fetched"))));
    return values;
}

QString BackOffice::routedPath(const QString& path) const
{
    // One stand-in plays every deployment, whatever comes before this.
    const QString root = "/public/api/";
    return path.contains(root) ? HttpService::routedPath(path.section(root, 1)) : path;
}

bool BackOffice::admits(const Request& request) const
{
    // What lies outside the REST interface is a page for a browser, which has no token.
    const bool isPage = request.path.startsWith('/');
    // The terminal uploads its files without a token, as it always has.
    return isPage || request.path == "login" || request.path == "uploads3"
           || AccountService::admits(request);
}

void BackOffice::routeAccount()
{
    route("POST", "login", std::bind_front(&BackOffice::logIn, this));
    route("POST", "terminal", std::bind_front(&BackOffice::registerTerminal, this));
    route("POST", "uploads3", [this](const Request& request) {
        // Only the file's name is kept: the stand-in answers with where it would lie.
        const qsizetype start = request.body.indexOf("filename=\"") + 10;
        const QString name =
            QString::fromUtf8(request.body.mid(start, request.body.indexOf('"', start) - start));
        if (start < 10 || name.isEmpty())
            return Reply::refusal(422, "No file");
        return Reply::json({{"path", url("/uploads/" + name)}});
    });
    route("POST", "getallterminal", [this](const Request&) { return success(rows("terminal")); });
    route("GET", "store_token", [this](const Request&) { return success(issueToken()); });
    route("GET", "verify_token", [](const Request&) { return success(); });
    route("GET", "ping_me", [](const Request&) { return success(); });
    route("POST", "email_invoice", [](const Request&) { return success(); });
    route("POST", "outfor", [](const Request&) { return success(); });
    route("POST", "forcepush", [this](const Request&) {
        if (onForcePush)
            onForcePush();
        return success();
    });
}

void BackOffice::routeTables()
{
    for (const TableInfo& table : allTables()) {
        if (table.isFetched) {
            route("GET", table.name, [this, &table](const Request& request) {
                return changesReply(changes(table.name, "timestamp", request));
            });
        }
        if (table.postPath)
            route("POST", table.postPath, std::bind_front(&BackOffice::accept, this, table));
    }
    route("POST", "ticket_one", std::bind_front(&BackOffice::accept, this, tableInfo("ticket")));
    route("GET", "all_down_sync", std::bind_front(&BackOffice::allChanges, this));
    route("GET", "pref", std::bind_front(&BackOffice::sendPreferences, this));
    route("POST", "pref", std::bind_front(&BackOffice::acceptPreferences, this));
}

void BackOffice::routeLookUps()
{
    for (const QString table : {"product", "modifiers"}) {
        route("GET", table + "_one", [this, table](const Request& request) {
            return success(find(table, "id", idFrom(request.value("id"))));
        });
    }
    route("GET", "ticketsreload", [this](const Request& request) {
        const Json lines = rowsWith(rows("orders"), "ticket_id", request.value("ticket_id"));
        return Reply::json({{"status", true}, {"orders", lines}});
    });
    route("GET", "atomic_lock", [this](const Request&) {
        const qint64 next = idFrom(member(find("counter", "name", "short_id"), "value")) + 1;
        put("counter", {{"name", "short_id"}, {"value", next}});
        return Reply::json(next);
    });
}

void BackOffice::routeBookings()
{
    route("GET", "getTableBookings", [this](const Request& request) {
        return success(rowsWith(rows("bookings"), "status", request.value("status")));
    });
    route("POST", "acceptOrRejectTableBooking", [this](const Request& request) {
        const Json body = request.json();
        const JsonReader decision(body, "The decision");
        const auto id = decision.required<QString>("reservation_id");
        const auto status = decision.required<QString>("status");
        if (status != "ACCEPT" && status != "REJECT")
            decision.fail("status", "is neither ACCEPT nor REJECT");
        if (find("bookings", "reservation_id", id).is_null())
            return Reply::refusal(404, "No such booking");
        put("bookings", {{"reservation_id", id}, {"status", status}});
        return success();
    });
}

Reply BackOffice::logIn(const Request& request)
{
    const Json given = request.json();
    Json account = find("account", "email", member(given, "email"));
    if (account.is_null() || member(account, "password") != member(given, "password"))
        return Reply::refusal(401, "Wrong e-mail or password");
    account.erase("password");
    return Reply::json({{"status", true}, {"token", issueToken()}, {"data", account}});
}

Reply BackOffice::registerTerminal(const Request& request)
{
    const Json body = request.json();
    const JsonReader given(body, "The registration");
    const auto device = given.required<QString>("device_id");
    qint64 id = idFrom(given["terminal_id"]);
    if (given["terminal_id"].is_null()) {
        id = 11;
        while (!find("terminal", "id", id).is_null())
            ++id;
        put("terminal", {{"id", id},
                         {"user_id", rows("account").at(0).at("id")},
                         {"name", given.required<QString>("name")},
                         {"fcm_id", nullptr},
                         {"created_at", timeText()}});
    } else if (find("terminal", "id", id).is_null()) {
        return Reply::refusal(404, "No such terminal");
    }
    put("terminal", {{"id", id}, {"updated_at", timeText()}, {"device_id", device}});
    return success(find("terminal", "id", id));
}

QString BackOffice::issueToken()
{
    const QString token = "practice-token-" + UiUtil::getRandomString();
    put("token", {{"token", token}});
    return token;
}

Json BackOffice::changes(const QString& table, const QString& stampKey,
                         const Request& request) const
{
    const Ledger::Stamp since = m_ledger.readStamp(request.value(stampKey));
    Json changed = m_ledger.rows(table, since);
    if (const char* owner = tableInfo(table).ownerKey)
        return rowsWith(std::move(changed), owner, idFrom(request.value(owner)));

    // A terminal is not sent its own edits of tickets and lines, unless it asks for everything.
    if (since != 0) {
        const Json asking = idFrom(request.value("terminal_id"));
        std::erase_if(changed.get_ref<Json::array_t&>(),
                      [&](const Json& row) { return member(row, "edited_terminal") == asking; });
    }
    return changed;
}

Reply BackOffice::changesReply(const Json& data) const
{
    return Reply::json({{"status", true},
                        {"data", data},
                        {"lastUpdatedTime", QString::number(m_ledger.latest())}});
}

Reply BackOffice::allChanges(const Request& request) const
{
    Json reply{{"status", true}};
    for (const CombinedTable& part : combinedTables) {
        reply[part.rowsKey] = changes(part.table, part.queryKey, request);
        reply[part.stampKey] = QString::number(m_ledger.latest());
    }
    return Reply::json(reply);
}

Reply BackOffice::accept(const TableInfo& table, const Request& request)
{
    const Json body = request.json();
    const Json& records = JsonReader(body, "The upload").list("data");
    const auto hasKey = [&](const Json& record) { return !member(record, table.key).is_null(); };
    if (!std::ranges::all_of(records, hasKey))
        return Reply::refusal(422, QString("A record has no \"%1\"").arg(table.key));

    Json accepted = Json::array();
    for (const Json& record : records) {
        put(table.name, asStored(table, record));
        if (const Json& transaction = member(record, "trans_id"); !transaction.is_null())
            accepted.push_back(transaction);
    }
    return Reply::json({{"status", true}, {"trans_ids", accepted}});
}

Json BackOffice::asStored(const TableInfo& table, Json row) const
{
    const Json earlier = m_ledger.stored(table.name, row);
    // The id that a terminal sends is that of its own store, unless it is the key.
    if (std::string_view(table.key) != "id")
        row["id"] = earlier.contains("id") ? earlier["id"] : Json(m_ledger.latest() + 1);
    row["is_sync"] = 1;
    row["updated_at"] = timeText();
    row["created_at"] = earlier.contains("created_at") ? earlier["created_at"] : Json(timeText());
    // Terminals send this member under one name and read it under another.
    if (row.contains("comboBatchId")) {
        row["comboBatch"] = Json(row["comboBatchId"]);
        row.erase("comboBatchId");
    }
    return row;
}

Reply BackOffice::sendPreferences(const Request& request)
{
    const qint64 terminal = idFrom(request.value("terminalId"));
    const Ledger::Stamp since = m_ledger.readStamp(request.value("timestamp"));
    const Json all = preferences(terminal);
    put("terminal_pref",
        {{"terminal_id", terminal}, {"prefdata", all}, {"fetched", m_ledger.latest()}});
    return changesReply({{"prefdata", since == 0 ? all : m_ledger.settings("pref", since)}});
}

Reply BackOffice::acceptPreferences(const Request& request)
{
    const Json body = request.json();
    const JsonReader given(body, "The preferences");
    put("terminal_pref",
        {{"terminal_id", idFrom(given["terminal_id"])}, {"prefdata", given.object("prefdata")}});
    return success();
}

void BackOffice::routeKiosk()
{
    route("GET", "kiosk_images", [this](const Request&) { return success(rows("kiosk_images")); });
    route("GET", "get_coupons_kiosk", [this](const Request&) { return success(rows("coupons")); });
    route("GET", "kiosk_buffer_time",
          [this](const Request&) { return success({{"kiosk_buffer_time", kioskBufferMinutes}}); });
    // The carousel's pictures, as a web server would give them.
    for (const QString picture : {"burgers", "coffee", "breakfast"}) {
        route("GET", "/kiosk/" + picture + ".png", [picture](const Request&) {
            QFile file(":/cafe/kiosk/" + picture + ".png");
            if (!file.open(QIODevice::ReadOnly))
                return Reply::refusal(404, "No such picture");
            return Reply{.contentType = "image/png", .body = file.readAll()};
        });
    }
}

} // namespace vanu::sandbox
