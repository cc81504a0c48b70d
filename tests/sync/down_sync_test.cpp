/*
 * Pulls tables from a sandbox back office into the local stores and checks what is stored, which
 * times move and what the user is told. A test prepares rows, replies or faults in the office,
 * runs a whole cycle through sync or a single request through backOffice, and then reads the
 * stores. Each table's last time is kept as a preference and sent with its next request, where "0"
 * asks for everything. A reply counts as a whole: if it is refused, neither its rows nor its time
 * may remain, however many batches were already written. The last tests do the same for the
 * settings, in both directions.
 */
#include "model/category_availability.h"
#include "model/category_object.h"
#include "model/staff_object.h"
#include "model/void_reason_object.h"
#include "sync/sync_fixture.h"

namespace vanu::test {
namespace {

using sandbox::Fault;
using testing::HasSubstr;
using testing::IsEmpty;

class DownSync : public SyncFixture {
protected:
    static QString timeOf(DownTable table)
    {
        return SyncController::getLastSyncTime(rowOf(table).timeKey);
    }

    // The times come in the order of downTables(), so two such lists can be compared as they are.
    static QStringList allTimes()
    {
        QStringList times;
        for (const DownTableRow& row : downTables())
            times << timeOf(row.table);
        return times;
    }

    // At least one prompt must have been shown before this is called, as back() needs an element.
    std::string lastMessage() const { return prompts.shown.back().toStdString(); }
};

TEST_F(DownSync, AFreshTerminalPullsTheWholeCafe)
{
    std::vector<ProgressEventSync> notices;
    // Connected before the cycle starts, so that the very first notice is caught too.
    QObject::connect(&sync, &Sync::progressed,
                     [&](const ProgressEventSync& notice) { notices.push_back(notice); });

    EXPECT_TRUE(finish(sync.sync()));

    EXPECT_EQ(lastMessage(), "Sync Finished");
    EXPECT_EQ(allTimes().count("0"), 1) << "Only attendance is outside the cycle";
    // Without this lower bound the comparison below would also hold for two empty tables.
    EXPECT_GT(stored<ProductObject>(), 50);
    EXPECT_EQ(stored<ProductObject>(), office.count("product"));
    EXPECT_TRUE(db.staff().getCurrentUser(QString(sandbox::cafe::managerPin).toInt()));
    // Asserted rather than expected, because front() and the search below need notices to look at.
    // The forced cycle further down adds more, so the count is taken here.
    ASSERT_EQ(notices.size(), 43);
    EXPECT_EQ(notices.front().name, "Loading...");
    EXPECT_EQ(std::ranges::find_if(notices, &ProgressEventSync::done)->name, "Complete..");

    // A forced cycle ignores the stored times and asks from "0" again. The category count must
    // still match the office: records that come twice replace their stored copies and are not
    // doubled.
    finish(sync.sync({.force = true}));
    EXPECT_EQ(office.requests("GET", "category").back().value("timestamp"), "0");
    EXPECT_EQ(stored<CategoryObject>(), office.count("category"));
}

TEST_F(DownSync, ASecondTerminalReceivesWhatTheFirstSold)
{
    sell("T1");
    finish(sync.upSync());
    ASSERT_TRUE(finish(sync.logout()));

    // The first terminal's sale now exists only at the back office, so whatever the second one
    // holds after its pull has come down from there.
    signIn(sandbox::cafe::secondTerminalId);
    finish(sync.downSync());

    EXPECT_EQ(stored<TicketsObject>(), 1);
    EXPECT_EQ(stored<OrderObject>(), 1);
    EXPECT_EQ(stored<OrderModifierObject>(), 1);
    EXPECT_EQ(stored<PaymentRecordObject>(), 1);
    // The ticket went up owing; its record covers it, so it is settled here and goes up again.
    EXPECT_EQ(storedTicket("T1").ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(countUnsynced(db), 1);

    finish(sync.downSync());
    // The second pull must continue from the time the first one stored, and under the id of the
    // terminal that is signed in now.
    const sandbox::Request again = office.requests("GET", "all_down_sync").back();
    EXPECT_NE(again.value("ticket_timestamp"), "0");
    EXPECT_EQ(again.value("terminal_id"), "12");
}

TEST_F(DownSync, AFailingBackOfficeChangesNothingAndIsNotCalledFinished)
{
    // A complete pull and upload come first, so that the times and stores hold something an outage
    // could spoil.
    finish(sync.sync());
    finish(sync.upSync());
    const QStringList times = allTimes();
    const std::size_t hours = stored<CategoryAvailability>();
    office.put("product", {{"id", office.rows("product")[0]["id"]}, {"name", "Renamed"}});

    // The office is unreachable, fails, sends garbled text, sends a web page in place of JSON, or
    // never answers. The injected faults name no path and no number of times, so they meet every
    // request until heal().
    const std::function<void()> outages[] = {
        [&] { office.takeDown(); },
        [&] { office.inject({.kind = Fault::Fail}); },
        [&] { office.inject({.kind = Fault::Garble}); },
        [&] { office.inject({.reply = {.contentType = "text/html", .body = "<h1>Log in</h1>"}}); },
        [&] { office.inject({.kind = Fault::Hold}); },
    };
    for (const auto& outage : outages) {
        outage();
        // The last outage never replies, so the wait has to get through the silence. The cycle
        // itself still returns true; only its message tells that it was incomplete.
        EXPECT_TRUE(finishThroughSilence(sync.sync()));
        EXPECT_LE(office.heldReplies(), 2) << "A silent server is not waited for table by table";
        // The count is the same for every outage. In the silent one at most 2 replies are held,
        // yet all 41 requests count as failed, so the others are given up without a wait of their
        // own.
        EXPECT_EQ(lastMessage(), "Sync incomplete: 41 requests failed");
        EXPECT_EQ(allTimes(), times);
        EXPECT_EQ(stored<CategoryAvailability>(), hours);
        office.bringUp();
        office.heal();
    }
    // Failed requests are reported, and a report must not carry the token they were sent with.
    EXPECT_THAT(takeCrashReports().join('\n').toStdString(),
                testing::Not(HasSubstr(sandbox::cafe::token)));
}

TEST_F(DownSync, EachKindOfEnvelopeMovesTheTimeOnlyAsItShould)
{
    struct Case {
        DownTable table;
        const char* reply;
        const char* time;
    };
    using enum DownTable;
    // Each reply meets a stored "old". A false status still moves the time of Sizes, and the time
    // is kept letter for letter. A missing time leaves "old", except for ComboGroups, which falls
    // back to "0". Tables needs no status and Surcharges no data, but ComboCategories does need
    // its data. Printers accepts 1 as a status, while PaymentTypes does not accept the text
    // "true".
    const Case cases[] = {
        {Sizes, R"({"status":false,"data":[],"lastUpdatedTime":"a+b&c"})", "a+b&c"},
        {Sizes, R"({"status":true,"data":[]})", "old"},
        {PaymentTypes, R"({"status":"true","data":[],"lastUpdatedTime":"new"})", "old"},
        {Sizes, R"({"status":true,"data":{},"lastUpdatedTime":"new"})", "old"},
        {Tables, R"({"data":[],"lastUpdatedTime":"new"})", "new"},
        {Tables, R"({"data":[]})", "old"},
        {Promotions, R"({"status":true,"data":[],"lastUpdatedTime":7})", "old"},
        {ComboGroups, "{}", "0"},
        {Surcharges, R"({"lastUpdatedTime":"new"})", "new"},
        {ComboCategories, R"({"lastUpdatedTime":"new"})", "old"},
        {Printers, R"({"status":1,"data":[],"lastUpdatedTime":"new"})", "new"},
    };
    for (const auto& [table, reply, time] : cases) {
        // Set again for every case, since some tables occur more than once and would otherwise
        // start from the previous result.
        Pref::setPref(rowOf(table).timeKey, "old");
        answer("GET", rowOf(table).path.path, Json::parse(reply));
        finish(backOffice.downSync(table));
        EXPECT_EQ(timeOf(table), time) << reply;
    }
}

TEST_F(DownSync, OneBadRecordFailsTheWholeReply)
{
    Json reasons = office.rows("voidreason");
    // The unreadable record comes last, after good ones, and still none of those may be kept.
    reasons.push_back({{"id", "seven"}});
    answer("GET", "voidreason", {{"status", true}, {"data", reasons}, {"lastUpdatedTime", "9"}});
    EXPECT_EQ(finish(backOffice.downSync(DownTable::VoidReasons)), SyncOutcome::Failed);
    EXPECT_EQ(stored<VoidReasonObject>(), 0);

    // Batches already stored are undone when the reply turns out wrong after them.
    Json many = Json::array();
    for (int id = 1; id <= 2500; ++id) {
        Json reason = office.rows("voidreason")[0];
        // The copies need ids of their own, or they would overwrite each other and never add up to
        // 2500.
        reason["id"] = id;
        many.push_back(reason);
    }
    // One ending has a number for the time, the other a text for the status. The time follows the
    // data in the reply, so its fault shows only when the rows have been read.
    const std::pair<const char*, Json> endings[] = {{"lastUpdatedTime", 9}, {"status", "yes"}};
    for (const auto& [key, value] : endings) {
        Json reply = {{"status", true}, {"data", many}, {"lastUpdatedTime", "9"}};
        reply[key] = value;
        answer("GET", "voidreason", reply);
        EXPECT_EQ(finish(backOffice.downSync(DownTable::VoidReasons)), SyncOutcome::Failed);
        EXPECT_EQ(stored<VoidReasonObject>(), 0) << key;
    }
    // The same rows with a proper ending are all stored, which proves that the endings alone
    // caused the failures above.
    answer("GET", "voidreason", {{"status", true}, {"data", many}, {"lastUpdatedTime", "9"}});
    EXPECT_EQ(finish(backOffice.downSync(DownTable::VoidReasons)), SyncOutcome::Done);
    EXPECT_EQ(stored<VoidReasonObject>(), 2500);

    // Only the customer is wrong here, but the lists of the combined reply stand or fall together:
    // products and tickets stay out as well, and the products' time does not move.
    office.put("customers", {{"customer_id", "C1"}, {"name", 7}});
    EXPECT_EQ(finish(backOffice.totalDownSync()), SyncOutcome::Failed);
    EXPECT_EQ(stored<ProductObject>() + stored<TicketsObject>(), 0);
    EXPECT_EQ(timeOf(DownTable::Products), "0");
}

TEST_F(DownSync, AReplyOfManyBatchesIsStoredAsThoughReadWhole)
{
    using enum DownTable;
    // Copies the office's first row of the table under the ids 1 to 2500. The office must have at
    // least one row of it.
    const auto many = [&](DownTable table) {
        Json rows = Json::array();
        for (int id = 1; id <= 2500; ++id) {
            Json row = office.rows(rowOf(table).path.path)[0];
            row["id"] = id;
            rows.push_back(row);
        }
        return rows;
    };
    const auto fetch = [&](DownTable table, const Json& reply) {
        answer("GET", rowOf(table).path.path, reply);
        return finish(backOffice.downSync(table));
    };

    // The hours replace what is stored, however many batches they come in.
    const Json hours = many(CategoryAvailability);
    // If every batch cleared the table before writing, only the rows of the last one would be left
    // instead of 2500.
    EXPECT_EQ(
        fetch(CategoryAvailability, {{"status", true}, {"data", hours}, {"lastUpdatedTime", "9"}}),
        SyncOutcome::Done);
    // The namespace is needed because the enumerator of the same name, brought in by the using
    // above, hides the type.
    EXPECT_EQ(stored<vanu::CategoryAvailability>(), 2500);
    // An empty list replaces too: it takes the 2500 rows down to none.
    fetch(CategoryAvailability,
          {{"status", true}, {"data", Json::array()}, {"lastUpdatedTime", "9"}});
    EXPECT_EQ(stored<vanu::CategoryAvailability>(), 0);

    // What the side store took is undone with the rest of a refused reply.
    for (const DownTable table : {Surcharges, CustomerPromotions})
        EXPECT_EQ(fetch(table, {{"data", many(table)}, {"lastUpdatedTime", 9}}),
                  SyncOutcome::Failed);
    // These two tables live in the side store, a database of its own, so undoing the main store
    // would not be enough.
    ObjectStore& side = db.sideStore().store();
    EXPECT_EQ(side.box<SurchargeObject>().all().size(), 0);
    EXPECT_EQ(side.box<vanu::CustomerPromotions>().all().size(), 0);

    // A product stored as changed here keeps its later copies in the reply out, in any batch.
    Json first = office.rows("product")[0];
    first["is_sync"] = 0;
    Json second = first;
    second["is_sync"] = 1;
    second["name"] = "Renamed";
    // With a batch of 1 the two copies are written apart and the second meets a stored product;
    // with the default size they arrive together. The first name must win both times.
    for (const std::size_t batch : {std::size_t(1), defaultBatchSize}) {
        // Emptied so that the first copy is new in each round and not compared with the one stored
        // in the round before.
        db.box<ProductObject>().removeAll();
        backOffice.setBatchSize(batch);
        fetch(Products, {{"data", {first, second}}, {"lastUpdatedTime", "9"}});
        EXPECT_EQ(db.menu().getFoodById(first["id"].get<qint64>()).value().name.toStdString(),
                  first["name"].get<std::string>())
            << batch;
    }

    // A list that the reply names twice counts with its last value.
    const QByteArray twice = R"({"status":true,"data":[)" + jsonBytes(office.rows("voidreason")[0])
                             + R"(],"data":[],"lastUpdatedTime":"9"})";
    // Sent as raw bytes, because a Json object holds one value for each key. The first list has
    // one reason and the second none, so nothing may remain.
    office.route("GET", "voidreason",
                 [&](const sandbox::Request&) { return sandbox::Reply{.body = twice}; });
    EXPECT_EQ(finish(backOffice.downSync(VoidReasons)), SyncOutcome::Done);
    EXPECT_EQ(stored<VoidReasonObject>(), 0);
}

TEST_F(DownSync, APaymentRecordThatMovesToAnotherTicketLeavesTheFirstWithLess)
{
    sell("T1");
    sell("T2");
    PaymentRecordObject record{.recordId = "R1", .name = "Cash", .amount = 4, .isSync = 1};
    // The record keeps its id, so the second reply moves it instead of adding another. T1 goes
    // from 5.5 to 9.5 and back to 5.5, and T2 then rises from 5.5 to 9.5.
    for (const char* ticketId : {"T1", "T2"}) {
        record.ticketId = ticketId;
        answer("GET", "paymentrecord",
               {{"status", true}, {"data", {toJson(record)}}, {"lastUpdatedTime", "9"}});
        EXPECT_EQ(finish(backOffice.downSync(DownTable::PaymentRecords)), SyncOutcome::Done);
    }
    EXPECT_EQ(storedTicket("T1").paid, 5.5);
    EXPECT_EQ(storedTicket("T2").paid, 9.5);
}

TEST_F(DownSync, TheTicketsAndAccountsOfAReplyEndAsItsLastBatchLeavesThem)
{
    // The record first pays T9 and then moves to T8; the top-up is taken back within the reply.
    PaymentRecordObject moved{.recordId = "R9", .name = "Cash", .amount = 5.5, .isSync = 1};
    PaymentRecordObject topUp{.recordId = "X9", .name = "Cash", .amount = 5, .isSync = 1};
    topUp.customerId = "C9";
    // Four records in order: R9 on T9, R9 on T8, X9 with 5 and X9 with 0. The later copy of each
    // is the one that counts.
    Json records = Json::array();
    for (const char* ticketId : {"T9", "T8"}) {
        moved.ticketId = ticketId;
        records.push_back(toJson(moved));
    }
    for (const double amount : {5.0, 0.0}) {
        topUp.amount = amount;
        records.push_back(toJson(topUp));
    }
    // The order lines give both tickets something to pay: one item at 5.5, which is exactly what
    // R9 covers.
    for (const char* ticketId : {"T9", "T8"}) {
        OrderObject line;
        line.orderId = ticketId;
        line.ticketId = ticketId;
        line.productCount = 1;
        line.tempRate = 5.5;
        db.box<OrderObject>().put(line);
    }
    // A batch of 1 puts each of the four records in a batch of its own, and the default size takes
    // them together. Both ways must end alike, although T9 looks paid after the first record
    // alone.
    for (const std::size_t batch : {std::size_t(1), defaultBatchSize}) {
        db.box<PaymentRecordObject>().removeAll();
        db.box<CustomerObject>().removeAll();
        for (const char* ticketId : {"T9", "T8"}) {
            // Takes over the id of a ticket stored in the round before, so that it is overwritten
            // and reset to unpaid. Without the id a second ticket of the same name would be added.
            db.box<TicketsObject>().put(
                TicketsObject{.id = db.box<TicketsObject>()
                                        .findBy(&TicketsObject::ticketId, ticketId)
                                        .value_or(TicketsObject{})
                                        .id,
                              .ticketId = ticketId,
                              .ticketStatus = "UNPAID",
                              .subtotal = 5.5,
                              .isSync = 1});
        }
        // Written the way a received customer is, after the old payment records are gone, so the
        // credit of 10 is the starting point for the top-up.
        db.downSync().write(
            std::vector<CustomerObject>{{.customerId = "C9", .credit = 10, .isSync = 1}});
        backOffice.setBatchSize(batch);
        answer("GET", "paymentrecord",
               {{"status", true}, {"data", records}, {"lastUpdatedTime", "9"}});
        ASSERT_EQ(finish(backOffice.downSync(DownTable::PaymentRecords)), SyncOutcome::Done);

        EXPECT_EQ(storedTicket("T9").ticketStatus, "UNPAID") << batch;
        EXPECT_EQ(storedTicket("T9").paid, 0) << batch;
        EXPECT_EQ(storedTicket("T8").ticketStatus, "PAID") << batch;
        const CustomerObject customer = db.customers().getCustomerById("C9").value();
        // Counting the first copy of X9 alone would give 15. The second copy brings the top-up to
        // 0, so the credit is 10 again and the customer has nothing new to send.
        EXPECT_EQ(customer.credit, 10) << batch;
        EXPECT_EQ(customer.isSync, 1) << "Its credit never changed; " << batch;
    }
}

TEST_F(DownSync, ARecordThatAReplyNamesOnItsTicketAndThenOffItLeavesTheTicketWithout)
{
    // The record paid T7 here; the reply names it there and then as a top-up of an account.
    PaymentRecordObject record{.recordId = "R7", .name = "Cash", .amount = 5.5, .isSync = 1};
    record.ticketId = "T7";
    // The copy keeps the id R7 and loses its ticket, so storing it takes the payment away from T7.
    PaymentRecordObject topUp = record;
    topUp.ticketId.reset();
    topUp.customerId = "C7";
    for (const std::size_t batch : {std::size_t(1), defaultBatchSize}) {
        db.box<PaymentRecordObject>().removeAll();
        db.box<TicketsObject>().removeAll();
        db.box<TicketsObject>().put(
            {.ticketId = "T7", .ticketStatus = "PAID", .subtotal = 5.5, .paid = 5.5, .isSync = 1});
        // The payment is already stored on T7 before the reply comes. When both copies share a
        // batch, the last one names no ticket at all, and T7 must still be worked out anew.
        db.box<PaymentRecordObject>().put(record);
        backOffice.setBatchSize(batch);
        answer("GET", "paymentrecord",
               {{"status", true},
                {"data", {toJson(record), toJson(topUp)}},
                {"lastUpdatedTime", "9"}});
        ASSERT_EQ(finish(backOffice.downSync(DownTable::PaymentRecords)), SyncOutcome::Done);
        EXPECT_EQ(storedTicket("T7").paid, 0) << batch;
    }
}

TEST_F(DownSync, TheListsOfTheCombinedReplyAreStoredOneAfterTheOther)
{
    // The customer's base stands for the records stored before it, not for those that a
    // streamed read of the lists after it might have stored first.
    const std::optional<PaymentRecordObject> newest =
        db.box<PaymentRecordObject>().query().orderByDescending(&PaymentRecordObject::id).first();
    const CustomerObject customer{.customerId = "C7", .credit = 20, .isSync = 1};
    office.put("customers", toJson(customer));
    for (const char* recordId : {"R7", "R8"}) {
        PaymentRecordObject record{.recordId = recordId, .name = "Cash", .amount = 1, .isSync = 1};
        record.ticketId = "T7";
        office.put("paymentrecord", toJson(record));
    }
    // Both payment records fit in one batch, which would be full and ready to write before the
    // customers if the lists were not kept in order.
    backOffice.setBatchSize(2);
    ASSERT_EQ(finish(backOffice.totalDownSync()), SyncOutcome::Done);
    ASSERT_EQ(stored<PaymentRecordObject>(), newest ? 3 : 2);
    // A mark above the earlier newest id would mean that R7 or R8 was stored before the customer.
    // The -1 keeps a missing mark from passing as 0.
    EXPECT_EQ(db.customers().getCustomerById("C7").value().creditBaseMark.value_or(-1),
              newest ? newest->id : 0);
}

TEST_F(DownSync, AProductThatCannotBeReadIsLeftOutListedAndTheRestStored)
{
    Json broken = office.rows("product")[0];
    broken["id"] = 99999;
    // The product stays complete except for its cost, so the list can name both the record and the
    // field.
    broken.erase("cost");
    office.put("product", broken);
    const auto listed = [&] {
        return backOffice.skippedRecords().lines().join('\n').toStdString();
    };

    EXPECT_EQ(finish(backOffice.totalDownSync()), SyncOutcome::Done);
    EXPECT_EQ(stored<ProductObject>(), office.count("product") - 1);
    EXPECT_FALSE(db.menu().getFoodById(99999));
    // One unreadable product does not hold back the time, unlike a bad record in the tables tested
    // above.
    EXPECT_NE(timeOf(DownTable::Products), "0");
    EXPECT_THAT(listed(), testing::AllOf(HasSubstr("Product 99999: "), HasSubstr("cost")));

    // Back to "0", so that the product is sent again although the time had moved on. It is still
    // broken and must still be listed.
    Pref::setPref(rowOf(DownTable::Products).timeKey, "0");
    EXPECT_EQ(finish(backOffice.downSync(DownTable::Products)), SyncOutcome::Done);
    EXPECT_EQ(stored<ProductObject>(), office.count("product") - 1);
    EXPECT_THAT(listed(), HasSubstr("Product 99999: "));

    // Once the product can be read it is stored, and its line leaves the list.
    broken["cost"] = 1.5;
    office.put("product", broken);
    Pref::setPref(rowOf(DownTable::Products).timeKey, "0");
    finish(backOffice.downSync(DownTable::Products));
    EXPECT_TRUE(db.menu().getFoodById(99999));
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(DownSync, WithPeersTicketsAreFetchedOnlyOnce)
{
    Pref::set(prefs::localSync, true);
    EXPECT_EQ(finish(backOffice.downSync(DownTable::Tickets)), SyncOutcome::Done);
    // The first pull was still made with the peers switched on; only the repeat is declined, and
    // that does not count as a failure.
    EXPECT_EQ(finish(backOffice.downSync(DownTable::Tickets)), SyncOutcome::NotNeeded);
}

TEST_F(DownSync, AReplyFromBeforeASignOutIsDiscarded)
{
    office.inject({.kind = Fault::Hold});
    Task<SyncOutcome> staff = backOffice.downSync(DownTable::Staff);
    Task<SyncOutcome> sales = backOffice.totalDownSync();
    Task<std::optional<Json>> token = backOffice.reInintToken();
    // All three requests must be waiting at the office before the sign-out, so that each reply
    // belongs to the session that has ended.
    ASSERT_TRUE(waitUntil([&] { return office.heldReplies() == 3; }));

    ASSERT_TRUE(finish(sync.logout()));
    office.heal();
    // The late replies have to run through to the end before the stores are checked, or an empty
    // store would prove nothing.
    finish(std::move(staff));
    finish(std::move(sales));
    finish(std::move(token));

    EXPECT_EQ(stored<StaffObject>() + stored<ProductObject>(), 0);
    EXPECT_EQ(allTimes().count("0"), allTimes().size());
    // A late reply to the token request must not give the signed-out terminal a token again.
    EXPECT_EQ(Pref::get(prefs::token), "");
    std::ignore = takeCrashReports(); // The token check is refused.
}

TEST_F(DownSync, CyclesRunOneAtATime)
{
    // Holds a single product request, which stops the first cycle halfway. The second one asks to
    // drop the tables and would do so under the first if it did not wait.
    office.inject({.kind = Fault::Hold, .path = "product", .times = 1});
    Task<bool> first = sync.sync();
    Task<bool> second = sync.sync({.force = true, .dropTables = true});
    ASSERT_TRUE(aReplyIsHeld());
    clock.advance(10s);
    // Ten seconds on the test clock give the second cycle its chance to start. One staff request
    // shows that only the first has been running.
    EXPECT_EQ(office.requests("GET", "staff").size(), 1);

    office.heal();
    EXPECT_TRUE(finish(std::move(first)) && finish(std::move(second)));
    EXPECT_EQ(stored<ProductObject>(), office.count("product"));
}

TEST_F(DownSync, TablesAreDroppedOnlyWhenNothingWouldBeLost)
{
    finish(sync.sync());
    // The office does not know this reason, so a plain pull leaves it alone and only dropping the
    // tables removes it. Its absence is how refreshDrops tells that they were dropped.
    VoidReasonObject stale;
    stale.id = 999;
    db.box<VoidReasonObject>().put(stale);
    const auto refreshDrops = [&] {
        // Cleared so that front() is the first message of this refresh. The fault is healed after
        // each one, so the next begins with a working office.
        prompts.shown.clear();
        finish(sync.sync({.force = true, .dropTables = true}));
        office.heal();
        return !db.box<VoidReasonObject>().get(stale.id);
    };

    // One table that cannot be read is enough to keep them all, because dropped rows could not be
    // fetched again.
    office.inject({.kind = Fault::Garble, .path = "staff"});
    EXPECT_FALSE(refreshDrops());
    EXPECT_THAT(prompts.shown.front().toStdString(), HasSubstr("did not answer"));

    sell("T1");
    // The rest of the sale goes up and only the payment is refused, so exactly one record would be
    // lost by dropping.
    office.inject({.kind = Fault::Fail, .method = "POST", .path = "paymentrecord"});
    EXPECT_FALSE(refreshDrops());
    EXPECT_THAT(prompts.shown.front().toStdString(), HasSubstr("1 record has not reached"));

    // Now the payment goes up first, then the tables are dropped and filled again. The one payment
    // record has come back from the office.
    EXPECT_TRUE(refreshDrops());
    EXPECT_EQ(stored<PaymentRecordObject>(), 1);
    EXPECT_EQ(stored<StaffObject>(), office.count("staff"));
}

TEST_F(DownSync, SigningOutWarnsOfSalesThatCannotBeSent)
{
    sell("T1");
    office.takeDown();
    EXPECT_FALSE(finish(sync.logout()));
    // A sale makes four records: the ticket, its order line, the modifier and the payment. While
    // they are unsent, the refused sign-out leaves them and the session in place.
    EXPECT_THAT(lastMessage(), HasSubstr("4 records have not reached"));
    EXPECT_EQ(countUnsynced(db), 4);
    EXPECT_TRUE(Pref::get(prefs::userLogged));

    // The user now agrees to lose them, so the sign-out goes through with the office still down
    // and empties the store.
    prompts.answers = {true};
    EXPECT_TRUE(finish(sync.logout()));
    EXPECT_EQ(stored<TicketsObject>(), 0);
    EXPECT_FALSE(Pref::get(prefs::userLogged));
    EXPECT_FALSE(finish(sync.sync()));
}

TEST_F(DownSync, SigningOutWarnsOfACardPaymentThatMayHaveBeenCharged)
{
    // No sale is made here, so the payment whose result is unknown is what stops the sign-out.
    sync.setCardPaymentTest([] { return CardPayment::Unresolved; });
    EXPECT_FALSE(finish(sync.logout()));
    EXPECT_THAT(lastMessage(), HasSubstr("may have been charged"));
}

class PrefSync : public SyncFixture {};

TEST_F(PrefSync, TheBackOfficeCannotRewindTheTerminalsOwnState)
{
    Pref::setAll({{prefs::paymentStatus, "COMPLETE"}, {prefs::staffId, "2"}});
    // The first two keys are already set here and must keep their values. Of the others only the
    // text and the flag are taken over: the terminal's own keys are left out, and so is a number.
    const Json received{{"PAYMENT_STATUS", "INCOMPLETE"},
                        {"STAFF_ID", "1"},
                        {"MAIN_TERMINAL", "99"},
                        {"PAYING", "5.0"},
                        {"A_TEXT", "x"},
                        {"A_FLAG", true},
                        {"A_NUMBER", 3}};
    answer("GET", "pref", {{"data", {{"prefdata", received}}}, {"lastUpdatedTime", "4"}});

    EXPECT_EQ(finish(backOffice.downSync(DownTable::Preferences)), SyncOutcome::Done);

    EXPECT_EQ(Pref::get(prefs::paymentStatus), "COMPLETE");
    EXPECT_EQ(Pref::get(prefs::staffId), "2");
    EXPECT_EQ(Pref::value("A_TEXT"), PrefValue(QString("x")));
    EXPECT_EQ(Pref::value("A_FLAG"), PrefValue(true));
    for (const char* key : {"MAIN_TERMINAL", "PAYING", "A_NUMBER"})
        EXPECT_FALSE(Pref::contains(key)) << key;
}

TEST_F(PrefSync, ChangedSettingsGoUpUntilAcceptedAndWithoutTheToken)
{
    EXPECT_EQ(finish(backOffice.prefUpSync()), SyncOutcome::NotNeeded);
    // Before this pull there was nothing to send; after it the settings are due to go up.
    finish(backOffice.downSync(DownTable::Preferences));

    // One fault for each of the three attempts. The last is a refusal with HTTP status 200, so the
    // status alone does not count as acceptance.
    office.inject({.kind = Fault::Fail, .times = 1});
    office.inject({.kind = Fault::Garble, .times = 1});
    office.inject({.times = 1, .reply = sandbox::Reply::refusal(200, "No")});
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(finish(backOffice.prefUpSync()), SyncOutcome::Failed);
    // The settings stay due through all three failures, and only the accepted upload ends that.
    EXPECT_EQ(finish(backOffice.prefUpSync()), SyncOutcome::Done);
    EXPECT_EQ(finish(backOffice.prefUpSync()), SyncOutcome::NotNeeded);

    // A changed setting makes an upload due again, and the general upload carries it along with
    // the sales.
    Pref::set(prefs::manualIp, "127.0.0.9");
    finish(sync.upSync());
    const Json sent = office.requests("POST", "pref").back().json();
    EXPECT_EQ(sent["terminal_id"], "11");
    EXPECT_EQ(sent["prefdata"]["MANUAL_IP"], "127.0.0.9");
    EXPECT_FALSE(sent["prefdata"].contains("TOKEN") || sent["prefdata"].contains("PREF_TIME"));
    EXPECT_THAT(pushNotices, IsEmpty());
}

} // namespace
} // namespace vanu::test
