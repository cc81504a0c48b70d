/*
 * Plays the shop's back office over HTTP, with a ledger of rows as its store. The constructor
 * registers the handlers by path; they look rows up in the ledger, write changes back with put and
 * answer in JSON. Down-syncs turn on the ledger's stamps: a terminal sends the stamp it got last,
 * receives the rows changed since, and gets the latest stamp to send next time. Uploads are
 * checked as a whole, reshaped by asStored and put under their table's key, from where later
 * down-syncs serve them to other terminals.
 */
#include "sandbox/back_office.h"

#include "base/clock.h"
#include "base/number_text.h"
#include "base/random.h"
#include "sandbox/cafe.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace vanu::sandbox {
namespace {

/// One table of the combined down-sync, whose keys follow no pattern.
struct CombinedTable {
    // The name in the ledger. The other three are the query value that holds the terminal's stamp,
    // and the reply's members for the rows and for the new stamp.
    const char* table;
    const char* queryKey;
    const char* rowsKey;
    const char* stampKey;
};

// These texts go over the wire as they stand, odd spellings included, so tidying one would change
// what the terminal has to send or read.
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
    // The number 12 and the text "12" both give 12. What cannot be read as a number gives 0, which
    // callers treat as an id that matches no row or as a count not yet begun.
    return parseInt64(textOf(value)).value_or(0);
}

// Works on its own copy of the rows. The comparison minds the JSON type, so 5 does not match "5",
// and a caller has to pass the value in the type that the rows hold.
Json rowsWith(Json rows, std::string_view key, const Json& value)
{
    std::erase_if(rows.get_ref<Json::array_t&>(),
                  [&](const Json& row) { return member(row, key) != value; });
    return rows;
}

} // namespace

// The handlers registered here hold this object's address, so it has to stay in place for as long
// as requests can come in.
BackOffice::BackOffice(PortBook& ports, RequestLog& log, Ledger& ledger)
    : AccountService("backOffice", ports, log, ledger)
{
    routeAccount();
    routeTables();
    routeLookUps();
    routeBookings();
    routeShifts();
    routeAccounts();
    routeKiosk();
}

// Joins the records of separate uploads into one list: a post of two records and another of three
// give five. A body without "data" adds nothing.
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

// Replaces the whole set given before for this terminal. preferences() lays it over everything
// else.
void BackOffice::setTerminalPreferences(qint64 terminalId, const Json& values)
{
    m_terminalPreferences[terminalId] = values;
}

// Builds the settings in three layers, where a later one wins: the terminal's stored copy, the
// shop's settings changed since that copy was fetched, and the values set for this terminal alone.
// If the copy fetched at stamp 40 has a key as 1, the shop set it to 2 at stamp 45 and the
// terminal's own value is 3, the result is 3.
Json BackOffice::preferences(qint64 terminalId) const
{
    const Json copy = find("terminal_pref", "terminal_id", terminalId);
    Json values = member(copy, "prefdata").is_object() ? copy["prefdata"] : Json::object();
    values.update(m_ledger.settings("pref", idFrom(member(copy, "fetched"))));
    if (const auto own = m_terminalPreferences.find(terminalId); own != m_terminalPreferences.end())
        values.update(own->second);
    return values;
}

QString BackOffice::routedPath(const QString& path) const
{
    // One stand-in plays every deployment, whatever comes before this.
    const QString root = "/public/api/";
    // Takes all that follows the root, so "/shop/public/api/kds/category" becomes "kds/category".
    // A path without the root keeps its leading slash, by which admits() knows a page.
    return path.contains(root) ? HttpService::routedPath(path.section(root, 1)) : path;
}

bool BackOffice::admits(const Request& request) const
{
    // What lies outside the REST interface is a page for a browser, which has no token.
    const bool isPage = request.path.startsWith('/');
    // The terminal uploads its files without a token, as it always has, and the kitchen display
    // proves itself with its code in place of one.
    return isPage || request.path == "login" || request.path == "uploads3"
           || request.path == "kds/category" || AccountService::admits(request);
}

void BackOffice::routeAccount()
{
    route("POST", "login", std::bind_front(&BackOffice::logIn, this));
    route("POST", "terminal", std::bind_front(&BackOffice::registerTerminal, this));
    route("POST", "uploads3", [this](const Request& request) {
        // A missing file name makes indexOf give -1 and start 9. A name found at offset 0 already
        // gives 10, so a start below 10 can only mean that there is none.
        const qsizetype start = request.body.indexOf("filename=\"") + 10;
        const QString name =
            QString::fromUtf8(request.body.mid(start, request.body.indexOf('"', start) - start));
        if (start < 10 || name.isEmpty())
            return Reply::refusal(422, "No file");
        // The part's content lies between its headers and the next boundary.
        const qsizetype content = request.body.indexOf("\r\n\r\n", start);
        // The 4 skips the blank line that ends the headers. With content at 200 and end at 1204,
        // the file is the 1000 bytes from 204 up to 1203.
        const qsizetype end = request.body.indexOf("\r\n--", content);
        if (content >= 0 && end > content)
            m_uploads[name] = request.body.mid(content + 4, end - content - 4);
        return Reply::json({{"path", url("/uploads/" + name)}});
    });
    route("GET", "/uploads/*", [this](const Request& request) {
        // Files are kept by the last part of the path alone, so a later upload under the same name
        // replaces the earlier one.
        const auto found = m_uploads.constFind(request.path.section('/', -1));
        if (found == m_uploads.constEnd())
            return Reply::refusal(404, "No such file");
        return Reply{.contentType = "application/octet-stream", .body = *found};
    });
    route("POST", "getallterminal", [this](const Request&) { return success(rows("terminal")); });
    route("GET", "store_token", [this](const Request&) { return success(issueToken()); });
    route("GET", "verify_token", [](const Request&) { return success(); });
    route("GET", "ping_me", [](const Request&) { return success(); });
    route("POST", "email_invoice", [](const Request&) { return success(); });
    route("POST", "outfor", [](const Request&) { return success(); });
    route("POST", "forcepush", [this](const Request&) {
        // The callback is optional. When set, it runs to its end before the terminal gets its
        // answer.
        if (onForcePush)
            onForcePush();
        return success();
    });
}

void BackOffice::routeTables()
{
    for (const TableInfo& table : allTables()) {
        if (table.isFetched) {
            // The handler keeps a reference to the table's entry, so the list from allTables() has
            // to last as long as the route. The upload route below differs: bind_front stores a
            // copy of the entry.
            route("GET", table.name, [this, &table](const Request& request) {
                return changesReply(changes(table.name, "timestamp", request));
            });
        }
        if (table.postPath)
            route("POST", table.postPath, std::bind_front(&BackOffice::accept, this, table));
    }
    // Shares the ticket table's upload handler, so even a single ticket has to come inside a
    // "data" list.
    route("POST", "ticket_one", std::bind_front(&BackOffice::accept, this, tableInfo("ticket")));
    route("GET", "all_down_sync", std::bind_front(&BackOffice::allChanges, this));
    route("GET", "pref", std::bind_front(&BackOffice::sendPreferences, this));
    route("POST", "pref", std::bind_front(&BackOffice::acceptPreferences, this));
}

void BackOffice::routeLookUps()
{
    for (const QString table : {"product", "modifiers"}) {
        // The table's name is captured by value, because the loop variable is gone once the
        // iteration ends. An unknown id is still a success, with null as its data.
        route("GET", table + "_one", [this, table](const Request& request) {
            return success(find(table, "id", idFrom(request.value("id"))));
        });
    }
    route("GET", "ticketsreload", [this](const Request& request) {
        // The id is compared as it arrives, without idFrom, so the lines have to hold their
        // ticket_id in the same JSON type.
        const Json lines = rowsWith(rows("orders"), "ticket_id", request.value("ticket_id"));
        return Reply::json({{"status", true}, {"orders", lines}});
    });
    route("GET", "kds/category", [this](const Request& request) {
        // This path gets past admits() without a token, so the check of the display's code and
        // account takes place here.
        if (request.value("verification_code") != cafe::kitchenDisplayCode
            || idFrom(request.value("kiosk_owner")) != cafe::accountId)
            return Reply::refusal(401, "Unknown kitchen display");
        Json categories = Json::array();
        for (const Json& row : rows("category"))
            categories.push_back({{"cat_id", row["cat_id"]}, {"cat_name", row["cat_name"]}});
        return Reply::json({{"status", true}, {"data", categories}});
    });
    route("GET", "atomic_lock", [this](const Request&) {
        // The counter is read, raised and stored within one request, so that the next one gets a
        // higher number: 41 in the store hands out 42. Before the first request there is no
        // counter, and counting begins at 1. The reply is the bare number, without the usual
        // status and data.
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
        // The members are read and the status is checked before the booking is looked up, so a
        // malformed decision changes no row.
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

void BackOffice::routeShifts()
{
    route("GET", "get_shop_checkout", [this](const Request&) {
        // The last row counts as the current shift. Before the first shift the data is null.
        const Json all = rows("shop_checkout");
        return success(all.empty() ? Json() : all.back());
    });
    route("POST", "create_shop_checkout", std::bind_front(&BackOffice::acceptShift, this));
    route("POST", "add_cash_up", std::bind_front(&BackOffice::acceptCashUp, this));
    route("GET", "cashup_listing", [this](const Request&) {
        Json listing = Json::array();
        // Each row is a copy, so the names added for the listing do not reach the ledger. They are
        // looked up anew for each request, and an id that is not found gives a null name.
        // Inserting at the front puts the last row first.
        for (Json row : rows("cash_up")) {
            const Json terminal = find("terminal", "id", idFrom(member(row, "terminal_id")));
            const Json staff = find("staff", "id", idFrom(member(row, "staff_id")));
            row["terminal_name"] = member(terminal, "name");
            row["staff_name"] = member(staff, "name");
            listing.insert(listing.begin(), std::move(row));
        }
        return success(listing);
    });
}

// One above the highest id in use: rows 3 and 7 give 8, and the gap is not filled. An empty table
// gives 1.
qint64 BackOffice::nextId(const QString& table) const
{
    qint64 highest = 0;
    for (const Json& row : rows(table))
        highest = std::max(highest, idFrom(member(row, "id")));
    return highest + 1;
}

// A start opens a record; an end closes the record it names.
Reply BackOffice::acceptShift(const Request& request)
{
    const Json body = request.json();
    const JsonReader given(body, "The shift");
    // Read before the two cases part, so a request that ends a shift has to carry its start as
    // well.
    const auto start = given.required<qint64>("start_shift");
    if (!body.contains("end_shift")) {
        const qint64 id = nextId("shop_checkout");
        // The null end marks the shift as open until a later request names this id and brings the
        // end.
        put("shop_checkout", {{"id", id}, {"start_shift", start}, {"end_shift", nullptr}});
        return success(Json{{"id", id}});
    }
    const qint64 id = idFrom(member(body, "id"));
    if (find("shop_checkout", "id", id).is_null())
        return Reply::refusal(404, "No such shift");
    put("shop_checkout", {{"id", id}, {"end_shift", given.required<qint64>("end_shift")}});
    return success(Json{{"id", id}});
}

// One count per terminal and kind of shift; a second is refused, as the back office does.
Reply BackOffice::acceptCashUp(const Request& request)
{
    Json body = request.json();
    const JsonReader given(body, "The cash-up");
    // The type is used below. The two reads after it throw their values away and serve only to
    // reject a body that lacks them.
    const auto type = given.required<QString>("cash_up_type");
    (void)given.required<qint64>("terminal_id");
    (void)given.object("data");
    // Only the end of a named shift is limited to one count. A second END_SHIFT for shift 5 from
    // terminal 11 is answered with status false and not stored, while terminal 12 may still send
    // its own. Counts of another type, or without a shift, are stored each time.
    if (type == "END_SHIFT" && !member(body, "shift_id").is_null()) {
        for (const Json& row : rows("cash_up")) {
            if (member(row, "cash_up_type") == body["cash_up_type"]
                && member(row, "shift_id") == body["shift_id"]
                && member(row, "terminal_id") == body["terminal_id"])
                return Reply::json({{"status", false}, {"message", "Already done"}});
        }
    }
    // Overwrites any id that the terminal sent, so that the numbering stays the ledger's own.
    body["id"] = nextId("cash_up");
    put("cash_up", body);
    return Reply::json({{"status", true}});
}

Reply BackOffice::logIn(const Request& request)
{
    const Json given = request.json();
    Json account = find("account", "email", member(given, "email"));
    // An unknown address and a wrong password get the same answer. The password is then erased
    // from this copy of the account only, so the stored row still has it for the next login.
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
    // Without an id the terminal is found or made by its name. With one it has to exist already,
    // and a name is not asked for. Either way the row then gets the device's id, and the reply is
    // read back from the ledger so that it holds the whole row.
    if (given["terminal_id"].is_null()) {
        id = addTerminal(given.required<QString>("name"));
    } else if (find("terminal", "id", id).is_null()) {
        return Reply::refusal(404, "No such terminal");
    }
    put("terminal", {{"id", id}, {"updated_at", timeText()}, {"device_id", device}});
    return success(find("terminal", "id", id));
}

qint64 BackOffice::addTerminal(const QString& name)
{
    // A known name returns its present id, so registering the same name twice does not make a
    // second terminal.
    if (const Json known = find("terminal", "name", name); !known.is_null())
        return idFrom(known["id"]);
    // Takes the first free id from 11 upwards: with 11 and 12 in use the new terminal gets 13.
    qint64 id = 11;
    while (!find("terminal", "id", id).is_null())
        ++id;
    put("terminal", {{"id", id},
                     {"user_id", rows("account").at(0).at("id")},
                     {"name", name},
                     {"fcm_id", nullptr},
                     {"created_at", timeText()},
                     {"updated_at", timeText()}});
    return id;
}

// The token is stored under the table and key that AccountService::admits searches, so it is
// accepted from the next request on.
QString BackOffice::issueToken()
{
    const QString token = "practice-token-" + UiUtil::getRandomString();
    put("token", {{"token", token}});
    return token;
}

// Gives the rows changed since the stamp that the request carries under stampKey. A table with an
// owner key is cut down to the requested owner and returned at once, so the filter for a
// terminal's own edits below applies only to tables without one.
Json BackOffice::changes(const QString& table, const QString& stampKey,
                         const Request& request) const
{
    const Ledger::Stamp since = m_ledger.readStamp(request.value(stampKey));
    Json changed = m_ledger.rows(table, since);
    if (const char* owner = tableInfo(table).ownerKey)
        return rowsWith(std::move(changed), owner, idFrom(request.value(owner)));

    // A terminal is not sent its own edits of tickets and lines, unless it asks for everything.
    if (since != 0) {
        // The id is turned into a number to match edited_terminal. With a stamp of 40, terminal 11
        // does not get a row it edited itself, but gets one edited by terminal 12.
        const Json asking = idFrom(request.value("terminal_id"));
        std::erase_if(changed.get_ref<Json::array_t&>(),
                      [&](const Json& row) { return member(row, "edited_terminal") == asking; });
    }
    return changed;
}

// The stamp is the latest of the whole ledger, not of the rows sent, and goes out as text. The
// terminal returns it with its next request, so even an empty answer moves it forward.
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
        // Each table has its own stamp in the query, so one request can bring all of one table and
        // only the newest rows of another.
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
    // The whole upload is checked before the first record is stored, so one record without its key
    // leaves the ledger as it was.
    if (!std::ranges::all_of(records, hasKey))
        return Reply::refusal(422, QString("A record has no \"%1\"").arg(table.key));

    Json accepted = Json::array();
    for (const Json& record : records) {
        // The ledger is given the record as the terminal sent it, before asStored renames, removes
        // or overwrites members.
        m_ledger.receive(table.name, record);
        put(table.name, asStored(table, record));
        // The reply names the transactions that were taken in. A record without a trans_id is
        // stored all the same but goes unnamed.
        if (const Json& transaction = member(record, "trans_id"); !transaction.is_null())
            accepted.push_back(transaction);
    }
    return Reply::json({{"status", true}, {"trans_ids", accepted}});
}

Json BackOffice::asStored(const TableInfo& table, Json row) const
{
    // The row stored earlier under the same key supplies what an update must not change: its id
    // and its time of creation.
    const Json earlier = m_ledger.stored(table.name, row);
    // The id that a terminal sends is that of its own store, unless it is the key.
    if (std::string_view(table.key) != "id")
        row["id"] = earlier.contains("id") ? earlier["id"] : Json(m_ledger.latest() + 1);
    row["is_sync"] = 1;
    row["updated_at"] = timeText();
    row["created_at"] = earlier.contains("created_at") ? earlier["created_at"] : Json(timeText());
    for (const std::string& key : unknownKeys)
        row.erase(key);
    // Terminals send this member under one name and read it under another.
    if (row.contains("comboBatchId")) {
        // The value is copied before the new member is added. In an object kept as a vector,
        // adding can move the other members and leave a reference to the old one dangling.
        row["comboBatch"] = Json(row["comboBatchId"]);
        row.erase("comboBatchId");
    }
    return row;
}

Reply BackOffice::sendPreferences(const Request& request)
{
    const qint64 terminal = idFrom(request.value("terminalId"));
    const Ledger::Stamp since = m_ledger.readStamp(request.value("timestamp"));
    // Worked out before the put, which stores this very set together with the current stamp. The
    // next call then has to add only the shop's settings changed after it.
    const Json all = preferences(terminal);
    put("terminal_pref",
        {{"terminal_id", terminal}, {"prefdata", all}, {"fetched", m_ledger.latest()}});
    // Stamp 0 gets the full set. Any other stamp gets just the shop's settings changed since, so
    // the values set for one terminal alone travel only with the full set.
    return changesReply({{"prefdata", since == 0 ? all : m_ledger.settings("pref", since)}});
}

Reply BackOffice::acceptPreferences(const Request& request)
{
    const Json body = request.json();
    const JsonReader given(body, "The preferences");
    // What the terminal sends becomes its stored copy, the lowest layer in preferences().
    put("terminal_pref",
        {{"terminal_id", idFrom(given["terminal_id"])}, {"prefdata", given.object("prefdata")}});
    return success();
}

void BackOffice::routeKiosk()
{
    route("GET", "kiosk_images", [this](const Request&) { return success(rows("kiosk_images")); });
    route("GET", "kiosk_buffer_time",
          [this](const Request&) { return success({{"kiosk_buffer_time", kioskBufferMinutes}}); });
    // The carousel's pictures, as a web server would give them.
    for (const QString picture : {"burgers", "coffee", "breakfast"}) {
        // The leading slash makes this a page to admits(), so it needs no token. The name is
        // captured by value, as the loop variable does not last.
        route("GET", "/kiosk/" + picture + ".png", [picture](const Request&) {
            QFile file(":/cafe/kiosk/" + picture + ".png");
            if (!file.open(QIODevice::ReadOnly))
                return Reply::refusal(404, "No such picture");
            return Reply{.contentType = "image/png", .body = file.readAll()};
        });
    }
}

} // namespace vanu::sandbox

namespace vanu::sandbox {
namespace {

double centsOf(double amount)
{
    // Removes the traces of binary fractions: 0.3 - 0.1 gives a little less than 0.2, which times
    // 100 rounds to 20 and comes back as 0.2. Sums rounded like this can be compared with 0.
    return std::round(amount * 100) / 100;
}

} // namespace

void BackOffice::routeAccounts()
{
    route("POST", "get_customer_aggargate", [this](const Request& request) {
        // Copied out, because the parsed body is a temporary that ends with this statement.
        const Json customerId = member(request.json(), "cus_id");
        const Json customer = find("customers", "customer_id", customerId);
        if (customer.is_null())
            return Reply::refusal(404, "No such customer");
        return Reply::json(
            {{"status", true},
             {"all_transaction", rowsWith(rows("paymentrecord"), "customer_id", customerId)},
             {"alltickets", rowsWith(rows("ticket"), "customer_id", customerId)},
             {"data", customer}});
    });
    route("GET", "vouchers/get", [this](const Request& request) {
        // Both look-ups answer with a list, which is empty when no voucher matches, and not with a
        // refusal.
        return Reply::json(
            {{"status", true},
             {"data", rowsWith(rows("vouchers"), "cus_id", request.value("cus_id"))}});
    });
    route("GET", "vouchers/get/code", [this](const Request& request) {
        const Json code = request.value("voucher_code");
        return Reply::json(
            {{"status", true}, {"data", rowsWith(rows("vouchers"), "voucher_code", code)}});
    });
    route("POST", "vouchers/create", std::bind_front(&BackOffice::createVoucher, this));
    route("POST", "vouchers/claim", std::bind_front(&BackOffice::claimVoucher, this));
}

Json BackOffice::newVoucher(const QString& code, double value, const Json& customerId,
                            const Json& paymentId)
{
    const Json voucher{{"id", m_ledger.latest() + 1},
                       {"voucher_code", code},
                       {"value", centsOf(value)},
                       {"claimed", 0},
                       {"cus_id", customerId.is_string() ? customerId : Json("")},
                       {"payment_id", paymentId},
                       {"updated_at", timeText()},
                       {"created_at", timeText()}};
    put("vouchers", voucher);
    return voucher;
}

Reply BackOffice::createVoucher(const Request& request)
{
    const Json body = request.json();
    const JsonReader given(body, "The voucher");
    const auto code = given.required<QString>("voucherCode");
    const auto value = given.required<double>("value");
    const Json& paymentId = given["paymentId"];
    // The payment has to be text because it is the key by which a repeated request is recognised.
    if (!paymentId.is_string() || value <= 0)
        return Reply::refusal(422, "A voucher needs a payment and a value");
    // A repeated request for the same payment gets the voucher that it made.
    Json voucher = find("vouchers", "payment_id", paymentId);
    if (voucher.is_null()) {
        // Checked only for a new payment. A repeated request brings the code of its own voucher
        // and would otherwise be refused as taken.
        if (!find("vouchers", "voucher_code", code).is_null())
            return Reply::refusal(409, "The code is taken");
        voucher = newVoucher(code, value, given["cusId"], paymentId);
    }
    // Made for the reply alone and not stored. It takes its id and times from the voucher, so a
    // repeated request gets the same ones.
    const Json link{{"voucher_id", voucher["id"]},
                    {"payment_id", paymentId},
                    {"cus_id", voucher["cus_id"]},
                    {"type", "SALE"},
                    {"flow", "IN"},
                    {"updated_at", voucher["updated_at"]},
                    {"created_at", voucher["created_at"]},
                    {"id", voucher["id"]}};
    return Reply::json({{"status", true}, {"voucherId", voucher}, {"transactionId", link}});
}

Reply BackOffice::claimVoucher(const Request& request)
{
    const Json body = request.json();
    const JsonReader given(body, "The claim");
    const auto code = given.required<QString>("voucher_code");
    const auto amount = given.required<double>("amount");
    const auto full = given.required<bool>("flowFull");
    const Json voucher = find("vouchers", "voucher_code", code);
    if (voucher.is_null())
        return Reply::refusal(404, "No such voucher");
    if (member(voucher, "claimed") == 1)
        return Reply::json({{"status", false}, {"message", "The voucher is already claimed"}});
    const double rest = centsOf(voucher.at("value").get<double>() - amount);
    // A claim in part has to leave something over: 12.35 from a voucher of 20 leaves 7.65, while
    // 20 from 20 is refused unless it is marked as full. A full claim needs only an amount above
    // 0.
    if (amount <= 0 || (!full && rest <= 0))
        return Reply::refusal(422, "The amount does not fit the voucher");
    put("vouchers", {{"voucher_code", code}, {"claimed", 1}, {"updated_at", timeText()}});
    if (full)
        return Reply::json({{"status", true}, {"message", "Voucher claimed"}});
    const Json remainder =
        newVoucher(given.required<QString>("newCode"), rest, given["cusId"], nullptr);
    return Reply::json(
        {{"status", true}, {"message", "Voucher claimed"}, {"voucherNew", remainder}});
}

} // namespace vanu::sandbox
