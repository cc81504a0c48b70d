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

        shop.acquirer().script({.held = true});
        std::ignore = Registry::find<PaymentController>().fastPay(
            {.ticketId = ticketId, .paymentName = "EFTPOS"});
        ASSERT_TRUE(waitUntil([&] { return !shop.acquirer().transactions().empty(); }));
    }

    QString ticketId;
};

TEST_F(InterruptedPayment, IsFinishedAtTheNextStartBeforeTheLock)
{
    start();
    shop.acquirer().heal();

    EXPECT_TRUE(screen.shows("Query Last Incomplete payment status"));
    screen.tap("Ok");
    EXPECT_TRUE(screen.shows("Payment Successful"));
    screen.tap("OK");
    unlock();
    EXPECT_EQ(db().tickets().getTicketById(ticketId)->ticketStatus, "PAID");
    EXPECT_EQ(db().payments().recordedAmount(ticketId), 12);
    EXPECT_EQ(shop.acquirer().chargedCents(), 1200);
}

TEST_F(InterruptedPayment, KeepsItsTicketThroughARefreshAndASignOut)
{
    Sync& sync = Registry::find<Sync>();
    finish(sync.sync({.dropTables = true}));
    screen.tapOutside(); // "Sync Finished"
    EXPECT_TRUE(screen.has("kept, because a card payment is in progress"));
    EXPECT_FALSE(finish(sync.logout()));

    shop.acquirer().heal();
    EXPECT_TRUE(runUntil([&] { return db().payments().recordedAmount(ticketId) == 12; }));
}

} // namespace
} // namespace vanu::test
