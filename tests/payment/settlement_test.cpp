/*
 * Settles tickets through the payment screen's settle and through fastPay, with sandbox printers,
 * a cash drawer, card terminals and a bank at the other end. The tests compare what the till
 * stored and showed with what those devices received, so that a payment that is recorded but not
 * charged, or charged but not recorded, shows up. Preferences choose the card back end and the
 * screen that follows, and they stay set for the rest of a test.
 */
#include "payment/payment_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = NextScreen::Kind;

// Adds a kitchen and a receipt printer to the payment fixture, so that a test can tell a ticket
// that was closed, which prints on both, from one left open, which prints on neither.
class TicketSettlement : public PaymentFixture {
protected:
    TicketSettlement()
    {
        Pref::set(prefs::autoPrintReceipt, true);
        db.box<CategoryObject>().putAll({{.id = 1, .catId = 10, .catName = "Grill"}});
        auto products = db.box<ProductObject>().all();
        // These are copies: the category takes effect only when they are put back below. It
        // matches the category's catId, 10, not its row id, 1.
        for (ProductObject& product : products)
            product.categoryId = 10;
        db.box<ProductObject>().putAll(products);
        install(shop.kitchenPrinter(), printerTypes::kitchen);
        install(shop.receiptPrinter(), printerTypes::receipt);
    }

    void install(const sandbox::NetworkPrinter& device, const char* role)
    {
        db.setUp().insertPrinter({.printerName = role,
                                  .printerType = role,
                                  .ipAddress = "127.0.0.1",
                                  .portNum = QString::number(device.port()),
                                  .font = "5",
                                  .copies = "1",
                                  .printerMech = printerMechs::ip});
    }

    /// Everything so far, once the print queue has run dry.
    [[nodiscard]] QString output()
    {
        // Settling first lets pending work queue its print jobs; otherwise the queue could look
        // empty too early. The second settle lets the last output reach the devices. The counts
        // run from the start of the test.
        settle();
        EXPECT_TRUE(runUntil([&] { return printing.connections().queuedJobs() == 0; }));
        settle();
        return QString("%1 kicks, %2 recorded, %3 kitchen, %4 receipts")
            .arg(shop.cashDrawer().drawerKicks())
            .arg(db.box<DrawerObject>().all().size())
            .arg(shop.kitchenPrinter().printouts().size())
            .arg(shop.receiptPrinter().printouts().size());
    }

    SettlementResult payFast(const QString& name, std::optional<double> tendered = {})
    {
        return finish(
            payments->fastPay({.ticketId = ticketId, .paymentName = name, .tendered = tendered}));
    }
};

TEST_F(TicketSettlement, CashIsCappedAndTheChangeShown)
{
    EXPECT_EQ(pay("Cash", "50").next, NextScreen{Kind::Floor});
    // 50 is tendered for 32.40: the record holds what was owed, and the other 17.60 is only shown
    // as change.
    EXPECT_THAT(records(), ElementsAre("Cash 32.4"));
    EXPECT_EQ(ticket().ticketStatus, "PAID");
    EXPECT_EQ(closingNotice(), "Balance 17.60");
    EXPECT_TRUE(display.join(' ').contains("Balance Amount 17.60"));
    EXPECT_EQ(output(), "2 kicks, 0 recorded, 1 kitchen, 1 receipts");
}

TEST_F(TicketSettlement, PartPaymentsAndSplitsLeaveTheTicketOpen)
{
    EXPECT_FALSE(pay("Cash", "10").next);
    EXPECT_EQ(closingNotice(), "Balance To Pay -22.40");

    int reloads = 0;
    // Pays for one unit of the first line, at 12.00, out of the 22.40 still owed. A tender of
    // 11.99 is refused without a record or a reload; 50 gives 38.00 change.
    ScreenPayment split{.ticketId = ticketId,
                        .paymentName = "Cash",
                        .tendered = "11.99",
                        .selection = {{db.tickets().getTicketLines(ticketId).front(), 1}},
                        .selectionTotal = 12,
                        .reload = [&] { ++reloads; }};
    finish(payments->settle(split));
    EXPECT_THAT(prompts.shown, ElementsAre("Cant process a smaller amount than total"));
    split.tendered = "50";
    finish(payments->settle(split));

    EXPECT_EQ(closingNotice(), "Change Due 38.00");
    EXPECT_EQ(reloads, 1);
    EXPECT_THAT(records(), ElementsAre("Cash 10.0", "Cash 12.0"));
    // 10.00 and 12.00 leave 10.40 of the 32.40 owing, so nothing prints.
    EXPECT_EQ(ticket().ticketStatus, "UNPAID");
    EXPECT_EQ(db.tickets().getTicketLines(ticketId).front().paidCount, 1);
    EXPECT_EQ(output(), "2 kicks, 0 recorded, 0 kitchen, 0 receipts");
}

TEST_F(TicketSettlement, ASecondTapIsIgnoredAndAPeersPaymentIsNeitherChargedNorOverwritten)
{
    // This money comes before the tap, but the screen still shows nothing paid and offers the full
    // 32.40. Only the remaining 12.40 is charged.
    peerPays(20);
    int reloads = 0;
    auto first = payments->settle({.ticketId = ticketId,
                                   .paymentName = "EFTPOS",
                                   .tendered = "32.40",
                                   .shownPaid = 0,
                                   .reload = [&] { ++reloads; }});
    EXPECT_FALSE(pay("Cash", "50").recorded);
    // Comes while the card payment is under way, too late to lower its 12.40. Both records must
    // stand, so the ticket ends at 37.40, which is 5.00 over.
    peerPays(5);
    finish(std::move(first));

    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(bank.chargedCents(), 1240);
    EXPECT_THAT(records(), ElementsAre("Cash 20.0", "Cash 5.0", "EFTPOS 12.4"));
    EXPECT_EQ(ticket().paid, 37.4);
}

TEST_F(TicketSettlement, RefusalsStartNoDeviceAndLeaveAnotherPaymentsNoteAlone)
{
    // Stands for the note of another payment whose end is not known. Neither the refusals nor the
    // cash payment below may clear it.
    Pref::set(prefs::paymentStatus, "INCOMPLETE");
    dialogs.queriesLastPayment = false;
    int settingsAsked = 0;
    QObject::connect(&payments->taker(), &PaymentTaker::paymentSettingsNeeded,
                     [&] { ++settingsAsked; });
    pay("Cash", ".");
    payByCard("0");
    Pref::set(prefs::cardTerminalIp, "0");
    payByCard();
    // This one succeeds and shows no prompt. It leaves nothing owing, so the card payment after it
    // is refused as zero.
    pay("Cash", "32.40");
    payByCard();
    pay("Razorpay", "5");

    EXPECT_THAT(prompts.shown,
                ElementsAre("Cant process this transaction", "Cant process zero in EFTPOS",
                            "Please Set up payment settings to continue with payment ",
                            "Cant process zero in EFTPOS", "Cant process this transaction"));
    EXPECT_EQ(settingsAsked, 1);
    EXPECT_THAT(bank.transactions(), IsEmpty());
    EXPECT_TRUE(PaymentInFlight::exists());
}

TEST_F(TicketSettlement, ACashOutGoesOnlyWithAPaymentThatCanChargeIt)
{
    const std::tuple<const char*, const char*, std::optional<double>> rows[] = {
        {"EFTPOS", "EFTPOS", 20},  {"EFTPOS", "WINCAVE", 20}, {"EFTPOS", "smartConnect", {}},
        {"EFTPOS", "OFFLINE", 20}, {"Cheque", "EFTPOS", {}},
    };
    // Each row pays 1.00 and asks for 20.00 in cash. The cash out is recorded only where the last
    // column has a value; otherwise the payment goes through without it.
    for (const auto& [name, backEnd, recorded] : rows) {
        Pref::set(prefs::paymentType, backEnd);
        finish(payments->settle(
            {.ticketId = ticketId, .paymentName = name, .tendered = "1", .cashOut = 20}));
        EXPECT_EQ(db.payments().getPaymentRecordByTicket(ticketId).back().cashOut, recorded)
            << backEnd;
    }
    // The first two rows charge 21.00 each and smartConnect 1.00, which makes 43.00. The OFFLINE
    // and Cheque rows never reach the bank.
    EXPECT_EQ(bank.chargedCents(), 4300);
    // The three kicks match the three rows that record a cash out. The ticket has 5.00 of 32.40
    // paid, so nothing prints.
    EXPECT_EQ(output(), "3 kicks, 0 recorded, 0 kitchen, 0 receipts");
}

TEST_F(TicketSettlement, FastPayComparesInWholeCentsAndRecordsItsOneKick)
{
    ticketId = sendTicket({cartLine("Cake", 10.4)});
    // A 10 % surcharge brings 10.40 to 11.44. After 5.00 is paid, 6.44 is owed; as doubles, 11.44
    // - 5 and 6.44 may differ in the last digits, but in cents both are 644.
    db.tickets().updateTicketParams(ticketId, {.adjustments = {.surcharge = 10}});
    EXPECT_FALSE(payFast("Cash", 5).next);
    EXPECT_THAT(dialogs.balancesToPay, ElementsAre(-6.44));

    EXPECT_TRUE(payFast("Cash", 6.44).next);
    EXPECT_EQ(ticket().ticketStatus, "PAID");
    EXPECT_EQ(ticket().paid, 11.44);
    EXPECT_EQ(output(), "1 kicks, 1 recorded, 1 kitchen, 1 receipts");
}

TEST_F(TicketSettlement, FastPaySkipsASwitchedOffTerminalAndAsksAfterAnOpenCloudPayment)
{
    Pref::set(prefs::paymentType, cardBackEnd::smartConnect);
    shop.smartConnect().takeDown();
    // With the service down the outcome is unknown, so staff are asked, and nothing is recorded
    // without their acceptance.
    EXPECT_FALSE(payFast("EFTPOS").recorded);
    EXPECT_THAT(prompts.shown, ElementsAre("Accept or decline payment"));

    Pref::setAll({{prefs::paymentType, cardBackEnd::tcpTerminal}, {prefs::eftposEnable, false}});
    // The payment above is still open, so the till asks about it first; the answer here is not to
    // query it.
    dialogs.queriesLastPayment = false;
    EXPECT_TRUE(payFast("EFTPOS").next);
    EXPECT_THAT(records(), ElementsAre("EFTPOS 32.4"));
    // With the terminal switched off the payment is recorded as EFTPOS without a command being
    // sent.
    EXPECT_THAT(shop.cardTerminal().commands(), IsEmpty());
    EXPECT_EQ(output(), "0 kicks, 0 recorded, 1 kitchen, 1 receipts");
}

TEST_F(TicketSettlement, TheNextScreenFollowsTheOrderTypeAndTheSettings)
{
    EXPECT_EQ(screenAfterPayment("takeout").kind, Kind::Floor);
    Pref::set(prefs::stayOnOrder, true);
    // The parentheses keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(screenAfterPayment("takeout"), (NextScreen{Kind::NewOrder, "takeout", true}));
    // A split ticket goes back to its parent even though staying on the order is still set.
    EXPECT_EQ(screenAfterPayment("takeout", {.splitTicket = true}).kind, Kind::SplitParent);
    EXPECT_EQ(screenAfterPayment("ONLINE_PICKUP", {.onlineBecomesTakeout = true}),
              (NextScreen{Kind::NewOrder, "takeout", false}));
    // Staying on the order does not hold for dining until the table option below is set as well.
    EXPECT_EQ(screenAfterPayment("dining").kind, Kind::Floor);
    Pref::set(prefs::altTableOption, true);
    EXPECT_EQ(screenAfterPayment("dining").kind, Kind::NewOrder);
}

} // namespace
} // namespace vanu::test
