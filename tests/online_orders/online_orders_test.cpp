/*
 * Drives the running app through online ordering, with a sandbox shop as event server, back office
 * and kitchen printer. An order placed at the shop reaches the till by event, by the poll or
 * through a screen, and is accepted or rejected by staff or automatically. The tests then compare
 * both ends: the ticket, lines and payment stored here, and the status posted there. Faults
 * injected into the back office hold, fail or drop chosen requests until heal is called, and
 * taking the event server down leaves the order to the other ways in.
 */
#include "config/config.h"
#include "screens/shared/routes.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/online_orders/online_order_controller.h"
#include "services/online_orders/online_order_helper.h"
#include "services/online_orders/online_order_intake.h"
#include "services/online_orders/online_order_prefs.h"
#include "services/tables/table_prefs.h"
#include "store/pref_keys.h"
#include "support/app_fixture.h"
#include "support/log_capture.h"
#include "support/loopback.h"
#include "ui/navigator.h"

#include <QScopeGuard>

#include <random>

namespace vanu::test {
namespace {

using testing::HasSubstr;

class OnlineOrders : public AppFixture {
protected:
    OnlineOrders()
    {
        openTill();
        Pref::set(prefs::enableOnlineOrder, true);
        // An order placed before the till is connected could be announced to nobody. The failure
        // is thrown because the fatal ASSERT macros cannot be used in a constructor.
        if (!runUntil([] { return Registry::find<EventController>().isConnected(); }))
            throw Error("The event server did not connect");
    }

    [[nodiscard]] sandbox::OrderingService& ordering() { return shop.ordering(); }

    [[nodiscard]] static std::optional<TicketsObject> stored(const QString& ticketId)
    {
        return db().tickets().getTicketById(ticketId);
    }

    [[nodiscard]] static std::vector<PaymentRecordObject> records(const QString& ticketId)
    {
        return db().payments().getPaymentRecordByTicket(ticketId);
    }

    [[nodiscard]] QStringList kitchenPrints() const
    {
        // In a const method the shop is const as well; the cast is there to reach its printer.
        return const_cast<OnlineOrders*>(this)->shop.kitchenPrinter().printouts();
    }

    // Waits for the status the ordering service holds, which can change later than the ticket
    // stored here. On failure the result names the status the order is stuck in, where a plain
    // bool would say nothing.
    [[nodiscard]] testing::AssertionResult posted(const QString& orderId, const QString& status)
    {
        if (runUntil([&] { return ordering().status(orderId) == status; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "still " << ordering().status(orderId).toStdString();
    }

    [[nodiscard]] std::string lastResponse(const QString& orderId)
    {
        const Json posts = ordering().statusPosts(orderId);
        // Without a post the result is an empty string, so a comparison fails and back() is not
        // called on an empty array.
        return posts.empty() ? std::string() : textOf(posts.back()["response_text"]).toStdString();
    }

    /// The poll's timer is due every minute. A minute is also a request's time-out, so every
    /// reply on its way lands first: a loaded machine may still be delivering one.
    void poll()
    {
        settleSockets();
        clock.advance(60s);
    }

    // As a member it is built before the constructor's body runs, so what openTill logs is
    // captured too.
    LogCapture logs;
};

// 2 x 5.50 with oat milk at 0.80 once, and a croissant at 5.00: 16.80, and 2.5 percent on top.
constexpr double orderSubtotal = 16.80;
// 16.80 times 1.025 is 17.22 to the cent, so no rounding rule enters the expected total.
constexpr double orderTotal = 17.22;

TEST_F(OnlineOrders, ThePracticeShopNumbersOnFromTheOrdersItHasStored)
{
    // As after a restart of the shop: its first order of the run must not take a stored id.
    shop.backOffice().put("ticket", {{"ticket_id", "WEB1003"}, {"short_id", "#3"}});
    // The number 1317 is higher but belongs to another prefix. The next id has to follow WEB1003
    // and be WEB1004, not WEB1318.
    shop.backOffice().put("ticket", {{"ticket_id", "kiosk1317"}, {"short_id", "#4"}});
    EXPECT_EQ(ordering().place({.announce = false}), "WEB1004");
    EXPECT_EQ(ordering().place({.announce = false}), "WEB1005");
}

TEST_F(OnlineOrders, AnEventRingsAndStaffAcceptWithTheMinutesTheyType)
{
    // With this preference on, Accept asks for the minutes before the order is accepted.
    Pref::set(prefs::onlineOrderAcceptPrompt, true);
    const QString orderId = ordering().place();
    ASSERT_TRUE(screen.shows("You have a new Online order"));
    EXPECT_TRUE(screen.has("Aroha Ngata") && screen.has("Takeout @ "));
    EXPECT_TRUE(screen.shows("17.22"));
    EXPECT_THAT(speaker.played, testing::Contains(QString("notification.wav")));
    screen.pictureAtEverySize("online-new-order");

    screen.tap("Accept");
    ASSERT_TRUE(screen.shows("Accept Time"));
    screen.pictureAtEverySize("online-ready-time");
    // The minutes count from the moment the prompt was opened. The clock moves on 10 seconds
    // before Accept is tapped, and the agreed time must still be this moment plus 25 minutes.
    const QDateTime opened = Clock::now();
    screen.fill("Accept Time", "25");
    clock.advance(10s);
    screen.tap("Accept");

    ASSERT_TRUE(posted(orderId, "ACCEPTED"));
    const std::optional<TicketsObject> ticket = stored(orderId);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->ticketType, "ONLINE_PICKUP");
    EXPECT_DOUBLE_EQ(ticket->surcharge, 2.5);
    EXPECT_DOUBLE_EQ(ticket->subtotal, orderSubtotal);
    EXPECT_EQ(ticket->agreedDeliveryTime, opened.addSecs(25 * 60).toMSecsSinceEpoch());
    const auto paid = records(orderId);
    ASSERT_EQ(paid.size(), 1U);
    EXPECT_DOUBLE_EQ(paid[0].amount, orderTotal);
    EXPECT_EQ(paid[0].name, "ONLINE_PAID");
    EXPECT_DOUBLE_EQ(ticket->paid, orderTotal);
    // The payment leaves a trace in the journal as well: a single attempt that ended as recorded
    // and points to the payment's own record.
    const auto attempts = db().journal().attemptsOn(orderId);
    ASSERT_EQ(attempts.size(), 1U);
    EXPECT_EQ(attempts[0].state, "recorded");
    EXPECT_EQ(attempts[0].recordId, paid[0].recordId);
    EXPECT_THAT(lastResponse(orderId), HasSubstr("Your order will be ready in "));
    EXPECT_THAT(lastResponse(orderId),
                HasSubstr(" \n your order no is " + ticket->shortId->toStdString()));
    ASSERT_TRUE(runUntil([&] { return kitchenPrints().size() == 1; }));
    EXPECT_THAT(kitchenPrints()[0].toStdString(), HasSubstr("Flat White"));
}

TEST_F(OnlineOrders, WithTheEventServerDownThePollAcceptsByItselfAndKeepsTheStoredAddress)
{
    Pref::set(prefs::autoAcceptOrder, true);
    shop.eventServer().takeDown();
    // The order brings no address, so the one expected below has to come from the customer already
    // stored.
    const QString orderId = ordering().place(
        {.customerName = "Mere Walker", .phone = "0215550101", .address = std::nullopt});
    poll();
    ASSERT_TRUE(posted(orderId, "ACCEPTED"));
    const std::optional<TicketsObject> ticket = stored(orderId);
    ASSERT_TRUE(ticket);
    // Nobody typed a time here, so the 20 minutes are the shop's buffer time for pickup.
    EXPECT_THAT(lastResponse(orderId),
                HasSubstr("Your order will be ready in 20 minutes from now, your order no is "));
    const auto customer = db().customers().getCustomerById(ticket->customerId);
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->name, "Mere Walker");
    EXPECT_EQ(customer->addressLine1, "14 Marine Parade");
    ASSERT_TRUE(runUntil([&] { return kitchenPrints().size() == 1; }));

    // An order with a new address changes the customer's, to be sent up.
    const QString moved = ordering().place(
        {.customerName = "Mere Walker", .phone = "0215550101", .address = "2 Kowhai Road"});
    poll();
    ASSERT_TRUE(posted(moved, "ACCEPTED"));
    EXPECT_EQ(db().customers().getCustomerById(ticket->customerId)->addressLine1, "2 Kowhai Road");
    // The change is stored locally first and sent up afterwards, so the back office's copy is
    // waited for.
    EXPECT_TRUE(runUntil([&] {
        const Json sent = shop.backOffice().find("customers", "customer_id", ticket->customerId);
        return sent["addressLine1"] == "2 Kowhai Road";
    }));
}

TEST_F(OnlineOrders, AnOrderByEventAndPollAtOnceAndADoubleTapMakeOneTicket)
{
    Pref::set(prefs::autoAcceptOrder, true);
    // The first acceptance waits for the buffer times while the poll brings the order again.
    shop.backOffice().inject({.kind = sandbox::Fault::Hold, .path = "getonlineMetadata"});
    const QString orderId = ordering().place({.type = "DELIVERY"});
    // One held reply shows that the first acceptance is under way, and the check for pending
    // orders is started right into it.
    ASSERT_TRUE(runUntil([&] { return shop.backOffice().heldReplies() == 1; }));
    Registry::find<OnlineOrderIntake>().checkPendingOrder();
    // The request for the list has to be out before the hold ends; otherwise the two ways in would
    // run one after the other and not meet.
    ASSERT_TRUE(
        runUntil([&] { return !shop.backOffice().requests("GET", "get_online_list").empty(); }));
    clock.advance(1s);
    shop.backOffice().heal();
    ASSERT_TRUE(posted(orderId, "ACCEPTED"));
    // Gives a second ticket, payment or print the time to turn up before the counts are taken.
    clock.advance(10s);
    EXPECT_EQ(records(orderId).size(), 1U);
    EXPECT_EQ(db().lines().getOrdersByTicketId(orderId).size(), 2U);
    EXPECT_EQ(kitchenPrints().size(), 1);

    Pref::set(prefs::autoAcceptOrder, false);
    shop.backOffice().inject({.kind = sandbox::Fault::Hold, .path = "getonlineMetadata"});
    const QString tapped = ordering().place();
    ASSERT_TRUE(screen.shows("You have a new Online order"));
    screen.doubleTap("Accept");
    // At least one, because the second tap may ask for the buffer times too. What matters is the
    // outcome below: one payment, one more print and one status post.
    ASSERT_TRUE(runUntil([&] { return shop.backOffice().heldReplies() >= 1; }));
    shop.backOffice().heal();
    ASSERT_TRUE(posted(tapped, "ACCEPTED"));
    clock.advance(10s);
    EXPECT_EQ(records(tapped).size(), 1U);
    EXPECT_EQ(kitchenPrints().size(), 2);
    EXPECT_EQ(ordering().statusPosts(tapped).size(), 1U);
}

TEST_F(OnlineOrders, RejectionTakesAReasonAndADismissedPromptSendsNothing)
{
    const QString orderId = ordering().place();
    ASSERT_TRUE(screen.shows("You have a new Online order"));
    screen.tap("Reject");
    ASSERT_TRUE(screen.shows("Reject Reason"));
    screen.pictureAtEverySize("online-reject-reason");
    // Leaving the list of reasons leads back to the order's prompt. The clock then moves 2 seconds
    // to give a wrongly sent rejection time to arrive.
    screen.tapOutside();
    ASSERT_TRUE(screen.shows("You have a new Online order"));
    clock.advance(2s);
    EXPECT_TRUE(ordering().statusPosts(orderId).empty());

    // The first Reject opens the list of reasons, and the second confirms the one chosen.
    screen.tap("Reject");
    screen.tap("we had other operational issues");
    screen.tap("Reject");
    ASSERT_TRUE(posted(orderId, "REJECTED"));
    EXPECT_EQ(lastResponse(orderId), "we had other operational issues");

    // An order from the delivery platform is answered there: its rejection turns up with the
    // platform, and the ordering service gets no status post for it.
    const QString platformOrder = shop.deliveryPlatform().place();
    ASSERT_TRUE(screen.shows("You have a new Uber order"));
    screen.picture("online-new-platform-order");
    screen.tap("Reject");
    screen.tapOutside();
    clock.advance(2s);
    EXPECT_TRUE(shop.deliveryPlatform().rejects().empty());
    screen.tap("Reject");
    screen.tap("We are over flooded with orders");
    screen.tap("Reject");
    ASSERT_TRUE(runUntil([&] { return shop.deliveryPlatform().rejects().size() == 1; }));
    EXPECT_EQ(shop.deliveryPlatform().rejects()[0]["details"], "We are over flooded with orders");
    EXPECT_TRUE(ordering().statusPosts(platformOrder).empty());
}

TEST_F(OnlineOrders, APlatformOrderIsAcceptedOnThePlatform)
{
    Pref::set(prefs::autoAcceptOrder, true);
    const QString orderId = shop.deliveryPlatform().place({.type = "DELIVERY"});
    ASSERT_TRUE(runUntil([&] { return shop.deliveryPlatform().accepts().size() == 1; }));
    EXPECT_EQ(shop.deliveryPlatform().accepts()[0]["reason"], "Accept");
    // The payment is recorded under the platform's name, where the shop's own orders have
    // ONLINE_PAID.
    EXPECT_EQ(records(orderId).at(0).name, "UBER_PAID");
    EXPECT_TRUE(ordering().statusPosts(orderId).empty());
}

TEST_F(OnlineOrders, FailuresAreShownAndTheOrderStaysPending)
{
    // The buffer times cannot be fetched: nothing is stored and staff are told.
    shop.backOffice().inject({.kind = sandbox::Fault::Fail, .path = "getonlineMetadata"});
    const QString first = ordering().place();
    ASSERT_TRUE(screen.shows("You have a new Online order"));
    screen.tap("Accept");
    ASSERT_TRUE(screen.shows("Order Accepting failed for " + first));
    EXPECT_FALSE(stored(first));
    EXPECT_EQ(ordering().status(first), "PENDING");
    screen.tap("Close");
    // Ends the first fault. Without this the second order would fail at the buffer times again and
    // not get as far as its status post.
    shop.backOffice().heal();

    // The status post gets no reply: the dialog retries until one gets through.
    shop.backOffice().inject({.kind = sandbox::Fault::Drop, .path = "update_online_status"});
    Pref::set(prefs::autoAcceptOrder, true);
    const QString second = ordering().place();
    ASSERT_TRUE(screen.shows("Order Accepting failed for " + second));
    screen.pictureAtEverySize("online-accepting-failed");
    // This time the ticket is there, because it is stored before the status is posted. What is
    // left to repeat is the post.
    EXPECT_TRUE(stored(second));
    shop.backOffice().heal();
    screen.tap("Ok");
    ASSERT_TRUE(posted(second, "ACCEPTED"));
    EXPECT_TRUE(waitUntil([&] { return !screen.has("Order Accepting failed for"); }));
}

TEST_F(OnlineOrders, TheScreenMovesOrdersThroughItsTabs)
{
    Pref::set(prefs::autoAcceptOrder, true);
    const QString accepted = ordering().place({.type = "TAKEOUT", .paid = false});
    ASSERT_TRUE(posted(accepted, "ACCEPTED"));
    // The second order has to stay pending, so it must not be accepted automatically, and with the
    // event server down no prompt for it covers the screen.
    Pref::set(prefs::autoAcceptOrder, false);
    shop.eventServer().takeDown();
    const QString waiting = ordering().place({.type = "DELIVERY", .customerName = "Hemi Tane"});

    screen.tap("Online Orders");
    ASSERT_TRUE(screen.shows("PENDING (1)"));
    EXPECT_TRUE(screen.has("Hemi Tane"));
    screen.pictureAtEverySize("online-orders");
    screen.tap("ACCEPTED (1)");
    EXPECT_TRUE(screen.shows("Takeout"));
    screen.picture("online-orders-accepted");
    screen.tap("Aroha Ngata");
    ASSERT_TRUE(screen.shows("Mark as Ready"));
    // Payment is offered because this order was placed unpaid.
    EXPECT_TRUE(screen.has("PAY"));
    screen.pictureAtEverySize("online-order-detail");
    screen.tap("Mark as Ready");
    ASSERT_TRUE(screen.shows("READY (1)"));
    EXPECT_EQ(stored(accepted)->order_state, "ready");
    screen.tap("READY (1)");
    screen.tap("Aroha Ngata");
    screen.tap("Mark as completed");
    ASSERT_TRUE(screen.shows("COMPLETED (1)"));

    screen.tap("PENDING (1)");
    screen.tap("Hemi Tane");
    ASSERT_TRUE(screen.shows("Reject"));
    screen.picture("online-order-detail-pending");
    screen.tap("Accept");
    ASSERT_TRUE(posted(waiting, "ACCEPTED"));
    // The first order has moved on to the completed tab, so the one counted here is the order just
    // accepted.
    EXPECT_TRUE(screen.shows("ACCEPTED (1)"));

    // A failed list leaves the lists as they were.
    shop.backOffice().inject({.kind = sandbox::Fault::Fail, .path = "get_online_list"});
    screen.tap("Sync");
    clock.advance(2s);
    EXPECT_TRUE(screen.shows("ACCEPTED (1)"));
}

TEST_F(OnlineOrders, TheSettingsPostNothingBeforeTheyLoadAndTakeBackAFailedChange)
{
    screen.tap("Online Orders");
    ASSERT_TRUE(screen.shows("Delivery In"));

    shop.backOffice().inject({.kind = sandbox::Fault::Hold, .path = "getonlineMetadata"});
    screen.tap("MENU");
    screen.tap("Online Settings");
    ASSERT_TRUE(runUntil([&] { return shop.backOffice().heldReplies() == 1; }));
    // Tapped while the settings are still on their way. A post now would send values the till has
    // not received yet and could overwrite the shop's own.
    screen.tap("Auto Accept Online Orders");
    clock.advance(1s);
    EXPECT_TRUE(ordering().settingsPosts().empty());
    shop.backOffice().heal();
    ASSERT_TRUE(screen.shows("Enable Delivery"));
    screen.pictureAtEverySize("online-order-settings");

    // The switch is tapped and the post fails, so both sides must end up with delivery still on.
    shop.backOffice().inject({.kind = sandbox::Fault::Fail, .path = "updateonlineMetadata"});
    screen.tap("Enable Delivery");
    ASSERT_TRUE(screen.shows("Please try again later"));
    screen.tap("Close");
    EXPECT_EQ(ordering().settings()["delivery"], 1);
    shop.backOffice().heal();
    screen.tap("Reverse Order Sorting");
    ASSERT_TRUE(runUntil([&] { return ordering().settingsPosts().size() == 1; }));
    // The whole set of values is posted, not just a changed one. Delivery is 1 in it, which shows
    // that the till took back the failed change and did not send it along later.
    EXPECT_EQ(jsonText(ordering().settingsPosts()[0]),
              R"({"pickup":1,"delivery":1,"online_order_active":1,"pickup_buffer_time":20,)"
              R"("delivery_buffer_time":45})");
    EXPECT_TRUE(Pref::get(prefs::reverseOrderSorting));

    // The orders screen's own buffer choice goes back when the back office refuses it.
    screen.tap("Back");
    screen.tap("Close");
    shop.backOffice().inject({.kind = sandbox::Fault::Fail, .path = "updateonlineMetadata"});
    screen.tap("Delivery In");
    screen.tap("60");
    ASSERT_TRUE(screen.shows("Please try again later"));
    screen.tap("Close");
    // The refused choice of 60 must give way to 45 on the screen, and the service must still hold
    // 45 too.
    EXPECT_TRUE(screen.shows("45"));
    EXPECT_EQ(ordering().settings()["delivery_buffer_time"], 45);
}

TEST_F(OnlineOrders, ThePendingOrdersTabAcceptsAndLeaves)
{
    shop.eventServer().takeDown();
    const QString orderId = ordering().place();
    screen.tap("More");
    screen.tap("Online order");
    ASSERT_TRUE(screen.shows("Pending Online Orders"));
    ASSERT_TRUE(screen.shows("Aroha Ngata"));
    screen.pictureAtEverySize("online-pending-tab");
    screen.tap("REJECTED");
    EXPECT_TRUE(screen.shows("You have no rejected Orders"));
    screen.tap("PENDING");
    ASSERT_TRUE(screen.shows("Accept"));
    screen.tap("Accept");
    ASSERT_TRUE(posted(orderId, "ACCEPTED"));
    // Accepting the order takes the tab off the navigator without a further tap.
    EXPECT_TRUE(waitUntil([] { return !navigator().contains(OnlineOrderTabRoute::name); }));
    EXPECT_EQ(records(orderId).size(), 1U);
    EXPECT_DOUBLE_EQ(records(orderId)[0].amount, orderTotal);

    // The accepted order's row marks the stored ticket ready. The side menu is still open.
    screen.tap("Online order");
    screen.tap("ACCEPTED");
    ASSERT_TRUE(screen.shows("REPRINT KITCHEN"));
    // The long press opens the choices for the row, and Ready is one of them.
    screen.longPress("Aroha Ngata");
    screen.tap("Ready");
    EXPECT_TRUE(runUntil([&] { return stored(orderId)->order_state == "ready"; }));
}

TEST_F(OnlineOrders, TheReminderCallsStaffToWaitingOrdersAndGoesWhenNoneAreLeft)
{
    Pref::set(prefs::showElapsedOnlineOrderDialog, true);
    shop.eventServer().takeDown();
    const QString orderId = ordering().place();
    poll();
    ASSERT_TRUE(screen.shows("You have pending online orders .. "));
    EXPECT_TRUE(screen.has("You have 1 Orders"));
    EXPECT_EQ(Registry::find<GlobalStateController>().pendingOnlineOrders(), 1);
    screen.pictureAtEverySize("online-reminder");
    // The status is changed at the shop and no event can report it, so the reminder has to find
    // out by asking again; 6 seconds must be enough for that.
    ordering().setStatus(orderId, "REJECTED");
    clock.advance(6s);
    EXPECT_TRUE(waitUntil([&] { return !screen.has("You have pending online orders"); }));

    ordering().setStatus(orderId, "PENDING");
    // The order is pending again, and a further poll brings the reminder back with its way to the
    // orders.
    poll();
    screen.tap("View Pending Orders");
    EXPECT_TRUE(screen.shows("PENDING (1)"));
}

TEST_F(OnlineOrders, AnOrderWhosePaymentIsInProcessIsCheckedAgain)
{
    shop.eventServer().takeDown();
    const QString orderId = ordering().place();
    // A held payment puts the order among those in processing, and the recheck below lets it
    // return to the pending ones.
    ordering().holdPayment(orderId);
    screen.tap("Online Orders");
    screen.tap("MENU");
    screen.tap("Orders In Processing");
    ASSERT_TRUE(screen.shows("Processing Orders"));
    ASSERT_TRUE(screen.shows("stripe"));
    screen.pictureAtEverySize("online-processing");
    screen.tap("Recheck Payment");
    EXPECT_TRUE(runUntil([&] { return ordering().status(orderId) == "PENDING"; }));
}

// Orders announced, polled and tapped in a random order: each is stored once, with its two lines,
// one payment of its whole total and one kitchen print, whatever came first.
TEST_F(OnlineOrders, RandomArrivalsStoreEachOrderOnce)
{
    Pref::set(prefs::autoAcceptOrder, true);
    // The seed is fixed and the standard defines the sequence of mt19937, so a failing run can be
    // repeated. Plain remainders keep it so, because the standard's distributions may differ
    // between libraries.
    std::mt19937 random(20);
    std::vector<QString> orders;
    std::vector<Task<bool>> taps;
    for (int step = 0; step < 40; ++step) {
        switch (random() % 4) {
        case 0:
            orders.push_back(ordering().place({.announce = random() % 2 == 0}));
            break;
        case 1:
            // Besides having nothing to announce, an empty list would make the remainder a
            // division by zero. The tap below is guarded for the same reason.
            if (!orders.empty())
                ordering().announce(orders[random() % orders.size()]);
            break;
        case 2:
            Registry::find<OnlineOrderIntake>().checkPendingOrder();
            break;
        default:
            if (orders.empty())
                break;
            // The ticket is built from the shop's data as pending, even if the order has been
            // accepted meanwhile, like a prompt that has been left open too long.
            TicketsObject ticket = finish(OnlineOrderConversion::processOnlineOrder(
                db(), db().prompts(),
                online::OrderData::fromJson(ordering().orderData(orders[random() % orders.size()])),
                "PENDING"));
            // The task is kept and not waited for, so this acceptance can still be running when a
            // later step brings the same order again.
            taps.push_back(Registry::find<OnlineOrderHelper>().acceptOrder(ticket, false));
        }
        // Steps of 0 to 1499 ms let new arrivals meet requests that are still in flight.
        clock.advance(Milliseconds(random() % 1500));
    }
    // An order that was neither announced nor tapped can be accepted just through a check for
    // pending orders, so this wait may have to last until the next one.
    ASSERT_TRUE(runUntil([&] {
        return std::ranges::all_of(
            orders, [&](const QString& id) { return ordering().status(id) == "ACCEPTED"; });
    }));
    clock.advance(5s);
    for (const QString& orderId : orders) {
        // Counts the rows themselves, because looking a ticket up by its id gives back a single
        // one and would hide a duplicate.
        ASSERT_EQ(db().box<TicketsObject>()
                      .query()
                      .equal(&TicketsObject::ticketId, orderId)
                      .find()
                      .size(),
                  1U);
        EXPECT_EQ(db().lines().getOrdersByTicketId(orderId).size(), 2U) << orderId.toStdString();
        ASSERT_EQ(records(orderId).size(), 1U) << orderId.toStdString();
        EXPECT_DOUBLE_EQ(records(orderId)[0].amount, orderTotal);
        EXPECT_DOUBLE_EQ(stored(orderId)->paid, orderTotal);
    }
    // With one print per order, a lost print and a doubled one would both change this count,
    // though one of each would cancel out.
    EXPECT_EQ(kitchenPrints().size(), static_cast<qsizetype>(orders.size()));
}

// The poll's list may have been fetched before the back office heard of the acceptance.
TEST_F(OnlineOrders, APollThatStillListsAnAcceptedOrderLeavesItBe)
{
    Pref::set(prefs::autoAcceptOrder, true);
    shop.eventServer().takeDown();
    const QString orderId = ordering().place();
    poll();
    ASSERT_TRUE(posted(orderId, "ACCEPTED"));
    ASSERT_TRUE(runUntil([&] { return kitchenPrints().size() == 1; }));

    // Makes the shop list an order that the till has already accepted, as a list fetched too early
    // would.
    ordering().setStatus(orderId, "PENDING");
    poll();
    ASSERT_TRUE(
        runUntil([&] { return !shop.backOffice().requests("GET", "get_online_list").empty(); }));
    clock.advance(5s);
    // The count is still that of the first acceptance, so the till has neither posted, printed nor
    // recorded anything anew.
    EXPECT_EQ(ordering().statusPosts(orderId).size(), 1U);
    EXPECT_EQ(kitchenPrints().size(), 1);
    EXPECT_EQ(records(orderId).size(), 1U);

    // Staff who accept it again are told, and the back office hears again.
    TicketsObject ticket = finish(OnlineOrderConversion::processOnlineOrder(
        db(), db().prompts(), online::OrderData::fromJson(ordering().orderData(orderId)),
        "PENDING"));
    auto again = Registry::find<OnlineOrderHelper>().acceptOrder(ticket, true);
    ASSERT_TRUE(screen.shows("Order Already In Pos"));
    screen.tapOutside();
    // Dismissing the message is enough for the acceptance to end as true. The status goes out a
    // second time, while the kitchen gets no second print.
    EXPECT_TRUE(finish(std::move(again)));
    EXPECT_TRUE(runUntil([&] { return ordering().statusPosts(orderId).size() == 2; }));
    EXPECT_EQ(kitchenPrints().size(), 1);
}

TEST_F(OnlineOrders, AnOrderThatCannotBeReadIsNotTakenForAccepted)
{
    // A line without its count.
    const QString orderId =
        ordering().place({.lines = Json::array({{{"product_id", 1}, {"price", 5.5}}})});
    // The unreadable line does not keep the prompt away; the trouble shows once Accept is tapped.
    // After the message is closed the same prompt is back, with nothing stored or posted.
    ASSERT_TRUE(screen.shows("You have a new Online order"));
    screen.tap("Accept");
    ASSERT_TRUE(screen.shows("This order could not be read, so it was not accepted. It stays "
                             "with the pending orders."));
    screen.picture("online-order-unreadable");
    screen.tap("Close");
    EXPECT_TRUE(screen.shows("You have a new Online order"));
    EXPECT_FALSE(stored(orderId));
    EXPECT_TRUE(ordering().statusPosts(orderId).empty());
    EXPECT_EQ(ordering().status(orderId), "PENDING");
}

TEST_F(OnlineOrders, ThePendingTabsDatesOpenOnTheirDayAndCanBeCleared)
{
    shop.eventServer().takeDown();
    screen.tap("More");
    screen.tap("Online order");
    ASSERT_TRUE(screen.shows("Pending Online Orders"));
    screen.tap("ACCEPTED");
    // Reads the start date from the newest request, so the test sees what the back office was
    // asked and not just what the tab shows. The word "none" stands for no request yet and keeps
    // that case apart from the empty text sent for a cleared date.
    const auto lastFrom = [&] {
        const auto sent = shop.backOffice().requests("GET", "get_online_list");
        return sent.empty() ? QString("none") : sent.back().value("from_date");
    };
    ASSERT_TRUE(runUntil([&] { return lastFrom() == "2026-03-10T00:00:00.000"; }));

    screen.tap("Start Date");
    ASSERT_TRUE(screen.shows("March 2026"));
    screen.tap("Previous month");
    screen.tap("2026-02-14");
    // A picked day is sent with a blank after the date, where the default has a T. The comparison
    // stops there and leaves the time of day open.
    ASSERT_TRUE(runUntil([&] { return lastFrom().startsWith("2026-02-14 "); }));
    screen.tap("Start Date");
    ASSERT_TRUE(screen.shows("February 2026"));
    screen.picture("online-pending-date-picker");
    screen.tapOutside();

    ASSERT_TRUE(runUntil([&] { return screen.offers("Clear Start Date"); }));
    screen.pictureAtEverySize("online-pending-dates");
    screen.tap("Clear Start Date");
    ASSERT_TRUE(runUntil([&] { return lastFrom().isEmpty(); }));
    // Clearing the start date removes its own button, while the one for the end date has to stay.
    ASSERT_TRUE(runUntil([&] { return screen.offers("Clear End Date"); }));
    EXPECT_FALSE(screen.offers("Clear Start Date"));
}

TEST_F(OnlineOrders, TheOnlineOrderingTerminalOpensOnItsOrders)
{
    // The flavour is static and outlives the fixture. The guard puts it back even when a failed
    // ASSERT returns early, so that later tests in this process do not inherit it.
    const auto restore = qScopeGuard([] { Config::appFlavor = Config::defaultFlavor; });
    Pref::set(prefs::selectedFlavor, "VANU_ONLINE_ORDERING");
    // The preference is set while the app is running, so the app is stopped and started again to
    // come up with the chosen flavour.
    stop();
    start();
    unlock();
    ASSERT_TRUE(screen.shows("PENDING (0)"));
    // The orders are the first screen on this terminal, so there is nothing to go back to.
    EXPECT_FALSE(screen.offers("Back"));
    EXPECT_EQ(navigator().currentRouteName(), OnlineOrderRoute::name);
}

TEST_F(OnlineOrders, AStartForOneOrderShowsThatOrder)
{
    // No event can announce the order, which leaves the id stored below to bring up its prompt.
    shop.eventServer().takeDown();
    const QString orderId = ordering().place();
    // The native host leaves the order's id for the next start.
    Pref::setPref("order_id", orderId);
    stop();
    start();
    unlock();
    ASSERT_TRUE(screen.shows("You have a new Online order"));
    // The id is used up by this start; if it stayed, the next start would find it again.
    EXPECT_FALSE(Pref::contains("order_id"));
    screen.tap("Accept");
    EXPECT_TRUE(posted(orderId, "ACCEPTED"));
}

TEST_F(OnlineOrders, TheAdvancedSettingsOpenAndCloseOnlineOrdering)
{
    // The shop is closed before the page opens, so the first confirmed tap has to open it and the
    // second to close it.
    shop.ordering().setOpen(false);
    [[maybe_unused]] auto opening = navigator().push(AdvancedSettingsRoute{});
    ASSERT_TRUE(screen.shows("Enable Online orders"));
    EXPECT_FALSE(screen.has("Terminal\n11"));
    screen.tap("Enable Online orders");
    ASSERT_TRUE(screen.shows("Are you sure to change Enable Online orders ?"));
    screen.tap("Cancel");
    // Gives a post sent in spite of Cancel the time to arrive before the count is checked.
    clock.advance(1s);
    EXPECT_EQ(ordering().openPosts(), 0);

    screen.tap("Enable Online orders");
    screen.tap("Confirm");
    ASSERT_TRUE(runUntil([&] { return ordering().openPosts() == 1; }));
    // Asks the ordering service itself, so this proves what arrived there and not how the switch
    // is drawn.
    EXPECT_TRUE(ordering().isOpen());
    // The page may draw its panels anew; a new one shows what the back office says.
    clock.advance(1s);
    settle();
    // The switch shows the answer once it is in, and only then can it be switched back.
    EXPECT_TRUE(screen.shows("Terminal\n11"));
    screen.picture("online-ordering-panel");
    screen.tap("Enable Online orders");
    screen.tap("Confirm");
    ASSERT_TRUE(runUntil([&] { return ordering().openPosts() == 2; }));
    EXPECT_FALSE(ordering().isOpen());
}

TEST_F(OnlineOrders, SecretsOfTheOrdersReachNoLog)
{
    Pref::set(prefs::autoAcceptOrder, true);
    const QString orderId = ordering().place();
    ASSERT_TRUE(posted(orderId, "ACCEPTED"));
    // Together with the acceptance above this takes the order data through both the event and the
    // poll before the log is searched.
    poll();
    clock.advance(5s);
    EXPECT_FALSE(logs.contains("practice-server-secret"));
    EXPECT_FALSE(logs.contains("practice-restaurant-key"));
    // Shows that the capture was working: with an empty log the two checks above would pass
    // without proving anything.
    EXPECT_TRUE(logs.contains("Diffrence"));
}

} // namespace
} // namespace vanu::test
