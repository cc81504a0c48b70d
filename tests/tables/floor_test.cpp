#include "platform/native_host.h"
#include "screens/shared/tables/table_grid.h"
#include "services/sync/sync.h"
#include "services/tables/table_prefs.h"
#include "store/pref_keys.h"
#include "tables_fixture.h"

namespace vanu::test {
namespace {

using Ordering = RouteRecorder<OrderRoute>;

class Floor : public TablesFixture {
protected:
    Floor()
    {
        openTill();
        Ordering::install();
    }

    /// What the ordering screen was opened with, after leaving it again.
    OrderRoute opened()
    {
        EXPECT_TRUE(waitUntil([] { return Ordering::last.has_value(); }));
        screen.press(Qt::Key_Escape);
        return std::exchange(Ordering::last, {}).value();
    }
};

TEST_F(Floor, SeatsGuestsAndFollowsTheirTicket)
{
    screen.tap("Table 4");
    screen.tapKeys("03");
    screen.picture("seat-count");
    screen.tap("Ok");
    const OrderRoute seated = opened();
    EXPECT_EQ(seated.tableId, 4);
    EXPECT_EQ(seated.guests, 3);
    EXPECT_EQ(seated.ticketId, std::nullopt);

    order({.ticketId = "1", .tableId = 4, .guests = 3, .age = 45min + 30s});
    order({.ticketId = "2", .items = {{orangeJuice, 19}}, .tableId = 7, .guests = 6, .age = 12min});
    EXPECT_TRUE(screen.shows("Table 4\nBen\n3 guests\n00:45\n$4.80\nTable 5"));
    clock.advance(60s);
    EXPECT_TRUE(screen.shows("00:46\n$4.80\nWaiting"));
    screen.pictureAtEverySize("floor");

    screen.tap("Table 4");
    EXPECT_EQ(opened().ticketId, "1");

    // What the table is charged, as a kiosk order's coupon or a discount makes it.
    TicketsObject fromPeer = stored("1");
    fromPeer.discount = 10;
    db().relay().updateTicketFromLocalSync(fromPeer);
    EXPECT_TRUE(screen.shows("Table 4\nBen\n3 guests\n00:46\n$4.32"));
    screen.picture("floor-discounted");
    fromPeer.ticketStatus = ticketStatuses::paid;
    db().relay().updateTicketFromLocalSync(fromPeer);
    settle();
    EXPECT_TRUE(screen.has("Table 4\n0 guests\n00:00\n$0.00"));
}

TEST_F(Floor, MergesATablesTicketsOrOffersThem)
{
    order({.ticketId = "1", .tableId = 2});
    order({.ticketId = "2", .items = {{croissant, 2}}, .tableId = 2, .guests = 3});
    order({.ticketId = "3", .items = {{orangeJuice, 1}}, .tableId = 2});
    EXPECT_TRUE(screen.shows("7 guests\n00:00\n$21.30"));

    screen.tap("Table 2");
    screen.tap("Cancel");
    EXPECT_TRUE(screen.shows("2\n3 guests\n$10.0"));
    screen.picture("select-ticket");
    screen.tap("$10.0");
    EXPECT_EQ(opened().ticketId, "2");

    screen.tap("Table 2");
    ASSERT_TRUE(screen.shows("merge all these Tickets"));
    pay("3");
    screen.tap("Confirm");
    EXPECT_EQ(opened().ticketId, "1");
    EXPECT_TRUE(screen.shows("2 guests\n00:00\n$14.80"));
    EXPECT_EQ(db().tickets().getTicketLines("1").size(), 2U);
    EXPECT_EQ(stored("2").ticketStatus, ticketStatuses::merged);
    EXPECT_EQ(stored("3").ticketStatus, ticketStatuses::paid);
}

TEST_F(Floor, DoesNotReopenATicketPaidWhileItWasOffered)
{
    order({.ticketId = "1", .tableId = 2});
    order({.ticketId = "2", .items = {{croissant, 2}}, .tableId = 2});
    ASSERT_TRUE(screen.shows("$14.80"));
    screen.tap("Table 2");
    screen.tap("Cancel");
    pay("2");
    screen.tap("$10.0");
    EXPECT_EQ(navigator().currentRouteName(), TableRoute::name);
}

TEST_F(Floor, KeepsItsOwnFloorWhateverTheSelectorLoads)
{
    screen.tap("Inside");
    screen.picture("floor-picker");
    screen.tap("Garden");
    ASSERT_TRUE(screen.shows("Garden"));
    const QString garden = screen.text("Tables");
    EXPECT_EQ(Pref::get(prefs::lastSelectedTableGroup), "2");

    navigator().push(OrderRoute{});
    auto asked = db().ticketPrompts()->askTable();
    screen.tap("Next floor");
    screen.tap("Next floor");
    screen.picture("table-selector");
    screen.tap("Table 3");
    EXPECT_EQ(finish(std::move(asked)), 3);

    Pref::set(prefs::autoPickTable, true);
    EXPECT_EQ(finish(db().ticketPrompts()->askTable()), 1);

    screen.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(screen.text("Tables"), garden);
}

TEST_F(Floor, StartsOrdersOfTheDepartmentsThatAreOn)
{
    screen.tap("Take Away");
    const OrderRoute takeout = opened();
    EXPECT_EQ(takeout.orderType, orderTypes::takeout);
    EXPECT_TRUE(takeout.promptPriceTag);

    Pref::set(prefs::enableBar, false);
    clock.advance(60s);
    screen.tap("Bar");
    EXPECT_TRUE(screen.shows("Please enable Bar"));

    Pref::setAll({{prefs::enableTable, false}, {prefs::enablePickup, true}});
    order({.ticketId = "1", .type = orderTypes::bar});
    clock.advance(60s);
    screen.pictureAtEverySize("order-type-home");
    EXPECT_FALSE(screen.offers("Bar"));
    screen.resize(1080, 1920);
    screen.tap("Pickup");
    const OrderRoute pickup = opened();
    EXPECT_EQ(pickup.orderType, orderTypes::pickup);
    EXPECT_FALSE(pickup.promptPriceTag);
}

TEST_F(Floor, GatesItsSideMenu)
{
    Pref::set(prefs::autoLogout, true);
    screen.tap("More");
    screen.picture("floor-menu");
    screen.tap("Logout");
    unlock(sandbox::cafe::cashierPin);
    EXPECT_TRUE(screen.shows("Front counter - Ben"));

    Pref::set(prefs::autoLogout, false);
    screen.tap("More");
    screen.tap("Drawer");
    EXPECT_TRUE(runUntil([&] { return shop.cashDrawer().drawerKicks() == 1; }));
}

TEST_F(Floor, ReachesTheScaleAndTheCardTerminalFromItsSideMenu)
{
    struct Host : NativeHost {
        QStringList calls;
        bool isPresent() const override { return true; }
        Task<Reply> invokeMethod(HostMethod method, Json) override
        {
            calls << method.name;
            co_return Reply{};
        }
    } host;
    NativeHost::replace(host);
    Pref::setAll({{prefs::scale, true}, {prefs::cashOutEnabled, true}});
    screen.tap("More");
    screen.tap("Restart Scale");
    EXPECT_EQ(host.calls, QStringList{"RESTART_SCALE"});

    screen.tap("More");
    screen.tap("Cash out");
    screen.tapKeys("20");
    screen.tap("Ok");
    EXPECT_TRUE(runUntil([] { return !db().box<PaymentRecordObject>().query().find().empty(); }));
    EXPECT_EQ(shop.acquirer().chargedCents(), 2000);
}

TEST_F(Floor, OffersTheScaleOnlyWithItsHostAndSaysSoOnce)
{
    Pref::set(prefs::scale, true);
    const QString notice = "The built-in scale needs its host program";
    screen.tap("More");
    EXPECT_FALSE(screen.offers("Restart Scale"));
    EXPECT_TRUE(screen.has(notice));
    screen.tapOutside();
    ASSERT_TRUE(runUntil([&] { return !screen.has(notice); }));
    screen.tap("More");
    EXPECT_FALSE(screen.has(notice));
}

TEST_F(Floor, SyncsWhenTheWindowComesBack)
{
    const auto syncs = [&] { return shop.backOffice().requests("GET", "all_down_sync").size(); };
    finish(Registry::find<Sync>().downSync());
    const std::size_t before = syncs();
    navigator().setVisible(false);
    navigator().setVisible(true);
    EXPECT_TRUE(waitUntil([&] { return syncs() > before; }));
}

TEST_F(Floor, LeavesOnlyAtASecondBackWithinTwoSeconds)
{
    screen.press(Qt::Key_Escape);
    clock.advance(2001ms);
    screen.press(Qt::Key_Escape);
    EXPECT_TRUE(screen.has("Press again to exit the app"));
    EXPECT_TRUE(navigator().isVisible());
    clock.advance(2s);
    screen.press(Qt::Key_Escape);
    EXPECT_FALSE(navigator().isVisible());
}

TEST_F(Floor, OffersARestartOnceAfterTheFirstLogin)
{
    Pref::set(prefs::firstLogin, true);
    navigator().replaceAll(TableRoute{});
    screen.tap("Confirm");
    EXPECT_TRUE(runUntil([] { return !navigator().isVisible(); }));
    EXPECT_FALSE(Pref::get(prefs::firstLogin));
}

TEST(TableGridColumns, FollowTheWidthUnlessSet)
{
    const std::tuple<const char*, QSize, int> cases[] = {
        {"auto", {599, 400}, 2},  {"auto", {600, 400}, 4},  {"auto", {900, 600}, 5},
        {"auto", {1100, 600}, 4}, {"auto", {1200, 600}, 8}, {"3", {1200, 600}, 3},
        {"0", {1200, 600}, 8},    {"8", {1080, 1700}, 2},
    };
    for (const auto& [setting, room, columns] : cases)
        EXPECT_EQ(TableGrid::columnsFor(setting, room), columns) << setting << " " << room.width();
}

} // namespace
} // namespace vanu::test
