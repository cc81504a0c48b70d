#include "screens/shared/routes.h"
#include "screens/shared/sync_ui.h"
#include "services/links/event_controller.h"
#include "services/sync/network_controller.h"
#include "support/app_fixture.h"
#include "sync/sync_fixture.h"

#include <QDir>

namespace vanu::test {
namespace {

using sandbox::Fault;

class SyncScreens : public AppFixture {
protected:
    SyncScreens()
    {
        openTill();
        clock.advance(10s);
        EXPECT_TRUE(waitUntil([] { return !Registry::find<Sync>().hasRunningTasks(); }));
    }

    sandbox::BackOffice& office = shop.backOffice();
};

TEST_F(SyncScreens, TheProgressDialogClosesItselfAndNotTheDialogAboveIt)
{
    office.inject({.kind = Fault::Hold, .path = "orders"});
    Task<> dialog = SyncUI::run();
    ASSERT_TRUE(screen.shows("34%"));
    screen.picture("sync-progress");
    screen.tapOutside();
    screen.press(Qt::Key_Escape);
    EXPECT_TRUE(screen.has("Tickets..."));

    Registry::find<NetworkController>().report(NetworkController::noLink);
    ASSERT_TRUE(screen.shows("No internet."));
    screen.picture("no-internet");
    office.heal();
    finish(std::move(dialog));
    EXPECT_TRUE(screen.shows("Sync Finished"));
    clock.advance(3s);
    EXPECT_TRUE(screen.has("No internet."));

    Registry::find<NetworkController>().report("wifi");
    EXPECT_FALSE(screen.has("No internet."));
}

TEST_F(SyncScreens, TheNetworkWarningReturnsAfterBeingDismissed)
{
    auto& network = Registry::find<NetworkController>();
    for (int loss = 0; loss < 2; ++loss) {
        network.report(NetworkController::noLink);
        ASSERT_TRUE(screen.shows("No internet."));
        screen.tapOutside();
        EXPECT_FALSE(screen.has("No internet."));
    }
}

TEST_F(SyncScreens, TheProgressDialogDoesNotOutliveASignedOutCycle)
{
    Pref::set(prefs::terminalLogged, false);
    finish(SyncUI::run());
    EXPECT_FALSE(screen.has("Loading..."));
}

TEST_F(SyncScreens, NoticesFromTheEventServerStartTheirSyncs)
{
    const std::pair<const char*, const char*> notices[] = {
        {"12PREFIX2026-03-10 09:41:00.000", "all_down_sync"},
        {"ATTENDANCE", "attendance"},
        {"TICKETUPDATE77", "ticketsreload"},
        {"FORCEPUSH", "down-sync-customer-promotion"},
    };
    for (const auto& [text, path] : notices) {
        office.forgetRequests();
        Registry::find<EventController>().fireSync(text);
        EXPECT_TRUE(waitUntil([&] { return !office.requests("GET", path).empty(); })) << text;
    }
}

TEST_F(SyncScreens, SyncInfoPausesExportsAndSendsByHand)
{
    navigator().push(SyncInfoRoute{});
    screen.tap("offline Sync");
    screen.tap("Back");
    storeSale(db(), "T1");
    storeSale(db(), "T2");
    clock.advance(10s);

    navigator().push(SyncInfoRoute{});
    EXPECT_TRUE(screen.text("Tickets").contains("Unsynced 2"));
    screen.picture("sync-info");

    screen.tap("Export", "Orders");
    EXPECT_TRUE(screen.shows("unsynced_orders_"));
    screen.tap("Ok");
    EXPECT_EQ(QDir(Registry::find<Folders>().documents).entryList({"unsynced_*"}).size(), 1);

    screen.tap("Managed Sync", "Tickets");
    EXPECT_TRUE(screen.shows("Upsyncing Completed"));
    screen.tap("Ok");
    EXPECT_TRUE(screen.text("Tickets").contains("Unsynced 0"));
    EXPECT_TRUE(screen.text("Orders").contains("Unsynced 2"));
    EXPECT_EQ(office.count("ticket"), 2);
}

TEST_F(SyncScreens, AManagedSyncAsksAboutARecordItCannotRead)
{
    Sync& sync = Registry::find<Sync>();
    sync.setOfflineSync(true);
    storeSale(db(), "T1");
    navigator().push(SyncInfoRoute{});
    AsyncLock::Guard lock = finish(sync.lockOf(UpTable::Orders).acquire());
    screen.tap("Managed Sync", "Orders");
    ASSERT_TRUE(screen.shows("Upsyncing orderT1-line"));

    db().store().database().execute("ALTER TABLE OrderObject RENAME TO Away");
    lock.reset();
    ASSERT_TRUE(screen.shows("error caused for following ticketT1"));
    screen.picture("sync-record-error");

    db().store().database().execute("ALTER TABLE Away RENAME TO OrderObject");
    screen.tap("Mark order as synced and export data");
    EXPECT_TRUE(screen.shows("Upsyncing Completed"));
    EXPECT_EQ(office.count("orders"), 1);
}

TEST_F(SyncScreens, DiagnosisReportsWhatItReallyFinds)
{
    Json unreadable = shop.backOffice().rows("product")[0];
    unreadable["id"] = 99999;
    unreadable.erase("cost");
    shop.backOffice().put("product", unreadable);
    Pref::setPref(rowOf(DownTable::Products).timeKey, "0");
    finish(Registry::find<SyncController>().downSync(DownTable::Products));

    Registry::find<Sync>().setOfflineSync(true);
    storeSale(db(), "T1");
    navigator().push(DiagnosisRoute{});
    EXPECT_TRUE(screen.shows("Online"));
    EXPECT_TRUE(screen.has("Remaining Tickets 1"));
    EXPECT_TRUE(screen.has("Product 99999: ProductObject: \"cost\" is missing"));
    EXPECT_FALSE(screen.has("Disconnected"));
    screen.picture("diagnosis");

    screen.tap("Test Print", "Kitchen");
    EXPECT_TRUE(screen.shows("STATUS : Working"));
    ASSERT_TRUE(waitUntil([&] { return !shop.kitchenPrinter().printouts().isEmpty(); }));
    EXPECT_TRUE(shop.kitchenPrinter().printouts().back().contains("Test Print -> Kitchen"));

    screen.tap("Test");
    EXPECT_TRUE(screen.shows("Status : Working"));
    screen.picture("diagnosis-devices");
    shop.port("cardTerminal").close();
    screen.tap("Test");
    EXPECT_TRUE(screen.shows("Status : Failed"));

    screen.fill("Enter manual Sub pos Port", "5001");
    EXPECT_EQ(Pref::get(prefs::subPosPort), "5001");

    shop.eventServer().takeDown();
    EXPECT_TRUE(screen.shows("Offline"));
}

TEST_F(SyncScreens, DownloadsOffersItsTwoTiles)
{
    navigator().push(DownloadsRoute{});
    EXPECT_TRUE(screen.offers("Download System File") && screen.offers("Download anydesk"));
    screen.picture("downloads");
}

} // namespace
} // namespace vanu::test
