#include "kiosk/kiosk_fixture.h"
#include "model/ticket_status.h"
#include "ui/navigator.h"

namespace vanu::test {
namespace {

using KioskJourney = KioskFixture;

TEST_F(KioskJourney, TakesAnOrderByTaps)
{
    openKiosk();
    screen.picture("kiosk-journey-landing");
    screen.tapAt({540, 1200});
    EXPECT_TRUE(screen.shows("HOW WOULD YOU LIKE YOUR ORDER ?"));
    screen.picture("kiosk-journey-choice");
    screen.tap("TAKE OUT");
    screen.tapKeys("12");
    screen.tap("Continue");
    EXPECT_TRUE(screen.shows("View My Orders"));
    screen.picture("kiosk-journey-menu");
    screen.tap("Burgers");
    screen.picture("kiosk-journey-burgers");
    screen.tap("Beef Burger");
    EXPECT_TRUE(screen.shows("Would you like to upgrade to combo?"));
    screen.picture("kiosk-journey-upsell");
    screen.tap("Burger meal");
    screen.picture("kiosk-journey-combo1");
    screen.tap("Beef Burger");
    screen.picture("kiosk-journey-combo2");
    screen.tap("Extra Cheese");
    screen.tap("Add To Order");
    screen.tap("Kumara Fries");
    screen.picture("kiosk-journey-combo3");
    screen.tap("Add To Order");
    screen.tap("Ginger Beer");
    EXPECT_TRUE(screen.shows("Would you like to complete your selection ?"));
    screen.picture("kiosk-journey-complete");
    screen.tap("Yes");
    screen.picture("kiosk-journey-product");
    screen.tap("Add To Order");
    EXPECT_TRUE(screen.shows("Added to Order"));
    screen.picture("kiosk-journey-added");
    screen.tap("Coffee");
    screen.tap("Flat White");
    screen.tap("No Thanks");
    screen.picture("kiosk-journey-flatwhite");
    screen.tap("Add To Order");
    screen.tap("View My Orders");
    screen.picture("kiosk-journey-cart");
    screen.tap("TEN OFF");
    EXPECT_TRUE(screen.shows("You have saved $ 5.90 on this order."));
    EXPECT_TRUE(screen.shows("$ 53.10"));
    screen.picture("kiosk-journey-cart-coupon");
    screen.tap("Proceed to Pay");
    EXPECT_TRUE(screen.shows("Our kitchen handles nuts"));
    screen.picture("kiosk-journey-disclaimer");
    screen.tap("Confirm");
    EXPECT_TRUE(screen.shows("Would you like to add these suggested items ..?"));
    screen.picture("kiosk-journey-suggestions");
    screen.tap("Croissant");
    screen.tap("Add");
    EXPECT_TRUE(screen.shows("Croissant"));
    screen.tap("Proceed to Pay");
    screen.tap("Confirm");
    EXPECT_TRUE(screen.shows("Please Choose Your Payment Method."));
    screen.picture("kiosk-journey-payment");
    screen.tap("Pay by EFTPOS");
    EXPECT_TRUE(screen.shows("Your Order Number is"));
    screen.picture("kiosk-journey-placed");
    const std::vector<TicketsObject> tickets = db().box<TicketsObject>().all();
    ASSERT_EQ(tickets.size(), 1U);
    const TicketsObject& ticket = tickets.front();
    EXPECT_EQ(ticket.ticketStatus, ticketStatuses::paid);
    EXPECT_TRUE(ticket.ticketId.startsWith("kiosk"));
    EXPECT_EQ(ticket.pagerNo, "12");
    EXPECT_EQ(ticket.discount, 10);
    // The kitchen has the order, with the combo's choices.
    ASSERT_TRUE(runUntil([&] { return !shop.kitchenPrinter().jobs().empty(); }));
    const QString kitchen = shop.kitchenPrinter().jobs().back().text;
    for (const char* item :
         {"Beef Burger", "Kumara Fries", "Ginger Beer", "Flat White", "Croissant"})
        EXPECT_TRUE(kitchen.contains(item)) << item << " in\n" << kitchen.toStdString();
    EXPECT_TRUE(screen.shows("BURGERS"));
}

} // namespace
} // namespace vanu::test
