/*
 * Sends events through the test event server to the running application and follows them to the
 * screen, the preferences and the requests that reach the back office. The account and terminal
 * ids are part of the channel names, so the preferences must be set before listening starts.
 */
#include "base/registry.h"
#include "services/links/event_controller.h"
#include "store/pref_keys.h"
#include "support/app_fixture.h"

namespace vanu::test {
namespace {

/// The whole application, signed in as terminal 11 of account 207.
class OrdersFromOutside : public AppFixture {
protected:
    void SetUp() override
    {
        start();
        Pref::setAll({{prefs::userLogged, true},
                      {prefs::terminalLogged, true},
                      {prefs::token, sandbox::cafe::token},
                      {prefs::userId, "207"},
                      {prefs::terminalId, "11"}});
        auto& events = Registry::find<EventController>();
        events.startListing();
        ASSERT_TRUE(waitUntil([&] { return events.isConnected(); }));
    }

    void command(const char* text)
    {
        shop.eventServer().send("20711TOTAL_REFRESH", text);
        ASSERT_TRUE(waitUntil([&] { return screen.has("is triggered in 3 sec"); }));
    }
};

TEST_F(OrdersFromOutside, ATicketIdCannotChangeTheReloadRequest)
{
    const auto reloads = [&] { return shop.backOffice().requests("GET", "ticketsreload"); };
    shop.eventServer().send("207", "TICKETUPDATE7&x=1#2");
    ASSERT_TRUE(waitUntil([&] { return !reloads().empty(); }));
    // Unescaped, the & would cut the id to 7 and start a second parameter, and the # would end the
    // query.
    EXPECT_EQ(reloads()[0].value("ticket_id"), "7&x=1#2");
}

TEST_F(OrdersFromOutside, ARefreshFetchesTheMenuOnce)
{
    command("TOTAL_REFRESH");
    clock.advance(3s);
    const auto fetches = [&] { return shop.backOffice().requests("GET", "category").size(); };
    // Waiting for the stack to be back at one screen gives a second fetch time to show up in the
    // count.
    ASSERT_TRUE(runUntil([&] { return fetches() > 0 && navigator().stack().size() == 1; }));
    EXPECT_EQ(fetches(), 1);
}

TEST_F(OrdersFromOutside, ALogoutHappensOnlyWhenNobodyCancels)
{
    command("LOG_OUT");
    screen.tap("Cancel");
    // Four seconds outlast the three of the countdown, so a logout still pending would have
    // happened.
    clock.advance(4s);
    EXPECT_TRUE(Pref::get(prefs::userLogged));

    command("LOG_OUT");
    EXPECT_TRUE(runUntil([] { return !Pref::get(prefs::userLogged); }));

    // Events arrive in order, so the old account's was dropped once the new one's is heard.
    Pref::set(prefs::userId, "208");
    Registry::find<EventController>().startListing();
    shop.eventServer().send("20711TOTAL_REFRESH", "LOG_OUT");
    shop.eventServer().send("2080TOTAL_REFRESH", "TOTAL_REFRESH");
    ASSERT_TRUE(waitUntil([&] { return screen.has("Force refresh"); }));
    // One screen above the first: the notice for account 208 alone.
    EXPECT_EQ(navigator().stack().size(), 2);
}

} // namespace
} // namespace vanu::test
