/*
 * Leaves a card payment hanging at the acquirer and checks that its ticket still ends up paid for
 * $12 after a restart, a refresh and refused sign-out, or a decline by staff.
 * InterruptedPayment::SetUp builds the hanging payment and keeps its ticketId for the tests.
 * DeclinedButCharged::SetUp runs that first, then moves the ticket to a table, declines, and lets
 * the acquirer answer. Its tests then touch the table and expect the charge to turn up before the
 * merge or void goes on.
 */
#include "base/registry.h"
#include "data/database_controller.h"
#include "services/payment/payment_controller.h"
#include "services/sync/sync.h"
#include "support/app_fixture.h"

namespace vanu::test {
namespace {

/// The bank has a card payment of $12 and has not answered yet.
class InterruptedPayment : public AppFixture {
protected:
    void SetUp() override
    {
        openTill();
        const OrderModel line{.count = 1, .tempRate = 12, .menu = *db().menu().getFoodById(102)};
        ticketId = *finish(db().tickets().createTicket(
            {.orders = {line}, .subtotal = 12, .ticketType = orderTypes::takeout}));

        // Scripted before fastPay, since an acquirer that is not held could answer at once and
        // leave nothing interrupted.
        shop.acquirer().script({.held = true});
        std::ignore = Registry::find<PaymentController>().fastPay(
            {.ticketId = ticketId, .paymentName = "EFTPOS"});
        // The tests start only once the request has reached the acquirer; before that there would
        // be no charge to recover.
        ASSERT_TRUE(waitUntil([&] { return !shop.acquirer().transactions().empty(); }));
    }

    QString ticketId;
};

TEST_F(InterruptedPayment, IsFinishedAtTheNextStartBeforeTheLock)
{
    restartAndRecoverTheCard();
    unlock();
    EXPECT_EQ(db().tickets().getTicketById(ticketId)->ticketStatus, "PAID");
    EXPECT_EQ(db().payments().recordedAmount(ticketId), 12);
    // $12 charged once is 1200 cents; charging again during recovery would give 2400.
    EXPECT_EQ(shop.acquirer().chargedCents(), 1200);
}

TEST_F(InterruptedPayment, KeepsItsTicketThroughARefreshAndASignOut)
{
    Sync& sync = Registry::find<Sync>();
    finish(sync.sync({.dropTables = true}));
    screen.tapOutside(); // "Sync Finished"
    EXPECT_TRUE(screen.has("kept, because a card payment is in progress"));
    // Sign-out reports false while the outcome is open, so the ticket is still there for the
    // payment to be recorded on.
    EXPECT_FALSE(finish(sync.logout()));

    shop.acquirer().heal();
    EXPECT_TRUE(runUntil([&] { return db().payments().recordedAmount(ticketId) == 12; }));
}

/// Staff have declined the unknown outcome of a card payment at table 4, which was charged.
class DeclinedButCharged : public InterruptedPayment {
protected:
    void SetUp() override
    {
        InterruptedPayment::SetUp();
        db().tickets().updateTicketTicketTypeAndTableIdAndSeatCount(
            ticketId, {.ticketType = orderTypes::dining, .tableId = 4, .guest = 2});
        clock.advance(6min);
        screen.tap("Decline");
        // Healed only after the decline, so that staff decide while the outcome is still unknown.
        shop.acquirer().heal();
    }

    void expectTheChargeToBeFound()
    {
        ASSERT_TRUE(screen.shows("Query Last Incomplete payment status"));
        screen.tap("Ok");
        screen.tap("OK");
        ASSERT_TRUE(screen.shows("Nothing else has been taken"));
        screen.tap("OK");
        EXPECT_EQ(db().tickets().getTicketById(ticketId)->ticketStatus, "PAID");
        // The ticket keeps its own $12 of lines: neither the merge nor the void has touched them.
        EXPECT_EQ(subtotalOf(db().tickets().getTicketLines(ticketId)), 12);
    }
};

TEST_F(DeclinedButCharged, IsAskedAboutBeforeAMerge)
{
    const OrderModel line{.count = 1, .tempRate = 5, .menu = *db().menu().getFoodById(102)};
    ASSERT_TRUE(finish(db().tickets().createTicket({.orders = {line},
                                                    .subtotal = 5,
                                                    .ticketType = orderTypes::dining,
                                                    .tableId = 4,
                                                    .guest = 1})));
    screen.tap("Table 4");
    screen.tap("Confirm");
    expectTheChargeToBeFound();
    // Only the second ticket is left to pay; a merge with the charged one would have shown $17.00.
    EXPECT_TRUE(screen.shows("$5.00"));
}

TEST_F(DeclinedButCharged, IsAskedAboutBeforeAVoid)
{
    screen.tap("Table 4");
    screen.tap("Void");
    expectTheChargeToBeFound();
    EXPECT_TRUE(screen.shows("Table 7"));
}

} // namespace
} // namespace vanu::test
