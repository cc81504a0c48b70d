// Where the payment screen meets the ordering screen, the kitchen, peers and open card payments.
#include "payment_screen_fixture.h"
#include "services/payment/payment_in_flight.h"

namespace vanu::test {
namespace {

constexpr char customerWith50[] = "111767643200010";
constexpr char lastPaymentQuestion[] = "Query Last Incomplete payment status";

// Holds the steps that the tests share. leaveCardOpen comes before recoverCard, with a tap between
// them that would move money or lines and so brings up the question about the open payment.
class PaymentSeams : public PaymentScreenFixture {
protected:
    /// Takes 2 Orange Juice at 6.50 from the ordering screen to the payment screen.
    void orderAndPay()
    {
        openTill();
        screen.tap("Table 4");
        screen.tapKeys("2");
        screen.tap("Ok");
        screen.tap("Cold drinks", "Categories");
        screen.tap("Orange Juice", "Products");
        screen.tap("More");
        screen.tap("Pay");
        // The first stored ticket is the right one only because the test has made no other.
        ticketId = db().box<TicketsObject>().all().at(0).ticketId;
    }

    /// The card is charged but the answer is lost, and staff choose "Decline".
    void leaveCardOpen(const QString& keys)
    {
        shop.acquirer().script({sandbox::PaymentScript::DropLink});
        pay("EFTPOS", keys);
        screen.tap("Decline");
        std::ignore = takeCrashReports();
        // A failed ASSERT leaves this helper but not the test that called it, so later steps still
        // run.
        ASSERT_TRUE(db().journal().openOnTicket(ticketId));
    }

    // Answers the dialogs in the order they come. The last one tells staff that the action they
    // tapped was not carried out.
    void recoverCard()
    {
        EXPECT_TRUE(screen.shows(lastPaymentQuestion));
        screen.tap("Ok");
        EXPECT_TRUE(screen.shows("Payment Successful"));
        screen.tap("OK");
        EXPECT_TRUE(screen.shows("Nothing else has been taken"));
        screen.tap("OK");
    }
};

// Two juices at 8.00, one of them paid, leave 8.00 due. Another at the usual 6.50 makes 14.50 due
// and a subtotal of 22.50.
TEST_F(PaymentSeams, TheCartShowsWhatWasChangedAndPaidAndTakesOnlyTheRest)
{
    orderAndPay();
    screen.longPress("Orange Juice");
    screen.tap("Change Price");
    screen.tapKeys("8");
    screen.tap("Ok");
    screen.tap("Orange Juice");
    screen.tap("$10");
    expectNotice("Change Due", "2.00");
    screen.tap("Back");
    EXPECT_EQ(screen.text("Amount due").trimmed(), "$8.00");

    screen.tap("Orange Juice", "Products");
    screen.tap("Pay");
    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$14.50"));
    screen.tap("Back");
    screen.tap("$20");
    expectNotice("Balance", "5.50");
    EXPECT_EQ(records(), (QStringList{"Cash 8.00", "Cash 14.50"}));
    EXPECT_EQ(toCents(ticket().subtotal), 2250);
    EXPECT_EQ(firstPrintout(shop.kitchenPrinter()).count("Orange Juice", Qt::CaseInsensitive), 2);
}

TEST_F(PaymentSeams, ATicketThatASplitLeavesPaidUpStillReachesTheKitchen)
{
    orderAndPay();
    pay("CASH", "6.5");
    expectNotice("Balance To Pay", "-6.50");
    screen.tap("Orange Juice");
    screen.tap("Split Bill");
    EXPECT_TRUE(runUntil([&] { return !screen.has(ticketId) && screen.offers("Back"); }));
    screen.tap("Back");

    EXPECT_EQ(ticket().ticketStatus, "PAID");
    EXPECT_TRUE(firstPrintout(shop.kitchenPrinter()).contains("Orange Juice", Qt::CaseInsensitive));
    screen.tap("Back");
    EXPECT_TRUE(isOnFloor());
}

// The lost card payment covered all 21.10. It is recorded before any credit is used, so the credit
// stays at 50.00.
TEST_F(PaymentSeams, PayLaterUsesNoCreditForWhatAnOpenCardPaymentHasPaid)
{
    openTicket({.customerId = customerWith50});
    leaveCardOpen({});
    screen.tap("Account");
    recoverCard();

    EXPECT_TRUE(isOnFloor());
    EXPECT_EQ(records(), QStringList{"EFTPOS 21.10"});
    EXPECT_EQ(db().customers().getCustomerById(customerWith50)->credit, 50);
}

// The recovered 20.00 leaves 1.10 due, and the single stored ticket shows that the split was
// dropped.
TEST_F(PaymentSeams, NothingIsSplitOffThatAnOpenCardPaymentHasPaid)
{
    openTicket();
    leaveCardOpen("20");
    screen.tap("Croissant");
    screen.tap("Split Bill");
    recoverCard();

    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$1.10"));
    EXPECT_EQ(db().box<TicketsObject>().all().size(), 1);
}

// Voids in the store, behind the open screen, so the payment must check the stored ticket again.
TEST_F(PaymentSeams, ATicketThatAPeerHasVoidedTakesNoPayment)
{
    openTicket();
    db().tickets().voidTicket(ticketId, "Left");
    screen.tap("$50");
    EXPECT_TRUE(screen.shows("Invalid Ticket"));
    EXPECT_EQ(ticket().ticketStatus, "VOID");
}

} // namespace
} // namespace vanu::test
