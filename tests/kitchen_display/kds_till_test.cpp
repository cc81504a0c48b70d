/*
 * Follows one sale between two terminals: the till holds it unposted, the display receives a copy
 * and bumps it, and the bump must travel back over the relay without changing who uploads the
 * sale. The till's data folder is prepared in this process, then the till is started, stopped and
 * its store opened again to see what it saved. Both ends share one port number and differ by
 * loopback address.
 */
#include "data/database_controller.h"
#include "kds_fixture.h"
#include "services/links/global_state_controller.h"
#include "store/identity.h"
#include "support/scripted_prompts.h"
#include "support/second_terminal.h"

namespace vanu::test {
namespace {

constexpr char displayAddress[] = "127.0.0.1";
constexpr char tillAddress[] = "127.0.0.2";

/// The kitchen display runs in the test's process, and the till is the program itself.
class KdsAndTill : public KdsFixture {
protected:
    KdsAndTill()
    {
        writeDeployment(shop.deploymentFile(), shop.deployment(), displayAddress);
        writeDeployment(till.deploymentFile, shop.deployment(), tillAddress);
        {
            // The inner scope ends this controller before the display's is made below. Pref is
            // static, so each setAll has to run while the controller for the intended folder is
            // the current one.
            const PreferenceController preferences(Folders::under(till.dataFolder));
            std::vector<PrefChange> changes = relayLinkTo(displayAddress, port);
            changes.emplace_back(prefs::userId, QString::number(sandbox::cafe::accountId));
            changes.emplace_back(prefs::terminalId, QString::number(sandbox::cafe::frontCounterId));
            Pref::setAll(changes);
        }
        const PreferenceController preferences(Folders::under(dataFolder()));
        Pref::setAll(relayLinkTo(tillAddress, port));
    }

    /// What a till stores when it sends an order that the back office has not yet taken.
    [[nodiscard]] TicketsObject unpostedSale() const
    {
        return {.ticketId = "SALE",
                .userId = sandbox::cafe::accountId,
                .terminalId = sandbox::cafe::frontCounterId,
                .ticketType = orderTypes::takeout,
                .ticketStatus = ticketStatuses::unpaid,
                .subtotal = 4.8,
                .isSync = 0,
                .shortId = "#SALE",
                .createAt = Clock::nowMs(),
                .updateAt = Clock::nowMs()};
    }

    // Declared before the till because members are initialised in this order and the till's
    // initialiser takes the port.
    const quint16 port = shop.port("relay").number();
    SecondTerminal till{folder.filePath("till"), folder.filePath("till.json"), tillAddress, port};
};

TEST_F(KdsAndTill, ABumpGoesBackToTheTillAndLeavesItsSaleToUpload)
{
    {
        // The scope closes the till's store and preferences again before the till itself starts on
        // the same folder.
        ScriptedPrompts prompts;
        const PreferenceController preferences(Folders::under(till.dataFolder));
        DatabaseController store(prompts);
        store.initialiseDbs(Folders::under(till.dataFolder));
        store.tickets().addTicket(unpostedSale());
    }
    till.start();
    openDisplay();
    Pref::setAll(relayLinkTo(tillAddress, port));
    Registry::find<GlobalStateController>().reloadPeerAddresses();

    // As the till relayed it: the display's copy is the till's to upload, not the display's.
    TicketsObject relayed = unpostedSale();
    relayed.isSync = 1;
    db().relay().receive("TICKET", toJson(relayed));
    const ProductObject longBlack = db().box<ProductObject>().get(102).value();
    // One line at 4.8 agrees with the ticket's subtotal of 4.8.
    db().lines().createOrders({{.count = 1, .tempRate = 4.8, .menu = longBlack}},
                              {.ticketId = "SALE", .userId = sandbox::cafe::accountId});
    kds().loadData();
    ASSERT_EQ(pendingIds(), QStringList({"SALE"}));
    screen.tap("Done", "#SALE");
    // Read before the till's preferences are opened below, since the stored ticket must name the
    // display's terminal.
    const QString here = QString::number(utils::getCurrentTerminal());
    clock.advance(1s);
    // An empty list for the till's address means that the display has no bump left to deliver, so
    // the till can be stopped.
    ASSERT_TRUE(runUntil([] { return db().sideStore().getUnSyncedModels({tillAddress}).empty(); }));

    // The till must have ended before this process opens its store.
    till.stop();
    ScriptedPrompts prompts;
    const PreferenceController preferences(Folders::under(till.dataFolder));
    DatabaseController store(prompts);
    store.initialiseDbs(Folders::under(till.dataFolder));
    const TicketsObject stored = store.tickets().getTicketById("SALE").value();
    EXPECT_EQ(stored.writeKds, QStringList({here}));
    EXPECT_EQ(stored.isSync, 0) << "the till still uploads its sale";
    EXPECT_EQ(db().tickets().getTicketById("SALE")->isSync, 1) << "the display never uploads it";
}

} // namespace
} // namespace vanu::test
