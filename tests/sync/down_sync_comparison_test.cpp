// Random replies of every table that comes down, cut into pieces at random places and stored in
// batches of random sizes: the stores end as a whole read of the same reply leaves them, and a
// reply that the whole read refuses leaves them as they were. DOWN_SYNC_ROUNDS=n runs n replies,
// from the seed DOWN_SYNC_SEED.
#include "model/attendance_object.h"
#include "model/combo_product_mapping_object.h"
#include "model/data_exlusion_object.h"
#include "model/files_object.h"
#include "sandbox/table_list.h"
#include "services/backoffice/envelope.h"
#include "sync/sync_fixture.h"

#include <limits>
#include <map>
#include <random>

namespace vanu::test {
namespace {

/// The lists of the combined reply, in the order a whole read stores them, with their times.
constexpr std::pair<DownTable, const char*> salesLists[] = {
    {DownTable::Tickets, "tickets"},
    {DownTable::Orders, "orders"},
    {DownTable::OrderModifiers, "Ordermodifier"},
    {DownTable::Customers, "Customers"},
    {DownTable::PaymentRecords, "PaymentRecord"},
    {DownTable::Attendance, "attendance"},
    {DownTable::Products, "products"},
};
constexpr const char* salesTimes[] = {"lastUpdatedTicketTime",        "lastUpdatedOrderTime",
                                      "lastUpdatedOrderModifierTime", "lastUpdatedCustomerTime",
                                      "payment_record_timestamp",     "lastUpdateAttendancedTime",
                                      "lastProductUpdatedTime"};

/// A reply's members in their order, repeats allowed, as JSON text cannot be built otherwise.
using Members = std::vector<std::pair<std::string, Json>>;

QByteArray textOf(const Members& members)
{
    QByteArray text = "{";
    for (const auto& [key, value] : members)
        text += (text.size() > 1 ? "," : "") + jsonBytes(Json(key)) + ':' + jsonBytes(value);
    return text + '}';
}

/// Every row of every table of the store, in the order of their ids. Revisions count writes, and a
/// ticket's paid amount may be written once a batch; the transaction id of the edit that settles
/// a ticket is new each time. So both are left out.
QString contentsOf(Database& database)
{
    QStringList tables;
    for (Statement names = database.prepare("SELECT name FROM sqlite_master WHERE type = 'table'"
                                            " AND name NOT LIKE 'sqlite_%' ORDER BY name");
         names.step();)
        tables << names.text(0);
    QString contents;
    for (const QString& table : tables) {
        Statement columns = database.prepare(
            "SELECT group_concat('\"' || name || '\"', ',') FROM pragma_table_info(?)"
            " WHERE name NOT IN ('revision', 'transId')",
            {table});
        std::ignore = columns.step();
        const QString list = columns.text(0);
        Statement rows =
            database.prepare(("SELECT json_group_array(json_array(" + list
                              + ")) FROM (SELECT * FROM \"" + table + "\" ORDER BY rowid)")
                                 .toStdString());
        std::ignore = rows.step();
        contents += table + ' ' + rows.text(0) + '\n';
    }
    return contents;
}

class DownSyncComparison : public SyncFixture {
protected:
    struct Undo {};

    DownSyncComparison()
    {
        // The sales tables have no rows in the practice shop: these stand for them, as sent.
        TicketsObject ticket;
        ticket.ticketId = "K1";
        ticket.userId = account;
        ticket.terminalId = terminal;
        ticket.ticketType = "takeout";
        ticket.ticketStatus = "UNPAID";
        ticket.subtotal = 5.5;
        ticket.createAt = 1;
        ticket.updateAt = 1;
        ticket.transId = "1";
        ticket.isSync = 1;
        OrderObject line;
        line.orderId = "K1";
        line.ticketId = "K1";
        line.productId = 101;
        line.productCount = 1;
        line.tempRate = 5.5;
        line.updateAt = 1;
        line.transId = "1";
        line.isSync = 1;
        OrderModifierObject modifier;
        modifier.ordermodifierId = "K1";
        modifier.orderId = "K1";
        modifier.modifierId = 11;
        modifier.price = 0.8;
        modifier.createAt = 1;
        modifier.isSync = 1;
        PaymentRecordObject payment{.recordId = "K1", .name = "Cash", .amount = 2.5, .date = 1};
        payment.ticketId = "K1";
        payment.isSync = 1;
        AttendanceObject day;
        day.attendanceId = "K1";
        day.currentDate = "2026-01-05";
        day.checkInTime = 1;
        day.staffId = 1;
        day.isSync = 1;
        FilesObject file;
        file.id = 1;
        file.label = "Menu";
        DataExlusionObject exclusion{.id = 1, .masterId = 3, .type = "product", .excludedId = 101};
        ComboProductMappingObject comboProduct{.id = 1, .comboId = 1, .productId = 401, .max = 1};
        m_samples = {{"ticket", toJson(ticket)},
                     {"orders", toJson(line)},
                     {"ordermodifier", toJson(modifier)},
                     {"paymentrecord", toJson(payment)},
                     {"attendance", toJson(day)},
                     {"files_get", toJson(file)},
                     {"dataexclusions", toJson(exclusion)},
                     {"get_combo_prod_map", toJson(comboProduct)}};
    }

    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : m_random() % limit; }
    bool chance(int percent) { return below(100) < std::size_t(percent); }

    [[nodiscard]] QString contents()
    {
        return contentsOf(db.store().database()) + contentsOf(db.sideStore().store().database());
    }

    // The replies.

    [[nodiscard]] Json sampleOf(const QString& path)
    {
        const Json rows = office.rows(path);
        return rows.empty() ? m_samples.at(path) : rows[below(rows.size())];
    }

    /// A record of the table, under one of a few keys, so that replies repeat records and meet
    /// stored ones.
    [[nodiscard]] Json itemOf(const QString& path)
    {
        Json item = sampleOf(path);
        const char* key = sandbox::tableInfo(path).key;
        const int which = 1 + int(below(10));
        item[key] = item[key].is_string() ? Json("K" + std::to_string(which)) : Json(which);
        // So that a record stored again shows.
        if (item.contains("updated_at"))
            item["updated_at"] =
                QString("2026-01-05T20:%1:00.000000Z").arg(below(60), 2, 10, QChar('0'));
        if (item.contains("update_at"))
            item["update_at"] = 1 + below(4);
        if (path == "ticket")
            item["ticket_status"] = std::array{"UNPAID", "PAID", "HOLD"}[below(3)];
        if (path == "orders" || path == "paymentrecord")
            item["ticket_id"] = "K" + std::to_string(1 + below(10));
        if (path == "paymentrecord")
            item["amount"] = double(below(2000)) / 100;
        // A top-up or spend of a customer's credit.
        if (path == "paymentrecord" && chance(40)) {
            item["ticket_id"] = nullptr;
            item["customer_id"] = "K" + std::to_string(1 + below(10));
            item["amount"] = (chance(50) ? 1.0 : -1.0) * double(below(5000)) / 100;
        }
        // As a record that the back office holds as not sent yet.
        if (chance(5))
            item["is_sync"] = 0;
        if (chance(1))
            item[key] = Json::object(); // Unreadable.
        return item;
    }

    [[nodiscard]] Json listOf(const QString& path)
    {
        Json list = Json::array();
        const std::size_t length = chance(10) ? below(60) : below(12);
        while (list.size() < length)
            list.push_back(itemOf(path));
        return list;
    }

    /// What may go wrong with a reply besides its records. A list named twice is named again
    /// before its place, unless `anywhere`.
    void spoil(Members& members, const std::string& listKey, const QString& path, bool anywhere)
    {
        const auto place = std::ranges::find(members, listKey, &Members::value_type::first);
        const std::size_t latest = anywhere ? members.size() : std::size_t(place - members.begin());
        switch (below(20)) {
        case 0:
            members.emplace(members.begin() + std::ptrdiff_t(below(latest + 1)), listKey,
                            std::array{Json(listOf(path)), Json(), Json::object()}[below(3)]);
            break;
        case 1:
            members[below(members.size())].second = 7;
            break;
        case 2:
            members[below(members.size())].second = "7";
            break;
        case 3:
            members.erase(members.begin() + std::ptrdiff_t(below(members.size())));
            break;
        default:
            break;
        }
    }

    [[nodiscard]] Members tableReply(const DownTableRow& row)
    {
        Members members{{"status", below(2) == 0},
                        {"data", listOf(row.path.path)},
                        {"lastUpdatedTime", "T" + std::to_string(below(100))}};
        if (chance(30))
            std::ranges::shuffle(members, m_random);
        spoil(members, "data", row.path.path, true);
        return members;
    }

    /// Its lists come in the order of the back office, which is the order a whole read stores
    /// them in: a ticket that comes after its payment records may end with another status.
    [[nodiscard]] Members salesReply()
    {
        Members members{{"status", true}};
        for (std::size_t part = 0; part < std::size(salesLists); ++part) {
            members.emplace_back(salesLists[part].second,
                                 listOf(rowOf(salesLists[part].first).path.path));
            members.emplace_back(salesTimes[part], "T" + std::to_string(below(100)));
        }
        const std::size_t spoiled = below(std::size(salesLists));
        spoil(members, salesLists[spoiled].second, rowOf(salesLists[spoiled].first).path.path,
              false);
        return members;
    }

    /// Somewhere in the text, to make it JSON no more.
    void corrupt(QByteArray& text)
    {
        if (chance(10))
            text.truncate(qsizetype(below(std::size_t(text.size()))));
        else if (chance(3))
            text += chance(50) ? "}" : " x";
    }

    // The whole read, which the streamed read must equal.

    void storeWhole(const DownTableRow& row, const Json& list)
    {
        SkippedRecords skipped;
        const std::unique_ptr<RecordSink> sink =
            row.sink(db, skipped, std::numeric_limits<std::size_t>::max());
        for (const Json& item : list)
            sink->add(item);
        sink->flush();
    }

    void storeWhole(const std::optional<DownTable> table, const Json& reply)
    {
        if (table) {
            const Envelope envelope = Envelope::fromJson(reply, rowOf(*table).envelope);
            if (envelope.data)
                storeWhole(rowOf(*table), *envelope.data);
            return;
        }
        const JsonReader reader(reply, "The reply");
        std::ignore = reader.required<bool>("status");
        for (std::size_t part = 0; part < std::size(salesLists); ++part) {
            std::ignore = reader.required<QString>(salesTimes[part]);
            storeWhole(rowOf(salesLists[part].first), reader.list(salesLists[part].second));
        }
    }

    /// What the stores hold after a whole read of the reply, or nothing when it refuses it. The
    /// stores are left as they were.
    [[nodiscard]] std::optional<QString> wholeRead(std::optional<DownTable> table,
                                                   const QByteArray& text)
    {
        std::optional<QString> result;
        try {
            db.transactionWithSideStore([&] {
                db.downSync().storeReply([&] {
                    const std::optional<Json> reply = parseJson(text);
                    if (!reply)
                        throw JsonError("Not JSON");
                    storeWhole(table, *reply);
                });
                result = contents();
                throw Undo();
            });
        } catch (const Undo&) {
        } catch (const std::exception&) {
            result.reset();
        }
        return result;
    }

    // The streamed read, as the terminal does it.

    void streamedRead(std::optional<DownTable> table, const QByteArray& text)
    {
        std::vector<qsizetype> cuts;
        for (std::size_t pieces = below(5); pieces > 0 && text.size() > 1; --pieces)
            cuts.push_back(1 + qsizetype(below(std::size_t(text.size() - 1))));
        std::ranges::sort(cuts);
        const sandbox::Reply reply{.body = text, .cuts = cuts};
        office.route("GET", table ? rowOf(*table).path.path : QString("all_down_sync"),
                     [reply](const sandbox::Request&) { return reply; });
        backOffice.setBatchSize(chance(80) ? 1 + below(4) : defaultBatchSize);
        // The clock stands still meanwhile: what the reply stamps bears the whole read's time.
        Task<SyncOutcome> read = table ? backOffice.downSync(*table) : backOffice.totalDownSync();
        ASSERT_TRUE(waitUntil([&] { return read.isReady(); }));
    }

    std::mt19937 m_random;
    std::map<QString, Json> m_samples;
};

TEST_F(DownSyncComparison, AStreamedReadStoresWhatAWholeReadStores)
{
    const int rounds = qEnvironmentVariableIntValue("DOWN_SYNC_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("DOWN_SYNC_ROUNDS")
                           : 250;
    const int seed = std::max(1, qEnvironmentVariableIntValue("DOWN_SYNC_SEED"));
    m_random.seed(std::mt19937::result_type(seed));
    std::vector<DownTable> tables;
    for (const DownTableRow& row : downTables()) {
        if (row.sink)
            tables.push_back(row.table);
    }
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each table in turn, and then the combined reply.
        const std::size_t turn = std::size_t(round) % (tables.size() + 1);
        const std::optional<DownTable> table =
            turn < tables.size() ? std::optional(tables[turn]) : std::nullopt;
        QByteArray text = textOf(table ? tableReply(rowOf(*table)) : salesReply());
        corrupt(text);
        SCOPED_TRACE(QString("seed %1 round %2: %3")
                         .arg(seed)
                         .arg(round)
                         .arg(QString::fromUtf8(text.left(2000)))
                         .toStdString());

        const QString before = contents();
        const std::optional<QString> whole = wholeRead(table, text);
        ASSERT_EQ(contents(), before) << "The whole read was not undone";
        refused += !whole;

        streamedRead(table, text);
        ASSERT_EQ(contents(), whole.value_or(before)) << (whole ? "Stored" : "Refused");
    }
    std::ignore = takeCrashReports(); // Refused printers and combo categories are reported.
    qInfo() << rounds << "replies," << refused << "refused";
}

} // namespace
} // namespace vanu::test
