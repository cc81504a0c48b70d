/*
 * Shows the dialogs that link events open over the screens and checks what closes them: a tap,
 * another terminal's acknowledgement, a recorded payment or a finished countdown. The fixture
 * connects the controllers' signals to the dialogs, then tests send server events or raise signals
 * and look at the screen. The number of entries on the window's stack tells whether a dialog is
 * open, with 1 meaning only the base screen. The weighing test uses a scripted serial port in
 * place of a scale.
 */
#include "data/database_controller.h"
#include "links/link_fixture.h"
#include "model/ticket_status.h"
#include "screens/links/link_alerts.h"
#include "screens/links/remote_command_countdown.h"
#include "screens/links/sub_pos_ip.h"
#include "screens/ordering/weight_dialog.h"
#include "screens/shared/routes.h"
#include "services/links/alert_notification.h"
#include "services/links/scale_preferences.h"
#include "support/scripted_serial_port.h"
#include "support/window_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;

class LinkAlerts : public WindowFixture<LinkFixture> {
protected:
    LinkAlerts()
    {
        connectLinkAlerts(events, state, sounds);
        connectKioskNotices(events, db);
    }

    [[nodiscard]] bool dialogsClose()
    {
        // Closing may wait for a network event, so the stack is polled until only the base screen
        // is left.
        return waitUntil([&] { return window.stack().size() == 1; });
    }

    AlertNotification sounds;
};

TEST_F(LinkAlerts, AWaiterCallClosesOnAnyTerminalsAcknowledgementAndOffline)
{
    listen();
    // A call's time also serves as the event name for its acknowledgement, so the three calls here
    // use time, time + 1 and time + 2 to stay apart.
    const qint64 time = Clock::nowMs();
    server.send("207_waiter_action", {{"table", "Self kiosk"}, {"item", "WAITER"}, {"time", time}});
    ASSERT_TRUE(screen.shows("Requested waiter"));
    // A call from the kiosk has no table to name, so that label is left out.
    EXPECT_FALSE(screen.has("Table"));
    screen.picture("waiter-call-kiosk");

    server.send("207_waiter_action", {{"table", "T4"}, {"item", "WATER"}, {"time", time + 1}});
    ASSERT_TRUE(screen.shows("Requested water"));
    EXPECT_THAT(speaker.played, ElementsAre("kotsound.wav", "kotsound.wav"));
    server.send(QString::number(time), "ACK");
    // Two calls were open over the base screen, making three entries. The ACK closes the first
    // call only, and the one from T4 remains.
    ASSERT_TRUE(waitUntil([&] { return window.stack().size() == 2; }));
    EXPECT_TRUE(screen.has("@  09:41 AM"));
    screen.picture("waiter-call");

    screen.tap("Acknowledge");
    EXPECT_TRUE(waitUntil([&] { return server.received(QString::number(time + 1)).size() == 1; }));

    server.send("207_waiter_action", {{"table", "T5"}, {"item", "SPOON"}, {"time", time + 2}});
    ASSERT_TRUE(screen.shows("T5"));
    // With no connection the acknowledgement cannot be sent, but the dialog must still close.
    server.takeDown();
    screen.tap("Acknowledge");
    EXPECT_TRUE(dialogsClose());
}

TEST_F(LinkAlerts, TheKitchenAndTheKioskAreHeard)
{
    listen();
    server.send("207_kto_display", {{"short_id", "#A7"}, {"table_name", "T4"}, {"type", "dining"}});
    ASSERT_TRUE(screen.shows("Food is prepared for Order #A7"));
    EXPECT_TRUE(screen.has("T4") && screen.has("DINING") && !screen.has("Order Id"));
    screen.picture("order-ready");
    screen.tap("Acknowledge");

    server.send("207_kto_display", {{"short_id", "#A8"}, {"type", "takeout"}});
    // Without a table name the dialog labels the order by its id, unlike the dining order above.
    EXPECT_TRUE(screen.shows("Order Id"));
    screen.tap("Acknowledge");

    server.send("207_11KIOSK_ORDER", "NEW_ORDER");
    ASSERT_TRUE(screen.shows("You have a new Kiosk Order"));
    // A second while the first is open says nothing more, and darkens nothing more.
    server.send("207_11KIOSK_ORDER", "NEW_ORDER");
    // Lets the second event be handled before counting. The stack stays at 2, the base screen and
    // one dialog.
    settle();
    EXPECT_EQ(window.stack().size(), 2U);
    screen.picture("kiosk-order");
    screen.tap("Acknowledge");
    EXPECT_TRUE(dialogsClose());

    // What the kiosk's checks tell staff, here on the main terminal.
    Pref::set(prefs::markAsMainTerminal, true);
    server.send("207_11KIOSK_ORDER",
                {{"staffNotice", "$26.91 was charged to the card for kiosk order #4 after the "
                                 "terminal had stopped waiting. It is now recorded."}});
    ASSERT_TRUE(screen.shows("kiosk order #4"));
    // The notice is a long text, so it is pictured at two window sizes.
    for (const auto& [width, height] : {std::pair{1366, 768}, {1024, 768}}) {
        screen.resize(width, height);
        screen.picture(QString("kiosk-staff-notice-%1x%2").arg(width).arg(height));
    }
    screen.tap("Close");
    EXPECT_TRUE(dialogsClose());
}

TEST_F(LinkAlerts, AKioskOrdersQuestionClosesOnceItsMoneyIsRecordedHere)
{
    Pref::set(prefs::markAsMainTerminal, true);
    TicketsObject order;
    order.ticketId = "kiosk1317";
    order.shortId = "#5";
    order.ticketStatus = ticketStatuses::hold;
    order.subtotal = 4.8;
    // Raised directly on the store, so no server event is needed to open the question.
    emit db.kioskOrderAtCounter(order);
    ASSERT_TRUE(screen.shows("Kiosk order #5 for $4.80 is not paid yet"));
    db.announce(&DatabaseController::ticketsChanged);
    // The change has been handled by now, so a question that is still open was looked at and kept.
    settle();
    EXPECT_EQ(window.stack().size(), 2U) << "no money yet";

    PaymentRecordObject paid;
    paid.recordId = "r1";
    // The payment is tied to the order by this id, and its 4.8 covers the whole subtotal.
    paid.ticketId = order.ticketId;
    paid.amount = 4.8;
    paid.name = "Cash";
    db.box<PaymentRecordObject>().put(paid);
    // The record is stored before the announcement, because it is the announcement that makes the
    // question look again.
    db.announce(&DatabaseController::ticketsChanged);
    EXPECT_TRUE(dialogsClose()) << screen.text().toStdString();
}

TEST_F(LinkAlerts, TheLatestAdminMessageStaysOnTopUntilAcknowledged)
{
    QStringList printed;
    QObject::connect(&state, &GlobalStateController::adminAlertAcknowledged,
                     [&](const QString& message) { printed << message; });
    state.setPermissions({{"alert_message", "Old news"}});
    ASSERT_TRUE(screen.shows("Old news"));

    const QString message = "The card service is down for maintenance tonight from 10 pm.";
    state.setPermissions({{"alert_message", "Overtaken"}});
    state.setPermissions({{"alert_message", message}});
    // Neither newer message is on screen yet. The alert follows after a second, by which time only
    // the latest one counts.
    EXPECT_EQ(window.stack().size(), 1);
    clock.advance(1s);

    window.registerRoute<SubPosIpRoute, SubPosIp>();
    // Replaces every screen while the alert is open. Neither this nor a tap outside may remove it.
    window.replaceAll(SubPosIpRoute{});
    screen.tapOutside();
    EXPECT_TRUE(screen.has(message));
    screen.picture("admin-alert");

    screen.tap("Acknowledge");
    EXPECT_TRUE(dialogsClose());
    // Holds one message: the two that were overtaken are never reported as acknowledged.
    EXPECT_THAT(printed, ElementsAre(message));
    EXPECT_TRUE(waitUntil([&] {
        return !shop.secondService().requests("GET", "permissionRoute/message_acknowledge").empty();
    }));
}

TEST_F(LinkAlerts, CancellingOneCountdownLeavesTheOtherRunning)
{
    // Both countdowns run at once, each with its own task, so the results can be told apart.
    Task<bool> refresh = countDownTo(RemoteCommand::totalRefresh);
    screen.picture("remote-countdown");
    Task<bool> close = countDownTo(RemoteCommand::killApp);
    // Reaches the countdown opened last. Its task ends with false, while the refresh still shows
    // its full 3 seconds.
    screen.tap("Cancel");
    EXPECT_FALSE(finish(std::move(close)));
    EXPECT_TRUE(screen.has("Force refresh is triggered in 3 sec would you to cancel ?"));

    clock.advance(3s);
    // True means that the time ran out without a cancel, so the command may go ahead.
    EXPECT_TRUE(finish(std::move(refresh)));
    EXPECT_TRUE(dialogsClose());
}

using Weighing = WindowFixture<LinkFixture>;

TEST_F(Weighing, GivesTheWeightOnlyAfterAGoodReading)
{
    Pref::set(prefs::scaleModel, "Toledo Prix 3");
    auto good = window.show<WeightDialog>(
        std::make_unique<ScriptedSerialPort>(QByteArrayList{"\002012", "34\003"}));
    // OK is not offered until a reading is in, so an unread weight cannot be confirmed.
    EXPECT_FALSE(screen.offers("OK"));
    clock.advance(3s);
    EXPECT_TRUE(screen.has("1.234"));
    screen.picture("weight");
    screen.tap("OK");
    EXPECT_EQ(finish(std::move(good)), 1.234);
    EXPECT_EQ(events.weight(), 1.234);

    // Nothing here creates a port at this path, and the dialog below gets no scripted one, so it
    // has nothing to read.
    Pref::set(prefs::scalePort, folder.filePath("no-port"));
    auto failed = window.show<WeightDialog>();
    screen.picture("weight-failed");
    screen.tap("OK");
    // OK is offered after a failure too, but gives no weight, which a caller can tell from a
    // weight of zero.
    EXPECT_EQ(finish(std::move(failed)), std::nullopt);
}

} // namespace
} // namespace vanu::test
