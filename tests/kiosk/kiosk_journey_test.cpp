#include "model/ticket_status.h"
#include "support/app_fixture.h"
#include "ui/navigator.h"

namespace vanu::test {
namespace {

class KioskJourney : public AppFixture {
protected:
    void openKiosk()
    {
        openTill(sandbox::cafe::managerPin, "Kiosk");
        screen.resize(1080, 1920);
    }
};

TEST_F(KioskJourney, TakesAnOrderByTaps)
{
    openKiosk();
    EXPECT_TRUE(screen.shows("BURGERS"));
    screen.save("/tmp/kiosk-landing.png");
    screen.tapAt({540, 1200});
    EXPECT_TRUE(screen.shows("HOW WOULD YOU LIKE YOUR ORDER ?"));
    screen.save("/tmp/kiosk-choice.png");
    screen.tap("TAKE OUT");
    screen.tapKeys("12");
    screen.tap("Continue");
    EXPECT_TRUE(screen.shows("View My Orders"));
    screen.save("/tmp/kiosk-menu.png");
}

} // namespace
} // namespace vanu::test
