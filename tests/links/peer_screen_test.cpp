/*
 * Drives the SubPosIp screen by its labels and buttons and compares the JSON that ends up in
 * prefs::subIps. A tap or a fill goes in through screen, the window shows the result, and the
 * preference is read back to tell what was stored and when. Terminals are played by loopback
 * listeners or by replies handed straight to a RelayCommand.
 */
#include "data/database_helper.h"
#include "links/link_fixture.h"
#include "protocol/terminal_link/tcp.h"
#include "screens/links/sub_pos_ip.h"
#include "services/links/relay_command.h"
#include "support/window_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;

using PeerScreen = WindowFixture<LinkFixture>;

TEST_F(PeerScreen, StoresEveryEdit)
{
    Pref::set(prefs::subIps, "{broken");
    window.show<SubPosIp>();
    screen.picture("sub-terminals-empty");
    screen.tap("Add terminal");
    screen.fill("Name", "Bar");
    screen.fill("Ip", "127.0.0.7");
    screen.picture("add-sub-terminal");
    screen.tap("Add");
    EXPECT_EQ(Pref::get(prefs::subIps), R"([{"ip":"127.0.0.7","name":"Bar"}])");

    // Edits to a card that exists are stored with no tap on Save in between.
    screen.fill("Address", "127.0.0.8");
    screen.fill("Label", "Deck");
    EXPECT_EQ(Pref::get(prefs::subIps), R"([{"ip":"127.0.0.8","name":"Deck"}])");
    screen.tap("Delete");
    EXPECT_EQ(Pref::get(prefs::subIps), "[]");
}

TEST_F(PeerScreen, ScansThenPingsPastADeadTerminalAndStoresOnlyOnSave)
{
    QStringList pings;
    Tcp dying;
    Tcp living;
    const int port = dying.listen({"127.0.0.2", shop.port("relay").number()}, {});
    living.listen({"127.0.0.200", port}, [&](const LinkDelivery& delivery) {
        pings << delivery.message.body;
        DatabaseHelper::firePingReply("127.0.0.200", "Courtyard");
    });
    const QString old = R"([{"ip":"127.0.0.99","name":"Old"}])";
    Pref::setAll({{prefs::subPosPort, QString::number(port)}, {prefs::subIps, old}});

    window.show<SubPosIp>();
    screen.tap("Scan");
    // Found terminals are named in order, so Temp 2 means that both have been found. Closing the
    // first any earlier could hide it from the scan.
    ASSERT_TRUE(screen.shows("Temp 2"));
    dying.close();
    screen.tap("Ping");
    ASSERT_TRUE(screen.shows("Courtyard"));
    EXPECT_THAT(pings, ElementsAre(R"({"event":"PING_BACK_ME","data":"127.0.0.1"})"));
    EXPECT_EQ(Pref::get(prefs::subIps), old);
    screen.picture("sub-terminals");
    screen.resize(1024, 768);
    screen.picture("sub-terminals-small");
    screen.resize(1080, 1920);
    screen.picture("sub-terminals-portrait");
    EXPECT_EQ(screen.placeOf("No reply").y(), screen.placeOf("Replied").y())
        << "cards stand side by side in portrait too";

    screen.tap("Save");
    // The scan's list replaces the old one whole, and the terminal that gave no reply is kept
    // under its temporary name.
    EXPECT_EQ(Pref::get(prefs::subIps),
              R"([{"ip":"127.0.0.2","name":"Temp 1"},{"ip":"127.0.0.200","name":"Courtyard"}])");
}

TEST_F(PeerScreen, TakesAPingReplyOnlyFromTheTerminalThatItNames)
{
    Pref::set(prefs::subIps, R"([{"ip":"127.0.0.3","name":"Bar"}])");
    window.show<SubPosIp>();
    RelayCommand command{db, state};
    const auto reply = [&](const char* from) {
        finish(command.execute(
            R"({"event":"PING_BACK_ME_REPLY","data":"127.0.0.3","name":"Mallory"})", from));
        settle();
    };
    reply("127.0.0.77");
    EXPECT_FALSE(screen.has("Mallory"));
    EXPECT_FALSE(screen.offers("Replied"));
    screen.tap("Save");
    EXPECT_EQ(Pref::get(prefs::subIps), R"([{"ip":"127.0.0.3","name":"Bar"}])");

    reply("127.0.0.3");
    EXPECT_TRUE(screen.has("Mallory"));
}

} // namespace
} // namespace vanu::test
