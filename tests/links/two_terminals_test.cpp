#include "data/database_controller.h"
#include "services/links/global_state_controller.h"
#include "store/pref_keys.h"
#include "store/preference_controller.h"
#include "support/app_fixture.h"
#include "support/scripted_prompts.h"
#include "support/second_terminal.h"

namespace vanu::test {
namespace {

constexpr char firstAddress[] = "127.0.0.1";
constexpr char secondAddress[] = "127.0.0.2";

/// The first terminal runs in the test's process, and the second is the program itself.
class TwoTerminals : public AppFixture {
protected:
    TwoTerminals()
    {
        linkTerminal(dataFolder(), shop.deploymentFile(), shop.deployment(), firstAddress,
                     secondAddress, port);
        linkTerminal(second.dataFolder, second.deploymentFile, shop.deployment(), secondAddress,
                     firstAddress, port);
    }

    /// Ends once the ticket has been handed to the relay.
    QString sell(double price)
    {
        const OrderModel line{.count = 1, .tempRate = price, .menu = {.id = 1, .name = "Scone"}};
        const std::optional<QString> id = finish(db().tickets().createTicket(
            {.orders = {line}, .subtotal = price, .ticketType = orderTypes::takeout}));
        clock.advance(1s);
        return id.value();
    }

    static std::vector<SyncEnsure> unacknowledged()
    {
        return db().sideStore().getUnSyncedModels({secondAddress});
    }

    const quint16 port = shop.port("relay").number();
    SecondTerminal second{folder.filePath("second"), folder.filePath("second.json"), secondAddress,
                          port};
};

TEST_F(TwoTerminals, ATicketIsStoredAndAcknowledgedAndAPeerThatWasDownGetsItLater)
{
    start();
    second.start();
    const QString live = sell(4.5);
    ASSERT_TRUE(runUntil([] { return unacknowledged().empty(); }));

    second.stop();
    const QString missed = sell(7);
    // The queue keeps its order, so this ends after the sale's records were offered in vain.
    finish(db().relaySender()->emitSocketData({.event = "NOTHING"}, secondAddress));
    EXPECT_EQ(unacknowledged().size(), 2);

    second.start();
    const auto resendBegun = [] {
        const std::vector<SyncEnsure> rows = unacknowledged();
        return rows.size() < 2 || rows.front().attemptCount > 0;
    };
    for (int step = 0; step < 120 && !resendBegun(); ++step)
        clock.advance(1s);
    ASSERT_TRUE(runUntil([] { return unacknowledged().empty(); }));

    second.stop();
    stop();
    const PreferenceController preferences(Folders::under(second.dataFolder));
    ScriptedPrompts prompts;
    DatabaseController stored(prompts);
    stored.initialiseDbs(Folders::under(second.dataFolder));
    for (const auto& [id, price] : {std::pair(live, 4.5), std::pair(missed, 7.0)}) {
        const std::optional<TicketsObject> ticket = stored.tickets().getTicketById(id);
        ASSERT_TRUE(ticket) << price;
        EXPECT_EQ(ticket->isSync, 1);
        EXPECT_EQ(stored.tickets().ticketPrice(*ticket), price);
    }
}

TEST_F(TwoTerminals, TheOtherTerminalKeepsATicketForOneHolderWhileItIsHeld)
{
    start();
    second.start();
    const QString id = sell(4.5);
    auto& state = Registry::find<GlobalStateController>();
    ASSERT_TRUE(finish(state.holdTicketShopWide(id)));
    // Another question for it, as a third till would ask, is refused, even an earlier one.
    EXPECT_FALSE(finish(state.askPeer(secondAddress, id, 0)));
    state.releaseTicketShopWide(id);
    bool released = false;
    for (int attempt = 0; attempt < 10 && !released; ++attempt)
        released = finish(state.askPeer(secondAddress, id, 0));
    EXPECT_TRUE(released);
}

TEST_F(TwoTerminals, ACustomersCreditIsHeldApartFromTicketsAndLetGoBehindTheRelay)
{
    start();
    second.start();
    auto& state = Registry::find<GlobalStateController>();
    ASSERT_TRUE(finish(state.holdCustomerShopWide("c-1")));
    // The peer keeps the customer for this terminal, as a third till would find.
    EXPECT_FALSE(finish(state.askPeer(secondAddress, "customer:c-1", 0)));
    EXPECT_NE(state.lockedTicketId(), "customer:c-1") << "no ticket is locked for it";
    ASSERT_TRUE(finish(state.holdTicketShopWide("c-1"))) << "a ticket of the same id is apart";
    state.releaseTicketShopWide("c-1");

    db().customers().addCustomer({.customerId = "c-1", .name = "Ana"});
    state.releaseCustomerShopWide("c-1");
    // The release waits behind the customer's relay, in the same queue.
    bool released = false;
    for (int attempt = 0; attempt < 20 && !released; ++attempt) {
        clock.advance(500ms);
        released = finish(state.askPeer(secondAddress, "customer:c-1", 0));
    }
    EXPECT_TRUE(released);
}

} // namespace
} // namespace vanu::test
