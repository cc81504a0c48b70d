/*
 * Checks what a down-sync may overwrite and what an up-sync may tick off. The shared state is
 * isSync, where 0 marks a record that has still to go up: unsynced() hands out copies of those,
 * and complete() ticks off only the ones that have not changed since. Tickets and order lines are
 * also judged by updateAt, and a payment's ticket by movedAt. Writing tickets is a task, as it may
 * have to ask the staff first, so the tests run it to its end with finish().
 */
#include "base/completer.h"
#include "model/attendance_object.h"
#include "model/order_modifier_object.h"
#include "model/payment_record_object.h"
#include "model/sync_ensure.h"
#include "support/data_fixture.h"
#include "support/fields_of.h"

#include <limits>

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Prompts whose yes or no comes only when the test completes the answer, which leaves room to
// change the store while the question is open. The other questions are answered at once, with
// nothing.
struct SlowAnswer : TicketPrompts {
    Completer<std::optional<bool>> answer;

    Task<std::optional<bool>> askOkOrCancel(QString) override { return answer.wait(); }
    Task<std::optional<CustomerObject>> askCustomer(QString) override { co_return std::nullopt; }
    Task<std::optional<qint64>> askTable() override { co_return std::nullopt; }
    Task<std::optional<int>> askGuests() override { co_return std::nullopt; }
    Task<> showRefusal(QString) override { co_return; }
};

class SyncBookkeepingTest : public DataFixture {
protected:
    // Made as unsent, with isSync 0, so a 1 found later must have been set by the code under test.
    static TicketsObject ticket(const char* id, const char* status, qint64 updateAt)
    {
        return {.ticketId = id, .ticketStatus = status, .isSync = 0, .updateAt = updateAt};
    }

    // Throws if there is no such ticket, which fails the test at that point.
    TicketsObject stored(const char* ticketId)
    {
        return db.box<TicketsObject>().findBy(&TicketsObject::ticketId, ticketId).value();
    }

    /// A change made here outlives both a down-sync and the completion of an earlier up-sync.
    template <typename T, typename Flag, typename Text>
    void expectLocalChangeIsKept(T record, Flag T::* flag, Text T::* text)
    {
        SCOPED_TRACE(T::recordType().entity.name);
        const Box<T> box = db.box<T>();
        // Stands for the back office's version of the same record: it has the same key, but is
        // marked as synced and has another text.
        T received = record;
        received.*flag = 1;
        received.*text = "received";
        record.*flag = 0;
        box.put(record);

        // Taken before the change below, as an upload would be that is still on its way when
        // somebody edits the record.
        const std::vector<T> sent = db.upSync().unsynced<T>();
        record.*text = "changed";
        box.put(record);
        // The answer to the old upload must not tick off the new text. If it did, the write on the
        // next line would replace "changed" with "received", and the edit would be lost.
        db.upSync().complete(sent);
        db.downSync().write(std::vector{received});
        EXPECT_THAT(fieldsOf(db.upSync().unsynced<T>(), text), ElementsAre("changed"));

        // Now the record is sent as it stands, so it counts as synced, and the same received
        // version may replace it.
        db.upSync().complete(db.upSync().unsynced<T>());
        EXPECT_EQ(db.upSync().countUnsynced<T>(), 0);
        db.downSync().write(std::vector{received});
        EXPECT_THAT(fieldsOf(box.all(), text), ElementsAre("received"));
    }
};

TEST_F(SyncBookkeepingTest, NoUnsentChangeIsLost)
{
    // The first four types have a number as their key, the other four a text, so both ways of
    // finding the row again are covered.
    expectLocalChangeIsKept({.id = 5}, &ProductObject::is_sync, &ProductObject::name);
    expectLocalChangeIsKept({.id = 5}, &ModifiersObject::is_sync, &ModifiersObject::modifiersName);
    expectLocalChangeIsKept({.id = 5}, &PrinterObject::isSync, &PrinterObject::printerName);
    expectLocalChangeIsKept({.catId = 5}, &CategoryObject::is_sync, &CategoryObject::catName);
    expectLocalChangeIsKept({.customerId = "c"}, &CustomerObject::isSync, &CustomerObject::name);
    expectLocalChangeIsKept({.recordId = "r"}, &PaymentRecordObject::isSync,
                            &PaymentRecordObject::name);
    expectLocalChangeIsKept({.attendanceId = "a"}, &AttendanceObject::isSync,
                            &AttendanceObject::notes);
    expectLocalChangeIsKept({.ordermodifierId = "m"}, &OrderModifierObject::isSync,
                            &OrderModifierObject::modifier);
}

TEST_F(SyncBookkeepingTest, BackOfficeIdsNeverOverwriteLocalRecords)
{
    // Already synced, so only the comparison of recordId, not an unsent change, keeps this record
    // from being replaced by the one that arrives with the same id.
    const qint64 paymentId = db.box<PaymentRecordObject>().put({.recordId = "ours", .isSync = 1});
    db.downSync().write(std::vector<PaymentRecordObject>{{.id = paymentId, .recordId = "theirs"}});
    EXPECT_THAT(fieldsOf(db.box<PaymentRecordObject>().all(), &PaymentRecordObject::recordId),
                ElementsAre("ours", "theirs"));

    // Printers made here are numbered from firstLocalPrinterId upwards, and an id passed in is
    // ignored: the first is given 1 and still gets the start of the range. So printer 1 of the
    // back office can come down beside them.
    constexpr qint64 first = SetUpAccess::firstLocalPrinterId;
    EXPECT_EQ(db.setUp().insertPrinter({.id = 1, .printerType = printerTypes::kitchen}), first);
    EXPECT_EQ(db.setUp().insertPrinter({.printerType = printerTypes::kitchen}), first + 1);
    // Ticked off first, so that the only unsent printer at the end is the deleted one.
    db.upSync().complete(db.upSync().unsynced<PrinterObject>());
    db.downSync().write(
        std::vector<PrinterObject>{{.id = 1, .printerType = printerTypes::kitchen}});
    db.setUp().deletePrinter(first);
    EXPECT_THAT(fieldsOf(db.setUp().loadPrinterByType(printerTypes::kitchen), &PrinterObject::id),
                ElementsAre(1, first + 1));
    // A deleted printer leaves the list by type, but its record stays and is unsent again, so that
    // the deletion goes up.
    EXPECT_THAT(fieldsOf(db.upSync().unsynced<PrinterObject>(), &PrinterObject::id),
                ElementsAre(first));
}

TEST_F(SyncBookkeepingTest, ACustomerKeepsTheirPromotionProgress)
{
    // The received customer below carries no progress. The row is found by customerId, so the id
    // of 77 is not used and the customer stays in row 1, with the new name and the old progress.
    db.box<CustomerObject>().put({.customerId = "c", .isSync = 1, .cussstomerMapp = "{\"8\":3}"});
    db.downSync().write(std::vector<CustomerObject>{{.id = 77, .customerId = "c", .name = "Ann"}});
    const CustomerObject customer = db.box<CustomerObject>().get(1).value();
    EXPECT_EQ(customer.name, "Ann");
    EXPECT_EQ(customer.cussstomerMapp, "{\"8\":3}");
}

TEST_F(SyncBookkeepingTest, AListThatFailsHalfWayLeavesNothingBehind)
{
    // The store refuses the second record only after the first has been written, so the empty
    // table below shows that the list is one transaction.
    const std::vector<PaymentRecordObject> payments{
        {.recordId = "good"},
        {.recordId = "bad", .cashOut = std::numeric_limits<double>::infinity()}};
    EXPECT_THROW(db.downSync().write(payments), StoreError);
    EXPECT_THAT(db.box<PaymentRecordObject>().all(), IsEmpty());
}

TEST_F(SyncBookkeepingTest, OnlyNewerTicketsComeDownAndNoneReopensAPaidOne)
{
    // The kitchen marks are held here only. The newer copy has none, and taking it over must not
    // wipe them.
    TicketsObject bumped = ticket("newer", "UNPAID", 10);
    bumped.writeKds = {"3"};
    db.box<TicketsObject>().putAll(
        {bumped, ticket("same", "UNPAID", 10), ticket("paid", "PAID", 10)});
    // The copy with stamp 11 replaces the one with 10, even though that is unsent. An equal stamp
    // is not newer, so "same" stays UNPAID; "paid" stays PAID in spite of a newer copy; and "new"
    // is simply added.
    finish(db.downSync().write(std::vector{ticket("newer", "PAID", 11), ticket("same", "HOLD", 10),
                                           ticket("paid", "HOLD", 11), ticket("new", "TAB", 1)}));

    EXPECT_THAT(fieldsOf(db.box<TicketsObject>().all(), &TicketsObject::ticketStatus),
                ElementsAre("PAID", "UNPAID", "PAID", "TAB"));
    EXPECT_EQ(stored("newer").writeKds, QStringList{"3"});
    // The copy was passed in with isSync 0, so the write itself marks what it takes over as
    // synced.
    EXPECT_EQ(stored("newer").isSync, 1);
}

TEST_F(SyncBookkeepingTest, TheTicketBeingPaidIsJudgedAfterTheAnswer)
{
    // Only a yes lets the copy in, with its stamp of 11. A no and a cancelled question both leave
    // the ticket on HOLD with its stamp of 10. If the ticket was paid in the meantime, it stays
    // PAID even after a yes.
    const struct {
        std::optional<bool> answer;
        const char* statusMeanwhile;
        /// None: later than the copy, as the view here stands over it.
        std::optional<qint64> expectedStamp;
    } cases[] = {{true, "HOLD", 11}, {true, "PAID", {}}, {false, "HOLD", 10}, {{}, "HOLD", 10}};

    // Marks the one ticket as being paid at this moment, which makes the write ask before it
    // touches it.
    db.downSync().setLockTest([](const QString& ticketId) { return ticketId == "locked"; });
    for (const auto& [answer, statusMeanwhile, expectedStamp] : cases) {
        // Must live until the write has ended, so finish() comes within the same round.
        SlowAnswer staff;
        db.setTicketPrompts(&staff);
        // Puts the row back to HOLD and 10 for each case, whatever the round before left.
        db.box<TicketsObject>().put(ticket("locked", "HOLD", 10));
        Task<> writing = db.downSync().write(std::vector{ticket("locked", "UNPAID", 11)});
        // Changes the ticket before the answer is given. The write has to judge by this row, not
        // by one it read before it asked.
        db.box<TicketsObject>().put(ticket("locked", statusMeanwhile, 10));
        staff.answer.complete(answer);
        finish(std::move(writing));
        if (expectedStamp)
            EXPECT_EQ(stored("locked").updateAt, *expectedStamp) << statusMeanwhile;
        else
            EXPECT_GT(stored("locked").updateAt, 11) << statusMeanwhile;
        // A paid ticket stays paid while its money covers it.
        EXPECT_EQ(stored("locked").ticketStatus, statusMeanwhile == QString("PAID") ? "PAID"
                                                 : answer == true                   ? "UNPAID"
                                                                                    : "HOLD");
    }
}

TEST_F(SyncBookkeepingTest, AViewThatStandsOverTheBackOfficesCopyIsStampedLaterRelayedAndSentUp)
{
    // The ticket is marked as sent after it was paid. So it is the money, not an unsent change,
    // that has to hold against the back office's copy.
    const auto paidHere = [&] {
        const QString ticketId = sendTicket({cartLine("Latte", 5)});
        db.payments().insertPaymentRecord(
            {.recordId = "here", .name = "Cash", .amount = 5, .ticketId = ticketId});
        TicketsObject sent = storedTicket(ticketId);
        sent.isSync = 1;
        db.box<TicketsObject>().put(sent);
        return ticketId;
    };
    // Its line and its money came down before the ticket.
    const auto coveredByWhatCameDown = [&] {
        // There is no ticket "bo" here yet, only its line of 1 × 5 and the 5 in cash that cover
        // it. The copy must be judged by these when it arrives.
        db.downSync().write(std::vector<OrderObject>{{.isSync = 1,
                                                      .orderId = "bo-latte",
                                                      .ticketId = "bo",
                                                      .productCount = 1,
                                                      .tempRate = 5}});
        db.downSync().write(std::vector<PaymentRecordObject>{
            {.recordId = "bo-cash", .name = "Cash", .amount = 5, .ticketId = "bo", .isSync = 1}});
        return QString("bo");
    };
    for (const auto& [what, arrange] :
         {std::pair{"paid here", std::function<QString()>(paidHere)},
          std::pair{"covered by what came down",
                    std::function<QString()>(coveredByWhatCameDown)}}) {
        SCOPED_TRACE(what);
        const QString ticketId = arrange();
        // Lets the work of the arrangement run out and clears its deliveries, so that the one
        // found below can come only from the write.
        settle();
        db.box<PendingDelivery>().removeAll();
        // The back office's copy, newer, says that it owes.
        TicketsObject copy{.ticketId = ticketId,
                           .ticketStatus = "UNPAID",
                           .isSync = 1,
                           .updateAt = Clock::nowMs() + 60'000};
        finish(db.downSync().write(std::vector{copy}));

        const TicketsObject here = storedTicket(ticketId);
        EXPECT_EQ(here.ticketStatus, "PAID");
        EXPECT_GT(here.updateAt, copy.updateAt);
        // The copy came in with isSync 1, but what is stored differs from it, so the back office
        // has to be told.
        EXPECT_EQ(here.isSync, 0) << "goes up";
        EXPECT_THAT(fieldsOf(db.box<PendingDelivery>().all(), &PendingDelivery::typeId),
                    ElementsAre(ticketId))
            << "relayed in the same transaction";
    }
}

TEST_F(SyncBookkeepingTest, AnUnsentRecordHereGoesUnderTheTicketOfTheLaterMoveAndStillGoesUp)
{
    // The later move decides the ticket, and a record never moved here counts as earlier than any
    // move: none against 100 and 50 against 100 give T2, while 100 against 50 keeps T1.
    const struct {
        std::optional<qint64> movedHere;
        qint64 movedThere;
        const char* ticketId;
    } cases[] = {{std::nullopt, 100, "T2"}, {50, 100, "T2"}, {100, 50, "T1"}};
    for (const auto& [movedHere, movedThere, ticketId] : cases) {
        SCOPED_TRACE(movedThere);
        // The cases share one recordId, so the record of the round before has to go.
        db.box<PaymentRecordObject>().removeAll();
        db.box<PaymentRecordObject>().put({.recordId = "r",
                                           .name = "Cash",
                                           .amount = 5,
                                           .ticketId = "T1",
                                           .isSync = 0,
                                           .movedAt = movedHere});
        // Moved by another till's merge, and sent up from there.
        db.downSync().write(std::vector<PaymentRecordObject>{{.recordId = "r",
                                                              .name = "Cash",
                                                              .amount = 5,
                                                              .ticketId = "T2",
                                                              .isSync = 1,
                                                              .movedAt = movedThere}});
        const PaymentRecordObject here = db.box<PaymentRecordObject>().all().at(0);
        EXPECT_EQ(here.ticketId, ticketId);
        EXPECT_EQ(here.movedAt, std::max(movedHere.value_or(0), movedThere));
        // Only the ticket and the time of the move are settled between the two sides. The rest of
        // the record is still unsent, and marking it as synced would keep it from the back office.
        EXPECT_EQ(here.isSync, 0) << "goes up still";
    }
}

TEST_F(SyncBookkeepingTest, LinesComeDownThroughTheRuleOfCopiesAndAReloadRelaysThem)
{
    const auto lines = [&](auto member) { return fieldsOf(db.box<OrderObject>().all(), member); };
    // "a", of one unit, was returned, paid and voided here, and has not gone up yet.
    db.box<OrderObject>().putAll({{.isSync = 0,
                                   .orderId = "a",
                                   .productCount = 1,
                                   .voidItem = 1,
                                   .refund = 1,
                                   .paidcount = 1,
                                   .updateAt = 10},
                                  {.isSync = 1, .orderId = "b", .updateAt = 10}});
    // The copy of "a" is older than the line here, 9 against 10, and is turned down; that of "b"
    // is newer, 11 against 10, and is taken; "c" is new.
    const std::vector<OrderObject> received{{.isSync = 1, .orderId = "a", .updateAt = 9},
                                            {.isSync = 1, .orderId = "b", .updateAt = 11},
                                            {.isSync = 1, .orderId = "c", .updateAt = 1}};

    // The second round works on what the first one left, where the stamps of "b" and "c" equal the
    // received ones, and must end with the same lines.
    for (const bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "reloaded" : "down-synced");
        reload ? db.downSync().refreshTicket(received) : db.downSync().write(received);
        EXPECT_THAT(lines(&OrderObject::updateAt), ElementsAre(10, 11, 1));
        EXPECT_THAT(lines(&OrderObject::refund), ElementsAre(1, std::nullopt, std::nullopt));
        EXPECT_THAT(lines(&OrderObject::paidcount), ElementsAre(1, 0, 0));
        EXPECT_THAT(lines(&OrderObject::voidItem), ElementsAre(1, 0, 0));
        EXPECT_THAT(lines(&OrderObject::isSync), ElementsAre(0, 1, 1)) << "a goes up still";
    }
    settle();
    // Three rows wait for this peer, although the lines were written twice.
    EXPECT_EQ(db.sideStore().getUnSyncedModels({"127.0.0.1"}).size(), 3u);
}

TEST_F(SyncBookkeepingTest, TicketsAreAcceptedByTheirTransIdAsNumberOrText)
{
    // The first two ids differ only in their last digit and are too long for a double, which would
    // make them equal. Were they read as one, "b" would be ticked off along with "a" and never go
    // up.
    db.box<TicketsObject>().putAll(
        {{.ticketId = "a", .isSync = 0, .transId = "1773088860000123457"},
         {.ticketId = "b", .isSync = 0, .transId = "1773088860000123456"},
         {.ticketId = "c", .isSync = 0, .transId = "C"}});
    // An answer that is not a list is an error, and is not taken for an empty list.
    EXPECT_THROW(db.upSync().completeByTransIds<TicketsObject>(Json()), JsonError);
    // Ids may come as numbers or as texts, and one that belongs to no ticket, such as 4, is passed
    // over.
    db.upSync().completeByTransIds<TicketsObject>(Json::parse(R"([1773088860000123457, "C", 4])"));
    EXPECT_THAT(fieldsOf(db.upSync().unsynced<TicketsObject>(), &TicketsObject::ticketId),
                ElementsAre("b"));
}

} // namespace
} // namespace vanu::test
