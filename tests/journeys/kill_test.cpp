// A terminal that trades without pause is killed at random moments. KILL_ROUNDS sets how often.
// It sells take-away tickets, splits bills, refunds, merges a table, sells vouchers, accepts online
// orders and counts its cash, so a kill can land in the middle of any of them. Its power is also
// cut at random moments: then whatever the stores wrote but did not sync is lost as well.
// POWER_CUTS sets how often.

#include "base/money.h"
#include "base/number_text.h"
#include "base/random.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "model/attendance_object.h"
#include "model/customer_object.h"
#include "model/drawer_object.h"
#include "model/order_modifier_object.h"
#include "model/order_type.h"
#include "model/ticket_status.h"
#include "screens/shared/routes.h"
#include "services/links/global_state_controller.h"
#include "services/online_orders/online_order_prefs.h"
#include "services/shifts/shift_controller.h"
#include "services/sync/sync.h"
#include "services/tables/table_prefs.h"
#include "store/database.h"
#include "store/pref_keys.h"
#include "support/app_fixture.h"
#include "support/paths.h"
#include "support/power_cut_vfs.h"
#include "ui/navigator.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>

#include <iostream>
#include <map>
#include <set>

namespace vanu::test {
namespace {

constexpr char savedMark[] = "saved ";
constexpr char customer[] = "111767643200010";

/// Every run of the terminal has a stretch of the day to itself. It starts at a random millisecond,
/// as a real one does: a card transaction's id is the clock's last seven digits, and evenly spaced
/// runs would repeat each other's ids.
QDateTime startOfRound(int round)
{
    return QDateTime(QDate(2026, 3, 10), QTime(10, 0))
        .addMSecs(round * 300'000LL + randomBelow(100'000));
}

/// Answers the questions about an interrupted card payment as careful staff would.
void reachTheLock(ScreenDriver& screen)
{
    const bool reached = runUntil([&] {
        // A voucher paid for but not made is made, without charging again.
        for (const char* answer : {"Ok", "OK", "Close", "Decline", "Confirm"}) {
            if (screen.offers(answer))
                screen.tap(answer);
        }
        if (screen.has("Voucher added succesfully"))
            screen.tapOutside();
        return screen.has("Enter your PIN");
    });
    if (!reached)
        throw Error("The lock did not open:\n" + screen.text());
}

/// Starts the shift with a float or ends it with a count, whichever is offered, on this terminal
/// alone, and answers each question until the shift has changed.
void workTheShift(ScreenDriver& screen)
{
    if (!runUntil([&] { return screen.offers("Start Shift") || screen.offers("End Shift"); }))
        throw Error("Nothing to start or end a shift with:\n" + screen.text());
    const bool starts = screen.offers("Start Shift");
    screen.tap(starts ? "Start Shift" : "End Shift");
    if (!screen.shows("Enter your PIN"))
        throw Error("No PIN was asked for:\n" + screen.text());
    screen.tapKeys(sandbox::cafe::managerPin);
    bool counted = false;
    int calm = 0;
    const bool done = runUntil([&] {
        const bool isAsking = screen.has("Cash Denomination") || screen.has("Alert")
                              || screen.has("Enter your PIN") || screen.offers("Confirm")
                              || screen.offers("Ok");
        const bool isBack = screen.offers("Take Away") || screen.offers("Shifts")
                            || screen.has(starts ? "Shift started @" : "Shift Ended @");
        // Its last question may come a moment after the page behind it.
        if (!isAsking && isBack && Registry::find<ShiftController>().isShiftStarted() == starts)
            return ++calm > 5;
        calm = 0;
        if (screen.has("Cash Denomination for Front counter") && !counted) {
            screen.tap("Count of $ 100");
            screen.tapKeys("1");
            screen.tap("Save");
            counted = true;
            return false;
        }
        if (screen.has("Would you like to void all unpaid tickets?")) {
            screen.tap("End Shift With Unpaid Tickets");
            screen.tap("Proceed With Unpaid");
            return false;
        }
        for (const char* answer : {"Ok", "Skip To Next Terminal"}) {
            if (screen.offers(answer)) {
                screen.tap(answer);
                return false;
            }
        }
        // A kill after the count was sent, and before the shift was: it counts as done.
        if (screen.has("Already cash up is done")) {
            screen.tapOutside();
        } else if (screen.has("would you like to give a reason?")) {
            screen.fill("Enter the Reason", "Short");
            screen.tap("Confirm");
        } else if (screen.offers("Confirm")) {
            screen.tap("Confirm");
        }
        return false;
    });
    if (!done)
        throw Error("The shift did not change:\n" + screen.text());
}

/// Runs only as the child process of the test below.
class KilledTerminal : public BaseFixture {
protected:
    /// Each turn is one errand, as a busy shop runs them, in an order that each run shifts.
    void trade(int turn)
    {
        switch (turn % 8) {
        case 0:
        case 4:
            sell(turn % 3 == 0);
            break;
        case 1:
            splitTheBill();
            break;
        case 2:
            refund();
            break;
        case 3:
            mergeATable();
            break;
        case 5:
            sellAVoucher();
            break;
        case 6:
            countTheCash();
            break;
        default:
            sell(true);
        }
        clock.advance(2s);
    }

    void order()
    {
        for (const auto& [category, product] : {std::pair{"Coffee", "Long Black"},
                                                {"Cold drinks", "Orange Juice"},
                                                {"Bakery", "Croissant"}}) {
            screen.tap(category, "Categories");
            screen.tap(product, "Products");
        }
    }

    static QString ticketOnThePaymentScreen()
    {
        return Registry::find<GlobalStateController>().lockedTicketId().value();
    }

    void settle(const QString& ticketId)
    {
        ASSERT_TRUE(screen.shows("Balance\n0.00"));
        std::cout << savedMark << ticketId.toStdString() << std::endl;
        screen.tap("Close");
    }

    void sell(bool byCard)
    {
        screen.tap("Take Away");
        order();
        screen.tap("Pay");
        screen.tap(byCard ? "EFTPOS" : "CASH");
        const QString ticketId = ticketOnThePaymentScreen();
        screen.tap("Ok");
        settle(ticketId);
    }

    /// The juice in cash on its own, the rest by card.
    void splitTheBill()
    {
        screen.tap("Take Away");
        order();
        screen.tap("Pay");
        const QString ticketId = ticketOnThePaymentScreen();
        screen.tap("Orange Juice");
        screen.tap("Split Bill");
        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$6.50"));
        screen.tap("$10");
        ASSERT_TRUE(screen.shows("3.50"));
        screen.tap("Close");
        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$9.80"));
        screen.tap("EFTPOS");
        screen.tap("Ok");
        settle(ticketId);
    }

    /// Of whichever of today's paid tickets the list shows first.
    void refund()
    {
        sell(false);
        screen.tap("Orders");
        screen.tap("PAID");
        screen.tap("$16.30");
        screen.tap("Refund $16.30");
        screen.tapKeys(sandbox::cafe::managerPin);
        screen.tap("Confirm");
        screen.tap("Cash");
        ASSERT_TRUE(screen.shows("Success"));
        screen.tapOutside();
        ASSERT_TRUE(screen.shows("Refund $0.00"));
        screen.tap("Back");
    }

    /// A table served here and from the courtyard till, merged and paid as one.
    void mergeATable()
    {
        auto& db = Registry::find<DatabaseController>();
        // A kill may have left a table taken.
        qint64 tableId = 1;
        while (tableId <= 9 && !db.ticketLists().getUnpaidTicketsbyTable(tableId).empty())
            ++tableId;
        if (tableId > 9) {
            sell(false);
            return;
        }
        const QString table = QString("Table %1").arg(tableId);
        screen.tap(table);
        screen.tapKeys("2");
        screen.tap("Ok");
        order();
        screen.tap("Send");
        ASSERT_TRUE(screen.shows(table));

        // What the courtyard till relayed; this till sends it on, as it would from a peer that
        // went offline.
        const QString peerTicket = QString("12-%1").arg(Clock::nowMs());
        // As the relay stores it: the ticket and its line at once.
        db.transaction([&] {
            db.tickets().addTicket({.ticketId = peerTicket,
                                    .tableId = tableId,
                                    .guest = 1,
                                    .userId = sandbox::cafe::accountId,
                                    .terminalId = sandbox::cafe::secondTerminalId,
                                    .ticketType = orderTypes::dining,
                                    .ticketStatus = ticketStatuses::unpaid,
                                    .subtotal = 5,
                                    .createBy = sandbox::cafe::cashierId,
                                    .isSync = 0,
                                    .shortId = "#C" + peerTicket.right(3),
                                    .createAt = Clock::nowMs(),
                                    .updateAt = Clock::nowMs(),
                                    .transId = peerTicket});
            const ProductObject croissant = db.box<ProductObject>().get(croissantId).value();
            db.lines().createOrders(
                {{.count = 1, .tempRate = croissant.salePrice, .menu = croissant}},
                {.ticketId = peerTicket});
        });

        screen.tap(table);
        ASSERT_TRUE(screen.shows("merge all these Tickets"));
        screen.tap("Confirm");
        screen.tap("Pay");
        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$21.30"));
        screen.tap("CASH");
        const QString ticketId = ticketOnThePaymentScreen();
        screen.tap("Ok");
        settle(ticketId);
    }

    /// For cash, to the café's regular.
    void sellAVoucher()
    {
        navigator().push(CustomerVouchersRoute{customer});
        screen.tap("Add");
        screen.tap("CASH");
        screen.tapKeys("25");
        screen.tap("Ok");
        ASSERT_TRUE(screen.shows("Voucher added succesfully"));
        screen.tapOutside();
        navigator().replaceAll(TableRoute{});
    }

    /// Ends the shift with a count a little short, and starts the next with a float.
    void countTheCash()
    {
        screen.tap("More");
        screen.tap("Shifts");
        ASSERT_TRUE(
            runUntil([&] { return screen.offers("Start Shift") || screen.offers("End Shift"); }));
        if (screen.offers("End Shift"))
            workTheShift(screen);
        workTheShift(screen);
        navigator().closeDialogs();
        navigator().replaceAll(TableRoute{});
    }

    static constexpr qint64 croissantId = 602;

    ScreenDriver screen;
    std::optional<Application> terminal;
};

TEST_F(KilledTerminal, DISABLED_SellsUntilItDies)
{
    const int round = qEnvironmentVariableIntValue("KILL_ROUND");
    if (qEnvironmentVariableIsSet("KILL_POWER"))
        installPowerCutFileSystem();
    clock.setTime(startOfRound(round));
    terminal.emplace(LaunchOptions{.folders = Folders::under(qEnvironmentVariable("KILL_DATA")),
                                   .deploymentFile = qEnvironmentVariable("KILL_DEPLOYMENT"),
                                   .windowSize = QSize(1366, 768)});
    clock.advance(3s);
    reachTheLock(screen);
    screen.tapKeys(sandbox::cafe::managerPin);
    // A kill in the middle of a cash-up leaves the shift closed.
    ASSERT_TRUE(
        runUntil([&] { return screen.offers("Take Away") || screen.offers("Start Shift"); }));
    if (screen.offers("Start Shift"))
        workTheShift(screen);
    for (int turn = round; !HasFailure(); ++turn)
        trade(turn);
}

class Kill : public AppFixture {
protected:
    /// Most rounds end while it trades, and every fourth while it starts. Every other round an
    /// online order comes in once it trades.
    void runAndKill(int round, bool cutsPower)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (cutsPower)
            environment.insert("KILL_POWER", "1");
        environment.insert("KILL_ROUND", QString::number(round));
        environment.insert("KILL_DATA", dataFolder());
        environment.insert("KILL_DEPLOYMENT", shop.deploymentFile());
        environment.insert("TMPDIR", folder.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(buildPath("vanu-tests"),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=KilledTerminal.*"});

        QByteArray output;
        const auto hasEnded = [&] {
            output += child.readAll();
            return child.state() == QProcess::NotRunning;
        };
        QElapsedTimer stopwatch;
        stopwatch.start();
        QString onlineOrder;
        if (round % 4 != 0) {
            EXPECT_TRUE(runUntil([&] { return hasEnded() || output.contains(savedMark); }))
                << output.toStdString();
            m_millisecondsToFirstSale = static_cast<int>(stopwatch.restart());
            if (round % 2 == 1)
                onlineOrder = shop.ordering().place();
        }
        const int lifetime = randomBelow(std::min(m_millisecondsToFirstSale, 2000) + 1);
        EXPECT_TRUE(runUntil([&] { return hasEnded() || stopwatch.hasExpired(lifetime); }));
        ASSERT_FALSE(hasEnded()) << output.toStdString();
        child.kill();
        child.waitForFinished();

        for (const QByteArray& line : (output + child.readAll()).split('\n')) {
            if (line.startsWith(savedMark))
                saved << line.mid(qstrlen(savedMark));
        }
        // The terminal told the platform that it took the order, so it must have kept it.
        if (!onlineOrder.isEmpty() && shop.ordering().status(onlineOrder) == "ACCEPTED")
            accepted << onlineOrder;
    }

    /// Looks at a copy, so that the next run meets the files as the kill left them.
    void expectSoundStores()
    {
        const QTemporaryDir copy;
        QStringList stores;
        for (QDirIterator files(dataFolder(), {"*.sqlite*"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            files.next();
            QFile::copy(files.filePath(), copy.filePath(files.fileName()));
            if (files.fileName().endsWith(".sqlite"))
                stores << files.fileName();
        }
        ASSERT_EQ(stores.size(), 3);
        for (const QString& store : stores) {
            Database database(copy.filePath(store));
            EXPECT_EQ(column(database, "PRAGMA integrity_check"), QStringList{"ok"});
            if (!column(database, "PRAGMA table_info(TicketsObject)").isEmpty())
                expectWholeSales(database);
        }
    }

    void expectWholeSales(Database& database)
    {
        const std::pair<const char*, const char*> faults[] = {
            {"tickets without lines",
             "SELECT ticketId FROM TicketsObject t WHERE ticketStatus <> 'MERGED' AND NOT EXISTS "
             "(SELECT 1 FROM OrderObject WHERE ticketId = t.ticketId)"},
            {"lines without their ticket", "SELECT orderId FROM OrderObject WHERE ticketId NOT IN "
                                           "(SELECT ticketId FROM TicketsObject)"},
            {"paid tickets whose payments do not add up to what they were paid",
             "SELECT ticketId FROM TicketsObject t WHERE ticketStatus = 'PAID' AND (paid IS NULL "
             "OR paid <= 0 OR abs(paid - (SELECT coalesce(sum(amount), 0) FROM "
             "PaymentRecordObject WHERE ticketId = t.ticketId)) > 0.005)"},
            {"refunded tickets whose money did not all go back",
             "SELECT ticketId FROM TicketsObject t WHERE ticketStatus = 'REFUND' AND abs((SELECT "
             "coalesce(sum(amount), 0) FROM PaymentRecordObject WHERE ticketId = t.ticketId)) "
             "> 0.005"},
            {"payments of a ticket that is not there",
             "SELECT recordId FROM PaymentRecordObject WHERE ticketId IS NOT NULL AND ticketId "
             "<> '' AND ticketId NOT IN (SELECT ticketId FROM TicketsObject)"},
        };
        for (const auto& [fault, sql] : faults)
            EXPECT_THAT(column(database, sql), testing::IsEmpty()) << fault;

        const QStringList settled =
            column(database,
                   "SELECT ticketId FROM TicketsObject WHERE ticketStatus IN ('PAID', 'REFUND')");
        EXPECT_THAT(saved - QSet(settled.begin(), settled.end()), testing::IsEmpty())
            << "lost sales";
        const QStringList online =
            column(database, "SELECT ticketId FROM PaymentRecordObject WHERE name = 'ONLINE_PAID'");
        EXPECT_THAT(accepted - QSet(online.begin(), online.end()), testing::IsEmpty())
            << "accepted online orders lost";
    }

    [[nodiscard]] static QStringList column(Database& database, const char* sql)
    {
        QStringList values;
        for (Statement statement = database.prepare(sql); statement.step();)
            values << statement.text(0);
        return values;
    }

    /// Sorted "key value" texts.
    [[nodiscard]] static QStringList summary(const Json& rows, const char* key, const char* value)
    {
        QStringList texts;
        for (const Json& row : rows)
            texts << textOf(member(row, key)) + ' ' + textOf(member(row, value));
        texts.sort();
        return texts;
    }

    template <typename Record>
    void expectSameAtTheBackOffice(const char* table, const char* key, const char* value)
    {
        const Json stored = toJson(db().box<Record>().all());
        EXPECT_EQ(summary(shop.backOffice().rows(table), key, value), summary(stored, key, value));
    }

    /// The back office keeps every record it is sent. A record may come again when a kill lands
    /// before its reply is read, but only as it was, or as a later edit of it; a payment's money
    /// never changes; and each sale's money arrives once, however often it was sent.
    void expectEachSaleArrivesOnce()
    {
        const sandbox::BackOffice& office = shop.backOffice();
        std::map<QString, std::set<std::string>> versions;
        std::map<QString, std::set<std::string>> money;
        for (const Json& record : office.received("paymentrecord")) {
            const QString id = textOf(member(record, "record_id"));
            versions[id].insert(textOf(member(record, "trans_id")).toStdString());
            money[id].insert((textOf(member(record, "ticket_id")) + ' '
                              + textOf(member(record, "name")) + ' '
                              + amountText(member(record, "amount").get<double>()))
                                 .toStdString());
        }
        for (const auto& [id, kinds] : money)
            EXPECT_EQ(kinds.size(), 1U)
                << "the money of payment " << id.toStdString() << " changed";

        std::map<QString, qint64> paidAtTheBackOffice;
        for (const Json& record : office.rows("paymentrecord"))
            paidAtTheBackOffice[textOf(member(record, "ticket_id"))] +=
                toCents(member(record, "amount").get<double>());
        std::size_t repeats = 0;
        std::map<std::pair<QString, QString>, int> creates;
        for (const Json& ticket : office.received("ticket"))
            ++creates[{textOf(member(ticket, "ticket_id")), textOf(member(ticket, "trans_id"))}];
        for (const auto& [id, times] : creates)
            repeats += times - 1;
        for (const QString& sale : saved) {
            const Json ticket = office.find("ticket", "ticket_id", sale.toStdString());
            ASSERT_FALSE(ticket.is_null()) << sale.toStdString() << " never arrived";
            const qint64 expected = textOf(member(ticket, "ticket_status")) == "REFUND"
                                        ? 0
                                        : toCents(member(ticket, "paid").get<double>());
            EXPECT_EQ(paidAtTheBackOffice[sale], expected) << sale.toStdString();
        }
        m_repeats = repeats;
    }

    /// Sells and stops `rounds` times, then checks the stores against the back office and the
    /// card ledger.
    void sellAndStop(int rounds, bool cutsPower)
    {
        shop.backOffice().setPreference("SHIFT_OPTION", true);
        shop.backOffice().setPreference("MARK_AS_MAIN_TERMINAL", true);
        openTill();
        Pref::set(prefs::enableOnlineOrder, true);
        Pref::set(prefs::autoAcceptOrder, true);
        workTheShift(screen);
        stop();
        for (int round = 1; round <= rounds && !HasFailure(); ++round) {
            SCOPED_TRACE(round);
            runAndKill(round, cutsPower);
            expectSoundStores();
        }

        clock.setTime(startOfRound(rounds + 1));
        start();
        reachTheLock(screen);
        unlock();
        UpSyncLedger& ledger = db().upSync();
        EXPECT_EQ(finish(Registry::find<Sync>().upSync()), 0)
            << "tables that failed to send; unsent: " << ledger.countUnsynced<TicketsObject>()
            << " tickets, " << ledger.countUnsynced<OrderObject>() << " lines, "
            << ledger.countUnsynced<PaymentRecordObject>() << " payments, "
            << ledger.countUnsynced<OrderModifierObject>() << " modifiers, "
            << ledger.countUnsynced<CustomerObject>() << " customers, "
            << ledger.countUnsynced<AttendanceObject>() << " attendance, "
            << ledger.countUnsynced<DrawerObject>() << " drawer records"
            << jsonText(toJson(ledger.unsynced<TicketsObject>())).toStdString();
        expectSameAtTheBackOffice<TicketsObject>("ticket", "ticket_id", "ticket_status");
        expectSameAtTheBackOffice<OrderObject>("orders", "order_id", "ticket_id");
        expectSameAtTheBackOffice<PaymentRecordObject>("paymentrecord", "record_id", "amount");
        expectEachSaleArrivesOnce();

        qint64 cardCents = 0;
        for (const PaymentRecordObject& record : db().box<PaymentRecordObject>().all()) {
            if (record.name == paymentNames::card)
                cardCents += toCents(record.amount);
        }
        EXPECT_EQ(shop.acquirer().chargedCents(), cardCents);
        std::cout << rounds << (cutsPower ? " power cuts, " : " kills, ") << saved.size()
                  << " payments reported as saved, " << accepted.size()
                  << " online orders accepted, " << shop.backOffice().count("ticket")
                  << " tickets, " << shop.backOffice().count("vouchers") << " vouchers, "
                  << shop.backOffice().count("cash_up") << " cash-ups, " << m_repeats
                  << " tickets sent again as they were, " << cardCents << " cents by card\n";
    }

    QSet<QString> saved;
    QSet<QString> accepted;

private:
    int m_millisecondsToFirstSale = 0;
    std::size_t m_repeats = 0;
};

TEST_F(Kill, LosesNoSaleAndChargesNoCardWithoutARecord)
{
    sellAndStop(parseInt(qEnvironmentVariable("KILL_ROUNDS")).value_or(20), false);
}

TEST_F(Kill, PowerCutsLoseNoSaleAndChargeNoCardWithoutARecord)
{
    sellAndStop(parseInt(qEnvironmentVariable("POWER_CUTS")).value_or(20), true);
}

} // namespace
} // namespace vanu::test
