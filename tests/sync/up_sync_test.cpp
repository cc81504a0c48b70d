#include "model/customer_object.h"
#include "services/sync/un_sync.h"
#include "sync/sync_fixture.h"

namespace vanu::test {
namespace {

using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

class UpSync : public SyncFixture {};

TEST_F(UpSync, TheTimerSendsASaleInOrderAndTellsTheOtherTerminals)
{
    sync.initSync();
    clock.advance(5s);
    EXPECT_THAT(office.requests(), IsEmpty());

    sell("T1");
    clock.advance(5s);
    ASSERT_TRUE(waitUntil([&] { return !pushNotices.isEmpty(); }));

    QStringList paths;
    for (const sandbox::Request& request : office.requests())
        paths << request.path;
    EXPECT_THAT(paths, ElementsAre("ticket", "orders", "ordermodifier", "paymentrecord"));
    EXPECT_EQ(countUnsynced(db), 0);
    EXPECT_THAT(pushNotices, ElementsAre("11PREFIX2026-03-10 09:41:10.000"));
}

TEST_F(UpSync, EverySaleArrivesOnceAfterAnyKindOfOutage)
{
    const std::function<void()> outages[] = {
        [&] { office.takeDown(); },
        [&] { office.inject({.kind = Fault::Fail}); },
        [&] { office.inject({.kind = Fault::Garble}); },
        [&] { office.inject({.kind = Fault::Drop}); },
        [&] { office.inject({.reply = sandbox::Reply::json({{"status", "true"}})}); },
        [&] { office.inject({.kind = Fault::Hold}); },
    };
    std::size_t sales = 0;
    for (const auto& outage : outages) {
        SCOPED_TRACE(sales);
        outage();
        sell(QString("T%1").arg(++sales));
        EXPECT_GT(finishThroughSilence(sync.upSync()), 0);
        EXPECT_EQ(countUnsynced(db), 4);

        office.bringUp();
        office.heal();
        EXPECT_EQ(finish(sync.upSync()), 0);
        EXPECT_EQ(countUnsynced(db), 0);
        for (const char* table : {"ticket", "orders", "ordermodifier", "paymentrecord"})
            EXPECT_EQ(office.count(table), sales) << table;
    }
}

TEST_F(UpSync, OnlyTheListedTicketsCountAsAccepted)
{
    sell("T1");
    sell("T2");
    answer("POST", "ticket", {{"status", true}});
    EXPECT_EQ(finish(backOffice.upSync(UpTable::Tickets)), SyncOutcome::Failed);

    const qint64 first = db.upSync().unsynced<TicketsObject>().at(0).transId->toLongLong();
    answer("POST", "ticket", {{"status", true}, {"trans_ids", {first}}});
    EXPECT_EQ(finish(backOffice.upSync(UpTable::Tickets)), SyncOutcome::Failed);

    const auto left = db.upSync().unsynced<TicketsObject>();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].ticketId, "T2");
}

TEST_F(UpSync, ARecordEditedDuringItsUploadGoesUpAgain)
{
    sell("T1");
    CustomerObject customer{.customerId = "C-new", .name = "Mere"};
    db.box<CustomerObject>().put(customer);
    office.inject({.kind = Fault::Hold});
    Task<SyncOutcome> tickets = backOffice.upSync(UpTable::Tickets);
    Task<SyncOutcome> customers = backOffice.upSync(UpTable::Customers);
    ASSERT_TRUE(waitUntil([&] { return office.heldReplies() == 2; }));

    markPaid("T1");
    customer.credit = 20;
    db.box<CustomerObject>().put(customer);
    office.heal();
    finish(std::move(tickets));
    finish(std::move(customers));
    finish(sync.upSync());

    EXPECT_EQ(office.find("ticket", "ticket_id", "T1")["ticket_status"], "PAID");
    EXPECT_EQ(office.find("customers", "customer_id", "C-new")["credit"], 20);
}

TEST_F(UpSync, ACreditRecordIsKnownUpOnlyTogetherWithTheWordToThePeers)
{
    // The peers hold a customer back while this terminal's credit record may be missing at the
    // back office: the mark that it is up and the word of it to them are one.
    const auto topUp = [&] {
        db.box<PaymentRecordObject>().removeAll();
        db.customers().addCreditToCustomer("c", 5, "Cash");
        return db.upSync().unsynced<PaymentRecordObject>().at(0);
    };
    const std::function<void(const PaymentRecordObject&)> roads[] = {
        // Its up-sync's reply.
        [&](const PaymentRecordObject&) { std::ignore = finish(sync.upSync()); },
        // A down-sync that shows it up, its up-sync's reply having been lost.
        [&](const PaymentRecordObject& record) {
            PaymentRecordObject copy = record;
            copy.isSync = 1;
            answer("GET", "paymentrecord",
                   {{"status", true}, {"data", {toJson(copy)}}, {"lastUpdatedTime", "9"}});
            std::ignore = finish(backOffice.downSync(DownTable::PaymentRecords));
        },
    };
    db.customers().addCustomer({.customerId = "c"});
    settle();
    for (const auto& road : roads) {
        const PaymentRecordObject record = topUp();
        settle();
        // As though the terminal stopped as the word was to be written.
        db.store().database().execute("CREATE TEMP TRIGGER stopped BEFORE INSERT ON"
                                      " PendingDelivery BEGIN SELECT RAISE(ABORT, 'stopped'); END");
        try {
            road(record);
        } catch (const std::exception&) {
        }
        db.store().database().execute("DROP TRIGGER stopped");
        EXPECT_EQ(db.upSync().unsynced<PaymentRecordObject>().size(), 1U);
    }
    std::ignore = takeCrashReports();
}

TEST_F(UpSync, RunsDoNotPileUpBehindASlowReply)
{
    sell("T1");
    answer("POST", "ticket", {{"status", false}});
    office.inject({.kind = Fault::Hold, .path = "ticket", .times = 1});
    sync.initSync();
    clock.advance(5s);
    ASSERT_TRUE(aReplyIsHeld());

    clock.advance(40s);
    office.heal();
    ASSERT_TRUE(waitUntil([&] { return !sync.hasRunningTasks(); }));

    EXPECT_EQ(office.requests("POST", "ticket").size(), 2);
    EXPECT_EQ(pushNotices.size(), 2) << "A refused up-sync is announced too";
}

TEST_F(UpSync, NothingGoesUpInTrainingWhilePausedOrSignedOut)
{
    sell("T1");
    const std::function<void(bool)> switches[] = {
        [](bool on) { Pref::set(prefs::trainingMode, on); },
        [](bool on) { Pref::set(prefs::terminalLogged, !on); },
        [&](bool on) { sync.setOfflineSync(on); },
    };
    for (const auto& set : switches) {
        set(true);
        finish(sync.upSync());
        set(false);
    }
    EXPECT_THAT(office.requests(), IsEmpty());
    EXPECT_THAT(pushNotices, IsEmpty());
}

TEST_F(UpSync, WithPeersSalesWaitForThePeriodicDownSync)
{
    Pref::setAll({{prefs::localSync, true}, {prefs::syncDuration, "soon"}});
    sell("T1");
    sync.initSync();
    clock.advance(299s);
    EXPECT_FALSE(sync.hasRunningTasks());
    EXPECT_THAT(office.requests(), IsEmpty());

    clock.advance(1s);
    ASSERT_TRUE(waitUntil([&] { return !sync.hasRunningTasks(); }));
    EXPECT_EQ(office.count("ticket"), 1);
    EXPECT_EQ(office.requests().back().path, "all_down_sync");
}

TEST_F(UpSync, TableSideTicketsAreOfferedToTheKitchenEveryHalfMinute)
{
    sync.setOfflineSync(true);
    sell("T1");
    sell("TAB7");
    QStringList due;
    QObject::connect(&sync, &Sync::kitchenPrintDue, [&](const QString& id) { due << id; });
    sync.initSync();
    clock.advance(30s);
    EXPECT_THAT(due, ElementsAre("TAB7"));
}

class ManagedSync : public SyncFixture, public UnSyncPrompts {
protected:
    Task<bool> askToSendAgain(QString title, QString, QString) override
    {
        return prompts.confirmAlert(title);
    }

    UnSync unSync{db, backOffice, sync, prompts, *this};
};

TEST_F(ManagedSync, SendsEachRecordAsItIsWhenItsTurnComes)
{
    for (const char* id : {"T1", "T2", "T3"})
        sell(id);
    office.inject({.kind = Fault::Hold, .times = 1});
    Task<> managed = unSync.managedTicketSync();
    ASSERT_TRUE(aReplyIsHeld());

    markPaid("T2");
    Task<int> periodic = sync.upSync();
    office.heal();
    finish(std::move(managed));
    finish(std::move(periodic));

    EXPECT_EQ(office.posted("ticket_one").size(), 1) << "The periodic run sent the other two";
    EXPECT_EQ(office.find("ticket", "ticket_id", "T2")["ticket_status"], "PAID");
    EXPECT_EQ(prompts.shown.back(), "Upsyncing Completed");
    EXPECT_EQ(prompts.openWaitingDialogs, 0);
}

TEST_F(ManagedSync, SaysHowManyFailedAndSendsNothingInTraining)
{
    sell("T1");
    sell("T2");
    office.inject({.kind = Fault::Fail, .times = 1});
    finish(unSync.managedOrderSync());
    EXPECT_EQ(prompts.shown.back(), "Sync incomplete: 1 request failed");
    EXPECT_EQ(office.count("orders"), 1);

    Pref::set(prefs::trainingMode, true);
    finish(unSync.managedOrderSync());
    EXPECT_EQ(office.count("orders"), 1);
}

} // namespace
} // namespace vanu::test
