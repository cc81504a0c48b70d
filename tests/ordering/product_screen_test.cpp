#include "ordering/ordering_fixture.h"
#include "services/ordering/ordering_prefs.h"

namespace vanu::test {
namespace {

class OrderingScreen : public OrderingFixture {};

TEST_F(OrderingScreen, SellsForCashAndFitsEveryWindow)
{
    openTill();
    openTable("Table 4", "3");
    screen.picture("ordering-empty");
    add("Breakfast", "Eggs Benedict");
    screen.tap("Smoked salmon");
    add("Cold drinks", "Orange Juice");
    screen.tap("Send");
    EXPECT_TRUE(nextKitchenPrint().contains("Eggs Benedict", Qt::CaseInsensitive));

    screen.tap("Table 4");
    add("Coffee", "Flat White");
    screen.picture("ordering-size");
    screen.tap("Large");
    screen.tap("Oat milk");
    screen.tap("More");
    screen.picture("ordering-options");
    screen.tap("Kitchen note");
    screen.tap("Extra hot");
    screen.picture("ordering-note");
    screen.tap("Save");
    add("Bakery", "Almond Croissant");
    screen.tap("10% off almond croissants");
    screen.tap("Coffee");
    selectLine("Flat White · Large");
    EXPECT_EQ(total(), "$48.65");
    screen.picture("ordering");

    screen.resize(1024, 768);
    screen.picture("ordering-narrow");
    screen.resize(1080, 1920);
    screen.picture("ordering-portrait-cart");
    screen.tap("Menu");
    screen.picture("ordering-portrait-menu");
    screen.tap("Cart");

    screen.tap("$20");
    EXPECT_TRUE(screen.shows("Select Higher Denomiation"));
    screen.tap("Close");
    screen.tap("$50");
    EXPECT_TRUE(screen.shows("1.35"));
    screen.tap("Close");
    EXPECT_FALSE(isOrdering());
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_EQ(tickets()[0].ticketStatus, "PAID");
    EXPECT_DOUBLE_EQ(tickets()[0].paid, 48.65);
}

} // namespace
} // namespace vanu::test
