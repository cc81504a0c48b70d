#include "base/registry.h"
#include "data/database_controller.h"
#include "services/payment/payment_controller.h"
#include "support/app_fixture.h"

namespace vanu::test {
namespace {

using InterruptedPayment = AppFixture;

TEST_F(InterruptedPayment, IsFinishedAtTheNextStartBeforeTheLock)
{
    openTill();
    const auto db = []() -> auto& { return Registry::find<DatabaseController>(); };
    const OrderModel line{.count = 1, .tempRate = 12, .menu = *db().menu().getFoodById(102)};
    const QString ticketId = *finish(db().tickets().createTicket(
        {.orders = {line}, .subtotal = 12, .ticketType = orderTypes::takeout}));

    shop.acquirer().script({.held = true});
    const auto payment = Registry::find<PaymentController>().fastPay(
        {.ticketId = ticketId, .paymentName = "EFTPOS"});
    ASSERT_TRUE(waitUntil([&] { return !shop.acquirer().transactions().empty(); }));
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

} // namespace
} // namespace vanu::test
