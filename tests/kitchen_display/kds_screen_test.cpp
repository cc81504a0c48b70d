#include "data/database_controller.h"
#include "kds_fixture.h"
#include "services/kitchen_display/kds_prefs.h"
#include "ui/navigator.h"

namespace vanu::test {
namespace {

class KdsScreen : public KdsFixture {
protected:
    KdsScreen() { openDisplay(); }
};

TEST_F(KdsScreen, ShowsEachTicketAsACard)
{
    EXPECT_TRUE(screen.shows("No Data To Show"));
    EXPECT_TRUE(screen.shows("Running ( 0 )"));
    screen.pictureAtEverySize("kitchen-empty");

    arrive({.ticketId = "T1",
            .lines = {{.productId = 101,
                       .count = 2,
                       .note = "extra hot",
                       .modifiers = {{.id = 1, .quantity = 2, .name = "Oat milk", .price = 0.8}},
                       .size = "Large"},
                      {.productId = 405}},
            .tableId = 1,
            .age = 65min,
            .note = "Birthday"});
    arrive({.ticketId = "T2",
            .lines = {{.productId = 301}, {.productId = 201, .count = 3}},
            .type = "ONLINE_DELIVERY",
            .age = 4min});
    arrive({.ticketId = "T3",
            .lines = {{.productId = 402}},
            .type = orderTypes::takeout,
            .status = "HOLD"});
    EXPECT_TRUE(screen.shows("Running ( 3 )"));
    EXPECT_TRUE(screen.shows("2  x  Flat White"));
    EXPECT_TRUE(screen.shows("extra hot"));
    EXPECT_TRUE(screen.shows("Oat milk (2)"));
    EXPECT_TRUE(screen.shows("Dining Table 1"));
    EXPECT_TRUE(screen.shows("Online delivery"));
    EXPECT_TRUE(screen.shows("Order note:  Birthday"));
    screen.pictureAtEverySize("kitchen-three");
}

} // namespace
} // namespace vanu::test
