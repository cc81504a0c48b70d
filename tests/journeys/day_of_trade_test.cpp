// The tour: one day in the whole café, by taps alone. scripts/tour keeps its pictures and
// printouts. The front counter's till runs here beside the shop; the second till, the kitchen
// display and the kiosk each run in a process of their own, and take their steps when the day
// sends them. The customer display is the program itself.

#include "base/money.h"
#include "model/ticket_status.h"
#include "screens/kitchen_display/kds_home_page.h"
#include "services/kitchen_display/kds_controller.h"
#include "services/links/event_controller.h"
#include "services/online_orders/online_order_prefs.h"
#include "services/payment/payment_recovery.h"
#include "services/shifts/report.h"
#include "services/shifts/shift_controller.h"
#include "services/sync/sync.h"
#include "services/tables/table_prefs.h"
#include "store/pref_keys.h"
#include "store/preference_controller.h"
#include "support/ordering_fixture.h"
#include "support/paths.h"
#include "support/peer_process.h"
#include "support/second_terminal.h"
#include "ui/dialog.h"
#include "ui/navigator.h"

#include <QFile>

#include <iostream>

namespace vanu::test {
namespace {

namespace cafe = sandbox::cafe;

/// Each terminal listens for its peers on the same port, at an address of its own.
struct Place {
    const char* mode;
    const char* address;
};
constexpr Place mainTill{"till", "127.0.0.1"};
constexpr Place secondTill{"second-till", "127.0.0.3"};
constexpr Place kitchen{"kitchen", "127.0.0.2"};
constexpr Place kiosk{"kiosk", "127.0.0.4"};
constexpr Place places[] = {mainTill, secondTill, kitchen, kiosk};
constexpr char mere[] = "111767643200010";
constexpr char tom[] = "111767643200020";

/// Runs only as a child process of the day below, as the mode that DAY_MODE names.
class ShopPeer : public BaseFixture {
protected:
    void open(const QString& mode)
    {
        if (mode == kitchen.mode) {
            const PreferenceController preferences(Folders::under(folderOf(mode)));
            Pref::set(prefs::selectedFlavor, "KDS");
        }
        terminal.emplace(LaunchOptions{.folders = Folders::under(folderOf(mode)),
                                       .deploymentFile = deploymentOf(mode),
                                       .windowSize = QSize(1366, 768)});
        clock.advance(3s);
        screen.fill("E-mail", cafe::email);
        screen.fill("Password", cafe::password);
        screen.tap("Login");
        ASSERT_TRUE(screen.shows("Which terminal is this?"));
        Pref::set(prefs::firstLogin, false);
        screen.tap(mode == kitchen.mode ? "Kitchen" : mode == kiosk.mode ? "Kiosk" : "Courtyard");
        screen.tap("Register");
        ASSERT_TRUE(screen.shows("Enter your PIN"));
        screen.tapKeys(cafe::managerPin);
        ASSERT_TRUE(waitUntil([] { return !navigator().contains(HomeRoute::name); }));
        if (mode == kiosk.mode) {
            screen.resize(1080, 1920);
            ASSERT_TRUE(screen.shows("BURGERS"));
        }
    }

    [[nodiscard]] QString folderOf(const QString& mode) const
    {
        return qEnvironmentVariable("DAY_FOLDER") + '/' + mode;
    }
    [[nodiscard]] static QString deploymentOf(const QString& mode)
    {
        return qEnvironmentVariable("DAY_FOLDER") + '/' + mode + ".json";
    }

    /// This clock stands still between steps, where real time would carry the relay's delayed
    /// and paced sends out: they go before the step ends, and every peer has acknowledged them.
    void letTheRelayFinish(const QString& mode)
    {
        clock.advance(2s);
        QStringList peers;
        for (const Place& place : places) {
            if (mode != place.mode)
                peers << place.address;
        }
        auto& db = Registry::find<DatabaseController>();
        EXPECT_TRUE(runUntil([&] { return db.sideStore().getUnSyncedModels(peers).empty(); }))
            << "a peer has not acknowledged what this terminal sent";
    }

    /// On the second till: a long black for the table the front counter seated.
    void joinTheTable()
    {
        auto& db = Registry::find<DatabaseController>();
        ASSERT_TRUE(runUntil([&] { return !db.ticketLists().getUnpaidTicketsbyTable(4).empty(); }))
            << "the front counter's ticket never came";
        screen.tap("Table 4");
        ASSERT_TRUE(screen.shows("Eggs Benedict"));
        screen.tap("Coffee", "Categories");
        screen.tap("Long Black", "Products");
        screen.tap("Send");
        ASSERT_TRUE(screen.shows("Take Away"));
    }

    void sellATakeAway()
    {
        // The kiosk's order rings on every till.
        ASSERT_TRUE(screen.shows("You have a new Kiosk Order"));
        screen.tap("Acknowledge");
        screen.tap("Take Away");
        screen.tap("Coffee", "Categories");
        screen.tap("Long Black", "Products");
        screen.tap("Bakery", "Categories");
        screen.tap("Croissant", "Products");
        screen.tap("Pay");
        screen.tap("CASH");
        screen.tap("Ok");
        ASSERT_TRUE(screen.shows("Balance\n0.00"));
        screen.tap("Close");
    }

    /// On the kiosk: a long black, paid by card.
    void orderAtTheKiosk()
    {
        orderALongBlack();
        ASSERT_TRUE(screen.shows("Your Order Number is"));
    }

    void orderALongBlack()
    {
        screen.tapAt({540, 1200});
        screen.tap("TAKE OUT");
        screen.tapKeys("21");
        screen.tap("Continue");
        screen.tap("Coffee");
        screen.tap("Long Black");
        ASSERT_TRUE(screen.shows("Would you like to upgrade to combo?"));
        screen.tap("No Thanks");
        screen.tap("Add To Order");
        screen.tap("View My Orders");
        screen.tap("Proceed to Pay");
        screen.tap("Confirm");
        ASSERT_TRUE(screen.shows("Would you like to add these suggested items ..?"));
        screen.tap("Skip");
        ASSERT_TRUE(screen.shows("Please Choose Your Payment Method."));
        screen.tap("Pay by EFTPOS");
    }

    /// On the kiosk: a long black whose card payment the terminal cannot confirm. Gives its
    /// number, once the kiosk is back at its start for the next customer.
    QStringList orderWithoutConfirmation()
    {
        orderALongBlack();
        // A silent terminal is waited for, and a staff member who is not there is no answer.
        const bool sent = waitUntil([&] {
            clock.advance(5s);
            if (screen.offers("Decline"))
                screen.tap("Decline");
            return screen.has("Please take your order number to the counter.");
        });
        if (!sent)
            throw Error("The kiosk did not send its customer to the counter:\n" + screen.text());
        const QString number =
            Registry::find<DatabaseController>().box<TicketsObject>().all().back().shortId.value_or(
                "");
        clock.advance(31s);
        EXPECT_TRUE(screen.shows("BURGERS"));
        return {number};
    }

    /// On the kiosk: its background checks, until the card terminal is free again or, once the
    /// window of every unconfirmed card payment has closed, until no order waits on hold. Gives
    /// each kiosk order's number and status.
    QStringList runTheLateChecks(bool pastTheWindow)
    {
        auto& db = Registry::find<DatabaseController>();
        const auto settled = [&] {
            if (!pastTheWindow)
                return db.journal().openAttempts().empty();
            return !db.box<TicketsObject>()
                        .query()
                        .equal(&TicketsObject::ticketStatus, ticketStatuses::hold)
                        .exists();
        };
        if (pastTheWindow)
            clock.advance(PaymentRecovery::lateWindow);
        EXPECT_TRUE(waitUntil([&] {
            clock.advance(PaymentRecovery::lateCheckInterval);
            return settled();
        }));
        QStringList orders;
        for (const TicketsObject& ticket : db.box<TicketsObject>().all())
            orders << ticket.shortId.value_or("") + ' ' + ticket.ticketStatus.value_or("");
        return orders;
    }

    /// On the kitchen display: every ticket done. Gives their numbers.
    QStringList bumpEach()
    {
        QStringList bumped;
        auto& kds = Registry::find<KdsController>();
        kds.loadData();
        while (!kds.pendingTickets().empty()) {
            // The kiosk's orders ring here too.
            if (screen.offers("Acknowledge"))
                screen.tap("Acknowledge");
            const QString number = kds.pendingTickets().front().ticket.shortId.value_or("");
            screen.tap("Done", number);
            if (!runUntil([&] {
                    return kds.pendingTickets().empty()
                           || kds.pendingTickets().front().ticket.shortId != number;
                }))
                throw Error("The ticket " + number + " stayed:\n" + screen.text());
            bumped << number;
        }
        return bumped;
    }

    ScreenDriver screen;
    std::optional<Application> terminal;
};

TEST_F(ShopPeer, DISABLED_TakesItsSteps)
{
    const QString mode = qEnvironmentVariable("DAY_MODE");
    while (const std::optional<PeerStep> step = nextPeerStep()) {
        if (step->epochMilliseconds > Clock::nowMs())
            clock.setTime(QDateTime::fromMSecsSinceEpoch(step->epochMilliseconds));
        QStringList lines;
        if (step->name == "open")
            open(mode);
        else if (step->name == "join")
            joinTheTable();
        else if (step->name == "take-away")
            sellATakeAway();
        else if (step->name == "order")
            orderAtTheKiosk();
        else if (step->name == "order-unconfirmed")
            lines = orderWithoutConfirmation();
        else if (step->name == "checks")
            lines = runTheLateChecks(false);
        else if (step->name == "late-checks")
            lines = runTheLateChecks(true);
        else if (step->name == "bump")
            lines = bumpEach();
        else if (step->name == "sync")
            EXPECT_EQ(finish(Registry::find<Sync>().upSync()), 0);
        if (!HasFailure())
            letTheRelayFinish(mode);
        if (HasFailure())
            return;
        answerPeerStep(*step, lines);
    }
    terminal.reset();
}

class DayOfTrade : public OrderingFixture {
protected:
    DayOfTrade()
    {
        shop.backOffice().setPreference("SHIFT_OPTION", true);
        shop.backOffice().setPreference("MARK_AS_MAIN_TERMINAL", true);
        // The kitchen display's own terminal, which the café has not set up.
        shop.backOffice().addTerminal("Kitchen");
        const quint16 port = shop.port("relay").number();
        for (const Place& place : places) {
            const bool isHere = std::string_view(place.mode) == mainTill.mode;
            writeDeployment(isHere ? shop.deploymentFile()
                                   : folder.filePath(QString(place.mode) + ".json"),
                            shop.deployment(), place.address);
            // Each lists all the others, whose messages it would drop otherwise.
            Json peers = Json::array();
            for (const Place& peer : places) {
                if (peer.address != place.address)
                    peers.push_back({{"ip", peer.address}});
            }
            const PreferenceController preferences(
                Folders::under(isHere ? dataFolder() : folder.filePath(place.mode)));
            // Ticket numbers count for the whole shop, so that no two tills call the same one.
            Pref::setAll({{prefs::centralShortId, true},
                          {prefs::localSync, true},
                          {prefs::subPosPort, QString::number(port)},
                          {prefs::subIps, jsonText(peers)}});
        }
    }

    ~DayOfTrade() override
    {
        customerDisplay.kill();
        customerDisplay.waitForFinished();
    }

    /// Starts the mode in a process of its own.
    void startPeer(std::optional<PeerProcess>& peer, const Place& place)
    {
        peer.emplace("ShopPeer.*",
                     QStringList{QString("DAY_MODE=") + place.mode, "DAY_FOLDER=" + folder.path(),
                                 "TMPDIR=" + folder.path()});
        peer->run("open", Clock::nowMs());
    }

    void picture(const QString& name)
    {
        screen.picture(QString("day-%1-%2").arg(++m_pictures, 2, 10, QChar('0')).arg(name));
    }

    void pay(const QString& way)
    {
        screen.tap(way);
        screen.tap("Ok");
    }

    [[nodiscard]] static bool allSalesAreSynced()
    {
        UpSyncLedger& ledger = db().upSync();
        return ledger.countUnsynced<TicketsObject>() + ledger.countUnsynced<OrderObject>()
                   + ledger.countUnsynced<PaymentRecordObject>()
               == 0;
    }

    void openForTheDay()
    {
        launch();
        picture("splash");
        clock.advance(3s);
        picture("login");
        logIn();
        screen.tap("Front counter");
        picture("registration");
        screen.tap("Register");
        ASSERT_TRUE(screen.shows("Enter your PIN"));
        screen.tapKeys(QString(cafe::managerPin).left(2));
        picture("pin");
        screen.tap("Clear");
        unlock();
        Pref::set(prefs::enableOnlineOrder, true);
        Pref::set(prefs::onlineOrderAcceptPrompt, true);
    }

    /// A float of $140 in the front counter's drawer; the other terminals start without one.
    void startTheShift()
    {
        screen.tap("Start Shift");
        screen.tapKeys(cafe::managerPin);
        ASSERT_TRUE(screen.shows("Cash Denomination for Front counter"));
        screen.tap("Count of $ 100");
        screen.tapKeys("1");
        screen.tap("Count of $ 20");
        screen.tapKeys("2");
        ASSERT_TRUE(screen.shows("140.00"));
        picture("float");
        screen.tap("Save");
        screen.tap("Confirm");
        ASSERT_NO_FATAL_FAILURE(skipTheOtherTerminals([this] {
            return Registry::find<ShiftController>().isShiftStarted()
                   && screen.has("Please Restart the app");
        }));
        picture("first-login");
        screen.tap("Cancel");
    }

    /// After the front counter's count: the others count their own drawers, or have none.
    void skipTheOtherTerminals(const std::function<bool()>& isDone)
    {
        ASSERT_TRUE(screen.shows("Cash up done successfully"));
        screen.tap("Ok");
        ASSERT_TRUE(runUntil([&] {
            for (const char* answer : {"Ok", "Skip To Next Terminal"}) {
                if (screen.offers(answer))
                    screen.tap(answer);
            }
            return isDone();
        })) << screen.text().toStdString();
    }

    /// The second till, the kitchen display and the kiosk, each in a process of its own, and the
    /// customer display beside the front counter.
    void openTheOtherModes()
    {
        startPeer(second, secondTill);
        startPeer(kitchenDisplay, kitchen);
        startPeer(kioskPeer, kiosk);

        const std::size_t listeners = shop.eventServer().clients();
        customerDisplay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        customerDisplay.start(buildPath("vanu"),
                              {"-platform", "offscreen", "--customer-display", "--data-dir",
                               displayFolder(), "--deployment", shop.deploymentFile()});
        ASSERT_TRUE(waitUntil([this] { return displayStored("KEY").size() > 4; }));
        ASSERT_TRUE(waitUntil([&] { return shop.eventServer().clients() > listeners; }));
        Pref::set(prefs::customerDisplay, true);
        Pref::set(prefs::customerDisplayId, displayStored("KEY"));
        ASSERT_TRUE(runUntil([] { return Registry::find<EventController>().isConnected(); }));
    }

    [[nodiscard]] QString displayFolder() const { return folder.filePath("customer-display"); }
    [[nodiscard]] QString displayStored(const char* key) const
    {
        QFile file(displayFolder() + "/support/customer_display.json");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return textOf(member(parseJson(file.readAll()).value_or(Json()), key));
    }

    void seatAndServeATable()
    {
        openTable("Table 4", "3");
        add("Breakfast", "Eggs Benedict");
        screen.tap("Smoked salmon");
        add("Cold drinks", "Orange Juice");
        // The customer display follows the cart, and learns the shop from it.
        EXPECT_TRUE(waitUntil([this] { return displayStored("RES_ID") == "207"; }));
        screen.tap("Send");
        EXPECT_TRUE(nextKitchenPrint().contains("Smoked salmon", Qt::CaseInsensitive));

        // A waiter at the courtyard till adds to the same table.
        second->run("join", Clock::nowMs());
        EXPECT_TRUE(nextKitchenPrint().contains("Long Black", Qt::CaseInsensitive));
        clock.advance(12min);
        screen.tap("Table 4");
        add("Bakery", "Almond Croissant");
        screen.tap("10% off almond croissants");
        add("Coffee", "Flat White");
        screen.tap("Large");
        screen.tap("Oat milk");
        screen.tap("More");
        screen.tap("Kitchen note");
        screen.tap("Extra hot");
        screen.tap("Save");
        screen.tap("Coffee", "Categories");
        EXPECT_EQ(total(), "$53.45");
        picture("ordering");
        screen.tap("Send");
        const QString secondRound = nextKitchenPrint();
        EXPECT_TRUE(secondRound.contains("Extra hot", Qt::CaseInsensitive));
        EXPECT_FALSE(secondRound.contains("Benedict", Qt::CaseInsensitive));
    }

    void seatASecondTable()
    {
        openTable("Table 7");
        add("Coffee", "Long Black");
        add("Bakery", "Croissant");
        screen.tap("Send");
        clock.advance(9min);
        EXPECT_TRUE(screen.shows("$53.45"));
        picture("floor");
    }

    void acceptAnOnlineOrder()
    {
        const QString order = shop.ordering().place();
        ASSERT_TRUE(screen.shows("You have a new Online order"));
        picture("online-order");
        screen.tap("Accept");
        ASSERT_TRUE(screen.shows("Accept Time"));
        screen.fill("Accept Time", "25");
        screen.tap("Accept");
        ASSERT_TRUE(runUntil([&] { return shop.ordering().status(order) == "ACCEPTED"; }));
        static_cast<void>(nextKitchenPrint());
    }

    /// A $10 voucher for cash, spent on a take-away with 50 cents on top.
    void sellAndRedeemAVoucher()
    {
        navigator().push(CustomerVouchersRoute{mere});
        screen.tap("Add");
        screen.tap("CASH");
        screen.tapKeys("10");
        screen.tap("Ok");
        ASSERT_TRUE(screen.shows("Voucher added succesfully"));
        picture("voucher-sold");
        screen.tapOutside();
        navigator().replaceAll(TableRoute{});
        const Json vouchers = shop.backOffice().rows("vouchers");
        ASSERT_EQ(vouchers.size(), 1U);

        screen.tap("Take Away");
        add("Coffee", "Flat White");
        screen.tap("Regular");
        add("Bakery", "Croissant");
        screen.tap("Pay");
        screen.tap("Voucher");
        // The payment screen acts once the other terminals have let it hold the ticket.
        ASSERT_TRUE(waitUntil([&] { return screen.offers("Use"); }));
        screen.type(textOf(vouchers[0]["voucher_code"]));
        screen.tap("Use");
        ASSERT_TRUE(screen.shows("Would you like to pay 10.0 using this voucher ?"));
        screen.tap("yes");
        ASSERT_TRUE(screen.shows("Voucher claimed"));
        navigator().closeDialogs();
        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$0.50"));
        pay("CASH");
        expectNotice("Balance", "0.00");
    }

    void splitTheFirstBill()
    {
        screen.tap("Table 4");
        screen.tap("Pay");
        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$53.45"));
        const qint64 chargedBefore = shop.acquirer().chargedCents();
        picture("payment");
        screen.tap("Orange Juice");
        screen.tap("Split Bill");
        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$6.50"));
        screen.tap("$10");
        ASSERT_TRUE(screen.shows("3.50"));
        picture("change");
        screen.tap("Close");

        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$46.95"));
        pay("EFTPOS");
        picture("card");
        expectNotice("Balance", "0.00");
        EXPECT_EQ(shop.acquirer().chargedCents() - chargedBefore, 4695);
    }

    /// Tom, with no credit, has a long black on his account and pays the tab off in cash.
    void runAndPayOffATab()
    {
        screen.tap("Take Away");
        add("Coffee", "Long Black");
        screen.tap("Pay");
        screen.tap("Customer", "Payment");
        screen.fill("Name", "Tom");
        screen.tap("Tom Fletcher");
        screen.tap("Proceed");
        screen.tap("Account");
        ASSERT_TRUE(screen.shows("Are you Sure you want to pay later?"));
        screen.tap("Confirm");
        screen.tap("Print Receipt");
        expectNotice("Balance", "4.80");
        // The account screen reads the tab from the back office, once the timed sync took it up.
        clock.advance(5min);
        ASSERT_TRUE(runUntil(allSalesAreSynced));

        navigator().push(CustomerTransactionsRoute{tom});
        ASSERT_TRUE(screen.shows("Amount to Pay : $4.80"));
        picture("tab");
        screen.tap("Add Credit");
        screen.fill("Amount", "4.80");
        screen.tap("Cash");
        ASSERT_TRUE(screen.shows("Remaining Credits"));
        screen.tap("Close");
        navigator().replaceAll(TableRoute{});
        // The pay-off goes up with the next timed sync.
        clock.advance(5min);
        EXPECT_TRUE(runUntil(allSalesAreSynced));
    }

    void refundTheJuice()
    {
        screen.tap("Orders");
        picture("open-tickets");
        screen.tap("PAID");
        screen.tap("$6.50");
        picture("paid-tickets");
        screen.tap("Refund $6.50");
        screen.tapKeys(cafe::managerPin);
        screen.tap("Confirm");
        picture("refund");
        screen.tap("Cash");
        ASSERT_TRUE(screen.shows("Success"));
        screen.tapOutside();
        ASSERT_TRUE(screen.shows("Refund $0.00"));
        screen.tap("Back");
    }

    void sellWhileTheBackOfficeIsDown()
    {
        ASSERT_TRUE(runUntil(allSalesAreSynced));
        shop.backOffice().takeDown();
        shop.eventServer().takeDown();
        screen.tap("Table 7");
        screen.tap("$20");
        ASSERT_TRUE(screen.shows("10.20"));
        screen.tap("Close");
        clock.advance(10s);
        EXPECT_TRUE(screen.shows("Offline"));
        picture("offline");
        EXPECT_FALSE(allSalesAreSynced());

        shop.backOffice().bringUp();
        screen.tap("More");
        screen.tap("Sync");
        picture("sync");
        EXPECT_TRUE(screen.shows("Sync Finished"));
        EXPECT_TRUE(runUntil(allSalesAreSynced));
        static_cast<void>(takeCrashReports()); // Requests that failed meanwhile.
    }

    void readTheReport()
    {
        screen.tap("More");
        screen.tap("Terminal Report");
        ASSERT_TRUE(screen.shows("Front counter"));
        picture("report");
        navigator().closeDialogs();
        navigator().replaceAll(TableRoute{});
    }

    /// The drawer is counted $2 short of what it should hold.
    void cashUp()
    {
        screen.tap("More");
        screen.tap("Shifts");
        screen.tap("End Shift");
        screen.tapKeys(cafe::managerPin);
        ASSERT_TRUE(screen.shows("Cash Denomination for Front counter"));
        // Counted as nothing, the drawer is short by all that it should hold.
        ASSERT_TRUE(screen.shows("Variance : -"));
        const QString shown = screen.text();
        const qsizetype at = shown.indexOf("Variance : -") + 12;
        const qint64 expected = toCents(shown.mid(at, shown.indexOf(' ', at) - at).toDouble());
        // What it should hold: the float and the front counter's own cash takings.
        EXPECT_EQ(expected, 14000 + takingsAtTheBackOffice(cafe::frontCounterId)["Cash"]);
        // The shop's own EFTPOS type and the one the page adds are one entry, with the card's
        // takings: a second would count them twice.
        EXPECT_EQ(shown.count("EFTPOS"), 1) << shown.toStdString();
        countTheDrawer(expected - 200);
        ASSERT_TRUE(screen.shows("Variance : -2.00 $"));
        picture("cash-up");
        screen.tap("Save");
        ASSERT_TRUE(
            screen.shows("We have a Cash Variance of $ -2.00, would you like to give a reason?"));
        screen.fill("Enter the Reason", "Change given twice");
        picture("variance");
        screen.tap("Confirm");
        ASSERT_NO_FATAL_FAILURE(
            skipTheOtherTerminals([this] { return screen.has("Shift Ended @"); }));
        picture("shift-ended");
    }

    /// In notes and coins, the largest first.
    void countTheDrawer(qint64 cents)
    {
        const std::pair<const char*, qint64> denominations[] = {
            {"$ 100", 10000}, {"$ 50", 5000}, {"$ 20", 2000}, {"$ 10", 1000}, {"$ 5", 500},
            {"$ 2", 200},     {"$ 1", 100},   {"50c", 50},    {"20c", 20},    {"10c", 10}};
        for (const auto& [name, value] : denominations) {
            if (cents >= value) {
                screen.tap(QString("Count of ") + name);
                screen.tapKeys(QString::number(cents / value));
                cents %= value;
            }
        }
    }

    [[nodiscard]] static Period today()
    {
        const QDate date = Clock::now().date();
        return {date.startOfDay(), date.endOfDay()};
    }

    /// Each payment's cents, by its name, as "EFTPOS 1234"; of one terminal, or of all.
    [[nodiscard]] std::map<QString, qint64>
    takingsAtTheBackOffice(std::optional<qint64> terminal = std::nullopt)
    {
        std::map<QString, qint64> takings;
        for (const Json& row : shop.backOffice().rows("paymentrecord")) {
            if (!terminal || row["terminal_id"] == *terminal)
                takings[textOf(row["name"])] += toCents(row["amount"].get<double>());
        }
        return takings;
    }

    void keepPrintouts(const QString& name, const QStringList& printouts)
    {
        QFile file(buildPath("tour/day-" + name + ".txt"));
        if (screen.takesPictures() && file.open(QIODevice::WriteOnly))
            file.write(printouts.join("\n\n").toUtf8());
    }

    std::optional<PeerProcess> second;
    std::optional<PeerProcess> kitchenDisplay;
    std::optional<PeerProcess> kioskPeer;
    QProcess customerDisplay;

private:
    int m_pictures = 0;
};

TEST_F(DayOfTrade, EndsWithEverySaleAtTheBackOfficeOnce)
{
    ASSERT_NO_FATAL_FAILURE(openForTheDay());
    ASSERT_NO_FATAL_FAILURE(startTheShift());
    ASSERT_NO_FATAL_FAILURE(openTheOtherModes());
    ASSERT_NO_FATAL_FAILURE(seatAndServeATable());
    ASSERT_NO_FATAL_FAILURE(seatASecondTable());
    ASSERT_NO_FATAL_FAILURE(acceptAnOnlineOrder());
    kioskPeer->run("order", Clock::nowMs());
    ASSERT_TRUE(screen.shows("You have a new Kiosk Order"));
    picture("kiosk-order");
    screen.tap("Acknowledge");
    second->run("take-away", Clock::nowMs());
    QStringList bumped = kitchenDisplay->run("bump", Clock::nowMs());
    ASSERT_NO_FATAL_FAILURE(splitTheFirstBill());
    ASSERT_NO_FATAL_FAILURE(sellAndRedeemAVoucher());
    ASSERT_NO_FATAL_FAILURE(refundTheJuice());
    ASSERT_NO_FATAL_FAILURE(runAndPayOffATab());
    ASSERT_NO_FATAL_FAILURE(sellWhileTheBackOfficeIsDown());
    bumped += kitchenDisplay->run("bump", Clock::nowMs());
    ASSERT_NO_FATAL_FAILURE(readTheReport());
    ASSERT_NO_FATAL_FAILURE(cashUp());

    // The back office, the card ledger, the kitchen display and the report agree to the cent.
    for (PeerProcess* peer : {&*second, &*kitchenDisplay, &*kioskPeer})
        peer->run("sync", Clock::nowMs());
    const std::map<QString, qint64> takings = takingsAtTheBackOffice();
    EXPECT_EQ(takings,
              (std::map<QString, qint64>{
                  {"Cash", 3490}, {"EFTPOS", 5175}, {"ONLINE_PAID", 1722}, {"VOUCHER", 1000}}));
    EXPECT_EQ(takings.at("EFTPOS"), shop.acquirer().chargedCents());
    const Json counted = shop.backOffice().find("cash_up", "cash_up_type", "END_SHIFT");
    const Json data = member(counted, "data");
    EXPECT_EQ(member(data, "Variance"), -2.0);
    EXPECT_EQ(toCents(member(data, "ExpctedCash").get<double>()),
              takingsAtTheBackOffice(cafe::frontCounterId)["Cash"]);
    // The record keeps both EFTPOS entries by name, and their one amount.
    EXPECT_EQ(member(data, "paymentTypes"),
              Json::array({"Cash", "EFTPOS", "Razorpay", "CRYPTO", "EFTPOS"}));
    EXPECT_EQ(member(member(member(data, "OtherPaymentTypes"), "EFTPOS"), "actual"), 46.95);
    ASSERT_TRUE(runUntil([] { return finish(Registry::find<Sync>().downSync()), true; }));
    const ReportTotals day = Report(db()).getRecords(today(), std::nullopt);
    qint64 all = 0;
    for (const auto& [name, cents] : takings)
        all += cents;
    EXPECT_EQ(toCents(day.allPayments), all);
    EXPECT_EQ(toCents(day.allEftpos), takings.at("EFTPOS"));
    // Tom's tab is paid off: nothing is left on an account.
    EXPECT_EQ(toCents(day.allPayLaterDue), 0);
    QStringList sent;
    for (const Json& ticket : shop.backOffice().rows("ticket"))
        sent << textOf(ticket["short_id"]);
    sent.removeDuplicates();
    // A ticket comes back to the display with each round that is sent.
    bumped.removeDuplicates();
    bumped.sort();
    sent.sort();
    EXPECT_EQ(bumped, sent) << jsonText(shop.backOffice().rows("ticket")).toStdString();
    std::cout << "The day: " << jsonText(Json(takings)).toStdString() << ", bumped "
              << bumped.join(' ').toStdString() << '\n';

    keepPrintouts("kitchen", shop.kitchenPrinter().printouts());
    keepPrintouts("receipts", shop.receiptPrinter().printouts());
}

TEST_F(DayOfTrade, AKioskOrderThatTheCardLeftUnconfirmedIsSettledAtTheCounter)
{
    ASSERT_NO_FATAL_FAILURE(openForTheDay());
    ASSERT_NO_FATAL_FAILURE(startTheShift());
    startPeer(second, secondTill);
    startPeer(kitchenDisplay, kitchen);
    startPeer(kioskPeer, kiosk);
    const auto toldOf = [](const QString& number, const char* what) {
        return QString("Kiosk order %1 for $4.80 is %2").arg(number, what);
    };

    // The card terminal stays silent: nobody knows whether it will charge.
    shop.acquirer().script({.outcome = sandbox::PaymentScript::Decline, .held = true});
    const QString paidHere = kioskPeer->run("order-unconfirmed", Clock::nowMs()).value(0);
    ASSERT_FALSE(paidHere.isEmpty());
    ASSERT_TRUE(screen.shows(toldOf(paidHere, "not paid yet")));
    for (const auto& [width, height] : {std::pair{1024, 768}, {1366, 768}}) {
        screen.resize(width, height);
        EXPECT_TRUE(screen.layoutFaults().isEmpty())
            << screen.layoutFaults().join('\n').toStdString();
        screen.picture(QString("kiosk-order-at-the-counter-%1x%2").arg(width).arg(height));
    }
    screen.tap("Close");
    // The customer pays cash at the counter, through the payment screen.
    const qsizetype printsBefore = shop.kitchenPrinter().printouts().size();
    screen.tap("Orders");
    screen.tap(paidHere);
    screen.tap("Pay");
    pay("CASH");
    ASSERT_TRUE(screen.shows("Balance\n0.00"));
    screen.tap("Close");
    EXPECT_TRUE(nextKitchenPrint().contains("Long Black", Qt::CaseInsensitive));

    // The terminal declines at last: the kiosk's check finds no charge, and keeps the order.
    shop.acquirer().heal();
    QStringList orders = kioskPeer->run("checks", Clock::nowMs());
    EXPECT_TRUE(orders.contains(paidHere + " PAID")) << orders.join(", ").toStdString();

    // Another customer's order, whose terminal never says, and for which no money comes.
    shop.acquirer().script({sandbox::PaymentScript::Settle});
    const QString unpaid = kioskPeer->run("order-unconfirmed", Clock::nowMs()).value(0);
    ASSERT_TRUE(screen.shows(toldOf(unpaid, "not paid yet")));
    screen.tap("Close");
    orders = kioskPeer->run("late-checks", Clock::nowMs());
    EXPECT_TRUE(orders.contains(paidHere + " PAID")) << orders.join(", ").toStdString();
    EXPECT_TRUE(orders.contains(unpaid + " VOID")) << orders.join(", ").toStdString();
    ASSERT_TRUE(screen.shows(toldOf(unpaid, "voided")));
    screen.tap("Close");
    std::ignore = kioskPeer->run("late-checks", Clock::nowMs());
    clock.advance(2s);
    EXPECT_FALSE(screen.has("voided")) << "told once";
    EXPECT_EQ(shop.kitchenPrinter().printouts().size(), printsBefore + 1);
    EXPECT_EQ(shop.acquirer().chargedCents(), 0);
    EXPECT_EQ(
        db().tickets().getTicketById(db().box<TicketsObject>().all().back().ticketId)->ticketStatus,
        ticketStatuses::voided);
}

TEST_F(DayOfTrade, AKioskCardChargedLateIsToldAtTheCounterOnceAndClosesWhatItAnswered)
{
    ASSERT_NO_FATAL_FAILURE(openForTheDay());
    ASSERT_NO_FATAL_FAILURE(startTheShift());
    startPeer(second, secondTill);
    startPeer(kitchenDisplay, kitchen);
    startPeer(kioskPeer, kiosk);
    const auto dialogs = [] {
        return std::ranges::count_if(navigator().stack(), [](const ui::View* view) {
            return dynamic_cast<const ui::Dialog*>(view) != nullptr;
        });
    };

    // The card terminal says nothing while the customer is at it, and charges after all.
    shop.acquirer().script({.outcome = sandbox::PaymentScript::Approve, .held = true});
    const QString number = kioskPeer->run("order-unconfirmed", Clock::nowMs()).value(0);
    ASSERT_FALSE(number.isEmpty());
    ASSERT_TRUE(screen.shows("Kiosk order " + number + " for $4.80 is not paid yet"));
    shop.acquirer().heal();
    std::ignore = kioskPeer->run("checks", Clock::nowMs());
    ASSERT_TRUE(screen.shows("was charged to the card for kiosk order " + number));
    clock.advance(2s);
    settle();
    // The question whether it was paid is answered: one notice of the order is left, on one shade.
    EXPECT_EQ(dialogs(), 1) << screen.text().toStdString();
    for (const auto& [width, height] : {std::pair{1366, 768}, {1024, 768}}) {
        screen.resize(width, height);
        EXPECT_TRUE(screen.layoutFaults().isEmpty())
            << screen.layoutFaults().join('\n').toStdString();
        screen.picture(QString("kiosk-late-charge-%1x%2").arg(width).arg(height));
    }
    screen.tap("Close");
    EXPECT_TRUE(waitUntil([&] { return dialogs() == 0; })) << screen.text().toStdString();
}

} // namespace
} // namespace vanu::test
