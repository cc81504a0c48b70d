// A kiosk order as the kitchen display shows it.
#include "kitchen_display/kds_fixture.h"
#include "model/order_type.h"
#include "services/printing/print_prefs.h"

namespace vanu::test {
namespace {

using KioskKitchen = KdsFixture;

TEST_F(KioskKitchen, AnEatInOrderShowsItsPagerAndNotTheTableItIsKeptOn)
{
    openDisplay();
    arrive({.ticketId = "K1",
            .lines = {{.productId = 101, .size = "Large"}, {.productId = 405}},
            .type = orderTypes::kioskDineIn,
            .tableId = 1,
            .pagerNo = "12",
            .readyAt = Clock::nowMs() + 15 * 60'000});
    arrive({.ticketId = "T1", .tableId = 1, .pagerNo = "B7"});
    EXPECT_TRUE(screen.shows("Running ( 2 )"));
    const QString cards = screen.text();
    EXPECT_TRUE(cards.contains("Pager 12")) << cards.toStdString();
    EXPECT_FALSE(cards.contains("Kiosk dine in Table 1"));
    // A till's table is a real one, and stays beside its pager.
    EXPECT_TRUE(cards.contains("Dining Table 1"));
    EXPECT_TRUE(cards.contains("Pager B7"));
    EXPECT_TRUE(cards.contains("Delivery Time ")) << cards.toStdString();
    screen.picture("kitchen-kiosk-pager");
    screen.resize(1920, 1080);
    screen.picture("kitchen-kiosk-pager-1920");
    screen.resize(1366, 768);

    // In the shop's own word for it.
    Pref::set(prefs::pagerLabel, "Buzzer");
    arrive({.ticketId = "K3", .type = orderTypes::kioskDineIn, .tableId = 1, .pagerNo = "31"});
    EXPECT_TRUE(screen.shows("Buzzer 31"));
}

} // namespace
} // namespace vanu::test
