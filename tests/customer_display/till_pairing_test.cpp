/*
 * Pairs a till with a customer display through the practice shop's event server and checks that
 * the display follows the till's cart, discounts, payments and open ticket. The first test runs
 * the display as a separate process and watches the file it writes; the others hold a display
 * controller in the test's own process and read its state directly. Either way the display
 * connects first, and the till's preference is then set to the display's id before a table is
 * opened.
 */
#include "base/money.h"
#include "services/customer_display/customer_display_controller.h"
#include "services/links/event_controller.h"
#include "store/pref_keys.h"
#include "support/ordering_fixture.h"
#include "support/paths.h"

#include <QFile>
#include <QProcess>

namespace vanu::test {
namespace {

/// A till of the café with its customer display switched on.
class TillAndDisplay : public OrderingFixture {
protected:
    TillAndDisplay()
    {
        openTill();
        Pref::set(prefs::customerDisplay, true);
        EXPECT_TRUE(runUntil([] { return Registry::find<EventController>().isConnected(); }));
    }

    [[nodiscard]] DisplayAddresses addresses()
    {
        const Json deployment = shop.deployment();
        return {.eventServer = textOf(deployment["customerDisplayEvents"]),
                .vanuNode = textOf(deployment["productionService"])};
    }

    // The till's shutdown ends the display's waits before the display goes.
    ~TillAndDisplay() override { stop(); }

    [[nodiscard]] static EventController& events() { return Registry::find<EventController>(); }

    /// A display in this process, paired with the till.
    CustomerDisplayController& pairDisplay()
    {
        // The reference returned below stays valid until the next call, since emplace replaces the
        // controller.
        m_display.emplace(m_displayStore, addresses());
        finish(m_display->initSocket());
        EXPECT_TRUE(runUntil([&] { return m_display->isConnected(); }));
        Pref::set(prefs::customerDisplayId, m_display->id());
        return *m_display;
    }

private:
    // The controller is built on this store, so the store is declared first and destroyed after
    // it.
    DisplayStore m_displayStore{folder.filePath("display.json")};
    std::optional<CustomerDisplayController> m_display;
};

TEST_F(TillAndDisplay, TheDisplayProgramPairsThroughTheEventServer)
{
    const QString displayFolder = folder.filePath("display");
    QProcess display;
    display.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "vanu.*=true");
    display.setProcessEnvironment(environment);
    display.start(buildPath("vanu"), {"-platform", "offscreen", "--customer-display", "--data-dir",
                                      displayFolder, "--deployment", shop.deploymentFile()});
    const QString storeFile = displayFolder + "/support/customer_display.json";
    // Reads the file afresh on each poll, since another process writes it. A missing file gives an
    // empty text and unreadable JSON falls back to an empty value, so the waits below keep polling
    // instead of failing.
    const auto stored = [&](const char* key) {
        QFile file(storeFile);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return textOf(member(parseJson(file.readAll()).value_or(Json()), key));
    };
    ASSERT_TRUE(waitUntil([&] { return !stored("KEY").isEmpty() && stored("KEY") != "null"; }))
        << storeFile.toStdString();
    // The till and the display are each a client of the server, so two means that both are
    // connected.
    ASSERT_TRUE(waitUntil([&] { return shop.eventServer().clients() >= 2; }));

    Pref::set(prefs::customerDisplayId, stored("KEY"));
    openTable("Table 4");
    add("Coffee", "Long Black");
    // The display learns the shop from the cart.
    EXPECT_TRUE(waitUntil([&] { return stored("RES_ID") == "207"; }));
    // Ends the process before the test does. If an assertion returns early, the destructor of
    // QProcess kills it instead.
    display.kill();
    display.waitForFinished();
}

TEST_F(TillAndDisplay, ShowsTheCartAndEveryOutcomeOfThePayment)
{
    CustomerDisplayController& display = pairDisplay();

    openTable("Table 4");
    add("Coffee", "Flat White");
    screen.tap("Large");
    screen.tap("Oat milk");
    add("Coffee", "Long Black");
    ASSERT_TRUE(runUntil([&] { return display.cart().size() == 2; }));
    EXPECT_EQ(display.cart()[0].menu.name, "Flat White");
    EXPECT_FALSE(display.cart()[0].modifiers.empty());
    // Taken before Pay is tapped, so the till's amount is compared with what the customer saw
    // while ordering.
    const double shown = display.total();
    screen.tap("Pay");
    ASSERT_TRUE(screen.shows("Total Amount to Pay"));
    EXPECT_TRUE(screen.shows(QString("$%1").arg(shown, 0, 'f', 2)));

    screen.tap("$20");
    ASSERT_TRUE(runUntil([&] { return !display.alert().isEmpty(); }));
    // The last word of the alert is the amount: "Change Due 5.00" gives "5.00", and the till's own
    // screen must show the same figure.
    EXPECT_TRUE(screen.shows(display.alert().section(' ', -1))) << "the till's change or balance";
    EXPECT_TRUE(display.paymentMode());
    EXPECT_EQ(display.paymentType(), "Cash");
    EXPECT_EQ(display.outcomeLine(), "Transaction Successful");
    screen.tap("Close");
    ASSERT_TRUE(runUntil([&] { return display.cart().empty() && !display.paymentMode(); }));
    EXPECT_EQ(display.alert(), "") << "the next customer sees no old change";

    // The messages of a card and a wallet payment, as the till's payment flows send them.
    events().sendPaymentDetailsToCustomerDisplay("Payment failed", "Alert....", "EFTPOS");
    ASSERT_TRUE(runUntil([&] { return display.outcomeLine() == QString("Transaction Failed"); }));
    events().sendPaymentDetailsToCustomerDisplay("Change Due 5.00", "Change Due", "Cash");
    ASSERT_TRUE(runUntil([&] { return display.alert() == "Change Due 5.00"; }));
    EXPECT_EQ(display.outcomeLine(), "Transaction Successful") << "the decline is over";
    events().sendPaymentDetailsToCustomerDisplay("Accept or decline payment", "Alert..Payment...",
                                                 "EFTPOS");
    ASSERT_TRUE(runUntil([&] { return display.alert() == "Accept or decline payment"; }));
    EXPECT_EQ(display.outcomeLine(), std::nullopt);
    // Nothing has to load from this address; the check is that the message alone puts the display
    // into QR payment.
    events().fireCustomerDisplayRaw({{"PAY_IT_NOW_QR", "http://127.0.0.1:1/qr.png"}});
    ASSERT_TRUE(runUntil([&] { return display.isQrPayment(); }));
    events().fireCustomerDisplayRaw({{"PAY_IT_NOW_QR_CLOSE", true}});
    ASSERT_TRUE(runUntil([&] { return !display.paymentMode(); }));
    events().clearCustomerDisplay();
    ASSERT_TRUE(
        runUntil([&] { return display.status() == std::nullopt && display.alert().isEmpty(); }));
}

TEST_F(TillAndDisplay, ShowsTheTotalThatTheTillCharges)
{
    CustomerDisplayController& display = pairDisplay();
    // Compares whole cents rather than doubles, whose sums may be off by a tiny fraction.
    const auto showsTotal = [&](qint64 cents) {
        return runUntil([&] { return toCents(display.total()) == cents; });
    };

    openTable("Table 4");
    add("Coffee", "Long Black");
    ASSERT_TRUE(showsTotal(480));
    screen.tap("Pay");
    ASSERT_TRUE(screen.shows("Total Amount to Pay\n$4.80"));
    const auto adjust = [&](const QString& what, const QString& preset) {
        screen.tap(what);
        screen.tap(preset, "Presets");
        screen.tap("Save");
    };
    // 25% of 4.80 is 1.20, which leaves 3.60.
    adjust("Discount", "Staff 25%");
    EXPECT_TRUE(showsTotal(360));
    EXPECT_EQ(display.discountAmount(), "1.20");
    // What the surcharge and the gratuity add is taken off as a discount below 0.
    adjust("Gratuity", "15%");
    adjust("Surcharge", "Service Charge(10%)");
    // With the discount gone, 15% and 10% of 4.80 remain: 0.72 + 0.48 = 1.20 on top, so 6.00 in
    // all. The total is checked after this step because the discount still counts during the two
    // before it.
    adjust("Discount", "Cancel Discount");
    EXPECT_TRUE(showsTotal(600));
    EXPECT_EQ(display.discountAmount(), "-1.20");

    // 10.00 for a ticket of 6.00 leaves 4.00 in change, and the display must go on showing the
    // 6.00 after the payment.
    screen.tap("$10");
    ASSERT_TRUE(runUntil([&] { return !display.alert().isEmpty(); }));
    EXPECT_EQ(display.outcomeLine(), "Transaction Successful");
    EXPECT_EQ(toCents(display.total()), 600) << "what the till took";
    EXPECT_TRUE(display.alert().endsWith(" 4.00")) << display.alert().toStdString();
}

TEST_F(TillAndDisplay, ShowsTheTicketThatTheTillOpensAndPays)
{
    CustomerDisplayController& display = pairDisplay();
    const auto shows = [&](const QStringList& names) {
        // Compares the names of the whole cart in order, so an empty list waits for an empty
        // display.
        return runUntil([&] {
            QStringList shown;
            for (const customer_display::TicketObject& line : display.cart())
                shown << line.menu.name;
            return shown == names;
        });
    };

    openTable("Table 4");
    add("Coffee", "Flat White");
    screen.tap("Regular");
    ASSERT_TRUE(shows({"Flat White"}));
    screen.tap("Send");
    ASSERT_TRUE(shows({})) << "the table that the till has left";

    // Opened again, the saved ticket is shown before anything is edited.
    screen.tap("Table 4");
    EXPECT_TRUE(shows({"Flat White"}));
    // A line that the other till adds to it.
    OrderObject added = db().lines().getOrdersByTicketId(tickets().front().ticketId).front();
    // The copy gets an order id and a terminal number of its own, so it counts as a second line of
    // the ticket and not as a change to the first.
    added.id = 0;
    added.orderId += "-peer";
    added.terminalId = 99;
    db().relay().updateOrderFromLocalSync(added);
    EXPECT_TRUE(shows({"Flat White", "Flat White"}));

    // Paid, it is this ticket that the display totals, whatever was shown meanwhile.
    events().fireCustomerDisplay(Json::array());
    // The display has been emptied without any change to the ticket, so the lines seen after Pay
    // show that paying sends the ticket again.
    ASSERT_TRUE(shows({}));
    screen.tap("Pay");
    ASSERT_TRUE(screen.shows("Total Amount to Pay"));
    EXPECT_TRUE(shows({"Flat White", "Flat White"}));
    EXPECT_TRUE(screen.shows(QString("$%1").arg(display.total(), 0, 'f', 2)));
}

} // namespace
} // namespace vanu::test
