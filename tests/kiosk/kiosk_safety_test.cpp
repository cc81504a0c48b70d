#include "kiosk/kiosk_fixture.h"
#include "screens/shared/routes.h"
#include "services/kiosk/kiosk_menu.h"
#include "ui/navigator.h"

namespace vanu::test {
namespace {

using KioskSafety = KioskFixture;

TEST_F(KioskSafety, StaffModesAskForAPin)
{
    startTakeAway();
    screen.longPress("Home");
    EXPECT_TRUE(screen.shows("Enter your PIN"));
    screen.tapKeys(sandbox::cafe::managerPin);
    // In the staff's mode a tap on an entry hides it on the kiosk, for good.
    EXPECT_TRUE(screen.shows("Bakery\nShown"));
    screen.tap("Bakery", "Categories");
    EXPECT_TRUE(screen.shows("Bakery\nHidden"));
    screen.longPress("Home");
    EXPECT_FALSE(screen.has("Enter your PIN"));
    EXPECT_TRUE(waitUntil([&] { return !screen.has("Bakery"); }));
    EXPECT_TRUE(utils::isKioskEntityHidden("CATEGORY", "6"));

    for (int tap = 0; tap < 7; ++tap)
        screen.tap("Cart summary");
    EXPECT_TRUE(screen.shows("Enter your PIN"));
}

TEST_F(KioskSafety, HomeGoesBackToTheOneLandingScreen)
{
    startTakeAway();
    screen.tap("Cold Drinks");
    screen.tap("Orange Juice");
    screen.tap("Add To Order");
    screen.tap("Home");
    EXPECT_TRUE(screen.shows("BURGERS"));
    ASSERT_EQ(navigator().stack().size(), 1U);
    EXPECT_EQ(navigator().currentRouteName(), KioskRoute::name);
}

TEST_F(KioskSafety, ReturnsToItsStartWhenLeftAlone)
{
    startTakeAway();
    screen.tap("Cold Drinks");
    screen.tap("Orange Juice");
    screen.tap("Add To Order");
    clock.advance(61s);
    EXPECT_TRUE(screen.shows("BURGERS"));
    EXPECT_EQ(navigator().stack().size(), 1U);
}

TEST_F(KioskSafety, TakesNoOrderWithoutTheEventServer)
{
    openKiosk();
    shop.eventServer().takeDown();
    EXPECT_TRUE(screen.shows("Looks like Kisok is not getting internet connection"));
    EXPECT_FALSE(screen.has("BURGERS"));
    shop.eventServer().bringUp();
    EXPECT_TRUE(screen.shows("BURGERS"));
    std::ignore = takeCrashReports();
}

TEST_F(KioskSafety, NeverShowsOrSellsWhatIsHidden)
{
    shop.backOffice().put("product", {{"id", 201}, {"is_hidden", 1}});
    shop.backOffice().put("product", {{"id", 202}, {"is_inactive", 1}});
    startTakeAway();
    screen.tap("Cold Drinks");
    EXPECT_TRUE(screen.shows("Apple Juice\n$6.00\nCurrently Unavailable")
                || screen.shows("Currently Unavailable"));
    EXPECT_FALSE(screen.has("Orange Juice"));
    screen.tap("Apple Juice");
    EXPECT_FALSE(screen.has("Add To Order"));
    screen.tap("SEARCH FOOD");
    screen.tapKeys("JUICE");
    EXPECT_TRUE(screen.shows("Apple Juice"));
    EXPECT_FALSE(screen.has("Orange Juice"));
}

} // namespace
} // namespace vanu::test
