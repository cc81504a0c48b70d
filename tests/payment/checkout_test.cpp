/*
 * Checks the rules of the payment screen without a screen: keys typed into an AmountEntry, and a
 * Checkout working on a ticket stored in the test database. Checkout keeps its own copy of the
 * ticket, so tests that write to the database directly, as a payment or another till would, either
 * call loadData to bring it up to date or leave it stale on purpose. Results are read from the
 * Checkout, from the stored ticket and from the last prompt shown, which shows whether a refused
 * change also stayed out of the database.
 */
#include "base/money.h"
#include "services/payment/checkout.h"
#include "support/data_fixture.h"
#include "support/event_loop.h"

namespace vanu::test {
namespace {

TEST(AmountEntryKeys, EditTheOfferedAmount)
{
    // The first digit replaces the offered 32.50, while "back" edits it to 32.5. After that edit a
    // digit still starts afresh, so "back 4" gives 4 and not 32.54. A second point is ignored, and
    // removing the only digit leaves 0.
    const std::vector<std::pair<QString, QString>> cases{
        {"", "32.50"},    {"5 0", "50"},    {"1 clear 7", "7"}, {"1 . . 5", "1.5"}, {"5 back", "0"},
        {"back", "32.5"}, {"0 . 5", "0.5"}, {"2 00", "200"},    {"back 4", "4"}};
    for (const auto& [keys, tendered] : cases) {
        AmountEntry entry;
        entry.open("Cash", 32.5);
        for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
            if (key == "clear")
                entry.clear();
            else if (key == "back")
                entry.clearOneStep();
            else
                entry.incrementPay(key);
        }
        EXPECT_EQ(entry.tendered(), tendered) << qPrintable(keys);
    }
}

TEST(AmountEntryKeys, OnlyAWholeCountAboveZeroMakesAShare)
{
    for (const auto& [count, problem] : {std::pair{"3", ""},
                                         {"0", "Split count must be more than 0."},
                                         {"2.5", "Split count must be a whole number."},
                                         {"-5", "Split count cannot be below 0."},
                                         {"1,2,3", "Split count: \"1,2,3\" is not a number."},
                                         {"", "Split count: enter a number."}}) {
        AmountEntry entry;
        entry.open("Cash", 100);
        // An accepted count returns no problem text and offers 100 / 3 = 33.33. A refused one
        // leaves the 100.00 as it was and sets no share.
        EXPECT_EQ(entry.share(100, count), problem);
        EXPECT_EQ(entry.tendered(), QString(count) == "3" ? "33.33" : "100.00");
        EXPECT_EQ(entry.splitShare().has_value(), QString(count) == "3");
    }
}

class CheckoutRules : public DataFixture {
protected:
    /// Comes to 32.40 unless other lines are given.
    Checkout open(std::vector<OrderModel> lines = {}, NewTicket draft = {})
    {
        if (lines.empty())
            lines = {cartLine("Burger", 12, 2), cartLine("Cake", 8.4)};
        // Fails the test at once if the ticket cannot be loaded, as the rules below would
        // otherwise be checked on an empty one.
        Checkout checkout(db, prompts, sendTicket(lines, draft), [] {});
        EXPECT_TRUE(checkout.loadData());
        return checkout;
    }

    void pay(Checkout& checkout, double amount)
    {
        // Stores the payment past the Checkout. paid is the running total and amount only this
        // payment, so a second call adds to the first. The status is passed as unpaid even when
        // the money covers the ticket; the load that follows brings the Checkout up to date.
        db.payments().updateTicketPayment({.ticketId = checkout.ticketId(),
                                           .ticketStatus = ticketStatuses::unpaid,
                                           .subtotal = checkout.subtotal(),
                                           .paid = checkout.ticket().paid + amount,
                                           .adjustments = adjustmentsOf(checkout.ticket()),
                                           .amount = amount,
                                           .name = paymentNames::cash});
        checkout.loadData();
    }

    [[nodiscard]] bool said(const QString& text) const
    {
        // Looks at the latest prompt only, and is false when none was shown, since last() needs a
        // list that is not empty.
        return !prompts.shown.isEmpty() && prompts.shown.last().contains(text);
    }
};

TEST_F(CheckoutRules, TapsCountUpToTheUnpaidUnitsAndThenLetGo)
{
    OrderModel burger = cartLine("Burger", 10, 2);
    burger.rateOfDiscount = 10;
    burger.notePrice = 1;
    burger.modifiers = {{.id = 1, .quantity = 1, .name = "Egg", .price = 2}};
    Checkout checkout = open({burger, cartLine("Salad", 30, 0.5), cartLine("Cake", 8)});
    checkout.setSurcharge(5);
    // Reads the line anew for each use, because a change to the ticket can replace the lines that
    // an earlier call returned.
    const auto tap = [&](int index) {
        checkout.selectOrder(checkout.lines()[index]);
        return checkout.selectedUnits(checkout.lines()[index]);
    };

    EXPECT_EQ(tap(0), 1);
    // One of the two burgers is offered: 11.00 with the 5 % surcharge on top makes 11.55.
    EXPECT_EQ(checkout.entry().tendered(), "11.55");
    EXPECT_EQ(tap(0), 2);
    EXPECT_EQ(tap(0), 0);
    // Less than one unit is left of the salad, so a single tap takes the whole half.
    EXPECT_EQ(tap(1), 0.5);

    // One burger and the half salad are now split off, which leaves one burger to tap and no
    // salad. The void after it empties the selection, and the voided cake keeps its place in the
    // lines but can no longer be selected.
    db.lines().updateToSplit({{checkout.lines()[0], 1}, {checkout.lines()[1], 0.5}});
    checkout.voidOrder(checkout.lines()[2], "Dropped");
    EXPECT_TRUE(checkout.selection().empty());
    EXPECT_EQ(tap(0), 1);
    EXPECT_EQ(tap(0), 0);
    EXPECT_EQ(tap(1), 0);
    EXPECT_EQ(tap(2), 0);
}

TEST_F(CheckoutRules, AnOfferedAmountFollowsTheTotalButATypedOneStays)
{
    Checkout checkout = open();
    checkout.choosePayment("Cash");
    checkout.setGratuity("10");
    // The offer moves with the total: 32.40 and 10 % gratuity make 35.64. Once the 9 is typed,
    // halving the ticket leaves it alone.
    EXPECT_EQ(checkout.entry().tendered(), "35.64");
    checkout.entry().incrementPay("9");
    checkout.discountTicket({.percent = "50"});
    EXPECT_EQ(checkout.entry().tendered(), "9");
}

TEST_F(CheckoutRules, TheAutomaticSurchargeGoesOnTicketsWithoutOneOnItsDays)
{
    const int today = Clock::now().date().dayOfWeek();
    const auto automaticOn = [&](int day) {
        db.downSync().write(std::vector{SurchargeObject{.id = 1,
                                                        .value = 15,
                                                        .isDelete = 0,
                                                        .isAutomatic = 1,
                                                        .activeDays = QString("x,%1").arg(day)}});
    };
    // Gives tomorrow's weekday: days run from 1 for Monday to 7 for Sunday, and 7 % 7 + 1 wraps
    // back to 1. The "x" in the list of days must be passed over without spoiling the number
    // behind it.
    automaticOn(today % 7 + 1);
    Checkout checkout = open();
    checkout.discountTicket({.percent = "10", .reason = "Locals"});
    EXPECT_EQ(checkout.ticket().surcharge, 0);

    // Written under the same id, so it replaces the surcharge for tomorrow. The next load puts the
    // 15 on the ticket and has to keep the discount reason that is already there.
    automaticOn(today);
    checkout.loadData();
    EXPECT_EQ(storedTicket(checkout.ticketId()).surcharge, 15);
    EXPECT_EQ(checkout.ticket().discountReason, "Locals");
    checkout.setSurcharge(0);
    EXPECT_EQ(checkout.ticket().surcharge, 0);
    // The ticket now has a surcharge of its own, however small, so loading it does not bring back
    // the automatic 15.
    checkout.setSurcharge(0.5);
    checkout.loadData();
    EXPECT_EQ(checkout.ticket().surcharge, 0.5);
}

TEST_F(CheckoutRules, ATicketIsPaidUpOnlyWhileItsWholeTotalIsCovered)
{
    Checkout checkout = open();
    checkout.setGratuity("10");
    // 32.40 covers the lines but not the gratuity, which takes the total to 35.64.
    pay(checkout, 32.4);
    EXPECT_EQ(checkout.ticket().ticketStatus, "UNPAID");

    // The discount brings the total down to what has been paid, and that alone settles the ticket:
    // no second payment record is written.
    checkout.discountTicket({.percent = "10"});
    EXPECT_EQ(storedTicket(checkout.ticketId()).ticketStatus, "PAID");
    EXPECT_EQ(checkout.due(), 0);
    EXPECT_EQ(db.payments().getPaymentRecordByTicket(checkout.ticketId()).size(), 1);

    // Without the discount the total is 35.64 again, so 35.64 - 32.40 = 3.24 is owed and the
    // ticket reopens.
    checkout.discountTicket({.percent = "0"});
    EXPECT_EQ(storedTicket(checkout.ticketId()).ticketStatus, "UNPAID");
    EXPECT_EQ(checkout.due(), 3.24);

    Checkout voided = open();
    db.tickets().voidTicket(voided.ticketId(), "Left");
    // Loading works out paid or unpaid from the money, but must leave a voided ticket void.
    voided.loadData();
    EXPECT_EQ(voided.ticket().ticketStatus, "VOID");
}

TEST_F(CheckoutRules, ADiscountReachesWhatItsPresetNames)
{
    OrderModel cake = cartLine("Cake", 8.4);
    cake.menu.categoryId = 6;
    // The category is changed in the stored product too, so that it agrees with the copy on the
    // line.
    db.box<ProductObject>().put(cake.menu);
    const OrderModel burger = cartLine("Burger", 12, 2);
    struct Case {
        QString percent;
        Json metaData;
        double subtotal;
        double due;
    };
    // A preset for the whole ticket leaves the subtotal at 32.40 and halves what is due. One for a
    // category or product discounts the lines themselves, so the subtotal moves: 24 + 4.20 = 28.20
    // for the cake, 12 + 8.40 = 20.40 for the burgers. The rows with 150 are refused and change
    // neither figure.
    for (const Case& row : std::vector<Case>{
             {"50", Json::object(), 32.4, 16.2},
             {"50", {{"type", "global"}}, 32.4, 16.2},
             {"50", {{"type", "category"}, {"category", {"6"}}}, 28.2, 28.2},
             {"50", {{"type", "product"}, {"products", {burger.menu.id}}}, 20.4, 20.4},
             {"150", {{"type", "category"}, {"category", {6}}}, 32.4, 32.4},
             {"150", Json(), 32.4, 32.4}}) {
        SCOPED_TRACE(row.metaData.dump());
        Checkout checkout = open({burger, cake});
        checkout.discountTicket({.percent = row.percent, .metaData = row.metaData});
        EXPECT_EQ(checkout.due(), row.due);
        // The stored subtotal is a sum of doubles and can be off by a tiny fraction, so it is
        // rounded before it is compared.
        EXPECT_EQ(roundToCents(storedTicket(checkout.ticketId()).subtotal), row.subtotal);
        EXPECT_EQ(said("Discount can't be greater than order value"), row.percent == "150");
    }
}

TEST_F(CheckoutRules, LineChangesAreCheckedAndStoreTheNewSubtotal)
{
    Checkout checkout = open();
    // This copy is kept through the whole test and soon lags behind the stored line, as it does
    // not learn of the changes made below.
    const OrderModel burger = checkout.lines()[0];
    const auto subtotal = [&] { return roundToCents(storedTicket(checkout.ticketId()).subtotal); };

    checkout.discountOrder(burger, ".");
    EXPECT_TRUE(said("Invalid Discount"));
    checkout.discountOrder(burger, "101");
    checkout.changePrice(burger, "");
    // A discount over 100 and an empty price are both refused, so the subtotal has not moved.
    EXPECT_EQ(subtotal(), 32.4);
    checkout.discountOrder(burger, "50");
    EXPECT_EQ(subtotal(), 20.4);
    checkout.changePrice(burger, "10");
    // The new price keeps the 50 % given before: 2 * 10 * 0.5 + 8.40 = 18.40. The copy passed in
    // does not hold that discount, so it has to come from the stored line.
    EXPECT_EQ(subtotal(), 18.4);

    pay(checkout, 1);
    // Any payment, even 1.00 of 18.40, blocks voiding until the preference allows it.
    EXPECT_FALSE(checkout.mayVoid());
    Pref::set(prefs::allowVoidInPaidTicket, true);
    EXPECT_TRUE(checkout.mayVoid());
    checkout.voidOrder(burger, "Cold");
    EXPECT_EQ(subtotal(), 8.4);

    // No line has this id. The failure is shown to the staff and also reported as a fault, unlike
    // the refusals above.
    checkout.voidOrder({.id = "gone"}, "Cold");
    EXPECT_TRUE(said("failed to void order"));
    EXPECT_EQ(takeCrashReports().size(), 1);
}

TEST_F(CheckoutRules, ASplitMustLeaveSomethingAndNotExceedWhatIsDue)
{
    Checkout checkout = open();
    // Two taps on the burgers and one on the cake select every unit, which would leave nothing on
    // this ticket.
    for (const int index : {0, 0, 1})
        checkout.selectOrder(checkout.lines()[index]);
    EXPECT_FALSE(checkout.maySplitOrder());
    EXPECT_FALSE(finish(checkout.splitBill()));
    EXPECT_TRUE(said("You cannot split whole orders"));

    // 8.40 is still due after this. One burger at 12.00 is more than that and is refused, while
    // the cake at exactly 8.40 may be split off.
    pay(checkout, 24);
    checkout.selectOrder(checkout.lines()[0]);
    EXPECT_FALSE(finish(checkout.splitBill()));
    EXPECT_TRUE(said("You have already paid more on this ticket"));

    // Drops the burger, which would otherwise be split off together with the cake.
    checkout.clearSelection();
    checkout.selectOrder(checkout.lines()[1]);
    EXPECT_TRUE(finish(checkout.splitBill()));
}

TEST_F(CheckoutRules, PayLaterThatCannotBeStoredStaysOnTheScreen)
{
    Checkout checkout = open();
    // The customer is on the Checkout's ticket with enough credit but not in the database, so the
    // failure comes only when pay later is stored. The ticket must then stay unpaid.
    checkout.updateTicketCustomer({.customerId = "unknown", .credit = 100});
    EXPECT_FALSE(checkout.completePayLater());
    EXPECT_TRUE(said("Something went wrong"));
    EXPECT_EQ(storedTicket(checkout.ticketId()).ticketStatus, "UNPAID");
    EXPECT_EQ(takeCrashReports().size(), 1);
}

TEST_F(CheckoutRules, PayLaterDoesNotReopenWhatAPeerHasClosed)
{
    // The customer exists here, so a refusal can only come from the ticket's status.
    db.box<CustomerObject>().put(CustomerObject{.customerId = "7"});
    for (const QString status : {"PAID", "VOID", "MERGED", "REFUND"}) {
        clock.advance(2s);
        Checkout checkout = open({}, {.customerId = "7"});
        // Changes the stored ticket only; the Checkout still believes it is unpaid. Completing has
        // to go by the stored status: PAID counts as done, the others are refused, and none is
        // overwritten.
        db.tickets().updateTicketStatus(checkout.ticketId(), status);
        EXPECT_EQ(checkout.completePayLater().has_value(), status == "PAID");
        EXPECT_EQ(storedTicket(checkout.ticketId()).ticketStatus, status);
        // Staff are told why, and no fault is reported for it.
        EXPECT_EQ(said("Invalid Ticket "), status != "PAID") << status.toStdString();
    }
    EXPECT_THAT(takeCrashReports(), testing::IsEmpty());
}

TEST_F(CheckoutRules, ChangesBelowWhatWasPaidSayWhyAndChangeNothing)
{
    Checkout checkout = open();
    pay(checkout, 30);
    // Would bring the ticket to 12 + 8.40 = 20.40, below the 30.00 already taken.
    checkout.discountOrder(checkout.lines()[0], "50");
    EXPECT_TRUE(said("$30.00 is already paid: refund first"));
    // Raises the total, so it is accepted. The refusal of the 20 % discount after it must not undo
    // this gratuity.
    checkout.setGratuity("5");
    checkout.discountTicket({.percent = "20"});
    EXPECT_TRUE(said("$30.00 is already paid: refund first"));
    EXPECT_EQ(roundToCents(storedTicket(checkout.ticketId()).subtotal), 32.4);
    EXPECT_EQ(checkout.ticket().discount, 0);
    EXPECT_EQ(checkout.ticket().gratuity, 5);
}

TEST_F(CheckoutRules, PayLaterIsCheckedFirstAndDropsATypedCashOutAloud)
{
    Checkout checkout = open();
    EXPECT_TRUE(checkout.mayPayLater());
    checkout.setCashOut("20");
    checkout.dropCashOutForPayLater();
    EXPECT_TRUE(said("The cash out of $20.00 is dropped: pay later charges no card"));
    EXPECT_FALSE(checkout.cashOut());
    // Voided behind the Checkout's back and not loaded again, so mayPayLater has to look at the
    // stored ticket to notice.
    db.tickets().voidTicket(checkout.ticketId(), "");
    EXPECT_FALSE(checkout.mayPayLater());
    EXPECT_TRUE(said("Invalid Ticket"));
}

TEST_F(CheckoutRules, AnOnlineOrderKeepsItsCustomer)
{
    EXPECT_TRUE(open().mayChangeCustomer());
    // The order type alone decides this; the ticket is otherwise the same as the one above.
    EXPECT_FALSE(open({}, {.ticketType = orderTypes::onlineDelivery}).mayChangeCustomer());
}

} // namespace
} // namespace vanu::test
