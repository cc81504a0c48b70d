/*
 * Walks through the kiosk as a customer does, tapping buttons by the words on them and checking
 * what the screen then shows. Each tap acts on the screen left by the one before, so the steps
 * keep their order, and a changed label or product name breaks the walk. The first test goes from
 * the landing screen to a paid order, then also checks the stored ticket and the kitchen's print
 * job. The others begin at the menu through startTakeAway and look at one matter each.
 */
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
    // A number other than startTakeAway's 7; it is looked for on the stored ticket at the end.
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
    // The same name as the product tapped before, but now it picks the burger inside the meal.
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
    // ASSERT ends the test here if the menu is not back, as the cart below is reached through this
    // button.
    ASSERT_TRUE(screen.shows("View My Orders"));
    // The badge counts lines: each of the meal's four and the coffee.
    EXPECT_TRUE(screen.has("Cart summary\n5\n")) << screen.text().toStdString();
    screen.tap("View My Orders");
    screen.picture("kiosk-journey-cart");
    screen.tap("TEN OFF");
    // Ten percent of the cart: 59.00 before the coupon, 5.90 off, 53.10 left to pay.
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
    // Adding a suggestion leads back to the cart, so paying and the disclaimer come a second time.
    // The suggestions do not: the payment choice follows at once.
    screen.tap("Proceed to Pay");
    screen.tap("Confirm");
    EXPECT_TRUE(screen.shows("Please Choose Your Payment Method."));
    screen.picture("kiosk-journey-payment");
    screen.tap("Pay by EFTPOS");
    EXPECT_TRUE(screen.shows("Your Order Number is"));
    screen.picture("kiosk-journey-placed");
    const std::vector<TicketsObject> tickets = db().box<TicketsObject>().all();
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(tickets.size(), 1U);
    const TicketsObject& ticket = tickets.front();
    EXPECT_EQ(ticket.ticketStatus, ticketStatuses::paid);
    EXPECT_TRUE(ticket.ticketId.startsWith("kiosk"));
    EXPECT_EQ(ticket.pagerNo, "12");
    // The percentage is stored here, not the 5.90 it came to.
    EXPECT_EQ(ticket.discount, 10);
    // The kitchen has the order, with the combo's choices.
    ASSERT_TRUE(runUntil([&] { return !shop.kitchenPrinter().jobs().empty(); }));
    // Only the latest job is read, so all five items must stand on that one print.
    const QString kitchen = shop.kitchenPrinter().jobs().back().text;
    for (const char* item :
         {"Beef Burger", "Kumara Fries", "Ginger Beer", "Flat White", "Croissant"})
        EXPECT_TRUE(kitchen.contains(item)) << item << " in\n" << kitchen.toStdString();
    // Nothing is tapped after the order number: the kiosk returns to its landing screen by itself.
    EXPECT_TRUE(screen.shows("BURGERS"));
}

TEST_F(KioskJourney, AChosenModifierAndTheKeysShowTheirButtons)
{
    startTakeAway();
    screen.tap("SEARCH FOOD");
    EXPECT_TRUE(screen.showsItsWholeFace("Q")) << "A key of the search keyboard";
    screen.tap("Close keyboard");
    screen.tap("Burgers");
    screen.tap("Beef Burger");
    screen.tap("No Thanks");
    screen.tap("Extra Cheese");
    ASSERT_TRUE(screen.shows("Less Extra Cheese"));
    // On a chosen option as on the others.
    EXPECT_TRUE(screen.showsItsWholeFace("Less Extra Cheese"));
    EXPECT_TRUE(screen.showsItsWholeFace("More Extra Cheese"));
    // Extra Patty was never tapped, so this is the button of an option not chosen.
    EXPECT_TRUE(screen.showsItsWholeFace("More Extra Patty"));
}

TEST_F(KioskJourney, InAShopThatNumbersAsOneTheKioskTakesTheShopsNextNumber)
{
    // As the practice shop sets a shop of several terminals up; the tills have given 40 today.
    shop.backOffice().setPreference("CENTRAL_SHORT_ID", true);
    // The counter holds the last number given, not the next: from 40 the first order here gets #41
    // and the second #42.
    shop.backOffice().put("counter", {{"name", "short_id"}, {"value", 40}});
    startTakeAway();
    for (const char* expected : {"#41", "#42"}) {
        screen.tap("Coffee");
        screen.tap("Flat White");
        screen.tap("No Thanks");
        screen.tap("Add To Order");
        ASSERT_TRUE(screen.shows("View My Orders"));
        clock.advance(3s);
        screen.tap("View My Orders");
        screen.tap("Proceed to Pay");
        screen.tap("Confirm");
        ASSERT_TRUE(screen.shows("Would you like to add these suggested items ..?"));
        screen.tap("Skip");
        screen.tap("Pay at Counter");
        ASSERT_TRUE(screen.shows("Your Order Number is"));
        EXPECT_TRUE(screen.shows(expected));
        // Time alone ends the order number's screen; no tap does.
        clock.advance(11s);
        ASSERT_TRUE(screen.shows("BURGERS"));
        // The steps of beginTakeAway, to start the next round's order. startTakeAway would not do,
        // since it opens the till again. The last round also leaves an order begun, which nothing
        // checks.
        screen.tapAt({540, 1500});
        screen.tap("TAKE OUT");
        screen.tapKeys("7");
        screen.tap("Continue");
    }
}

TEST_F(KioskJourney, ACouponCodeIsTypedOnItsOwnKeysAndOneThatIsNoneAppliesNothing)
{
    startTakeAway();
    screen.tap("Burgers");
    screen.tap("Beef Burger");
    screen.tap("No Thanks");
    screen.tap("Add To Order");
    screen.tap("View My Orders");
    // Only "TEN OFF" is offered for this total, so it is the one "Apply" would give.
    ASSERT_TRUE(screen.shows("Apply Coupon"));
    screen.tapKeys("BOGUS");
    EXPECT_TRUE(screen.shows(" Do you have a coupon code? "));
    screen.tap("Apply");
    EXPECT_TRUE(screen.shows("There is no coupon with the code BOGUS"));
    screen.tap("Skip");
    // Being back in the cart comes first, so that the missing discount below is looked for on the
    // screen that would show it.
    ASSERT_TRUE(screen.shows("Proceed to Pay"));
    EXPECT_FALSE(screen.has("You have saved"));

    // The shop's own code, typed on the same keys, is taken.
    screen.tap("Coupon Code ? ");
    ASSERT_TRUE(screen.shows("Apply Coupon"));
    // The code differs from the coupon's label, "TEN OFF", which the first test taps.
    screen.tapKeys("TEN");
    screen.tap("Apply");
    // The text stops before the amount, so the burger's price does not matter here.
    EXPECT_TRUE(screen.shows("You have saved $ "));
}

} // namespace
} // namespace vanu::test
