/*
 * Stored tickets are followed through splitting, merging, payment, refund, voiding and settling,
 * with the amounts checked at each stage. Most tests start from one burger line worth 48, send it,
 * act through the controllers and read the result back from the store. Line objects held in a test
 * are snapshots, and several tests pass an outdated one on purpose to see that the stored state
 * wins. The last test makes a late write of many operations fail and expects the whole content to
 * be as before.
 */
#include "base/money.h"
#include "support/data_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares the name and the amount and nothing else, so generated ids and times don't matter.
testing::Matcher<PaymentRecordObject> payment(const char* name, double amount)
{
    return testing::AllOf(testing::Field(&PaymentRecordObject::name, name),
                          testing::Field(&PaymentRecordObject::amount, testing::DoubleEq(amount)));
}

class TicketLifeTest : public DataFixture {
protected:
    /// Four burgers at 10, a note at 2, four cheeses at 1 and one sauce at 2: 48 in all.
    OrderModel burgers()
    {
        OrderModel line = cartLine("Burger", 10, 4);
        line.notePrice = 2;
        // Modifier quantities belong to the whole line, not to one burger. The four cheeses can be
        // dealt out by unit, but the single sauce can't, so dividing the line shares out its
        // price: 2 / 4 = 0.5 for each burger.
        line.modifiers = {{.id = 1, .quantity = 4, .name = "Cheese", .price = 1},
                          {.id = 2, .quantity = 1, .name = "Sauce", .price = 2}};
        return line;
    }

    // Reads the store anew on every call, so results taken before and after an operation can
    // differ.
    std::vector<OrderModel> linesOf(const QString& ticketId)
    {
        return db.tickets().getTicketLines(ticketId);
    }

    // Adds one instalment to what the ticket has already taken. The paid field is the new total,
    // while amount is what this payment records. The caller chooses the status; nothing here
    // checks it against the sum.
    void pay(const QString& ticketId, double amount, const char* status)
    {
        const TicketsObject ticket = storedTicket(ticketId);
        db.payments().updateTicketPayment({.ticketId = ticketId,
                                           .ticketStatus = status,
                                           .subtotal = ticket.subtotal,
                                           .paid = ticket.paid + amount,
                                           .adjustments = adjustmentsOf(ticket),
                                           .amount = amount,
                                           .name = paymentNames::cash});
    }

    // Gives one inner array for each record type, in the order named, so two snapshots can be
    // compared with a single ==.
    template <typename... Records>
    Json contentsOf()
    {
        return Json::array({toJson(db.box<Records>().all())...});
    }
};

// The ticket starts at 48 + 4 = 52. One burger and the cola move to a second ticket, both are
// merged again, and the money is then refunded in steps.
TEST_F(TicketLifeTest, IsSplitMergedPaidInPartsAndRefunded)
{
    const QString first = sendTicket({burgers(), cartLine("Cola", 4)}, {.tableId = 3});
    db.lines().setOrderPrinted(linesOf(first));

    const QString second =
        finish(db.tickets().splitBill(first, {{linesOf(first)[0], 1}, {linesOf(first)[1], 1}}));
    // The note's 2 goes with the moved burger in full, so this part holds 17.5 and the rest 34.5,
    // which together are still 52.
    EXPECT_DOUBLE_EQ(storedTicket(second).subtotal, 10 + 2 + 1 + 0.5 + 4);
    EXPECT_DOUBLE_EQ(storedTicket(first).subtotal, 30 + 3 + 1.5);
    for (const QString& ticketId : {first, second})
        EXPECT_DOUBLE_EQ(subtotalOf(linesOf(ticketId)), storedTicket(ticketId).subtotal);
    const OrderModel moved = linesOf(second).back();
    EXPECT_TRUE(moved.printKot == 1 && moved.modifiers[0].quantity == 1
                && moved.modifiers[1].price == 0.5);

    db.transaction([&] {
        // Paying half of a line with one unit already raises its paidCount to 1.
        db.lines().updateToSplit({{moved, 0.5}});
        pay(second, 7, ticketStatuses::unpaid);
    });
    EXPECT_EQ(db.lines().getOrderById(*moved.id)->paidCount, 1);

    const TicketsObject merged = db.tickets().mergeTable(3).value();
    EXPECT_TRUE(merged.ticketId == first && merged.subtotal == 52 && merged.paid == 7);
    EXPECT_DOUBLE_EQ(subtotalOf(linesOf(first)), 52);
    EXPECT_EQ(storedTicket(second).ticketStatus, ticketStatuses::merged);

    // The 7 paid on the second ticket came along in the merge, so 45 settles the 52.
    pay(first, 45, ticketStatuses::paid);
    EXPECT_THAT(db.ticketLists().getAllUnpaidTickets(), IsEmpty());

    // One burger of the remaining three is worth 34.5 / 3 = 11.5. The line is read again in each
    // round so that the second refund starts from the count left by the first.
    for (int round = 0; round < 2; ++round) {
        db.payments().refundTickets({.ticketId = first,
                                     .selected = {{linesOf(first)[0], 1}},
                                     .amount = 11.5,
                                     .paymentName = "Cash"});
    }
    EXPECT_EQ(linesOf(first)[0].refund, 2);
    EXPECT_EQ(storedTicket(first).ticketStatus, ticketStatuses::paid);

    // Two refunds of 11.5 leave 52 − 23 = 29. Only when that is returned too does the status
    // change, and the line then counts all three of its units as refunded although none was
    // selected.
    db.payments().refundTickets({.ticketId = first, .amount = 29, .paymentName = "EFTPOS"});
    EXPECT_EQ(storedTicket(first).ticketStatus, ticketStatuses::refund);
    EXPECT_EQ(linesOf(first)[0].refund, 3);
    EXPECT_THAT(db.payments().getPaymentRecordByTicket(first),
                ElementsAre(payment("Cash", 7), payment("Cash", 45), payment("Cash", -11.5),
                            payment("Cash", -11.5), payment("EFTPOS", -29)));
}

// The line is read before any payment, so it still shows four open units. With three of them paid
// since, splitting off two must throw, and once the ticket is paid even one must. The count shows
// that no second ticket was left behind.
TEST_F(TicketLifeTest, WhatWasPaidSinceItWasChosenIsNotSplitOff)
{
    const QString ticketId = sendTicket({burgers()});
    const OrderModel line = linesOf(ticketId)[0];

    db.lines().updateToSplit({{line, 3}});
    EXPECT_THROW(finish(db.tickets().splitBill(ticketId, {{line, 2}})), Error);
    pay(ticketId, 48, ticketStatuses::paid);
    EXPECT_THROW(finish(db.tickets().splitBill(ticketId, {{line, 1}})), Error);
    EXPECT_EQ(db.box<TicketsObject>().query().count(), 1);
}

// In doubles, 3 × 1.10 is slightly more than 3.30. Compared as 330 cents they are equal, so the
// refund is full and paid ends at exactly 0. An unknown ticket gives a false result.
TEST_F(TicketLifeTest, AFullRefundIsToldInCents)
{
    const QString ticketId = sendTicket({cartLine("Mint", 1.10, 3)});
    pay(ticketId, 3.30, ticketStatuses::paid);
    db.payments().refundTickets({.ticketId = ticketId, .amount = 3 * 1.10, .paymentName = "Cash"});

    EXPECT_EQ(storedTicket(ticketId).ticketStatus, ticketStatuses::refund);
    EXPECT_EQ(storedTicket(ticketId).paid, 0);
    EXPECT_FALSE(db.payments().refundTickets({.ticketId = "gone", .amount = 1}));
}

// The two units kept are worth 20 + 2 + 2 + 1 = 25 and the voided ones 20 + 2 + 1 = 23. getTotal
// counts both and gives 48, while subtotalOf leaves the void out.
TEST_F(TicketLifeTest, APartialVoidDropsItsModifiersAndReachesTheKitchen)
{
    const QString ticketId = sendTicket({burgers()});
    const std::vector<OrderModel> sent = linesOf(ticketId);
    db.lines().setOrderPrinted(sent);

    db.lines().voidUnits(*sent[0].id, 2, "Burnt");
    const std::vector<OrderModel> lines = linesOf(ticketId);
    EXPECT_DOUBLE_EQ(getTotal(lines), 48);
    EXPECT_DOUBLE_EQ(subtotalOf(lines), 20 + 2 + 2 + 1) << "the note is still charged";
    // The voided part starts out unprinted even though the original line was printed, so it is
    // still due for the kitchen.
    EXPECT_TRUE(lines[0].printKot == 1 && lines[1].printKot == 0 && lines[1].voidReason == "Burnt");

    db.tickets().voidTicket(ticketId, "Left");
    // The snapshot dates from before the voids. Marking the line as printed from it would hide
    // that the kitchen has not yet been told.
    db.lines().setOrderPrinted(sent);
    EXPECT_EQ(linesOf(ticketId)[0].printKot, 0) << "the late printout did not show the void";
    EXPECT_EQ(linesOf(ticketId)[1].voidReason, "Burnt");
    EXPECT_DOUBLE_EQ(subtotalOf(linesOf(ticketId)), 0);
}

// Four burgers are divided into three parts by amount, not by unit: 4800 / 3 = 1600 cents each.
TEST_F(TicketLifeTest, ASplitLineKeepsItsAmountAndItsMarks)
{
    const QString ticketId = sendTicket({burgers()});
    const QString orderId = *linesOf(ticketId)[0].id;
    db.lines().setOrderPrinted(linesOf(ticketId));
    // Both modifiers are marked as sent first. Six unsynced ones afterwards therefore mean that
    // the original pair was changed and must go out again, along with the four new ones.
    for (const OrderModifierObject& modifier : db.box<OrderModifierObject>().all())
        db.box<OrderModifierObject>().markSynced(modifier);

    ASSERT_TRUE(db.lines().splitLine(orderId, 3));
    ASSERT_EQ(linesOf(ticketId).size(), 3U);
    for (const OrderModel& part : linesOf(ticketId)) {
        EXPECT_EQ(toCents(lineAmount(part)), 1600);
        EXPECT_TRUE(part.printKot == 1 && part.kitchenNote == "/-Splitted");
    }
    EXPECT_EQ(db.box<OrderModifierObject>().query().unsynced().count(), 6);

    // Once a part has been paid, its line can no longer be divided.
    db.lines().updateToSplit({{linesOf(ticketId)[0], 1}});
    EXPECT_FALSE(db.lines().splitLine(orderId, 2));
}

TEST_F(TicketLifeTest, ALineKeepsThePromotionThatGaveItsRate)
{
    OrderModel promoted = cartLine("Burger", 10, 2);
    promoted.rateOfDiscount = 25;
    promoted.promoId = "7";
    const QString ticketId = sendTicket({promoted, cartLine("Fries", 4, 1)});

    const std::vector<OrderModel> lines = linesOf(ticketId);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].promoId, "7");
    EXPECT_EQ(lines[1].promoId, std::nullopt);
    const Json sent = toJson(db.box<OrderObject>().all());
    EXPECT_EQ(member(sent[0], "promo_id"), "7");
    EXPECT_EQ(member(sent[0], "rate_of_discount"), 25.0);
    EXPECT_TRUE(member(sent[1], "promo_id").is_null());

    // An emptied promotion has to overwrite the stored one; it is not taken as a field to leave
    // alone.
    OrderModel edited = lines[0];
    edited.promoId.reset();
    edited.rateOfDiscount = 0;
    db.lines().UpdateOrders({edited}, {.ticketId = ticketId});
    EXPECT_EQ(linesOf(ticketId)[0].promoId, std::nullopt);
}

// An update without orders keeps the writeKds entries, while one with orders clears them, gives
// the ticket a new transId and marks it unsynced. The table and the customer are not named in
// either update and must survive.
TEST_F(TicketLifeTest, AFurtherSendReopensTheKitchenDisplaysAndKeepsTheRest)
{
    const QString ticketId = sendTicket({burgers()}, {.tableId = 3, .customerId = "c"});
    TicketsObject bumped = storedTicket(ticketId);
    db.box<TicketsObject>().markSynced(bumped);
    bumped.writeKds = {"9"};
    db.tickets().updateTicketNew(bumped);
    EXPECT_EQ(storedTicket(ticketId).isSync, 1);

    db.tickets().updateTicket({.ticketId = ticketId, .subtotal = 48});
    EXPECT_THAT(storedTicket(ticketId).writeKds, ElementsAre("9"));
    db.tickets().updateTicket({.ticketId = ticketId, .orders = {burgers()}, .subtotal = 96});

    const TicketsObject ticket = storedTicket(ticketId);
    EXPECT_TRUE(ticket.writeKds.isEmpty() && ticket.tableId == 3 && ticket.customerId == "c");
    EXPECT_TRUE(ticket.isSync == 0 && ticket.transId != bumped.transId);
    EXPECT_EQ(linesOf(ticketId).size(), 2U);

    // No line may be stored under a ticket that doesn't exist.
    EXPECT_THROW(db.tickets().updateTicket({.ticketId = "gone", .orders = {burgers()}}), Error);
    EXPECT_THAT(linesOf("gone"), IsEmpty());
}

// payAt decides the day on which a ticket is counted. Marking an open ticket ready moves it to the
// present, but a settled one must stay on the day it was paid. The unknown id leads to a message
// and no more.
TEST_F(TicketLifeTest, MarkingASettledOrderReadyKeepsItOnItsDay)
{
    const QString open = sendTicket({burgers()});
    const QString settled = sendTicket({burgers()}, {.ticketStatus = ticketStatuses::paid});
    const qint64 paidAt = Clock::nowMs();
    clock.advance(24h);
    for (const QString& ticketId : {open, settled, QString("gone")})
        db.tickets().changeTicketStatus(ticketId, orderStates::ready);

    EXPECT_EQ(storedTicket(open).payAt, Clock::nowMs());
    EXPECT_EQ(storedTicket(settled).payAt, paidAt);
    EXPECT_THAT(prompts.shown, ElementsAre("Ticket not found"));
}

// The voided cola is left out, so 10.40 remains. The percentages are summed, 15 − 10 + 5 = 10,
// which makes 11.44 due. A ticket one cent short stays open, and so does one without lines,
// although it owes nothing.
TEST_F(TicketLifeTest, SettlingClosesOnlyTicketsCoveredWithTheirPercentages)
{
    const auto ticketPaid = [&](double amount) {
        const QString ticketId = sendTicket({cartLine("Pie", 10.40), cartLine("Cola", 4)});
        db.lines().voidOrder(*linesOf(ticketId)[1].id, "");
        db.tickets().updateTicketParams(ticketId,
                                        {{.surcharge = 15, .discount = 10, .gratuity = 5}});
        pay(ticketId, amount, ticketStatuses::hold);
        return ticketId;
    };
    const QString covered = ticketPaid(11.44);
    const QString centShort = ticketPaid(11.43);
    const QString withoutLines = sendTicket({});

    db.payments().settleTickets();

    EXPECT_EQ(storedTicket(covered).ticketStatus, ticketStatuses::paid);
    EXPECT_DOUBLE_EQ(storedTicket(covered).subtotal, 10.40);
    // Settling closes the ticket without recording another payment.
    EXPECT_EQ(db.payments().getPaymentRecordByTicket(covered).size(), 1U);
    EXPECT_TRUE(storedTicket(centShort).isOpen() && storedTicket(withoutLines).isOpen());
}

// With 8 paid on 48, 40 is owed. A credit of 100 gives 40, one of 25 gives all it has and leaves
// the ticket at LATER, and a negative one gives nothing.
TEST_F(TicketLifeTest, PayLaterUsesAsMuchCreditAsThereIs)
{
    // A ticket that its money covers already owes the account nothing, and stays paid.
    const struct {
        double paid, credit, used;
        const char* status;
    } cases[] = {{8, 100, 40, "PAID"},
                 {8, 40, 40, "PAID"},
                 {8, 25, 25, "LATER"},
                 {8, -5, 0, "LATER"},
                 {48, 10, 0, "PAID"}};
    for (const auto& [paid, credit, used, status] : cases) {
        // The credits all differ, so each case gets a customer of its own.
        const QString customerId = "c" + QString::number(credit);
        db.customers().addCustomer({.customerId = customerId, .credit = credit});
        const QString ticketId = sendTicket({burgers()});
        pay(ticketId, paid, paid < 48 ? ticketStatuses::unpaid : ticketStatuses::paid);

        EXPECT_EQ(db.payments().payLater(ticketId, customerId), used);
        const TicketsObject ticket = storedTicket(ticketId);
        EXPECT_TRUE(ticket.ticketStatus == status && ticket.customerId == customerId) << credit;
        EXPECT_EQ(ticket.paid, paid + used);
        EXPECT_EQ(db.payments().recordedAmount(ticketId), paid + used);
        EXPECT_EQ(db.customers().getCustomerById(customerId)->credit, credit - used);
    }
    // The account's side of each use is a negative record without a ticket. Where no credit was
    // used, none is written, hence three records for five cases.
    EXPECT_THAT(
        db.box<PaymentRecordObject>().query().where("ticketId IS NULL").find(),
        ElementsAre(payment("Customer", -40), payment("Customer", -40), payment("Customer", -25)));
}

TEST_F(TicketLifeTest, OnlyCashMovementsCountAsSuchEvenOnTerminal3234)
{
    Pref::set(prefs::terminalId, "3234");
    pay(sendTicket({burgers()}), 48, ticketStatuses::paid);
    db.payments().withdrawCash(-20, "Milk");
    // Both ends are the same millisecond and both are included, so records made at this moment are
    // found and the one made 1 ms later is not.
    const Period moment{Clock::now(), Clock::now()};
    clock.advance(1ms);
    db.payments().withdrawCash(50, "Float");

    EXPECT_THAT(db.payments().withdrawCashRecord(moment),
                ElementsAre(payment("CashInRecord", -20)));
    EXPECT_EQ(db.payments().getPaymentRecords(moment).size(), 2U);
}

// Two tickets are put on table 3 so that the merge has something to join. Every operation is meant
// to be undone, so they can all use the same ticket and line.
TEST_F(TicketLifeTest, AWriteThatFailsHalfWayLeavesNothingBehind)
{
    db.customers().addCustomer({.customerId = "c", .credit = 10});
    const QString id = sendTicket({burgers()}, {.tableId = 3});
    sendTicket({burgers()}, {.tableId = 3});
    const OrderModel line = linesOf(id)[0];
    clock.advance(1s);

    // Each operation with the last kind of write that it makes.
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"INSERT ON OrderModifierObject", [&] { sendTicket({line}); }},
        {"INSERT ON OrderModifierObject",
         [&] { db.tickets().updateTicket({.ticketId = id, .orders = {line}}); }},
        {"INSERT ON OrderModifierObject", [&] { db.lines().voidUnits(*line.id, 1, ""); }},
        {"UPDATE ON OrderObject", [&] { (void)db.lines().splitLine(*line.id, 2); }},
        {"UPDATE ON OrderObject", [&] { db.tickets().confirmVoid(); }},
        {"UPDATE ON TicketsObject", [&] { finish(db.tickets().splitBill(id, {{line, 1}})); }},
        {"UPDATE ON TicketsObject", [&] { db.tickets().mergeTable(3); }},
        {"UPDATE ON CustomerObject", [&] { db.payments().payLater(id, "c"); }},
        {"INSERT ON PaymentRecordObject", [&] { pay(id, 48, ticketStatuses::paid); }},
        {"INSERT ON PaymentRecordObject",
         [&] { db.payments().refundTickets({.ticketId = id, .amount = 0}); }},
        {"INSERT ON PaymentRecordObject",
         [&] { db.customers().addCreditToCustomer("c", 5, "Cash"); }},
    };
    const auto everything = [&] {
        // Work still pending is finished first, so that a late write can't slip in after the
        // snapshot.
        settle();
        return std::pair(contentsOf<TicketsObject, OrderObject, OrderModifierObject,
                                    PaymentRecordObject, CustomerObject>(),
                         db.sideStore().store().box<SyncEnsure>().query().count());
    };
    const auto before = everything();
    QObject listener;
    // The connection is made after the set-up, whose own signals are legitimate. From here on, a
    // signal would announce a change that was rolled back.
    QObject::connect(&db, &DatabaseController::ticketsChanged, &listener, [] { ADD_FAILURE(); });

    for (const auto& [write, operation] : operations) {
        // ABORT undoes just the failing statement and leaves the transaction open, so the earlier
        // writes vanish only if the operation rolls back itself. The trigger must be dropped
        // before the next round, which creates one of the same name.
        db.store().database().execute(std::string("CREATE TEMP TRIGGER fault BEFORE ") + write
                                      + " BEGIN SELECT RAISE(ABORT, 'fault'); END");
        EXPECT_THROW(operation(), StoreError) << write;
        db.store().database().execute("DROP TRIGGER fault");
        clock.advance(1s);
        EXPECT_EQ(everything(), before) << write;
    }
    // One successful write must add exactly one relay entry. Any left over from the failed
    // operations would push the count higher.
    db.customers().addCreditToCustomer("c", 1, "Cash");
    EXPECT_EQ(everything().second, before.second + 1) << "no cancelled relay goes out later";
}

} // namespace
} // namespace vanu::test
