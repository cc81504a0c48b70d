// A terminal that sells without pause is killed at random moments. KILL_ROUNDS sets how often.
// Its power is also cut at random moments: then whatever the stores wrote but did not sync is lost
// as well. POWER_CUTS sets how often.

#include "base/number_text.h"
#include "base/random.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "services/links/global_state_controller.h"
#include "services/sync/sync.h"
#include "store/database.h"
#include "support/app_fixture.h"
#include "support/paths.h"
#include "support/power_cut_vfs.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>

#include <iostream>

namespace vanu::test {
namespace {

constexpr qint64 centsPerSale = 1630;
constexpr char savedMark[] = "saved ";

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
        for (const char* answer : {"Ok", "OK", "Close", "Decline"}) {
            if (screen.offers(answer))
                screen.tap(answer);
        }
        return screen.has("Enter your PIN");
    });
    if (!reached)
        throw Error("The lock did not open:\n" + screen.text());
}

/// Runs only as the child process of the test below.
class KilledTerminal : public BaseFixture {
protected:
    void sell(bool byCard)
    {
        screen.tap("Take Away");
        for (const auto& [category, product] : {std::pair{"Coffee", "Long Black"},
                                                {"Cold drinks", "Orange Juice"},
                                                {"Bakery", "Croissant"}}) {
            screen.tap(category, "Categories");
            screen.tap(product, "Products");
        }
        screen.tap("Pay");
        screen.tap(byCard ? "EFTPOS" : "CASH");
        const QString ticketId = Registry::find<GlobalStateController>().lockedTicketId().value();
        screen.tap("Ok");
        ASSERT_TRUE(screen.shows("Balance\n0.00"));
        std::cout << savedMark << ticketId.toStdString() << std::endl;
        screen.tap("Close");
        clock.advance(2s);
    }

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
    for (int sale = round; !HasFailure(); ++sale)
        sell(sale % 3 == 0);
}

class Kill : public AppFixture {
protected:
    /// Most rounds end while it sells, and every fourth while it starts.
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
        if (round % 4 != 0) {
            EXPECT_TRUE(runUntil([&] { return hasEnded() || output.contains(savedMark); }));
            m_millisecondsToFirstSale = static_cast<int>(stopwatch.restart());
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
            {"tickets without their three lines",
             "SELECT ticketId FROM TicketsObject t WHERE 3 <> "
             "(SELECT count(*) FROM OrderObject WHERE ticketId = t.ticketId)"},
            {"lines without their ticket", "SELECT orderId FROM OrderObject WHERE ticketId NOT IN "
                                           "(SELECT ticketId FROM TicketsObject)"},
            {"tickets whose status and payments disagree",
             "SELECT ticketId FROM TicketsObject t WHERE (ticketStatus = 'PAID') <> "
             "(SELECT count(*) FROM PaymentRecordObject WHERE ticketId = t.ticketId)"},
        };
        for (const auto& [fault, sql] : faults)
            EXPECT_THAT(column(database, sql), testing::IsEmpty()) << fault;

        const QStringList paid =
            column(database, "SELECT ticketId FROM TicketsObject WHERE ticketStatus = 'PAID'");
        EXPECT_THAT(saved - QSet(paid.begin(), paid.end()), testing::IsEmpty()) << "lost sales";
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

    /// Sells and stops `rounds` times, then checks the stores against the back office and the
    /// card ledger.
    void sellAndStop(int rounds, bool cutsPower)
    {
        openTill();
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
        EXPECT_EQ(finish(Registry::find<Sync>().upSync()), 0);
        expectSameAtTheBackOffice<TicketsObject>("ticket", "ticket_id", "ticket_status");
        expectSameAtTheBackOffice<OrderObject>("orders", "order_id", "ticket_id");
        expectSameAtTheBackOffice<PaymentRecordObject>("paymentrecord", "record_id", "amount");

        const auto cardPayments =
            std::ranges::count(db().box<PaymentRecordObject>().all(), QString(paymentNames::card),
                               &PaymentRecordObject::name);
        EXPECT_EQ(shop.acquirer().chargedCents(), cardPayments * centsPerSale);
        std::cout << rounds << (cutsPower ? " power cuts, " : " kills, ") << saved.size()
                  << " sales reported as saved, " << shop.backOffice().count("ticket")
                  << " tickets, " << cardPayments << " card payments\n";
    }

    QSet<QString> saved;

private:
    int m_millisecondsToFirstSale = 0;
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
