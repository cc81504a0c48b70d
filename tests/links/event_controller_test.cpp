/*
 * Checks how server events become EventController signals, and what the controller sends to other
 * terminals and to the customer display. The ShopEvents fixture records the signals as text in one
 * list, so a test can compare the announcements, their arguments and their order as strings. Most
 * tests write the preferences first and then call listen(), because the terminal's role decides
 * what it subscribes to. The last test covers how long the alert sounds play and needs no
 * connection.
 */
#include "links/link_fixture.h"
#include "services/links/alert_notification.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The overloads turn each kind of signal argument into text, so that one recorder template can
// serve all the signals.
QString shown(const QString& text)
{
    return text;
}

QString shown(const Json& json)
{
    return jsonText(json);
}

// Limited to enums so that it never competes with the text and JSON overloads. A value appears as
// its number, as in "command 2".
template <typename Enum>
    requires std::is_enum_v<Enum>
QString shown(Enum value)
{
    return QString::number(static_cast<int>(value));
}

class ShopEvents : public LinkFixture {
protected:
    ShopEvents()
    {
        record(&EventController::ticketReloadRequested, "reload");
        record(&EventController::fullSyncRequested, "full sync");
        record(&EventController::tableDownSyncRequested, "table");
        record(&EventController::downSyncRequested, "down-sync");
        record(&EventController::permissionsChanged, "permissions");
        record(&EventController::peerListChanged, "peers");
        record(&EventController::peerNoticeReady, "notice");
        record(&EventController::ticketRelayed, "ticket");
        record(&EventController::printJobRelayed, "job");
        record(&EventController::waiterCalled, "waiter");
        record(&EventController::kioskOrderPlaced, "kiosk");
        record(&EventController::kioskStaffNotice, "staff");
        record(&EventController::remoteCommandReceived, "command");
        record(&EventController::tableBooking, "booking");
        record(&EventController::onlineOrderReceived, "online");
        record(&EventController::shiftChanged, "shift");
    }

    // Deduces the argument types from the signal itself. The name and the arguments are joined by
    // spaces, so a signal without arguments leaves just its name, as in "full sync", and an empty
    // last argument leaves a trailing space.
    template <typename... Arguments>
    void record(void (EventController::*signal)(Arguments...), QString name)
    {
        QObject::connect(&events, signal, [this, name](Arguments... arguments) {
            heard << QStringList{name, shown(arguments)...}.join(' ');
        });
    }

    /// What the event makes the controller announce. A booking marks the end of it.
    QString outcomeOf(const QString& event, const Json& payload)
    {
        heard.clear();
        server.send(event, payload);
        // Sent on the same connection after the event, so once the booking is heard, whatever the
        // event caused is already in the list. An ignored event then gives an empty string without
        // waiting for a timeout.
        server.send("207_12TABLE_RESERVED", "end");
        // Takes the marker out as it is found, so it never shows in the outcome.
        EXPECT_TRUE(waitUntil([&] { return heard.removeOne("booking \"end\""); }));
        return heard.join(", ");
    }

    QStringList heard;
};

TEST_F(ShopEvents, EachEventReachesItsSignalOnceHoweverOftenListeningStarts)
{
    listen();
    // Starts listening a second time on purpose. If that doubled a subscription, an outcome would
    // read "reload 12&3, reload 12&3" and fail its comparison.
    events.startListing();

    struct Case {
        const char* event;
        Json payload;
        QString outcome;
    };
    // This terminal is 12 of account 207 and its main terminal is 11. A down-sync notice that
    // starts with 12 is therefore ignored while one from 11 counts, an order emitted for 11 is not
    // announced here, and account 208 is not heard at all. Text must match exactly: "KILL_APP "
    // with a space after it does nothing. The last two events stay silent because the preferences
    // that turn them on are not set.
    const Case cases[] = {
        {"207", "TICKETUPDATE12&3", "reload 12&3"},
        {"207", "TICKETS FORCEPUSH", "full sync"},
        {"207", "207LOCAL_SYNC_REFRESH", "peers"},
        {"207", "ORDERS and TICKETS", "table " + shown(DownTable::Tickets)},
        {"207", "ORDER_MODIFIERS", "table " + shown(DownTable::OrderModifiers)},
        {"207", "ATTENDANCE", "table " + shown(DownTable::Attendance)},
        {"207", "11PREFIX2026-03-10 09:41", "down-sync"},
        {"207", "12PREFIX2026-03-10 09:41", ""},
        {"207", "hello", ""},
        {"207", Json::array({"FORCEPUSH"}), ""},
        {"208", "FORCEPUSH", ""},
        {"207_PERMISSION_CHANGED", nullptr, "permissions"},
        {"207_12ORDER_EMITTED", {{"id", 1}}, R"(online {"id":1})"},
        {"207_11ORDER_EMITTED", {{"id", 1}}, ""},
        {"207_RELAY_ORDER_12", {{"data", 1}, {"type", "T"}}, "ticket 1 T"},
        {"207_RELAY_ORDER_12", "no map", ""},
        {"207_11KIOSK_ORDER", "NEW_ORDER", "kiosk"},
        {"207_11KIOSK_ORDER", 1, ""},
        {"207_11KIOSK_ORDER", {{"staffNotice", "Recorded"}}, ""},
        {"20712TOTAL_REFRESH", "LOG_OUT", "command 2"},
        {"20712TOTAL_REFRESH", "KILL_APP ", ""},
        {"207_shift_", "SHIFT_UPDATE", "shift"},
        {"207_shift_", "OTHER", ""},
        {"print_terminal_12", 1, ""},
        {"207LOCAL_SYNC_REFRESH", 1, ""},
    };
    for (const auto& [event, payload, outcome] : cases)
        EXPECT_EQ(outcomeOf(event, payload), outcome) << event << ' ' << payload;

    // A payload that is not a map still raises the signal, and one crash report is expected by
    // then.
    EXPECT_EQ(outcomeOf("207_waiter_action", "no map"), "waiter");
    EXPECT_EQ(takeCrashReports().size(), 1);

    // What a kiosk tells staff is for the main terminal, not for every till and kitchen display.
    Pref::set(prefs::markAsMainTerminal, true);
    // The notice names no ticket, so the empty second argument leaves the space at the end.
    EXPECT_EQ(outcomeOf("207_11KIOSK_ORDER", {{"staffNotice", "Recorded"}}), "staff Recorded ");
    EXPECT_EQ(outcomeOf("207_11KIOSK_ORDER", {{"staffNotice", "Recorded"}, {"ticketId", "k1"}}),
              "staff Recorded k1");
}

TEST_F(ShopEvents, TheTerminalsRoleDecidesItsSubscriptions)
{
    // Set before listening starts, because the subscriptions are chosen from these values.
    Pref::setAll({{prefs::isSelfKiosk, true},
                  {prefs::printerRelay, "MASTER"},
                  {prefs::localSync, true},
                  {prefs::lastUpdated, "1700"}});
    listen();
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    // The stored text "1700" goes out as the number 1700, and 12 is this terminal's id.
    EXPECT_THAT(heard, ElementsAre(R"(notice NOW_I_AM_AWAKE {"awakeAt":1700,"me":12})", "peers"));

    // A kiosk does not hear waiter calls. The next two events, silent in the first test, now get
    // through because of the printer relay and local sync preferences.
    EXPECT_EQ(outcomeOf("207_waiter_action", 1), "");
    EXPECT_EQ(outcomeOf("print_terminal_12", 1), "job 1");
    EXPECT_EQ(outcomeOf("207LOCAL_SYNC_REFRESH", 1), "peers");
}

TEST_F(ShopEvents, TheCheckReconnectsAfterALongOutageAndOnlyWhatStaffAreToldIsSentThen)
{
    listen();
    clock.advance(5s);
    EXPECT_TRUE(events.socketConnected());

    server.takeDown();
    clock.advance(1min);
    EXPECT_FALSE(events.socketConnected());
    // Returns false and is not kept: after the reconnection only "job" has arrived at the server.
    EXPECT_FALSE(events.firePrintEvent("lost", "print_terminal_11"));
    // Word of money taken for an order is all that tells staff to give it back.
    events.tellMainTerminal("Charged late", "k1");
    events.tellMainTerminal("Still open");

    server.bringUp();
    ASSERT_TRUE(runUntil([&] { return events.socketConnected(); }));
    EXPECT_TRUE(events.firePrintEvent("job", "print_terminal_11"));
    ASSERT_TRUE(waitUntil([&] { return !server.received("print_terminal_11").empty(); }));
    EXPECT_THAT(server.received("print_terminal_11"), ElementsAre(Json("job")));
    // Both notices were held while offline and arrive in the order they were given. The one
    // without an order has no ticketId key.
    EXPECT_EQ(jsonText(server.received("207_11KIOSK_ORDER")),
              R"([{"staffNotice":"Charged late","ticketId":"k1"},{"staffNotice":"Still open"}])");
    // Events are heard again after the reconnection, so the subscriptions came back with it.
    EXPECT_EQ(outcomeOf("207", "FORCEPUSH"), "full sync");
}

TEST_F(ShopEvents, ARelayedTicketLeavesAfterFiveSecondsAndIsConfirmedOnlyWhenAcknowledged)
{
    // Started before listen(), so there is no connection when the five seconds are over and the
    // result is false.
    auto lost = events.relayToMainPos("207_RELAY_ORDER_11", "offline", "PRINTER_KITCHEN");
    clock.advance(5s);
    EXPECT_FALSE(finish(std::move(lost)));
    listen();
    auto sent =
        events.relayToMainPos("207_RELAY_ORDER_11", {{"ticket_id", "7"}}, "PRINTER_KITCHEN");
    clock.advance(4s);
    // Four seconds have passed here, one short of the delay, so nothing may be confirmed yet.
    EXPECT_THAT(prompts.shown, IsEmpty());

    clock.advance(1s);
    EXPECT_TRUE(finish(std::move(sent)));
    // Waited for separately, since the confirmation depends on the server's acknowledgement and
    // not on the clock alone.
    ASSERT_TRUE(waitUntil([&] { return !prompts.shown.isEmpty(); }));
    EXPECT_THAT(prompts.shown, ElementsAre("Relayed to master prinetr"));
    EXPECT_EQ(jsonText(server.received("207_RELAY_ORDER_11")),
              R"([{"data":{"ticket_id":"7"},"type":"PRINTER_KITCHEN"}])");
}

TEST_F(ShopEvents, TheDisplayGetsExactlyTheKeysThatItExpects)
{
    // The display's id is also the event name that its messages are sent under.
    Pref::set(prefs::customerDisplayId, "4711");
    listen();
    events.clearCustomerDisplay();
    events.sendPaymentDetailsToCustomerDisplay("Payment successful", "Alert....", "Card");
    // Differs from the call above only in a capital letter and the number of dots, yet its text
    // arrives under "alert" and not "status". The wording passed in therefore decides the key, and
    // changing it changes what the display receives.
    events.sendPaymentDetailsToCustomerDisplay("Payment Successful", "Alert..", "Card");
    events.sendAlertToCustomerDisplay("Payment failed");
    events.refreshCustomerDisplay();

    ASSERT_TRUE(waitUntil([&] { return server.received("4711").size() == 5; }));
    EXPECT_EQ(jsonText(server.received("4711")),
              R"([{"orders":[],"discount":"0.00"},)"
              R"({"status":"Payment successful","tittle":"Alert....","type":"Card"},)"
              R"({"alert":"Payment Successful","tittle":"Alert..","type":"Card"},)"
              R"({"alert":"Payment failed","tittle":"Payment Status...."},)"
              R"({"image_added":true}])");
}

using AlertSounds = BaseFixture;

TEST_F(AlertSounds, TheLatestRingSetsTheTimeAndStopsWhateverPlaysThen)
{
    AlertNotification sounds;
    sounds.playNotification();
    clock.advance(28s);
    sounds.playNotificationSingle();
    // Both calls come 28 seconds after the first ring. The sound still plays at 32 seconds and
    // stops at 33, five seconds after the latest ring, and no earlier ring may cut it short.
    sounds.playKds();
    clock.advance(4s);
    EXPECT_TRUE(speaker.playing);
    clock.advance(1s);
    EXPECT_FALSE(speaker.playing);
    EXPECT_THAT(speaker.played,
                ElementsAre("notification.wav", "notification.wav", "kotsound.wav"));
}

} // namespace
} // namespace vanu::test
