/*
 * Sets up the cash drawer on its settings page, then kicks it through the print controller and
 * checks which simulated device got the kick, or which message appeared. Choices are saved as
 * preferences, so each setup within a test starts from the one before.
 */
#include "base/registry.h"
#include "config/deployment.h"
#include "screens/shared/routes.h"
#include "services/printing/print_controller.h"
#include "services/printing/print_prefs.h"
#include "support/app_fixture.h"
#include "ui/navigator.h"

namespace vanu::test {
namespace {

class DrawerSettings : public AppFixture {
protected:
    void SetUp() override { openTill(); }

    // Runs one visit to the page: choose() makes the changes, Save stores them, and finish() waits
    // for the page to close, so the preferences can be read on return.
    void setUpDrawer(const std::function<void()>& choose)
    {
        page = navigator().push(DrawerSettingsRoute{});
        ASSERT_TRUE(screen.shows("Drawer"));
        choose();
        screen.tap("Save");
        finish(std::move(page));
    }

    static void kick() { Registry::find<PrintController>().openDrawer(false); }

    Task<> page;
};

TEST_F(DrawerSettings, EachKindOfDrawerIsKickedItsOwnWay)
{
    setUpDrawer([&] {
        // The blanks around the address are trimmed before it is stored.
        screen.fill("Ip", " 127.0.0.1 ");
        screen.fill("Port", QString::number(shop.cashDrawer().port()));
        screen.pictureAtEverySize("drawer-settings");
    });
    EXPECT_EQ(Pref::get(prefs::drawerIp), "127.0.0.1");
    kick();
    ASSERT_TRUE(runUntil([&] { return shop.cashDrawer().drawerKicks() == 1; }));

    setUpDrawer([&] { screen.tap("Cash Drawer via Receipt printer"); });
    kick();
    ASSERT_TRUE(runUntil([&] { return shop.receiptPrinter().drawerKicks() == 1; }));
    EXPECT_EQ(shop.cashDrawer().drawerKicks(), 1);

    setUpDrawer([&] {
        // The option is a toggle that the last visit left on, so this tap switches it off.
        screen.tap("Cash Drawer via Receipt printer");
        screen.tap("Usb drawer");
        EXPECT_TRUE(screen.shows("No USB device is attached"));
    });
    kick();
    EXPECT_TRUE(screen.shows("This terminal has no USB cash drawer"));

    setUpDrawer([&] { screen.tap("In built drawer"); });
    EXPECT_FALSE(Pref::get(prefs::usbDrawer)) << "The two kinds exclude each other";
    kick();
    EXPECT_TRUE(screen.shows("This terminal has no built-in cash drawer"));
    // Unchanged counts show that the last two kicks reached neither earlier drawer.
    EXPECT_EQ(shop.cashDrawer().drawerKicks(), 1);
    EXPECT_EQ(shop.receiptPrinter().drawerKicks(), 1);
}

TEST_F(DrawerSettings, ShowsAndStoresTheUsualDrawerAndAnEmptiedAddressDialsNothing)
{
    Deployment deployment = Deployment::current();
    // With no drawer in the deployment, the page falls back to its usual address and port, and
    // Save stores them.
    deployment.drawerAddress.clear();
    deployment.drawerPort.clear();
    Deployment::setCurrent(deployment);
    setUpDrawer([&] {
        EXPECT_TRUE(screen.shows("192.168.1.87"));
        EXPECT_TRUE(screen.shows("9100"));
    });
    EXPECT_EQ(Pref::get(prefs::drawerIp), "192.168.1.87");
    EXPECT_EQ(Pref::get(prefs::drawerPort), "9100");

    setUpDrawer([&] { screen.fill("Ip", "  "); });
    EXPECT_TRUE(Pref::contains(prefs::drawerIp.key));
    // An emptied address is stored as empty, not removed: a missing key would give "unset" here.
    EXPECT_EQ(Pref::get(prefs::drawerIp, "unset"), "");
    kick();
    // Gives a wrongly sent kick time to arrive before zero is checked.
    settle();
    EXPECT_EQ(shop.cashDrawer().drawerKicks(), 0);
}

} // namespace
} // namespace vanu::test
