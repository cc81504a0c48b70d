/*
 * Walks one customer's order through the kiosk in a single long test, from the landing page to an
 * unpaid ticket, and takes pictures of each stage at three window sizes. Each step taps on what
 * the step before left on screen, so a step cannot be moved or removed alone. Two kinds of time
 * are in play: clock.advance moves the test's clock, while pause lets real time go by. After the
 * order, pages that would close by themselves or belong to the staff are opened straight on the
 * navigator, and the lost connection comes last.
 */
#include "kiosk/kiosk_fixture.h"
#include "screens/kiosk/kiosk_dialogs.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/kiosk/self_kiosk_settings.h"
#include "screens/shared/routes.h"
#include "ui/navigator.h"

#include <QElapsedTimer>

namespace vanu::test {
namespace {

class KioskTour : public KioskFixture {
protected:
    /// Real time, for photos that load in the background.
    static void pause(qint64 milliseconds)
    {
        // QElapsedTimer measures real time, whatever the test's clock says. The condition turns
        // true only once the time is up, so waitUntil serves as the delay, and its result carries
        // no news.
        QElapsedTimer timer;
        timer.start();
        std::ignore = waitUntil([&] { return timer.elapsed() > milliseconds; });
    }

    /// At the kiosk's usual size, on a smaller screen and on its side, in both of its themes.
    /// Customers reach at arm's length; the staff's pages have the till's targets.
    void shoot(const QString& name, bool forStaff = false)
    {
        // The target size is set before the first picture. The upright 1080 x 1920 comes last on
        // purpose: the window keeps that size for the taps that follow.
        screen.expectTargetsOf(forStaff ? 48 : 64);
        screen.resize(1920, 1080);
        screen.picture("kiosk-" + name + "-landscape");
        screen.resize(810, 1440);
        screen.picture("kiosk-" + name + "-small");
        screen.resize(1080, 1920);
        screen.picture("kiosk-" + name);
    }
};

TEST_F(KioskTour, PicturesEveryScreenAndDialog)
{
    // Two drinks of the burger meal are switched off, one by the back office, one here.
    shop.backOffice().put("product", {{"id", 205}, {"is_inactive", 2}});
    // Both drinks are switched off before the kiosk opens, but they matter only much later, when
    // the meal's drinks are listed and one must read "Sold Out".
    shop.backOffice().put("product", {{"id", 202}, {"is_inactive", 1}});
    openKiosk();
    pause(1500);
    shoot("landing");
    // The second picture's headline has the longest words.
    clock.advance(5s);
    // The advanced clock brings on the next headline; the real pause after it gives the photo time
    // to load.
    pause(1500);
    EXPECT_TRUE(screen.shows("HARBOUR"));
    shoot("landing-second");
    // This is a point, not a label, and it relies on the size that shoot left behind: 540 is the
    // middle of a window 1080 wide.
    screen.tapAt({540, 1500});
    EXPECT_TRUE(screen.shows("HOW WOULD YOU LIKE YOUR ORDER ?"));
    shoot("choice");
    screen.tap("EAT IN");
    EXPECT_TRUE(screen.shows(" Enter Your "));
    shoot("pager");
    screen.tapKeys("12");
    screen.tap("Continue");
    EXPECT_TRUE(screen.shows("View My Orders"));
    shoot("menu");
    // The practice shop's sold-out "Batch Brew" is listed, but not to be had.
    screen.tap("Coffee");
    EXPECT_TRUE(screen.shows("Americano"));
    EXPECT_TRUE(screen.shows("Currently Unavailable"));
    shoot("menu-category");

    screen.tap("SEARCH FOOD");
    screen.tapKeys("BUR");
    EXPECT_TRUE(screen.shows("Beef Burger"));
    shoot("search");
    screen.tap("Close keyboard");

    screen.tap("Burgers");
    screen.tap("Beef Burger");
    EXPECT_TRUE(screen.shows("Would you like to upgrade to combo?"));
    shoot("upsell");
    screen.tap("Burger meal");
    EXPECT_TRUE(screen.shows("Choose Your Choice of 1 Burger options"));
    shoot("combo");
    screen.tap("Chicken Burger");
    // The group allows one burger and the Chicken Burger has taken that place, so asking for one
    // more must bring up the notice. It has to be closed before the order can go on.
    screen.tap("More");
    EXPECT_TRUE(screen.shows("Maximum product reached"));
    shoot("combo-maximum");
    screen.tap("Close");
    screen.tap("Add To Order");
    // Only the burger is chosen so far, so the meal is still short of its minimum and must be
    // refused instead of reaching the cart.
    screen.tap("Add To Cart");
    EXPECT_TRUE(screen.shows("need a minimum of"));
    pause(400);
    shoot("combo-shortfall");
    screen.tap("Close");
    screen.tap("Fries");
    screen.tap("Add To Order");
    EXPECT_TRUE(screen.shows("Apple Juice"));
    EXPECT_TRUE(screen.shows("Sold Out"));
    pause(400);
    shoot("combo-sold-out");
    // The drink is the last open choice, which is why the question about completing the selection
    // comes now and not after the fries.
    screen.tap("Ginger Beer");
    EXPECT_TRUE(screen.shows("Would you like to complete your selection ?"));
    shoot("combo-complete");
    screen.tap("Yes");
    EXPECT_TRUE(screen.shows("Add To Order"));
    screen.tap("Extra Cheese");
    screen.tap("Extra Cheese");
    shoot("product");
    screen.tap("Add To Order");
    EXPECT_TRUE(screen.shows("Added to Order"));
    pause(1000);
    shoot("added");

    screen.tap("Coffee");
    screen.tap("Flat White");
    screen.tap("No Thanks");
    screen.tap("Large");
    screen.tap("Oat Milk");
    shoot("sizes");
    screen.tap("Add To Order");

    screen.tap("View My Orders");
    EXPECT_TRUE(screen.shows("Apply Coupon"));
    shoot("coupons");
    screen.tapKeys("BOGUS");
    screen.tap("Apply");
    EXPECT_TRUE(screen.shows("There is no coupon with the code BOGUS"));
    shoot("coupons-unknown");
    // Five backspaces, one for each letter of BOGUS, empty the field again before a coupon is
    // picked from the list.
    screen.tapKeys("⌫⌫⌫⌫⌫");
    screen.tap("TEN OFF");
    EXPECT_TRUE(screen.shows("on this order."));
    pause(1300);
    shoot("saving");
    EXPECT_TRUE(screen.shows("Proceed to Pay"));
    // "Proceed to Pay" is already found while the saving is pictured, so the clock is moved on
    // before the cart gets its own picture.
    clock.advance(3s);
    shoot("cart");
    screen.tap("Proceed to Pay");
    EXPECT_TRUE(screen.shows("Confirm"));
    shoot("disclaimer");
    screen.tap("Confirm");
    EXPECT_TRUE(screen.shows("Would you like to add these suggested items ..?"));
    // The brownie is tapped only for the picture; Skip then leads on to the payment page.
    screen.tap("Brownie");
    shoot("suggestions");
    screen.tap("Skip");
    EXPECT_TRUE(screen.shows("Please Choose Your Payment Method."));
    shoot("payment");
    screen.tap("Pay at Counter");
    EXPECT_TRUE(screen.shows("BURGERS"));
    const std::vector<TicketsObject> tickets = db().box<TicketsObject>().all();
    // This is an assertion that stops the test, because the lines below read tickets[0] and its
    // short id.
    ASSERT_EQ(tickets.size(), 1U);
    EXPECT_EQ(tickets[0].ticketStatus, "UNPAID");
    // The thanks stay for ten seconds; a picture needs them longer.
    navigator().open(std::make_unique<OrderPlaced>(*tickets[0].shortId, tickets[0]));
    EXPECT_TRUE(screen.shows("Your Order Number is"));
    pause(1300);
    shoot("placed");
    // Going back to the kiosk's own route takes the opened page away, so the next one is not
    // stacked on top of it.
    navigator().popTo(KioskRoute::name);
    // The order being prepared shows for three seconds only.
    navigator().open(std::make_unique<kiosk::BriefNotice>(
        kiosk::Brief{.motion = kiosk::Motion::Preparing, .side = 300}));
    EXPECT_TRUE(screen.shows("Being prepared"));
    pause(400);
    shoot("preparing");
    navigator().popTo(KioskRoute::name);

    // In the shop's own kiosk colours.
    auto optional = kiosk::ask({.title = ".",
                                .text = "Would you like to add optional sauce for extra cost ?",
                                .buttons = {"No", "Yes"},
                                .shopColours = true});
    EXPECT_TRUE(screen.shows("for extra cost ?"));
    shoot("optional");
    screen.tap("No");

    navigator().open(std::make_unique<SelfKoskSettings>());
    EXPECT_TRUE(screen.shows("Self Kiosk Settings"));
    // These are staff pages, so true lowers the expected target from 64 to 48.
    shoot("settings", true);
    screen.tap("Self kiosk Image");
    EXPECT_TRUE(screen.shows("Self kiosk carosal"));
    shoot("images", true);
    navigator().popTo(KioskRoute::name);

    // The server is not brought back, so any step that needs a connection has to stand above this
    // line.
    shop.eventServer().takeDown();
    EXPECT_TRUE(screen.shows("Looks like Kisok is not getting internet connection"));
    shoot("offline");
    std::ignore = takeCrashReports();
}

} // namespace
} // namespace vanu::test
