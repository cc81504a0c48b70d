/*
 * Drives the kiosk through its screens and checks the behaviour an unattended terminal depends on:
 * staff modes behind a PIN, the return to a single landing screen, no ordering while the event
 * server is down, and nothing hidden or switched off being sold. Taps and typed keys play the
 * customer, and the fixture's clock is moved on in place of real waiting. Changes to the back
 * office's rows come before startTakeAway, so that the kiosk opens with them.
 */
#include "kiosk/kiosk_fixture.h"
#include "screens/shared/routes.h"
#include "services/kiosk/kiosk_menu.h"
#include "ui/navigator.h"

#include <QAbstractItemView>
#include <QRegularExpression>

namespace vanu::test {
namespace {

using KioskSafety = KioskFixture;

TEST_F(KioskSafety, StaffModesAskForAPin)
{
    startTakeAway();
    screen.longPress("Home");
    EXPECT_TRUE(screen.shows("Enter your PIN"));
    screen.tapKeys(sandbox::cafe::managerPin);
    // In the staff's mode a tap on an entry still opens it; its toggle hides it on the kiosk, for
    // good.
    EXPECT_TRUE(screen.shows("Bakery\nShown"));
    screen.tap("Bakery", "Categories");
    EXPECT_TRUE(screen.shows("Croissant"));
    EXPECT_TRUE(screen.has("Bakery\nShown"));
    // The entry's place supplies the height, and the x is then moved to 30 from the list's left
    // edge, because a tap elsewhere on the tile opens the category instead of switching it.
    QPoint toggle = screen.placeOf("Bakery", "Categories");
    for (const QAbstractItemView* list : navigator().top()->findChildren<QAbstractItemView*>()) {
        if (list->accessibleName() == "Categories")
            toggle.setX(list->mapTo(list->window(), QPoint(30, 0)).x());
    }
    screen.tapAt(toggle);
    EXPECT_TRUE(screen.shows("Bakery\nHidden"));
    // The same long press leaves the staff's mode again, this time without a PIN.
    screen.longPress("Home");
    EXPECT_FALSE(screen.has("Enter your PIN"));
    EXPECT_TRUE(waitUntil([&] { return !screen.text("Categories").contains("Bakery"); }));
    EXPECT_TRUE(utils::isKioskEntityHidden("CATEGORY", "6"));

    // Seven taps on the cart summary are a second way to the PIN question.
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
    // A single entry shows that Home unwound the earlier screens instead of putting another
    // landing screen on top of them.
    ASSERT_EQ(navigator().stack().size(), 1U);
    EXPECT_EQ(navigator().currentRouteName(), KioskRoute::name);
}

TEST_F(KioskSafety, ReturnsToItsStartWhenLeftAlone)
{
    startTakeAway();
    screen.tap("Cold Drinks");
    screen.tap("Orange Juice");
    screen.tap("Add To Order");
    // The customer has left with a juice in the order, and 61 seconds without a tap are enough to
    // end the visit.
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

TEST_F(KioskSafety, NeverShowsWhatIsHiddenAndNeverSellsWhatIsSwitchedOff)
{
    // The terminal's own switches write 1, the back office may write 2: any non-zero flag counts.
    shop.backOffice().put("product", {{"id", 201}, {"is_hidden", 1}});
    shop.backOffice().put("product", {{"id", 202}, {"is_inactive", 2}});
    shop.backOffice().put("product", {{"id", 204}, {"is_inactive", 1}});
    shop.backOffice().put("category", {{"cat_id", 6}, {"inactive", 2}});
    // This flag runs the other way: 0 switches the combo off. It then disappears from the list,
    // where a switched-off product stays visible but dimmed.
    shop.backOffice().put("get_combos", {{"combo_id", 2}, {"is_active", 0}});
    startTakeAway();
    screen.tap("Cold Drinks");
    EXPECT_TRUE(screen.shows("Iced Latte"));
    for (const QString name : {"Orange Juice", "Bakery"})
        EXPECT_FALSE(screen.has(name)) << name.toStdString();
    // A switched-off product stays on the menu, dimmed, and a tap on it sells nothing.
    for (const QString name : {"Apple Juice", "Iced Chocolate"}) {
        // One unbroken piece of text, such as a price, may stand between the name and the notice,
        // so the check does not depend on an amount.
        const QRegularExpression dimmed(name + "\n\\S+\nCurrently Unavailable");
        EXPECT_TRUE(screen.text().contains(dimmed)) << name.toStdString();
        screen.tap(name);
        EXPECT_TRUE(screen.shows("Cart summary\n0\nTOTAL : \n$0.00")) << name.toStdString();
        EXPECT_TRUE(screen.text().contains(dimmed)) << "still on the menu";
    }
    screen.tap("Meal Deals");
    EXPECT_TRUE(screen.shows("Burger Meal"));
    EXPECT_FALSE(screen.has("Morning Tea for Two"));

    // The search finds it too, as not to be had.
    screen.tap("SEARCH FOOD");
    // Typed in capitals, the search still has to find names written in mixed case.
    screen.tapKeys("ICED");
    EXPECT_TRUE(screen.shows("Iced Latte"));
    EXPECT_TRUE(
        screen.text().contains(QRegularExpression("Iced Chocolate\n\\S+\nCurrently Unavailable")));
}

} // namespace
} // namespace vanu::test
