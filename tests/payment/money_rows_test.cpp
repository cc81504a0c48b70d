// What staff did to make money go astray, one case each, and the sound result now.
#include "model/money_attempt_object.h"
#include "payment/payment_fixture.h"
#include "services/customers/voucher_controller.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;

// The figures below rest on the ticket that ticketId names at the start: it comes to 32.40, and
// its last line is a cake at 8.40. Changing either changes the expected cents in most tests here.
// Amounts go in as dollars, but the checks compare whole cents, so floating-point remainders can't
// decide a result.
class MoneyRows : public PaymentFixture {
protected:
    /// A ticket of that total, which the fixture's helpers then work on.
    void useTicket(double price)
    {
        clock.advance(2s);
        ticketId = sendTicket({cartLine("Soup", price)});
    }
    [[nodiscard]] qint64 overpaid() { return db.payments().overpaidCents(ticket()); }
    /// Paid 32.40 in cash, then the cake returned and 20.00 given back for it: settled, and
    /// over-refunded by 11.60.
    void settleAndGiveBackTooMuch()
    {
        EXPECT_TRUE(pay("Cash", "32.40").next);
        // The helper relies on the cake being the last line. Its 8.40 takes the total from 32.40
        // to 24.00, while giving back 20.00 leaves only 12.40 of the cash: 24.00 - 12.40 = 11.60,
        // the 1160 checked below.
        const OrderModel cake = db.tickets().getTicketLines(ticketId).back();
        ASSERT_EQ(cake.tempRate, 8.4);
        db.payments().refundTickets(
            {.ticketId = ticketId, .selected = {{cake, 1}}, .amount = 20, .paymentName = "Cash"});
        ASSERT_EQ(db.payments().overRefundedCents(ticketId), 1160);
    }
    /// As a peer's copy of the ticket, made after everything here.
    void receiveCopy(const std::function<void(TicketsObject&)>& change)
    {
        TicketsObject copy = ticket();
        // The later stamp makes this the newer copy; with the stored ticket's own stamp it would
        // not stand for a change made after it.
        copy.updateAt += 1000;
        change(copy);
        db.relay().receive("TICKET", toJson(copy));
    }
    // Gives the refusal's message, or an empty text when the change went through. Only MoneyTaken
    // is caught, so another exception still fails the test.
    [[nodiscard]] QString refused(const std::function<void()>& change)
    {
        try {
            change();
        } catch (const MoneyTaken& refusal) {
            return messageOf(refusal);
        }
        return {};
    }
};

TEST_F(MoneyRows, ChangesBelowTheMoneyTakenAreRefusedWithTheAmount)
{
    useTicket(21.10);
    pay("Cash", "20");
    const OrderModel line = db.tickets().getTicketLines(ticketId).front();
    // With 20.00 taken on a 21.10 ticket, each of these would leave a total below the money: a
    // ticket discount, a line discount with a new price, a lower price, and a void.
    const std::function<void()> changes[] = {
        [&] { db.tickets().updateTicketParams(ticketId, {.adjustments = {.discount = 50}}); },
        [&] {
            db.transaction([&] {
                db.lines().discountOrder(*line.id, 100);
                db.tickets().updateTicketPrice(ticketId, 0);
            });
        },
        [&] { db.tickets().updateTicketPrice(ticketId, 12); },
        [&] { db.tickets().voidTicket(ticketId, ""); },
    };
    for (const auto& change : changes)
        EXPECT_EQ(refused(change), "$20.00 is already paid: refund first");
    EXPECT_EQ(ticket().ticketStatus, "UNPAID");
    EXPECT_EQ(toCents(ticket().paid), 2000);
    // The second change discounts the line inside the transaction it shares with the price.
    // Finding no discount here shows that the refusal undid the whole transaction, not just the
    // price.
    EXPECT_EQ(db.tickets().getTicketLines(ticketId).front().rateOfDiscount.value_or(0), 0);
    // A change that keeps the money covered goes through.
    EXPECT_EQ(refused([&] { db.tickets().updateTicketPrice(ticketId, 20); }), "");
}

TEST_F(MoneyRows, ACardRecoveredAfterCashIsRecordedAndShownOverpaid)
{
    bank.script({Script::DropLink});
    EXPECT_FALSE(payByCard().recorded);
    EXPECT_EQ(takeCrashReports().size(), 1);
    // While the device can't be asked about its last payment, the card attempt stays unresolved,
    // and the cash then settles the same ticket.
    dialogs.queriesLastPayment = false;
    EXPECT_TRUE(pay("Cash", "32.40").next);
    // The device takes no other card meanwhile, on this ticket or the next.
    useTicket(10);
    EXPECT_FALSE(payByCard("10").recorded);
    // Still the one transaction from the first ticket: the second card payment never reached the
    // bank.
    EXPECT_EQ(bank.transactions().size(), 1);

    dialogs.queriesLastPayment = true;
    restartAndRecover();
    EXPECT_TRUE(db.journal().openAttempts().empty());
    // useTicket pointed ticketId at the second ticket, so the first must be looked up before its
    // records can be checked.
    const QString first = db.box<TicketsObject>().all().front().ticketId;
    ticketId = first;
    EXPECT_THAT(records(), ElementsAre("Cash 32.4", "EFTPOS 32.4"));
    EXPECT_EQ(ticket().ticketStatus, "PAID");
    // Cash and card each brought 32.40 for a total of 32.40, so one full payment is over.
    EXPECT_EQ(overpaid(), 3240);
    EXPECT_EQ(overpaidText(overpaid()), "Overpaid by $32.40");
    EXPECT_EQ(bank.chargedCents(), 3240);
}

TEST_F(MoneyRows, ACardRecoveredOnATicketSettledAndGivenBackTooMuchLeavesItPaid)
{
    bank.script({Script::DropLink});
    EXPECT_FALSE(payByCard("10").recorded);
    EXPECT_EQ(takeCrashReports().size(), 1);
    dialogs.queriesLastPayment = false;
    settleAndGiveBackTooMuch();

    dialogs.queriesLastPayment = true;
    restartAndRecover();
    EXPECT_THAT(records(), ElementsAre("Cash 32.4", "Cash -20.0", "EFTPOS 10.0"));
    EXPECT_EQ(ticket().ticketStatus, "PAID") << "money that comes never makes it owe";
    // The recovered 10.00 reduces the 11.60 given back too much to 1.60; it is not counted as a
    // new overpayment.
    EXPECT_EQ(db.payments().overRefundedCents(ticketId), 160);
}

TEST_F(MoneyRows, AVoucherOnATicketSettledAndGivenBackTooMuchLeavesItPaid)
{
    settleAndGiveBackTooMuch();
    ASSERT_TRUE(recordVoucherPayment(db, ticketId, 5, {}));
    EXPECT_EQ(ticket().ticketStatus, "PAID") << "money that comes never makes it owe";
    // The same sum with a voucher: 11.60 - 5.00 = 6.60.
    EXPECT_EQ(db.payments().overRefundedCents(ticketId), 660);
}

TEST_F(MoneyRows, AnApprovalOnATicketThatAPeerVoidedIsRecordedAndTheTicketStaysVoid)
{
    bank.script({.held = true});
    auto payment = begin("EFTPOS", "32.40");
    // The charge must have reached the bank before the peer's void arrives; otherwise the test
    // would cover a payment started on a void ticket.
    awaitTransactions(1);
    receiveCopy([](TicketsObject& copy) { copy.ticketStatus = "VOID"; });
    bank.heal();
    EXPECT_TRUE(finish(std::move(payment)).recorded);
    EXPECT_THAT(records(), ElementsAre("EFTPOS 32.4"));
    EXPECT_EQ(ticket().ticketStatus, "VOID");
    // A void ticket owes nothing, so the whole 32.40 counts as overpaid.
    EXPECT_EQ(overpaid(), 3240);
}

TEST_F(MoneyRows, ACardRefundWithNoAnswerStaysOpenAndIsRecordedAfterARestart)
{
    Pref::set(prefs::paymentType, cardBackEnd::windcave);
    payByCard();
    bank.script({Script::Garble});
    prompts.answers = {true};
    dialogs.refundMethod = "EFTPOS";
    auto refund = payments->refund({.ticketId = ticketId, .amount = 5});
    // The purchase was the first transaction and the refund is the second, so the clock moves only
    // once the refund is with the bank.
    awaitTransactions(2);
    clock.advance(6min);
    EXPECT_FALSE(finish(std::move(refund)));
    // A refund without an answer is not taken as failed: its attempt stays in the journal, which
    // lets the restart find it and write the -5.00 record.
    ASSERT_EQ(db.journal().openAttempts().size(), 1);
    EXPECT_EQ(db.journal().openAttempts().front().road, moneyRoads::refund);

    bank.heal();
    prompts.answers = {true};
    restartAndRecover();
    EXPECT_TRUE(db.journal().openAttempts().empty());
    EXPECT_THAT(records(), ElementsAre("EFTPOS 32.4", "EFTPOS -5.0"));
    EXPECT_EQ(bank.chargedCents(), 3240 - 500);
}

TEST_F(MoneyRows, ARefundCountsThePeersRefundsAndPaymentsCountEveryTerminal)
{
    pay("Cash", "32.40");
    PaymentRecordObject refund = PaymentAccess::newRecord("Cash", -32.4);
    refund.recordId = "peer refund";
    refund.terminalId = 99;
    refund.ticketId = ticketId;
    refund.refund = 1;
    db.relay().receive("PAYMENT_RECORD", toJson(refund));
    // The peer's -32.40 cancels our 32.40, so nothing is left to give back and the refund below is
    // turned down.
    EXPECT_EQ(ticket().paid, 0);
    dialogs.refundMethod = "Cash";
    prompts.answers = {true};
    EXPECT_FALSE(finish(payments->refund({.ticketId = ticketId, .amount = 32.4})));
    EXPECT_EQ(prompts.shown.front(), "Cannot Refund");
}

TEST_F(MoneyRows, PartPaymentsOfTwoTillsAddUpWhateverOrderTheirTicketsCome)
{
    receiveCopy([](TicketsObject& copy) { copy.gratuity = 0; });
    const TicketsObject early = ticket();
    peerPays(10);
    pay("Cash", "10");
    // The peer's copy from before our payment, and one that crossed it.
    TicketsObject stale = early;
    // Both copies know only the peer's 10.00. Taking either one's figure would lose our own 10.00,
    // so the 20.00 expected below has to come from adding up the records.
    stale.paid = 10;
    db.relay().receive("TICKET", toJson(stale));
    receiveCopy([](TicketsObject& copy) { copy.paid = 10; });
    EXPECT_EQ(toCents(ticket().paid), 2000);
    EXPECT_TRUE(pay("Cash", "20").next);
    EXPECT_EQ(overpaid(), 0);
    // Of the last 20.00 tendered only 12.40 is recorded, the rest of 32.40 after two payments of
    // 10.00.
    EXPECT_THAT(records(), ElementsAre("Cash 10.0", "Cash 10.0", "Cash 12.4"));
}

TEST_F(MoneyRows, APeersCardRecordMakesTheReferenceUsed)
{
    Pref::set(prefs::paymentType, cardBackEnd::windcave);
    peerPays(10, "EFTPOS");
    bank.script({.held = true});
    auto payment = begin("EFTPOS", "22.40");
    awaitTransactions(1);
    ASSERT_EQ(db.journal().openAttempts().size(), 1);
    // The answer is held so the attempt can be read while open. It counts the peer's card record
    // although this till has taken no card on the ticket.
    EXPECT_EQ(db.journal().openAttempts().front().earlierCards, 1);
    bank.heal();
    EXPECT_TRUE(finish(std::move(payment)).next);
}

TEST_F(MoneyRows, APeersCopyNeverTakesAPaidTicketBelowItsRecords)
{
    pay("Cash", "32.40");
    const std::optional<QString> statuses[] = {"unpaid", std::nullopt, " UNPAID", "UNPAID"};
    for (const auto& status : statuses) {
        receiveCopy([&](TicketsObject& copy) {
            copy.ticketStatus = status;
            copy.paid = 0.01;
        });
        EXPECT_EQ(ticket().ticketStatus, "PAID") << status.value_or("none").toStdString();
        EXPECT_EQ(toCents(ticket().paid), 3240);
    }
    // Once its records no longer cover it, it owes again.
    receiveCopy([](TicketsObject& copy) {
        copy.ticketStatus = "UNPAID";
        // The gratuity lifts the total to 42.40 against records of 32.40, so this time the peer's
        // status is accepted.
        copy.gratuity = 10;
    });
    EXPECT_EQ(ticket().ticketStatus, "UNPAID");
}

TEST_F(MoneyRows, ATcpReplyForAnotherTransactionIsNoApproval)
{
    bank.script({.answersForAnother = true});
    EXPECT_FALSE(payByCard().recorded);
    EXPECT_TRUE(records().isEmpty());
    ASSERT_EQ(db.journal().openAttempts().size(), 1);
    // The attempt is kept as unknown, not closed as declined, because a reply about another
    // transaction says nothing about this one.
    EXPECT_EQ(db.journal().openAttempts().front().state, attemptStates::unknown);
}

TEST_F(MoneyRows, AWindcaveSurchargeOnALargeTicketMakesTheTotalWhatWasTaken)
{
    Pref::setAll({{prefs::paymentType, cardBackEnd::windcave}, {prefs::surchargeEnable, true}});
    useTicket(987.65);
    bank.script({.surchargeCents = 1531});
    EXPECT_TRUE(payByCard("987.65").next);
    const Bill bill = *Bill::load(db, ticketId);
    // The surcharge joins the ticket's total as well as the money taken: 987.65 + 15.31 = 1002.96
    // on both sides, which leaves nothing due.
    EXPECT_EQ(toCents(ticketTotal(bill.subtotal, adjustmentsOf(bill.ticket))), 98765 + 1531);
    EXPECT_EQ(db.payments().takenCents(ticketId), 98765 + 1531);
    EXPECT_EQ(bank.chargedCents(), 98765 + 1531);
    EXPECT_EQ(bill.dueCents(), 0);
}

TEST_F(MoneyRows, AWindcaveSurchargeAfterAReturnIsNoOverpayment)
{
    Pref::setAll({{prefs::paymentType, cardBackEnd::windcave}, {prefs::surchargeEnable, true}});
    // The cake returned before anything was paid: the ticket comes to 24.00.
    const OrderModel cake = db.tickets().getTicketLines(ticketId).back();
    ASSERT_EQ(cake.tempRate, 8.4);
    db.payments().refundTickets(
        {.ticketId = ticketId, .selected = {{cake, 1}}, .amount = 0, .paymentName = "Cash"});
    bank.script({.surchargeCents = 50});
    EXPECT_TRUE(payByCard("24").next);
    // 24.00 plus the 0.50 surcharge. The total must rise by the same 0.50 on top of the return, or
    // the surcharge would show as overpaid.
    EXPECT_EQ(db.payments().takenCents(ticketId), 2450);
    EXPECT_EQ(db.payments().dueCents(ticket()), 0);
    EXPECT_EQ(overpaid(), 0);
}

TEST_F(MoneyRows, RefundingThePartPaidOnAPayLaterTicketLeavesItOwing)
{
    db.customers().addCustomer({.customerId = "c"});
    useTicket(18.40);
    pay("Cash", "10");
    db.payments().payLater(ticketId, "c");
    ASSERT_EQ(ticket().ticketStatus, "LATER");
    // No lines are selected, so only money goes back. The ticket ends with nothing paid, yet stays
    // LATER and does not turn UNPAID.
    db.payments().refundTickets({.ticketId = ticketId, .amount = 10, .paymentName = "Cash"});
    EXPECT_EQ(ticket().ticketStatus, "LATER");
    EXPECT_EQ(ticket().paid, 0);
}

} // namespace
} // namespace vanu::test
