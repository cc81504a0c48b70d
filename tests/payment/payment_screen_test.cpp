/*
 * Drives the payment screen by taps and checks what follows: the text shown, the stored ticket and
 * its payment records, the printers, the cash drawer and the sums charged by the bank. Each test
 * stores and shows a ticket of 21.10 through openTicket, then moves money with pay, a quick key or
 * Account. The expected sums rest on unit prices of 4.80 for a Long Black, 6.50 for an Orange
 * Juice and 5.00 for a Croissant.
 */
#include "payment_screen_fixture.h"
#include "screens/shared/lock_screen.h"
#include "services/links/global_state_controller.h"
#include "services/payment/checkout.h"

namespace vanu::test {
namespace {

// Starts with a credit of 50.00: taking 40.00 off leaves 10.00, and paying 21.10 from it leaves
// 28.90.
constexpr char customerWith50[] = "111767643200010";

using PaymentByTaps = PaymentScreenFixture;

TEST_F(PaymentByTaps, CashGivesChangeAndPrintsAndKicks)
{
    openTicket();
    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$21.10"));
    EXPECT_FALSE(screen.offers("Split Bill"));
    EXPECT_EQ(Registry::find<GlobalStateController>().lockedTicketId(), ticketId);
    screen.picture("payment");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());

    screen.tap("CASH");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    // On the open keypad this key enters an amount and Ok pays it; the quick keys on the payment
    // screen itself pay at once.
    screen.tap("$50");
    EXPECT_TRUE(records().isEmpty());
    screen.picture("payment-keypad");
    screen.tap("Ok");
    // 50.00 less 21.10 goes back as change, so the record holds the 21.10 kept, not the 50.00
    // handed over.
    expectNotice("Balance", "28.90");

    EXPECT_TRUE(isOnFloor());
    EXPECT_EQ(ticket().ticketStatus, "PAID");
    EXPECT_EQ(records(), QStringList{"Cash 21.10"});
    EXPECT_FALSE(Registry::find<GlobalStateController>().lockedTicketId());
    EXPECT_TRUE(firstPrintout(shop.kitchenPrinter()).contains("Long Black", Qt::CaseInsensitive));
    EXPECT_TRUE(firstPrintout(shop.receiptPrinter()).contains("21.10"));
    // Cash that closes the ticket kicks twice; cash that leaves a balance kicks once.
    expectDrawerKicks(2);
}

// The keypad opens beneath the finger, so the second tap can land on a key. It must be dropped, or
// a stray 4 would replace the 21.10 on offer.
TEST_F(PaymentByTaps, AQuickSecondTapOnCashEntersNothingOnTheKeypadBeneathIt)
{
    openTicket();
    screen.doubleTap("CASH");
    ASSERT_TRUE(screen.shows("clear"));
    EXPECT_TRUE(screen.has("$21.10"));
    EXPECT_FALSE(screen.has("$4\n")) << screen.text().toStdString();
    // Two quick taps on one key are both typed.
    screen.doubleTap("4");
    EXPECT_TRUE(screen.has("$44")) << screen.text().toStdString();
}

TEST_F(PaymentByTaps, AnAmountBeyondWhatATillTakesIsRefusedBeforeAnythingIsStored)
{
    shop.backOffice().setPreference("CASH_OUT_WINDCAVE", true);
    openTicket();
    pay("CASH", "1000000");
    ASSERT_TRUE(screen.shows(tillLimitText));
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(toCents(ticket().paid), 0);
    EXPECT_EQ(shop.cashDrawer().drawerKicks(), 0);
    screen.tapOutside();

    // The cash-out keypad refuses it too, and stays open for a smaller one.
    screen.tap("Cash Out ");
    screen.tapKeys("1000000");
    screen.tap("Ok");
    ASSERT_TRUE(screen.shows(tillLimitText));
    screen.tapOutside();
    ASSERT_TRUE(screen.offers("Ok")) << "the keypad stays open";
    screen.tap("Close");
    ASSERT_TRUE(screen.shows("Total Amount to Pay"));
    // The label ends in a space while no cash-out is set and gains the amount once one is, as in
    // "Cash Out 20.0".
    EXPECT_TRUE(screen.offers("Cash Out "));
    EXPECT_FALSE(screen.has("Cash Out 1000000"));
}

// Two guards are at work: a short local lock, and the hold that peers ask for through grantHold.
// The lock runs out here while the hold lasts as long as the screen is up; once a peer has the
// hold, the screen takes neither payment nor lock.
TEST_F(PaymentByTaps, HoldsItsTicketAcrossTheShopAndOpensNoneThatAnotherTerminalHolds)
{
    openTicket();
    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$21.10"));
    auto& state = Registry::find<GlobalStateController>();
    const GlobalStateController::HoldRequest refund{.ticketId = ticketId, .peer = "127.0.0.2"};
    // Longer than the local lock lasts: the ticket is still held while it is on the screen.
    clock.advance(40s);
    EXPECT_FALSE(state.lockedTicketId());
    EXPECT_FALSE(state.grantHold(refund));

    navigator().pop();
    ASSERT_TRUE(runUntil([] { return navigator().currentRouteName() != PaymentRoute::name; }));
    ASSERT_TRUE(state.grantHold(refund));
    navigator().push(PaymentRoute{.ticketId = ticketId});
    EXPECT_TRUE(screen.shows("This ticket is being paid or refunded on another terminal. Try again "
                             "in a moment."));
    screen.tap("Close");
    EXPECT_TRUE(runUntil([] { return navigator().currentRouteName() != PaymentRoute::name; }));
    EXPECT_TRUE(records().isEmpty());
    EXPECT_FALSE(state.lockedTicketId());
}

TEST_F(PaymentByTaps, AnOverpaidTicketSaysSoAndHowToRefundIt)
{
    openTicket();
    // Another till took more than the total while this one had it open.
    PaymentRecordObject record = PaymentAccess::newRecord("Cash", 30);
    record.recordId = "peer";
    record.terminalId = 99;
    record.ticketId = ticketId;
    // The record arrives by sync, without a tap on this till: 30.00 taken against 21.10 is 8.90
    // too much.
    db().relay().updatePaymentRecordFromLocalSync(record);
    navigator().push(PaymentRoute{.ticketId = ticketId});
    EXPECT_TRUE(screen.shows("Overpaid by $8.90: refund it from Tickets, PAID"));
    screen.picture("payment-overpaid");
}

TEST_F(PaymentByTaps, PartInCashAndTheRestByCardAfterADecline)
{
    openTicket();
    // This key pays at once, so a second tap that got through would take another 10.00. The 11.10
    // left shows that one was taken.
    screen.doubleTap("$10");
    expectNotice("Balance To Pay", "-11.10");
    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$11.10"));
    EXPECT_TRUE(screen.shows("Paid\n10.00"));
    EXPECT_EQ(ticket().ticketStatus, "UNPAID");

    shop.acquirer().script({sandbox::PaymentScript::Decline});
    pay("EFTPOS");
    screen.tap("OK");
    EXPECT_EQ(records(), QStringList{"Cash 10.00"});
    // The declined amount is not offered as tendered.
    EXPECT_TRUE(screen.shows("Tendered Amount\n$0\n"));

    // A card payment gives no change, so the 80.00 typed is cut to the 11.10 due before the bank
    // is asked.
    pay("EFTPOS", "80");
    expectNotice("Balance", "0.00");
    EXPECT_EQ(records(), (QStringList{"Cash 10.00", "EFTPOS 11.10"}));
    EXPECT_EQ(shop.acquirer().chargedCents(), 1110);
    EXPECT_TRUE(isOnFloor());
    EXPECT_FALSE(firstPrintout(shop.receiptPrinter()).isEmpty());
    expectDrawerKicks(1);
}

// Closing the keypad drops what was typed. The amount falls back to 0 with no units chosen, and to
// 4.80 with one Long Black chosen.
TEST_F(PaymentByTaps, AKeypadClosedWithoutPayingLeavesNothingTyped)
{
    openTicket();
    screen.tap("CASH");
    screen.tapKeys("999", "Amount keypad");
    screen.tap("Close");
    EXPECT_TRUE(screen.shows("Tendered Amount\n$0\n")) << screen.text().toStdString();

    // With units chosen, what they cost is offered again.
    screen.tap("Long Black");
    screen.tap("EFTPOS");
    screen.tapKeys("5", "Amount keypad");
    screen.tap("Close");
    EXPECT_TRUE(screen.shows("Tendered Amount\n$4.80\n")) << screen.text().toStdString();
    EXPECT_TRUE(records().isEmpty());
    screen.resize(1024, 768);
    screen.picture("payment-keypad-closed-small");
}

// Chosen units must be paid in full: 4.80 and 6.50 make 11.30, so 10.00 is refused and 20.00 gives
// 8.70 back. The other Long Black and the Croissant leave 9.80 due.
TEST_F(PaymentByTaps, ChosenUnitsArePaidExactlyAndCannotBeChosenAgain)
{
    openTicket();
    screen.tap("Long Black");
    screen.tap("Orange Juice");
    EXPECT_TRUE(screen.shows("Tendered Amount\n$11.30"));
    screen.picture("payment-selection");
    screen.tap("$10");
    EXPECT_TRUE(screen.shows("Cant process a smaller amount than total"));
    screen.tap("Close");
    screen.tap("$20");
    expectNotice("Change Due", "8.70");

    EXPECT_EQ(records(), QStringList{"Cash 11.30"});
    // This unit is already paid, so the tap chooses nothing and Split Bill, which needs a choice,
    // stays away.
    screen.tap("Orange Juice");
    EXPECT_FALSE(screen.offers("Split Bill"));
    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$9.80"));
    expectDrawerKicks(1);
    EXPECT_TRUE(shop.receiptPrinter().printouts().isEmpty());
}

// The chosen units move to a new ticket of 9.80, and the first ticket keeps its id and the other
// 11.30. That is why records(), which reads the first one, stays empty after the cash is taken.
TEST_F(PaymentByTaps, ASplitBillIsPaidOnItsOwnScreenAndReturnsToTheRest)
{
    openTicket();
    screen.tap("Long Black");
    screen.tap("Croissant");
    screen.doubleTap("Split Bill");
    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$9.80"));
    pay("CASH");
    expectNotice("Balance", "0.00");

    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$11.30"));
    EXPECT_TRUE(screen.shows(ticketId));
    EXPECT_EQ(toCents(ticket().subtotal), 1130);
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(db().box<TicketsObject>().all().size(), 2);
    const QString receipt = firstPrintout(shop.receiptPrinter());
    EXPECT_TRUE(receipt.contains("9.80"));
    EXPECT_FALSE(receipt.contains("Orange Juice", Qt::CaseInsensitive));
}

// A third of 21.10 is 7.03 to the cent, and two such shares leave 7.04. The share stays on offer
// for each payer, so the last must clear it to pay the odd cent too.
TEST_F(PaymentByTaps, AShareIsOfferedAgainUntilItsKeyIsHeld)
{
    openTicket();
    screen.tap("CASH");
    screen.tap("Split");
    screen.tap("3");
    screen.tap("Done");
    screen.tap("Ok");
    expectNotice("Balance To Pay", "-14.07");

    screen.tap("EFTPOS");
    screen.tap("7.03");
    screen.picture("payment-share");
    screen.tap("Ok");
    expectNotice("Balance To Pay", "-7.04");

    screen.tap("CASH");
    // Holding the key ends the sharing: Split is offered again, and Ok pays the whole 7.04.
    screen.longPress("7.03");
    EXPECT_TRUE(screen.offers("Split"));
    screen.tap("Ok");
    expectNotice("Balance", "0.00");

    EXPECT_EQ(records(), (QStringList{"Cash 7.03", "EFTPOS 7.03", "Cash 7.04"}));
    EXPECT_EQ(shop.acquirer().chargedCents(), 703);
    // One kick for the first cash share, none for the card, two for the cash that closes the
    // ticket.
    expectDrawerKicks(3);
    EXPECT_TRUE(runUntil([&] { return shop.backOffice().count("paymentrecord") == 3; }));
}

// The Croissant becomes two halves of 2.50 and the total stays the same. One tap chooses one half,
// which leaves 18.60.
TEST_F(PaymentByTaps, AnItemSplitInTwoIsPaidByHalves)
{
    openTicket();
    screen.tap("Croissant");
    screen.tap("Split Item");
    screen.tap("Confirm");
    screen.tap("2");
    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$21.10"));
    EXPECT_EQ(screen.text().count("/-Splitted"), 2);
    screen.tap("Croissant");
    pay("CASH");
    expectNotice("Balance To Pay", "-18.60");
}

TEST_F(PaymentByTaps, LinesAndPercentagesCanChangeUntilTheMoneyIsTaken)
{
    openTicket();
    const auto change = [&](const QString& line, const QString& option) {
        screen.longPress(line);
        screen.picture("payment-line-options");
        screen.tap(option);
    };
    const auto adjust = [&](const QString& what, const QString& preset) {
        screen.tap(what);
        screen.tap(preset, "Presets");
        screen.tap("Save");
    };
    change("Orange Juice", "Void Item");
    screen.tap("Sold out");
    change("Long Black", "Change Price");
    screen.tapKeys("10");
    screen.tap("Ok");
    change("Long Black", "Discount");
    screen.tapKeys("25");
    screen.tap("Save");
    // The juice is gone, two Long Blacks at 10.00 less 25% come to 15.00, and the Croissant adds
    // 5.00.
    EXPECT_EQ(toCents(ticket().subtotal), 2000);

    adjust("Discount", "Staff 25%");
    adjust("Gratuity", "15%");
    adjust("Surcharge", "Service Charge(10%)");
    pay("CASH", "5");
    expectNotice("Balance To Pay", "-15.00");
    // Each percentage is taken from the subtotal of 20.00, not from the discounted 15.00: 5.00
    // off, then 3.00 and 2.00 on. That makes 20.00 again, and 5.00 paid leaves 15.00.
    EXPECT_TRUE(screen.shows("Paid\n5.00\nSurcharge\n2.00\nDiscount\n5.00\nGratuity\n3.00"));
    EXPECT_EQ(ticket().discountReason, "Staff 25%");
    screen.picture("payment-adjusted");

    change("Croissant", "Void Item");
    EXPECT_TRUE(screen.shows("Sorry Paid Orders cant be void"));
}

// The customer is set beforehand because Account without one asks for a customer, and the tap
// would not reach the lock screen.
TEST_F(PaymentByTaps, ACashierNeedsAManagerToGiveMoneyAway)
{
    openTicket({.customerId = customerWith50}, sandbox::cafe::cashierPin);
    Pref::set(prefs::autoLogout, true);
    const auto refuseAtGate = [&] {
        EXPECT_TRUE(dynamic_cast<LockScreen*>(navigator().top()));
        navigator().top()->close();
        settle();
    };
    for (const char* action : {"Discount", "Account"}) {
        screen.tap(action);
        refuseAtGate();
    }
    for (const char* option : {"Discount", "Void Item"}) {
        screen.longPress("Croissant");
        screen.tap(option);
        refuseAtGate();
    }
    EXPECT_TRUE(screen.shows("Total Amount to Pay\n$21.10"));
}

// The cash-out goes into the record's cashOut and is then cleared. It does not count towards the
// ticket: 21.10 less the 5.00 paid leaves 16.10.
TEST_F(PaymentByTaps, ACashOutGoesWithTheNextCardPaymentOnly)
{
    shop.backOffice().setPreference("CASH_OUT_WINDCAVE", true);
    openTicket();
    screen.tap("Cash Out ");
    screen.tapKeys("20");
    screen.tap("Ok");
    EXPECT_TRUE(screen.shows("Cash Out 20.0"));
    pay("EFTPOS", "5");
    expectNotice("Balance To Pay", "-16.10");
    EXPECT_TRUE(screen.offers("Cash Out "));
    EXPECT_EQ(db().payments().getPaymentRecordByTicket(ticketId).at(0).cashOut, 20);
    // A card payment alone kicks no drawer; this kick comes with the cash-out.
    expectDrawerKicks(1);
}

// The credit is cut to 10.00 first. After 5.00 in cash 16.10 is due: the credit pays 10.00, and
// the 6.10 still owed makes the ticket LATER, not PAID.
TEST_F(PaymentByTaps, PayLaterUsesTheCreditAndLeavesTheRestOnTheAccount)
{
    openTicket({.customerId = customerWith50});
    db().customers().addCreditToCustomer(customerWith50, -40, "Cash");
    screen.tap("$5");
    expectNotice("Balance To Pay", "-16.10");
    screen.tap("Account");
    screen.picture("pay-later");
    screen.tap("Confirm");
    expectNotice("Balance", "16.10");
    // "Balance" is what was due; staff are told what the credit paid of it.
    EXPECT_TRUE(screen.shows(
        "$10.00 was paid from the credit of Mere Walker; $6.10 is owed on the account"));
    screen.picture("pay-later-credit-used");

    EXPECT_TRUE(isOnFloor());
    EXPECT_EQ(ticket().ticketStatus, "LATER");
    EXPECT_EQ(records(), (QStringList{"Cash 5.00", "Customer 10.00"}));
    EXPECT_EQ(db().customers().getCustomerById(customerWith50)->credit, 0);
    EXPECT_FALSE(firstPrintout(shop.kitchenPrinter()).isEmpty());
    EXPECT_TRUE(shop.receiptPrinter().printouts().isEmpty());
    expectDrawerKicks(1);
}

// Here the credit covers the whole 21.10, so the same Account key ends in PAID and nothing is left
// owing.
TEST_F(PaymentByTaps, ACustomerChosenHereCanPayItAllFromTheirCredit)
{
    openTicket();
    screen.tap("Customer", "Payment");
    screen.fill("Name", "Mere");
    screen.tap("Mere Walker");
    screen.tap("Proceed");
    screen.tap("Account");
    EXPECT_EQ(ticket().customerId, customerWith50);
    screen.tap("Confirm");
    screen.tap("Print Receipt");
    expectNotice("Balance", "21.10");

    EXPECT_EQ(ticket().ticketStatus, "PAID");
    EXPECT_EQ(records(), QStringList{"Customer 21.10"});
    EXPECT_EQ(toCents(db().customers().getCustomerById(customerWith50)->credit), 2890);
    EXPECT_TRUE(firstPrintout(shop.receiptPrinter()).contains("21.10"));
    expectDrawerKicks(0);
}

// No step here may add a payment or change the status, though Drawer kicks the drawer and Print
// Bill uses the receipt printer.
TEST_F(PaymentByTaps, TheLesserActionsChangeNoMoney)
{
    openTicket();
    screen.tap("Account");
    EXPECT_TRUE(screen.shows("Choose customer first"));
    screen.tap("OK");
    screen.tap("Drawer");
    screen.tap("Print Bill");
    screen.tap("OTHERS");
    screen.picture("payment-others");
    screen.tap("Razorpay");
    screen.tap("Close");
    EXPECT_TRUE(screen.showsItsWholeFace("Sort by name"));
    screen.tap("Sort by name");
    EXPECT_LT(screen.text().indexOf("Croissant"), screen.text().indexOf("Long Black"));

    EXPECT_TRUE(firstPrintout(shop.receiptPrinter()).contains("21.10"));
    expectDrawerKicks(1);
    EXPECT_EQ(db().box<DrawerObject>().all().size(), 1);
    EXPECT_EQ(ticket().ticketStatus, "HOLD");
    // Vouchers are redeemed once the route to them is there.
    EXPECT_TRUE(screen.offers("Voucher"));
}

// In the tall window the cart and the payment keys show one at a time, and Cart and Back switch
// between them.
TEST_F(PaymentByTaps, InPortraitTheCartAndThePaymentTakeTurns)
{
    openTicket();
    Pref::set(prefs::payLaterVisibility, false);
    screen.resize(1024, 768);
    screen.tap("Long Black");
    screen.picture("payment-small");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    screen.tap("CASH");
    screen.picture("payment-keypad-small");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    screen.resize(1080, 1920);
    screen.picture("payment-keypad-portrait");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    screen.tap("Close");
    screen.picture("payment-portrait");
    EXPECT_THAT(screen.smallTargets(), testing::IsEmpty());
    EXPECT_FALSE(screen.has("Croissant"));
    screen.tap("Menu");
    EXPECT_TRUE(screen.has("Pay later"));
    // With the preference off, the text is still there but the action is not offered.
    EXPECT_FALSE(screen.offers("Pay later"));
    screen.tap("Close");

    screen.tap("Cart");
    EXPECT_FALSE(screen.offers("CASH"));
    EXPECT_TRUE(screen.offers("Split Bill"));
    screen.picture("payment-cart-portrait");
    screen.tap("Back");
    EXPECT_TRUE(screen.offers("CASH"));
    EXPECT_FALSE(screen.offers("Split Bill"));
    // The first Back left the cart for the payment keys; this one leaves the screen.
    screen.tap("Back");
    EXPECT_TRUE(isOnFloor());

    navigator().push(PaymentRoute{.ticketId = "gone"});
    EXPECT_TRUE(isOnFloor());
}

} // namespace
} // namespace vanu::test
