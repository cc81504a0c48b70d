// One online order reaching two linked tills: the named one by its event, the main one by its
// minute's poll. It is accepted once in the shop.
#include "base/money.h"
#include "data/database_controller.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/online_orders/online_order_helper.h"
#include "services/online_orders/online_order_intake.h"
#include "services/online_orders/online_order_prefs.h"
#include "services/tables/table_prefs.h"
#include "store/preference_controller.h"
#include "support/app_fixture.h"
#include "support/scripted_prompts.h"
#include "support/second_terminal.h"

namespace vanu::test {
namespace {

constexpr char firstAddress[] = "127.0.0.1";
constexpr char secondAddress[] = "127.0.0.2";
// What the customer pays for the practice shop's order.
constexpr double orderTotal = 17.22;

class OnlineOrdersOnTwoTills : public AppFixture {
protected:
    OnlineOrdersOnTwoTills()
    {
        linkTerminal(dataFolder(), shop.deploymentFile(), shop.deployment(), firstAddress,
                     secondAddress, port);
        linkTerminal(second.dataFolder, second.deploymentFile, shop.deployment(), secondAddress,
                     firstAddress, port);
        openTill();
        Pref::set(prefs::enableOnlineOrder, true);
        Pref::set(prefs::autoAcceptOrder, true);
        if (!runUntil([] { return Registry::find<EventController>().isConnected(); }))
            throw Error("The event server did not connect");
    }

    [[nodiscard]] sandbox::OrderingService& ordering() { return shop.ordering(); }
    [[nodiscard]] static GlobalStateController& state()
    {
        return Registry::find<GlobalStateController>();
    }
    [[nodiscard]] static std::vector<PaymentRecordObject> records(const QString& orderId)
    {
        return db().payments().getPaymentRecordByTicket(orderId);
    }
    [[nodiscard]] qsizetype kitchenPrints() { return shop.kitchenPrinter().printouts().size(); }
    /// The minute's poll of the main till.
    void poll() { Registry::find<OnlineOrderIntake>().checkPendingOrder(); }

    const quint16 port = shop.port("relay").number();
    SecondTerminal second{folder.filePath("second"), folder.filePath("second.json"), secondAddress,
                          port};
};

TEST_F(OnlineOrdersOnTwoTills, TheOtherTillKeepsTheOrderWhileOneAcceptsAndGetsItsOneRecord)
{
    second.start();
    // The buffer times keep the acceptance going while the poll brings the order again.
    shop.backOffice().inject({.kind = sandbox::Fault::Hold, .path = "getonlineMetadata"});
    const QString orderId = ordering().place();
    ASSERT_TRUE(runUntil([&] { return shop.backOffice().heldReplies() == 1; }));
    // The other till keeps the order for this one: a third till's question is refused.
    EXPECT_FALSE(finish(state().askPeer(secondAddress, orderId, 0)));
    poll();
    clock.advance(1s);
    shop.backOffice().heal();
    ASSERT_TRUE(runUntil([&] { return ordering().status(orderId) == "ACCEPTED"; }));
    ASSERT_TRUE(runUntil([&] { return kitchenPrints() == 1; }));
    // It is let go once the relay, which pauses between records, has sent them.
    bool released = false;
    for (int attempt = 0; attempt < 10 && !released; ++attempt) {
        clock.advance(1s);
        released = finish(state().askPeer(secondAddress, orderId, 0));
    }
    EXPECT_TRUE(released);
    ASSERT_TRUE(
        runUntil([&] { return db().sideStore().getUnSyncedModels({secondAddress}).empty(); }));
    clock.advance(5s);
    EXPECT_EQ(ordering().statusPosts(orderId).size(), 1U);
    EXPECT_EQ(kitchenPrints(), 1);

    second.stop();
    stop();
    const PreferenceController preferences(Folders::under(second.dataFolder));
    ScriptedPrompts prompts;
    DatabaseController theirs(prompts);
    theirs.initialiseDbs(Folders::under(second.dataFolder));
    ASSERT_TRUE(theirs.tickets().getTicketById(orderId));
    const std::vector<PaymentRecordObject> stored =
        theirs.payments().getPaymentRecordByTicket(orderId);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].recordId, OnlineOrderConversion::paymentRecordId(orderId));
    EXPECT_DOUBLE_EQ(stored[0].amount, orderTotal);
}

TEST_F(OnlineOrdersOnTwoTills, ATillLeavesAnOrderThatTheOtherIsAcceptingAndTheirRecordsAreOne)
{
    const QString orderId = ordering().place({.announce = false});
    // The other till asked first, as its own acceptance does.
    ASSERT_TRUE(state().grantHold({.ticketId = orderId,
                                   .peer = secondAddress,
                                   .askedAt = Clock::nowMs(),
                                   .askerAddress = secondAddress}));
    ordering().announce(orderId);
    poll();
    clock.advance(5s);
    EXPECT_FALSE(db().tickets().getTicketById(orderId));
    EXPECT_TRUE(ordering().statusPosts(orderId).empty());
    EXPECT_EQ(kitchenPrints(), 0);

    // It went quiet while their link was down: its hold lapses, and this till accepts.
    clock.advance(31s);
    poll();
    ASSERT_TRUE(runUntil([&] { return ordering().status(orderId) == "ACCEPTED"; }));
    ASSERT_TRUE(runUntil([&] { return kitchenPrints() == 1; }));
    // The other till's record of its own acceptance arrives once the link is back: one record.
    PaymentRecordObject theirs = PaymentAccess::newRecord("ONLINE_PAID", orderTotal);
    theirs.recordId = OnlineOrderConversion::paymentRecordId(orderId);
    theirs.terminalId = 99;
    theirs.ticketId = orderId;
    db().relay().receive("PAYMENT_RECORD", toJson(theirs));
    ASSERT_EQ(records(orderId).size(), 1U);
    EXPECT_EQ(db().payments().takenCents(orderId), toCents(orderTotal));
    EXPECT_EQ(db().payments().overpaidCents(*db().tickets().getTicketById(orderId)), 0);
    clock.advance(5s);
    EXPECT_EQ(ordering().statusPosts(orderId).size(), 1U);
}

} // namespace
} // namespace vanu::test
