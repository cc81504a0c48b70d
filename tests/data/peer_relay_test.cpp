/*
 * Tests how changes made on this terminal reach its peers and how records from peers are merged
 * here. A change is stored together with a pending delivery, is sent when its event runs, and then
 * has a queue row in the side store until the peers acknowledge it; resend rounds repeat what is
 * still open. The sender is a recorder, so tests compare events, addresses and copy names instead
 * of network traffic. Time moves only when a test advances the clock, and deliveries need settle
 * or finish to run before the queue is read.
 */
#include "support/data_fixture.h"

#include <QFileInfo>

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps first sends in sent and repeats in resent, while the names of both go into copies in the
// order they went out. The last element of copies is thus the name of the latest copy, which the
// acknowledgement tests rely on.
struct RecordingSender : RelaySender {
    QStringList peerAddresses() override { return peers; }
    void emitSocketDataForSlaves(const QString& event, const Json& data) override
    {
        sent << event;
        last = data;
    }
    void emitAllForSlaves(const std::vector<RelayedCopy>& records) override
    {
        for (const RelayedCopy& record : records) {
            emitSocketDataForSlaves(record.event, record.data);
            copies.push_back(record.copy);
        }
    }
    Task<> emitSocketData(RelayedCopy record, QString address) override
    {
        resent << record.event + " to " + address;
        copies.push_back(record.copy);
        co_return;
    }

    // The first address is a prefix of the second, so matching acknowledgements by part of the
    // text would mix up the two peers.
    QStringList peers{"127.0.0.2", "127.0.0.22"};
    QStringList sent;
    QStringList resent;
    /// The name of each copy that went out, to every peer or one.
    std::vector<qint64> copies;
    // Holds the data of the latest first send only; a resend does not change it.
    Json last;
};

// Local sync is switched on for each test, and the recorder takes the place of the network.
class PeerRelayTest : public DataFixture {
protected:
    PeerRelayTest()
    {
        Pref::set(prefs::localSync, true);
        db.setRelaySender(&sender);
    }

    /// Once the deliveries of the changes so far have run.
    std::vector<SyncEnsure> rows()
    {
        settle();
        return db.sideStore().store().box<SyncEnsure>().all();
    }
    // Runs one round to its end and empties the record, so the result holds what this round sent
    // and nothing from earlier ones.
    QStringList resend()
    {
        finish(db.relay().resendUnacknowledged());
        return std::exchange(sender.resent, {});
    }

    RecordingSender sender;
};

TEST_F(PeerRelayTest, LinesGoAtOnceAndTheTicketASecondLaterInItsLatestForm)
{
    OrderModel line = cartLine("Latte", 5);
    line.modifiers = {{.id = 1}};
    const QString ticketId = sendTicket({line});
    // The ticket is not among these yet: it waits a second, while its line and modifier go at
    // once.
    EXPECT_THAT(sender.sent, ElementsAre("ORDER", "ORDER_MODIFIER"));

    clock.advance(500ms);
    // The price changes halfway through the second. The wait is not started again, so one ticket
    // goes out at 1000 ms and already carries the new subtotal of 6.
    db.tickets().updateTicketPrice(ticketId, 6);
    clock.advance(500ms);
    EXPECT_THAT(sender.sent, ElementsAre("ORDER", "ORDER_MODIFIER", "TICKET"));
    EXPECT_EQ(sender.last["subtotal"], 6);
    // One queue row each for the line, the modifier and the ticket; the price change adds none.
    EXPECT_EQ(rows().size(), 3U);
}

TEST_F(PeerRelayTest, TrainingSalesStayHereAndSyncOffOnlyQueues)
{
    Pref::set(prefs::trainingMode, true);
    // In training neither the ticket nor the cash record leaves this terminal, even after the
    // ticket's second. A customer is still relayed.
    sendTicket({cartLine("Latte", 5)});
    db.payments().withdrawCash(5, "");
    db.customers().addCustomer({.customerId = "c"});
    clock.advance(1s);
    EXPECT_THAT(sender.sent, ElementsAre("CUSTOMER"));

    Pref::set(prefs::localSync, false);
    db.customers().addCustomer({.customerId = "d"});
    // An id with no stored customer queues nothing. The two rows below belong to c and d.
    db.relay().relayCustomerToOtherPos("not stored");
    EXPECT_EQ(sender.sent.size(), 1);
    EXPECT_EQ(rows().size(), 2U);
    // With sync off a round sends nothing either, but the row of d stays queued.
    EXPECT_THAT(resend(), IsEmpty());
}

// Acknowledgements here do not name a copy, so each has to be credited to the oldest copy it could
// answer. Counting the late one for the newest copy would lose the edit on that peer.
TEST_F(PeerRelayTest, ALateAcknowledgementOfAnEarlierCopyLeavesTheNewestToBeSentAgain)
{
    db.customers().addCustomer({.customerId = "c"});
    settle();
    db.customers().editCustomer("c", [](CustomerObject& customer) { customer.name = "Ana"; });
    settle();
    db.customers().editCustomer("c", [](CustomerObject& customer) { customer.name = "Ann"; });
    ASSERT_EQ(rows().size(), 2U) << "the newest copy's row, and one for the copies before it";
    // Three copies went out, and this peer answers for each, which settles both rows as far as it
    // is concerned.
    for (int repeat = 0; repeat < 3; ++repeat)
        db.relay().updateModel("CUSTOMER", "c", "127.0.0.22");
    // The first copy's acknowledgement comes late; the frame of the edit was lost.
    db.relay().updateModel("CUSTOMER", "c", "127.0.0.2");
    EXPECT_TRUE(rows()[0].done);
    EXPECT_FALSE(rows()[1].done);
    EXPECT_THAT(resend(), ElementsAre("CUSTOMER to 127.0.0.2")) << "once, as it is stored now";

    db.relay().updateModel("CUSTOMER", "c", "127.0.0.2");
    EXPECT_TRUE(rows()[1].done);
    EXPECT_THAT(resend(), IsEmpty());

    // A delivered copy's row gives way to the next one's.
    db.customers().editCustomer("c", [](CustomerObject& customer) { customer.name = "Bea"; });
    ASSERT_EQ(rows().size(), 1U);
    sender.peers = {"127.0.0.2", "127.0.0.3"};
    db.startJobs();
    clock.advance(20min);
    EXPECT_EQ(sender.resent.count("CUSTOMER to 127.0.0.2"), 5);
    EXPECT_EQ(sender.resent.count("CUSTOMER to 127.0.0.3"), 5);
    // Attempts are counted per round, not per peer: two peers got five sends each, and the row
    // says 5, not 10.
    EXPECT_EQ(rows()[0].attemptCount, 5);
}

TEST_F(PeerRelayTest, AnAcknowledgementThatNamesItsCopyDeliversThatCopyAndNoNewerOne)
{
    const auto rename = [&](const char* name) {
        db.customers().editCustomer("c", [&](CustomerObject& customer) { customer.name = name; });
        settle();
    };
    // Both peers answer for the same named copy. Unlike in the test before, the fourth argument
    // says which copy is meant.
    const auto acknowledge = [&](qint64 copy) {
        for (const QString& peer : sender.peers)
            db.relay().updateModel("CUSTOMER", "c", peer, copy);
    };
    // Three copies go out: both peers answer for the first two, and the third frame is lost.
    db.customers().addCustomer({.customerId = "c"});
    settle();
    rename("Ana");
    rename("Ann");
    ASSERT_EQ(sender.copies.size(), 3U);
    // Taken as a copy of the list, because resends go on adding names to the sender's own.
    const std::vector<qint64> relayed = sender.copies;
    acknowledge(relayed[0]);
    acknowledge(relayed[1]);
    EXPECT_THAT(resend(), ElementsAre("CUSTOMER to 127.0.0.2", "CUSTOMER to 127.0.0.22"));
    EXPECT_EQ(sender.copies.back(), relayed[2]) << "named as the newest copy";

    // That copy reached the peers twice, by the relay and by the round, and both answers come
    // after a newer copy went out.
    rename("Bea");
    // The second answer to this copy must not be credited to the newer one. If it were, the next
    // round would send nothing and the peers would keep the name Ann.
    acknowledge(relayed[2]);
    acknowledge(relayed[2]);
    EXPECT_THAT(resend(), ElementsAre("CUSTOMER to 127.0.0.2", "CUSTOMER to 127.0.0.22"));
    acknowledge(sender.copies.back());
    EXPECT_THAT(resend(), IsEmpty());
    for (const SyncEnsure& row : rows())
        EXPECT_TRUE(row.done) << row.id;
}

TEST_F(PeerRelayTest, ARoundReadsAShopsHistoryOfRowsASliceAtATimeAmidOtherEvents)
{
    const Box<SyncEnsure> queue = db.sideStore().store().box<SyncEnsure>();
    // Three slices are the point of the test: a round that yields between slices lets the queued
    // event in while rows are still waiting.
    const qint64 rows = 3 * SideStoreController::rowsInASlice;
    std::vector<SyncEnsure> history;
    // Each row has its own typeId. No such orders are stored, yet every row has to be counted as
    // attempted by the end.
    for (qint64 row = 0; row < rows; ++row)
        history.push_back({.type = "ORDER", .typeId = QString::number(row)});
    queue.putAll(history);
    const auto counted = [&] {
        return queue.query().greater(&SyncEnsure::attemptCount, 0).count();
    };
    // As a tap would come while the round runs.
    std::optional<qint64> countedThen;
    Task<> round = db.relay().resendUnacknowledged();
    // Posted after the round is created and handled by the event loop. It can therefore run during
    // the round only if the round gives control back.
    QMetaObject::invokeMethod(qApp, [&] { countedThen = counted(); }, Qt::QueuedConnection);
    finish(std::move(round));
    ASSERT_TRUE(countedThen);
    EXPECT_LT(*countedThen, rows) << "the tap waited for the whole queue";
    EXPECT_EQ(counted(), rows);
}

TEST_F(PeerRelayTest, AChangeIsOnItsWayOnceStoredThoughARestartComesBeforeItGoes)
{
    const QString ticketId = sendTicket({cartLine("Latte", 5)});
    // Lets the ticket's first copy go, so that what is still outstanding afterwards is the void.
    clock.advance(1s);
    db.tickets().voidTicket(ticketId, "walked out");
    // The terminal restarts within the ticket's second: only what was stored is left.
    PeerRelay restarted(db);
    finish(restarted.resendUnacknowledged());
    EXPECT_TRUE(sender.resent.contains("TICKET to 127.0.0.2"));
    EXPECT_TRUE(sender.resent.contains("TICKET to 127.0.0.22"));
    EXPECT_THAT(db.box<PendingDelivery>().all(), IsEmpty()) << "the queue has it now";
}

TEST_F(PeerRelayTest, AChangeAndItsDeliveryAreStoredTogetherOrNotAtAll)
{
    // All that the changes below work on must be stored before the trigger exists, since storing
    // it needs deliveries too.
    const QString ticketId = sendTicket({cartLine("Latte", 5)});
    const QString orderId = db.lines().getOrdersByTicketId(ticketId).front().orderId;
    const QString dayId = db.attendance().checkinStaff(1, Clock::now().date()).attendanceId;
    db.customers().addCustomer({.customerId = "c"});
    settle();
    // As though the terminal stopped as the delivery was to be written.
    db.store().database().execute("CREATE TEMP TRIGGER stopped BEFORE INSERT ON PendingDelivery"
                                  " BEGIN SELECT RAISE(ABORT, 'stopped'); END");
    // The row count shows an added record and the sum of revisions an altered one. SQLite's total
    // gives 0.0 for an empty table where sum would give null.
    const auto rowsOf = [&](const char* table) {
        Statement rows = db.store().database().prepare(
            std::string("SELECT count(*), total(revision) FROM ") + table);
        std::ignore = rows.step();
        return std::pair(rows.integer(0), rows.real(1));
    };
    const struct {
        const char* change;
        const char* table;
        std::function<void()> make;
    } changes[] = {
        {"cash in", "PaymentRecordObject", [&] { db.payments().withdrawCash(5, "float"); }},
        {"a top-up", "PaymentRecordObject",
         [&] { db.customers().addCreditToCustomer("c", 5, "Cash"); }},
        {"a clock-in", "AttendanceObject",
         [&] { db.attendance().checkinStaff(2, Clock::now().date()); }},
        {"a clock-out", "AttendanceObject", [&] { db.attendance().checkout(dayId); }},
        {"a customer", "CustomerObject",
         [&] { db.customers().editCustomer("c", [](CustomerObject& c) { c.name = "Ana"; }); }},
        {"a line moved", "OrderObject", [&] { db.lines().changeOrder(orderId, "T2"); }},
        {"a modifier", "OrderModifierObject",
         [&] { db.lines().insertData({.ordermodifierId = "m", .orderId = orderId}); }},
        {"the kitchen's marks", "TicketsObject", [&] { db.tickets().resetKitchenMarks(ticketId); }},
    };
    for (const auto& change : changes) {
        // Taken anew for every change, as several of them share a table.
        const auto before = rowsOf(change.table);
        EXPECT_ANY_THROW(change.make()) << change.change;
        EXPECT_EQ(rowsOf(change.table), before) << change.change;
    }
}

TEST_F(PeerRelayTest, AStoredQueueOfAnEarlierVersionKeepsTheNewestRowOfEachRecordOnce)
{
    const Box<SyncEnsure> queue = db.sideStore().store().box<SyncEnsure>();
    // Opens the side store again from the same directory, as a start of the program would. The
    // queue box above is used only before this; rows() asks for the store afresh.
    const auto reopen = [&] {
        db.sideStore().initSideStore(QFileInfo(db.sideStore().store().database().path()).path());
    };
    // The first and last rows are for the same record, and the last is the newer. The middle one
    // shares the typeId but not the type, so it is a different record.
    queue.putAll({{.type = "ORDER", .typeId = "o"},
                  {.type = "ORDER_MODIFIER", .typeId = "o"},
                  {.ips = {"127.0.0.2"}, .type = "ORDER", .typeId = "o"}});
    reopen();
    ASSERT_EQ(rows().size(), 3U) << "this version's rows of copies on their way stay";

    // Version 0 marks the file as written by an earlier version, so opening it reduces the queue
    // to one row per record. Without this mark, the reopening above left all three in place.
    db.sideStore().store().database().execute("PRAGMA user_version = 0");
    reopen();
    ASSERT_EQ(rows().size(), 2U);
    EXPECT_EQ(rows()[0].type, "ORDER_MODIFIER");
    EXPECT_THAT(rows()[1].ips, ElementsAre("127.0.0.2")) << "the row of what was sent last";
}

TEST_F(PeerRelayTest, APeersTicketNeitherReopensAPaidOneNorCancelsAnUpload)
{
    const struct {
        const char* localStatus;
        int localSync;
        const char* receivedStatus;
        int receivedSync;
        const char* status;
        int sync;
    } cases[] = {
        // The back office keeps the copy sent last, which may be the peer's: a paid ticket sent
        // up here goes up again, paid or as the peer's void closed it.
        {"PAID", 1, "UNPAID", 0, "PAID", 0}, {"PAID", 0, "HOLD", 0, "PAID", 0},
        {"PAID", 1, "VOID", 0, "VOID", 0},   {"UNPAID", 0, "PAID", 0, "PAID", 1},
        {"UNPAID", 0, "HOLD", 1, "HOLD", 0},
    };
    // Each pass stores the ticket "t" again in its local form. In the last case the peer says 1
    // while the upload from here is still waiting; the HOLD is taken over but the 0 stays.
    for (const auto& merge : cases) {
        db.tickets().addTicket(
            {.ticketId = "t", .ticketStatus = merge.localStatus, .isSync = merge.localSync});
        // The peer's row id of 99 must not come along: the ticket is matched by ticketId and keeps
        // its local id 1.
        const TicketsObject received{.id = 99,
                                     .ticketId = "t",
                                     .ticketStatus = merge.receivedStatus,
                                     .isSync = merge.receivedSync};

        EXPECT_EQ(db.relay().receive("TICKET", toJson(received)), "t");
        const TicketsObject stored = storedTicket("t");
        EXPECT_TRUE(stored.id == 1 && stored.ticketStatus == merge.status
                    && stored.isSync == merge.sync)
            << merge.receivedStatus << " over " << merge.localStatus;
    }
}

TEST_F(PeerRelayTest, AModifiersShareSplitOffHereStandsAgainstACopyFromBefore)
{
    OrderModel latte = cartLine("Latte", 5);
    latte.modifiers = {{.id = 1, .quantity = 1, .name = "Oat", .price = 1}};
    const QString orderId = db.lines().getOrdersByTicketId(sendTicket({latte})).at(0).orderId;
    // Held by value from before the split, this serves below as the outdated copy that others send
    // back.
    const OrderModifierObject before = db.lines().getModifiersOf(orderId).at(0);
    // Splitting the line in two halves the modifier's price, from 1 to 0.5.
    ASSERT_TRUE(db.lines().splitLine(orderId, 2));
    // Read from the store on each call, so that every check sees the effect of the latest write.
    const auto here = [&] {
        return db.box<OrderModifierObject>().findBy(&OrderModifierObject::ordermodifierId,
                                                    before.ordermodifierId);
    };
    ASSERT_EQ(here()->price, 0.5);

    // A peer's copy, and the back office's, both from before the split; the one here sent up.
    db.relay().receive("ORDER_MODIFIER", toJson(before));
    EXPECT_EQ(here()->price, 0.5) << "relayed";
    // Marked as sent up, the share has no pending upload to protect it. The outdated copy must
    // still lose, and the mark must return to 0 so that the back office gets the 0.5.
    OrderModifierObject sent = *here();
    sent.isSync = 1;
    db.box<OrderModifierObject>().put(sent);
    db.downSync().write(std::vector{before});
    EXPECT_EQ(here()->price, 0.5) << "down-synced";
    EXPECT_EQ(here()->isSync, 0) << "the share goes up again";
}

TEST_F(PeerRelayTest, AnotherShopsRecordsAreRefusedBeforeAnythingIsStored)
{
    Pref::set(prefs::userId, "207");
    const std::pair<const char*, Json> records[] = {
        {"TICKET", toJson(TicketsObject{.ticketId = "t", .userId = 9})},
        {"ORDER", toJson(OrderObject{.orderId = "o", .userId = 9})},
        {"ORDER_MODIFIER", toJson(OrderModifierObject{.ordermodifierId = "m", .userId = 9})},
        {"PAYMENT_RECORD", toJson(PaymentRecordObject{.recordId = "p", .userId = 9})},
        {"CUSTOMER", toJson(CustomerObject{.customerId = "c", .userId = 9})},
        {"ATTENDANCE", toJson(AttendanceObject{.attendanceId = "a", .userId = 9})},
    };
    // The same record is read twice, first with shop 9 and then with 207, so the refusal can be
    // down to the shop id alone.
    for (const auto& [type, record] : records) {
        EXPECT_THROW(std::ignore = db.relay().read(type, record), RefusedRecord) << type;
        Json ours = record;
        // Attendance spells the key differently from the rest. The string_view makes this a
        // comparison of text; two plain char pointers would be compared by address.
        ours[type == std::string_view("ATTENDANCE") ? "userId" : "user_id"] = 207;
        EXPECT_TRUE(db.relay().read(type, ours)) << type;
    }
    EXPECT_FALSE(db.tickets().getTicketById("t"));
}

TEST_F(PeerRelayTest, APeersRecordKeepsLocalIdsAndPromotionProgress)
{
    // Takes local id 1, the same id as the peer's record below. Two records afterwards show that
    // the peer's one was added and did not overwrite it.
    db.payments().withdrawCash(5, "");
    db.relay().receive("PAYMENT_RECORD", toJson(PaymentRecordObject{.id = 1, .recordId = "peer"}));
    EXPECT_EQ(db.box<PaymentRecordObject>().query().count(), 2);

    db.customers().addCustomer({.customerId = "c"});
    // The progress is kept on the customer, and the peer's copy arrives without any. Taking that
    // copy over whole would wipe it.
    db.customers().savePromotionProgress("c", R"({"3":0.5})");
    db.relay().receive("CUSTOMER",
                       toJson(CustomerObject{.customerId = "c", .name = "Ana", .credit = 9}));
    // A peer's copy brings its details; the credit is the sum of the records here.
    const CustomerObject customer = db.customers().getCustomerById("c").value();
    EXPECT_TRUE(customer.name == "Ana" && customer.credit == 0
                && customer.cussstomerMapp == R"({"3":0.5})");

    // An unknown event is ignored and gives no id, while a known event with an incomplete record
    // throws.
    EXPECT_FALSE(db.relay().receive("PING", Json()));
    EXPECT_THROW(db.relay().receive("ORDER", Json::object()), JsonError);
}

} // namespace
} // namespace vanu::test
