/*
 * Exercises GlobalStateController: its timed work, the permissions it keeps, the relay it opens,
 * ticket locks, and the way it follows preferences. Time is moved by the test clock, so waits of
 * seconds or half an hour are stepped through exactly, while waitUntil covers real network
 * replies. Tests that need the periodic work or the relay call onInit with a command that receives
 * relay messages. The others use the controller as the fixture built it.
 */
#include "links/link_fixture.h"
#include "model/terminal_object.h"
#include "platform/code_push.h"
#include "protocol/terminal_link/tcp.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives onInit a command where the test does not care about relay messages.
class IdleCommand : public Command {
    QString name() const override { return {}; }
    Task<> execute(QByteArray, QString) override { co_return; }
};

/// Counts what it is sent, as the relay's own command would take it.
class CountingCommand : public Command {
public:
    // The relay finds its command by this name, so it has to match the one that the relay uses.
    QString name() const override { return "MY_COMMAND_L"; }
    Task<> execute(QByteArray, QString) override
    {
        ++received;
        co_return;
    }
    int received = 0;
};

class GlobalState : public LinkFixture {
protected:
    IdleCommand command;
};

TEST_F(GlobalState, FetchesThePermissionsOnceThereIsAnAccountAndKeepsThemWithoutData)
{
    shop.secondService().setPermission("KIOSK", false);
    // Without an account there is nothing to fetch for: 25 seconds pass and the second service has
    // seen no request.
    Pref::removePref(prefs::userId.key);
    Pref::set(prefs::userLogged, false);
    state.onInit(command);
    clock.advance(25s);
    EXPECT_THAT(shop.secondService().requests(), IsEmpty());

    Pref::set(prefs::userId, "207");
    clock.advance(5s);
    // The shop's KIOSK permission was switched off before the first fetch. A module that is absent
    // counts as allowed, so only a completed fetch can turn this false.
    ASSERT_TRUE(waitUntil([&] { return !utils::modulePermission(state, "KIOSK"); }));

    const Json before = state.permissions();
    // This reply has a false status and no data. It must leave the earlier permissions in place,
    // not replace them with nothing.
    shop.secondService().inject({.reply = sandbox::Reply::json({{"status", false}})});
    state.responsiveListner();
    std::ignore = finish(backOffice.getpermissions());
    EXPECT_EQ(state.permissions(), before);
}

TEST_F(GlobalState, SaysWhenTheRelayCannotListenAndListensOnceLocalSyncIsSwitchedOn)
{
    const int port = shop.port("relay").number();
    Pref::setAll({{prefs::localSync, true}, {prefs::subPosPort, QString::number(port)}});
    CountingCommand relayCommand;
    // Takes the port first, so the relay's own attempt to listen fails.
    Tcp squatter;
    squatter.listen({"127.0.0.1", port}, {});
    state.onInit(relayCommand);
    clock.advance(4s);
    EXPECT_THAT(prompts.shown, IsEmpty()) << "the first screens would close it";
    // The fifth second completes the delay before the prompt.
    clock.advance(1s);
    ASSERT_TRUE(waitUntil([&] { return prompts.shown.size() == 1; }));
    EXPECT_TRUE(prompts.shown[0].startsWith("Local Sync cannot hear the other terminals. Cannot "
                                            "listen on 127.0.0.1:"))
        << prompts.shown[0].toStdString();

    squatter.close();
    // The preference is already true, so it is switched off first to make the next line a real
    // change.
    Pref::set(prefs::localSync, false);
    Pref::set(prefs::localSync, true);
    Tcp peer;
    // The port is free again, so a message that arrives proves that the relay is now the one
    // listening.
    finish(peer.send({"127.0.0.1", port}, Message::fromBody(R"({"event":"NOW_I_AM_AWAKE"})")));
    EXPECT_TRUE(waitUntil([&] { return relayCommand.received == 1; }))
        << "switched on, the relay hears its peers without a restart";
    Pref::set(prefs::localSync, false);
    Pref::set(prefs::localSync, true);
    EXPECT_EQ(prompts.shown.size(), 1) << "a listening relay is left as it is";
}

TEST_F(GlobalState, AModuleIsAllowedUnlessTheBackOfficeSaysOtherwise)
{
    // Covers values that are not a plain true or false. Only a real true allows: the text "true"
    // and a null are both refused, although a key that is absent is allowed.
    state.setPermissions(*parseJson(QByteArray(R"({"off": false, "text": "true", "null": null,
        "here": true, "hereTERMINALS": [11, 12], "there": true, "thereTERMINALS": [11],
        "unlisted": true})")));
    // The columns are the key, the answer for the shop and the answer for this terminal, which is
    // 12. "here" lists 11 and 12 and passes both. "there" lists only 11, so it passes for the shop
    // alone, and so does "unlisted", which is true but has no list of terminals.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"absent", true, true},   {"off", false, false}, {"text", false, false},
        {"null", false, false},   {"here", true, true},  {"there", true, false},
        {"unlisted", true, false}};
    for (const auto& [key, forShop, forTerminal] : cases) {
        EXPECT_EQ(utils::modulePermission(state, key), forShop) << key;
        EXPECT_EQ(utils::modulePermission(state, key, utils::PermissionScope::thisTerminal),
                  forTerminal)
            << key;
    }
}

TEST_F(GlobalState, KnowsTheStaffMemberSignedInBeforeARestart)
{
    Pref::set(prefs::staffId, "42");
    // Built after the staff id is stored, as at a restart, so it has to pick up 42 from the
    // preferences by itself.
    GlobalStateController restarted(backOffice, prompts);
    qint64 announced = 0;
    QObject::connect(&restarted, &GlobalStateController::currentStaffIdChanged,
                     [&](qint64 staffId) { announced = staffId; });
    Pref::set(prefs::staffId, "42");
    EXPECT_EQ(restarted.currentStaffId(), 42);
    Pref::set(prefs::staffId, "43");
    EXPECT_EQ(announced, 43);
    EXPECT_EQ(restarted.currentStaffId(), 43);
}

TEST_F(GlobalState, AnOlderLockNeverEndsANewerOne)
{
    // A is locked at 0 seconds and B at 20. B still holds at 49 and ends at 50, its own 30 seconds
    // later. Neither unlocking A nor A's expiry at 30 may release B.
    state.lockTicket("A");
    clock.advance(20s);
    state.lockTicket("B");
    state.unlockTicket("A");
    clock.advance(29s);
    EXPECT_EQ(state.lockedTicketId(), "B");
    clock.advance(1s);
    EXPECT_FALSE(state.lockedTicketId());
}

TEST_F(GlobalState, FollowsTheThemeAndTheStaffMember)
{
    // For a moment after a choice made here, a differing stored value is ignored. One second later
    // the stored value counts.
    state.setTheme(false);
    Pref::set(prefs::darkTheme, true); // As a down-sync still under way might.
    EXPECT_FALSE(state.darkTheme());
    clock.advance(1s);
    EXPECT_TRUE(state.darkTheme());

    Pref::set(prefs::staffId, "2");
    EXPECT_EQ(state.currentStaffId(), 2);
}

TEST_F(GlobalState, PingsTheBackOfficeAndStaysQuietOffline)
{
    // Reads the request log anew at each call, so the waits below see pings as they arrive.
    const auto pings = [&] { return shop.backOffice().requests("GET", "ping_me"); };
    state.refreshTerminals();
    ASSERT_TRUE(waitUntil([&] { return pings().size() == 1; }));
    EXPECT_EQ(finish(state.loadTerminals()).size(), 3);
    clock.advance(30min);
    ASSERT_TRUE(waitUntil([&] { return pings().size() == 2; }));

    shop.backOffice().takeDown();
    // Has to finish normally with the back office down, and the terminal list then comes back
    // empty instead of failing.
    finish(GlobalStateController::checkStatus());
    EXPECT_THAT(finish(state.loadTerminals()), IsEmpty());
}

TEST_F(GlobalState, AnnouncesAPatchOnceItIsDownloaded)
{
    // Ready to install only after downloadUpdate has run, so the prompt can appear only if the
    // controller downloads the patch first.
    struct Patcher : CodePush {
        bool downloaded = false;

        bool isAvailable() const override { return true; }
        Task<bool> isNewPatchAvailableForDownload() override { co_return true; }
        Task<> downloadUpdate() override
        {
            downloaded = true;
            co_return;
        }
        bool isNewPatchReadyToInstall() const override { return downloaded; }
    } patcher;

    Pref::removePref(prefs::userId.key);
    Pref::set(prefs::userLogged, false);
    state.onInit(command);
    clock.advance(15min);
    // The first check, before the patcher is in place, finds nothing to announce. The next one
    // comes 15 minutes later.
    EXPECT_THAT(prompts.shown, IsEmpty());
    CodePush::replace(patcher);
    clock.advance(15min);
    EXPECT_THAT(prompts.shown, ElementsAre("New Update Available Please restart to update"));
}

} // namespace
} // namespace vanu::test
