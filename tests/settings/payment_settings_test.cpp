/*
 * Exercises the card payment settings from the page down to the simulated terminal, relay and
 * payment services. One test sends commands to the terminal and then switches the parts off;
 * others check what Save or pairing writes to the preferences. The last opens a payment first,
 * changes the settings on top of it and pays, to show that the new values are the ones used.
 */
#include "payment/payment_screen_fixture.h"
#include "screens/card_payment/window_payment_prompts.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/smart_connect_controller.h"
#include "settings/settings_fixture.h"

#include <QDirIterator>

namespace vanu::test {
namespace {

class PaymentSettings : public SettingsFixture {
protected:
    // Waits until some command received so far starts with the given name and a comma. The comma
    // keeps "LO" from matching a longer name that begins the same way. Earlier commands count too,
    // so this cannot tell a repeated command from the first.
    [[nodiscard]] bool terminalReceived(const QByteArray& command)
    {
        return runUntil([&] {
            const QByteArrayList& commands = shop.cardTerminal().commands();
            return std::ranges::any_of(commands, [&](const QByteArray& payload) {
                return payload.startsWith(command + ',');
            });
        });
    }

    [[nodiscard]] QString registerId() { return Pref::get(prefs::smartConnectRegisterId); }

    // Pays 4.50 through a controller made for this call. It is a local, so finish() must complete
    // the task before the function returns.
    [[nodiscard]] std::optional<QString> purchase()
    {
        SmartConnectController cloud(Registry::find<WindowPaymentPrompts>());
        return finish(cloud.initialiseTransaction(4.5));
    }
};

TEST_F(PaymentSettings, TheTcpTerminalLogsOnAndSettlesAndSaysWhenItCannot)
{
    open<PaymentSettingsRoute>();
    screen.pictureAtEverySize("payment-settings");
    screen.tap("Log on");
    EXPECT_TRUE(terminalReceived("LO"));
    clock.advance(5s); // The connection stays open a while.
    screen.tap("Settlement");
    EXPECT_TRUE(terminalReceived("SC"));
    // Logging on and settling together make exactly one such request to the relay.
    EXPECT_EQ(shop.cardRelay().requests("POST", "paycheck").size(), 1u);

    shop.cardTerminal().switchOff();
    screen.tap("Log on");
    ASSERT_TRUE(runUntil([&] { return screen.has("Log on failed"); }));
    screen.picture("log-on-failed");
    screen.tap("Close");
    screen.tap("Settlement");
    ASSERT_TRUE(runUntil([&] { return screen.has("Settlement failed"); }));
    // The old message has to go first, or its text would satisfy the next wait before the new
    // attempt had failed.
    screen.tap("Close");
    shop.cardRelay().takeDown();
    screen.tap("Settlement");
    EXPECT_TRUE(runUntil([&] { return screen.has("Settlement failed"); }));
}

TEST_F(PaymentSettings, SaveStoresOnlyTheConnectionOnScreenAndTheKeyStaysSecret)
{
    // With no type stored the page shows "OFFLINE", and saving it untouched must not turn that
    // fallback into a stored choice.
    Pref::removePref(prefs::paymentType.key);
    open<PaymentSettingsRoute>();
    EXPECT_TRUE(screen.has("OFFLINE"));
    screen.tap("Save");
    EXPECT_FALSE(Pref::contains(prefs::paymentType.key));
    EXPECT_EQ(Pref::getPref("IP", ""), "127.0.0.1");

    open<PaymentSettingsRoute>();
    screen.tap("Payment Type");
    screen.tap("WINCAVE");
    // The type is stored as soon as it is picked, before Save is tapped.
    EXPECT_EQ(Pref::getPref(prefs::paymentType.key, ""), "WINCAVE");
    screen.fill("Station", " S-204 ");
    screen.fill("key", "wc-secret-7731");
    screen.fill("user", "harbour");
    screen.picture("payment-settings-windcave");
    screen.tap("Save");
    // The spaces typed around the station are trimmed on saving.
    EXPECT_EQ(Pref::get(prefs::hitStation), "S-204");
    EXPECT_EQ(Pref::get(prefs::cardServiceKey), "wc-secret-7731");
    // The field was on screen and left blank, so an empty text is stored. The fallback "unset"
    // would come back if the key were missing.
    EXPECT_EQ(Pref::getPref("DEVICE_ID", "unset"), "");
    // The address belongs to the connection that is no longer shown, and saving this one leaves it
    // alone.
    EXPECT_EQ(Pref::getPref("IP", ""), "127.0.0.1");
    // Reads each file under the data folder after the save: the key may appear solely where the
    // path contains "secrets".
    for (QDirIterator files(dataFolder(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(path.contains("secrets") || !file.readAll().contains("wc-secret-7731"))
            << path.toStdString();
    }
}

TEST_F(PaymentSettings, OnlyASuccessfulPairingReplacesTheRegisterId)
{
    Pref::set(prefs::paymentType, "smartConnect");
    open<SmartPaySettingsRoute>();
    screen.picture("smart-pay-pairing");
    screen.fill("Enter a pairing key", sandbox::SmartConnectService::pairingKey);
    screen.tap("Pair");
    ASSERT_TRUE(runUntil([&] { return screen.has("Pairing Success"); }));
    const QString paired = registerId();
    EXPECT_EQ(paired, shop.smartConnect().pairedRegister());
    screen.tap("Back");
    ASSERT_TRUE(waitUntil([] { return navigator().currentRouteName() == TableRoute::name; }));
    EXPECT_EQ(purchase(), "OK-ACCEPTED");

    open<SmartPaySettingsRoute>();
    screen.fill("Enter a pairing key", "Q7#4");
    screen.tap("Pair");
    ASSERT_TRUE(runUntil([&] { return screen.has("Error!!!"); }));
    EXPECT_TRUE(screen.has("The pairing key is not valid"));
    screen.picture("smart-pay-error");
    // Closes the error and leaves the page open with its text, so the next "Pair" needs no typing.
    screen.tap("Back");
    shop.smartConnect().takeDown();
    screen.tap("Pair");
    ASSERT_TRUE(runUntil([&] { return screen.has("Error!!!"); }));
    screen.tap("Back");
    // Neither the refused key nor the unreachable service touched the id from the first pairing.
    EXPECT_EQ(registerId(), paired);

    shop.smartConnect().bringUp();
    // The kept id still works for a purchase once the service is back.
    EXPECT_EQ(purchase(), "OK-ACCEPTED");
}

using SavedCardSettings = PaymentScreenFixture;

TEST_F(SavedCardSettings, TheNextPaymentUsesTheWindcaveSettingsSavedOnThePage)
{
    // The payment is opened before the settings change. Values read when that screen was built
    // would be out of date by the time of paying.
    openTicket();
    [[maybe_unused]] auto settings = navigator().push(PaymentSettingsRoute{});
    screen.tap("Payment Type");
    screen.tap("WINCAVE");
    screen.fill("Station", "S-204");
    screen.fill("DeviceId", "D-9");
    screen.fill("key", "wc-secret-7731");
    screen.fill("user", "harbour");
    screen.tap("Save");
    ASSERT_TRUE(waitUntil([] { return navigator().currentRouteName() == PaymentRoute::name; }));

    pay("EFTPOS");
    expectNotice("Balance", "0.00");
    const auto posted = shop.windcave().requests("POST", "pxmi3/pos.aspx");
    // Guards the front() calls below, which need at least one request.
    ASSERT_FALSE(posted.empty());
    EXPECT_TRUE(posted.front().body.contains("S-204"));
    EXPECT_TRUE(posted.front().body.contains("wc-secret-7731"));
    EXPECT_EQ(records(), QStringList{"EFTPOS 21.10"});
}

} // namespace
} // namespace vanu::test
