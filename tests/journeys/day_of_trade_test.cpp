// The tour: one day in the café, by taps alone. scripts/tour keeps its pictures and printouts.

#include "base/money.h"
#include "support/ordering_fixture.h"
#include "support/paths.h"

namespace vanu::test {
namespace {

namespace cafe = sandbox::cafe;
using testing::ElementsAre;

class DayOfTrade : public OrderingFixture {
protected:
    void picture(const QString& name)
    {
        screen.picture(QString("day-%1-%2").arg(++m_pictures, 2, 10, QChar('0')).arg(name));
    }

    void pay(const QString& way)
    {
        screen.tap(way);
        screen.tap("Ok");
    }

    /// As "Cash 21.10".
    [[nodiscard]] QStringList paymentsAtTheBackOffice()
    {
        QStringList payments;
        for (const Json& row : shop.backOffice().rows("paymentrecord"))
            payments << textOf(row["name"]) + ' ' + amountText(row["amount"].get<double>());
        return payments;
    }

    [[nodiscard]] QStringList statusesAtTheBackOffice()
    {
        QStringList statuses;
        for (const Json& row : shop.backOffice().rows("ticket"))
            statuses << textOf(row["ticket_status"]);
        return statuses;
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
        picture("first-login");
        screen.tap("Cancel");
    }

    void seatAndServeATable()
    {
        openTable("Table 4", "3");
        add("Breakfast", "Eggs Benedict");
        screen.tap("Smoked salmon");
        add("Cold drinks", "Orange Juice");
        screen.tap("Send");
        EXPECT_TRUE(nextKitchenPrint().contains("Smoked salmon", Qt::CaseInsensitive));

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
        EXPECT_EQ(total(), "$48.65");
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
        EXPECT_TRUE(screen.shows("$48.65"));
        picture("floor");
    }

    void splitTheFirstBill()
    {
        screen.tap("Table 4");
        screen.tap("Pay");
        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$48.65"));
        picture("payment");
        screen.tap("Orange Juice");
        screen.tap("Split Bill");
        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$6.50"));
        screen.tap("$10");
        ASSERT_TRUE(screen.shows("3.50"));
        picture("change");
        screen.tap("Close");

        ASSERT_TRUE(screen.shows("Total Amount to Pay\n$42.15"));
        pay("EFTPOS");
        picture("card");
        expectNotice("Balance", "0.00");
        EXPECT_EQ(shop.acquirer().chargedCents(), 4215);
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

    void keepPrintouts(const QString& name, const QStringList& printouts)
    {
        QFile file(buildPath("tour/day-" + name + ".txt"));
        if (screen.takesPictures() && file.open(QIODevice::WriteOnly))
            file.write(printouts.join("\n\n").toUtf8());
    }

private:
    int m_pictures = 0;
};

TEST_F(DayOfTrade, EndsWithEverySaleAtTheBackOfficeOnce)
{
    ASSERT_NO_FATAL_FAILURE(openForTheDay());
    ASSERT_NO_FATAL_FAILURE(seatAndServeATable());
    ASSERT_NO_FATAL_FAILURE(seatASecondTable());
    ASSERT_NO_FATAL_FAILURE(splitTheFirstBill());
    ASSERT_NO_FATAL_FAILURE(refundTheJuice());
    ASSERT_NO_FATAL_FAILURE(sellWhileTheBackOfficeIsDown());

    EXPECT_THAT(paymentsAtTheBackOffice(),
                ElementsAre("Cash 6.50", "EFTPOS 42.15", "Cash -6.50", "Cash 9.80"));
    EXPECT_THAT(statusesAtTheBackOffice(), testing::UnorderedElementsAre("PAID", "PAID", "REFUND"));
    EXPECT_EQ(shop.backOffice().count("orders"), 6U);
    EXPECT_EQ(shop.kitchenPrinter().printouts().size(), 3);
    const QStringList receipts = shop.receiptPrinter().printouts();
    for (const char* total : {"$6.50", "$42.15", "$9.80"})
        EXPECT_FALSE(receipts.filter(total).isEmpty()) << total;

    keepPrintouts("kitchen", shop.kitchenPrinter().printouts());
    keepPrintouts("receipts", receipts);
}

} // namespace
} // namespace vanu::test
