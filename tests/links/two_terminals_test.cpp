#include "data/database_controller.h"
#include "sandbox/json_file.h"
#include "store/pref_keys.h"
#include "store/preference_controller.h"
#include "support/app_fixture.h"
#include "support/paths.h"
#include "support/scripted_prompts.h"

#include <QProcess>
#include <QTcpSocket>

namespace vanu::test {
namespace {

constexpr char firstAddress[] = "127.0.0.1";
constexpr char secondAddress[] = "127.0.0.2";

/// The first terminal runs in the test's process, and the second is the program itself.
class TwoTerminals : public AppFixture {
protected:
    TwoTerminals()
    {
        prepare(dataFolder(), shop.deploymentFile(), firstAddress, secondAddress);
        prepare(secondFolder, secondDeployment, secondAddress, firstAddress);
    }
    ~TwoTerminals() override { killSecond(); }

    void prepare(const QString& data, const QString& deploymentFile, const QString& own,
                 const QString& peer)
    {
        Json deployment = shop.deployment();
        deployment["relayBindAddress"] = own;
        sandbox::writeJsonFile(deploymentFile, deployment);

        const PreferenceController preferences(Folders::under(data));
        Pref::setAll({{prefs::localSync, true},
                      {prefs::subPosPort, QString::number(port)},
                      {prefs::subIps, jsonText(Json::array({{{"ip", peer}}}))}});
    }

    void startSecond()
    {
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(buildPath("vanu"), {"-platform", "offscreen", "--data-dir", secondFolder,
                                         "--deployment", secondDeployment});
        ASSERT_TRUE(waitUntil([this] {
            QTcpSocket probe;
            probe.connectToHost(secondAddress, port);
            return probe.waitForConnected();
        }));
    }

    void killSecond()
    {
        second.kill();
        second.waitForFinished();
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
    const QString secondFolder = folder.filePath("second");
    const QString secondDeployment = folder.filePath("second.json");
    QProcess second;
};

TEST_F(TwoTerminals, ATicketIsStoredAndAcknowledgedAndAPeerThatWasDownGetsItLater)
{
    start();
    startSecond();
    const QString live = sell(4.5);
    ASSERT_TRUE(runUntil([] { return unacknowledged().empty(); }));

    killSecond();
    const QString missed = sell(7);
    // The queue keeps its order, so this ends after the sale's records were offered in vain.
    finish(db().relaySender()->emitSocketData("NOTHING", nullptr, secondAddress));
    EXPECT_EQ(unacknowledged().size(), 2);

    startSecond();
    const auto resendBegun = [] {
        const std::vector<SyncEnsure> rows = unacknowledged();
        return rows.size() < 2 || rows.front().attemptCount > 0;
    };
    for (int step = 0; step < 120 && !resendBegun(); ++step)
        clock.advance(1s);
    ASSERT_TRUE(runUntil([] { return unacknowledged().empty(); }));

    killSecond();
    stop();
    const PreferenceController preferences(Folders::under(secondFolder));
    ScriptedPrompts prompts;
    DatabaseController stored(prompts);
    stored.initialiseDbs(Folders::under(secondFolder));
    for (const auto& [id, price] : {std::pair(live, 4.5), std::pair(missed, 7.0)}) {
        const std::optional<TicketsObject> ticket = stored.tickets().getTicketById(id);
        ASSERT_TRUE(ticket) << price;
        EXPECT_EQ(ticket->isSync, 1);
        EXPECT_EQ(stored.tickets().ticketPrice(*ticket), price);
    }
}

} // namespace
} // namespace vanu::test
