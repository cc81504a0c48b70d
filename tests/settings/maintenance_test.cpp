/*
 * Checks that clearing the database, logging out and forcing a sync do not silently lose sales
 * that the back office lacks. Each test starts with one sale stored while the back office is down,
 * which leaves four unsent records. The first two refuse the loss, bring the back office up and
 * try again; the third lets a single upload fail and looks at what stays behind.
 */
#include "model/printer_object.h"
#include "model/product_object.h"
#include "model/staff_object.h"
#include "services/backoffice/up_table.h"
#include "settings/settings_fixture.h"
#include "sync/sync_fixture.h"

namespace vanu::test {
namespace {

class Maintenance : public SettingsFixture {
protected:
    template <typename Record>
    [[nodiscard]] static std::size_t stored()
    {
        return db().box<Record>().all().size();
    }

    /// A sale that the back office has not received, and cannot while it is down.
    void sellWhileOffline()
    {
        storeSale(db(), "T-settings");
        shop.backOffice().takeDown();
        // One sale makes four records to send. The questions and counts in the tests rest on this
        // number.
        ASSERT_EQ(countUnsynced(db()), 4);
        open<AdvancedSettingsRoute>();
    }
};

TEST_F(Maintenance, ClearingTheDatabaseSendsFirstAsksAboutWhatIsLeftAndFetchesEverythingAgain)
{
    sellWhileOffline();
    screen.tap("Clear Database");
    ASSERT_TRUE(screen.shows("4 records have not reached the back office"));
    screen.picture("clear-database-question");
    screen.tap("Cancel");
    EXPECT_EQ(countUnsynced(db()), 4);
    EXPECT_EQ(navigator().currentRouteName(), AdvancedSettingsRoute::name);

    shop.backOffice().bringUp();
    screen.tap("Clear Database");
    // An empty staff table is the sign that the wipe has run; the checks that follow would be too
    // early without this wait.
    ASSERT_TRUE(waitUntil([] { return stored<StaffObject>() == 0; }));
    // The ticket arrived once although clearing was tried twice, so it went up before the local
    // copy was wiped.
    EXPECT_EQ(shop.backOffice().count("ticket"), 1);
    EXPECT_EQ(stored<TicketsObject>(), 0);
    EXPECT_EQ(stored<ProductObject>(), 0);

    // The stamps went too, so the next sync brings back the menu, staff and printers whole.
    ASSERT_TRUE(finish(Registry::find<Sync>().sync()));
    EXPECT_GT(stored<ProductObject>(), 10u);
    EXPECT_EQ(stored<StaffObject>(), static_cast<std::size_t>(shop.backOffice().count("staff")));
    EXPECT_GT(stored<PrinterObject>(), 0u);
}

TEST_F(Maintenance, LoggingOutSendsFirstAndWipesOnlyWhatStaffAgreedToLose)
{
    sellWhileOffline();
    screen.tap("Logout");
    screen.tap("Confirm"); // Sign out at all.
    ASSERT_TRUE(screen.shows("4 records have not reached the back office"));
    screen.tap("Cancel");
    EXPECT_EQ(countUnsynced(db()), 4);
    // Cancelling the second question calls off the whole logout, even though the first was
    // confirmed.
    EXPECT_TRUE(Pref::get(prefs::userLogged));

    shop.backOffice().bringUp();
    screen.tap("Logout");
    screen.tap("Confirm");
    ASSERT_TRUE(waitUntil([] { return navigator().currentRouteName() == LoginRoute::name; }));
    EXPECT_EQ(shop.backOffice().count("ticket"), 1);
    EXPECT_FALSE(Pref::get(prefs::userLogged));
}

TEST_F(Maintenance, ForceSyncKeepsUnsentSalesAndSaysHowMany)
{
    sellWhileOffline();
    shop.backOffice().bringUp();
    // The payment record's upload is made to fail, so of the four records three get through and
    // one remains.
    shop.backOffice().inject(
        {.kind = sandbox::Fault::Fail, .method = "POST", .path = "paymentrecord"});
    screen.tap("Force Sync");
    ASSERT_TRUE(runUntil([&] { return screen.has("1 record has not reached the back office"); }))
        << screen.text().toStdString();
    // The ticket stays in the till after the sync: forcing one does not clear stored sales.
    EXPECT_EQ(stored<TicketsObject>(), 1);
    EXPECT_EQ(countUnsynced(db()), 1);
}

} // namespace
} // namespace vanu::test
