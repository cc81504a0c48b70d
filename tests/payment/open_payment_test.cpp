// A new payment while the outcome of an earlier card payment is open.
#include "payment/payment_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests that loop over these run the same steps on each back end, and their totals of charged
// cents add up all three.
constexpr const char* backEnds[] = {cardBackEnd::tcpTerminal, cardBackEnd::windcave,
                                    cardBackEnd::smartConnect};

// Leaves a card payment without a known outcome, then starts another payment and checks which of
// the two is charged and recorded.
class OpenPayment : public PaymentFixture {
protected:
    /// The device does not decide in time, and staff choose "Decline".
    void leaveOpen(const QString& amount, Script::Outcome outcome = Script::Approve)
    {
        // The outcome is fixed now but held back, so a later query finds the card approved or
        // declined as the test chose.
        bank.script({.outcome = outcome, .held = true});
        const std::size_t earlier = bank.transactions().size();
        auto payment = begin("EFTPOS", amount);
        // The clock may move only once the device has the new transaction. Otherwise the time
        // could run out on a payment that never reached it.
        awaitTransactions(earlier + 1);
        clock.advance(6min);
        EXPECT_FALSE(finish(std::move(payment)).recorded);
        // From here the device answers again, so the next payment or a recovery can learn the
        // outcome.
        bank.heal();
    }

    // Replaces `ticketId`, which the fixture's payments go to, so a test that still needs the
    // ticket before must keep its id first.
    void nextCustomer()
    {
        clock.advance(2s);
        ticketId = sendTicket({cartLine("Platter", 50)});
    }
};

TEST_F(OpenPayment, ASecondTryAfterAFailedWriteRecordsTheFirstChargeAndTakesNothing)
{
    for (const char* backEnd : backEnds) {
        SCOPED_TRACE(backEnd);
        Pref::set(prefs::paymentType, backEnd);
        nextCustomer();
        // Only the insert of a payment record fails, so the card is charged and the money cannot
        // be written down.
        db.store().database().execute("CREATE TRIGGER full BEFORE INSERT ON PaymentRecordObject "
                                      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        prompts.answers = {true, true};
        EXPECT_FALSE(payByCard("25").recorded);
        EXPECT_FALSE(payByCard("25").recorded);
        EXPECT_EQ(takeCrashReports().size(), 2);
        db.store().database().execute("DROP TRIGGER full");

        // The third try finds the 25.00 already charged and records that. It has `recorded` but
        // not `next`, as 25.00 of the 50.00 is still due, and the ticket is reloaded once to show
        // it.
        int reloads = 0;
        const SettlementResult result = finish(payments->settle(
            {.ticketId = ticketId, .paymentName = "EFTPOS", .tendered = "25", .reload = [&] {
                 ++reloads;
             }}));
        EXPECT_TRUE(result.recorded && !result.next);
        EXPECT_EQ(reloads, 1);
        EXPECT_THAT(records(), ElementsAre("EFTPOS 25.0"));
    }
    // One charge of 2500 cents on each of three back ends, though each was tried three times.
    EXPECT_EQ(bank.chargedCents(), 7500);
}

TEST_F(OpenPayment, CashIsNotTakenForATicketThatTheCardHasPaid)
{
    leaveOpen("32.40");
    auto cash = payments->fastPay({.ticketId = ticketId, .paymentName = "Cash"});
    // The cash payment first has to learn what became of the card, and the till counts as busy
    // meanwhile.
    EXPECT_TRUE(payments->isBusy());
    EXPECT_TRUE(finish(std::move(cash)).next);
    EXPECT_THAT(records(), ElementsAre("EFTPOS 32.4"));
}

TEST_F(OpenPayment, AChargeFoundAfterAVoidIsRecordedAndTheTicketStaysVoid)
{
    leaveOpen("32.40");
    // The ticket is voided while the charge is still unknown. Recovery must write down the money
    // without turning the ticket to paid.
    db.tickets().voidTicket(ticketId, "Walked out");
    finish(payments->recoverInterruptedPayment());
    EXPECT_THAT(records(), ElementsAre("EFTPOS 32.4"));
    EXPECT_EQ(storedTicket(ticketId).ticketStatus, "VOID");
}

TEST_F(OpenPayment, AnotherTicketsChargeIsRecordedAndNamedBeforeTheNextCardButNotBeforeCash)
{
    leaveOpen("32.40");
    const QString first = ticketId;
    nextCustomer();
    // Cash on another ticket needs no card device, so it goes through without a question about the
    // open payment.
    pay("Cash", "10");
    EXPECT_EQ(dialogs.lastPaymentQuestions, 0);

    EXPECT_TRUE(payByCard("50").next);
    EXPECT_TRUE(prompts.shown.join(' ').contains("$32.40 for ticket " + first));
    EXPECT_EQ(storedTicket(first).ticketStatus, "PAID");
    EXPECT_THAT(records(), ElementsAre("Cash 10.0", "EFTPOS 40.0"));
    // The first ticket's 32.40 and the 40.00 left of the second one's 50.00 after 10.00 in cash;
    // the cash itself never reaches the bank.
    EXPECT_EQ(bank.chargedCents(), 7240);
}

TEST_F(OpenPayment, OneThatWasDeclinedGivesWayToAPaymentOfWhatIsDueByThen)
{
    for (const char* backEnd : backEnds) {
        SCOPED_TRACE(backEnd);
        Pref::set(prefs::paymentType, backEnd);
        nextCustomer();
        leaveOpen("50", Script::Decline);
        auto second = begin("EFTPOS", "50");
        // The amount due changes after the second payment has begun. It must be worked out again
        // once the first is known to be declined: 50 - 20 leaves 30 to charge, not the 50
        // tendered.
        db.tickets().updateTicketParams(ticketId, {.paid = 20});
        EXPECT_TRUE(finish(std::move(second)).next);
        EXPECT_THAT(records(), ElementsAre("EFTPOS 30.0"));
    }
    EXPECT_EQ(bank.chargedCents(), 9000);
}

TEST_F(OpenPayment, ADeviceThatStaysAwayKeepsItOpenAndCancelLetsStaffSellOnlyByOtherMeans)
{
    leaveOpen("32.40");
    shop.cardTerminal().switchOff();
    shop.windcave().takeDown();
    shop.smartConnect().takeDown();
    for (const char* backEnd : backEnds) {
        SCOPED_TRACE(backEnd);
        // The same open attempt is handed to each back end in turn, and none of them can be
        // reached to say how it ended.
        moveOpenAttemptTo(backEnd);
        prompts.shown.clear();
        auto second = begin("EFTPOS", "32.40");
        clock.advance(20s);
        EXPECT_FALSE(finish(std::move(second)).recorded);
        EXPECT_EQ(prompts.shown.size(), 1);
        EXPECT_TRUE(PaymentInFlight::exists());
    }
    EXPECT_THAT(records(), IsEmpty());

    moveOpenAttemptTo(cardBackEnd::tcpTerminal);
    // Staff choose not to query the open payment, which lets cash through but leaves the attempt
    // in place.
    dialogs.queriesLastPayment = false;
    EXPECT_TRUE(pay("Cash", "10").recorded);
    EXPECT_TRUE(PaymentInFlight::exists());
    shop.cardTerminal().switchOn();
    // The terminal takes no new card until its open one is resolved.
    EXPECT_FALSE(payByCard().recorded);
    EXPECT_TRUE(prompts.shown.last().contains("is still open"));
    dialogs.queriesLastPayment = true;
    EXPECT_TRUE(payByCard("22.40").next);
    // Whatever the bank charged must be on the ticket, along with the 1000 cents of cash.
    EXPECT_EQ(toCents(ticket().paid), bank.chargedCents() + 1000);
}

TEST_F(OpenPayment, APlainSmartConnectRefusalRaisesNoQuestion)
{
    Pref::set(prefs::paymentType, cardBackEnd::smartConnect);
    // A refusal is a known outcome, so the next card payment goes ahead without asking staff about
    // this one.
    payByCard("10.51");
    EXPECT_TRUE(payByCard().next);
    EXPECT_EQ(dialogs.lastPaymentQuestions, 0);
}

} // namespace
} // namespace vanu::test
