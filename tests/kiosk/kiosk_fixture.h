// The practice shop's kiosk terminal, from its landing screen.
#pragma once

#include "support/app_fixture.h"

namespace vanu::test {

class KioskFixture : public AppFixture {
protected:
    /// The landing screen at the kiosk's usual size. Its customers reach at arm's length, so its
    /// pictures are checked for the kiosk's targets.
    void openKiosk()
    {
        screen.expectTargetsOf(64);
        openTill(sandbox::cafe::managerPin, "Kiosk");
        screen.resize(1080, 1920);
        EXPECT_TRUE(screen.shows("BURGERS"));
    }

    /// The menu of a take-away order with the pager 7.
    void startTakeAway()
    {
        openKiosk();
        beginTakeAway();
    }

    /// From the landing screen, as each customer does.
    void beginTakeAway()
    {
        screen.tapAt({540, 1500});
        screen.tap("TAKE OUT");
        screen.tapKeys("7");
        screen.tap("Continue");
        EXPECT_TRUE(screen.shows("View My Orders"));
    }
};

} // namespace vanu::test
