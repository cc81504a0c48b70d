/*
 * Checks that the bank's ledger, the payment records and the ticket agree after a card payment,
 * however it ended. A table of cases runs three back ends through approval, decline, a busy or
 * garbled answer, a lost link and a restart, and the recovery then has to settle what was left
 * open. The single tests below cover what the table cannot, such as surcharges, failed writes and
 * two payments of the same amount. In most of them a payment is begun, cut off or finished, and
 * followed by restartAndRecover(), which must neither lose a charge nor record it twice.
 */
#include "payment/payment_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* tcp = cardBackEnd::tcpTerminal;
constexpr const char* windcave = cardBackEnd::windcave;
constexpr const char* cloud = cardBackEnd::smartConnect;
constexpr const char* checkTheMachine = paymentText::checkTheMachine;

// One row of the table. The ending is the state right after the payment, before any recovery:
// recorded, refused with nothing pending, or left open for the recovery to settle.
struct Case {
    const char* name;
    const char* backEnd;
    /// A held one is interrupted by a restart.
    Script script;
    /// What staff are told or asked. They decline every question.
    const char* message;
    enum { Recorded, Refused, LeftOpen } ending;
};

// The same event may end differently by back end. After a lost link the tcp payment stays open,
// while Windcave still reports the approval. A cloud decline leaves the attempt open, where the
// other two close it as refused.
const Case cases[] = {
    {"TcpApproved", tcp, {Script::Approve}, "Payment Successful", Case::Recorded},
    {"TcpSigned", tcp, {Script::ApproveWithSignature}, "Payment Successful", Case::Recorded},
    {"TcpDeclined", tcp, {Script::Decline}, "Transaction declined", Case::Refused},
    {"TcpBusy", tcp, {Script::Busy}, "Terminal Busy", Case::Refused},
    {"TcpGarbled", tcp, {Script::Garble}, checkTheMachine, Case::LeftOpen},
    {"TcpLinkLost", tcp, {Script::DropLink}, checkTheMachine, Case::LeftOpen},
    {"TcpRestartApproved", tcp, {Script::Approve, true}, nullptr, Case::LeftOpen},
    {"TcpRestartDeclined", tcp, {Script::Decline, true}, nullptr, Case::LeftOpen},

    {"WindcaveApproved", windcave, {Script::Approve}, "APPROVED  ", Case::Recorded},
    {"WindcaveDeclined", windcave, {Script::Decline}, "DECLINED  ", Case::Refused},
    {"WindcaveBusy", windcave, {Script::Busy}, "TERMINAL BUSY  ", Case::Refused},
    {"WindcaveGarbled", windcave, {Script::Garble}, checkTheMachine, Case::LeftOpen},
    {"WindcaveLinkLost", windcave, {Script::DropLink}, "APPROVED  ", Case::Recorded},
    {"WindcaveRestartApproved", windcave, {Script::Approve, true}, nullptr, Case::LeftOpen},
    {"WindcaveRestartDeclined", windcave, {Script::Decline, true}, nullptr, Case::LeftOpen},

    {"CloudApproved", cloud, {Script::Approve}, "Payment Successful", Case::Recorded},
    {"CloudDeclined", cloud, {Script::Decline}, "OK-DECLINED", Case::LeftOpen},
    {"CloudBusy", cloud, {Script::Busy}, "OK-UNAVAILABLE", Case::LeftOpen},
    {"CloudGarbled", cloud, {Script::Garble}, "Accept or decline payment", Case::LeftOpen},
    {"CloudLinkLost", cloud, {Script::DropLink}, "Accept or decline payment", Case::LeftOpen},
    {"CloudRestartApproved", cloud, {Script::Approve, true}, nullptr, Case::LeftOpen},
    {"CloudRestartDeclined", cloud, {Script::Decline, true}, nullptr, Case::LeftOpen},
};

class CardOutcome : public PaymentFixture, public testing::WithParamInterface<Case> {};

TEST_P(CardOutcome, TheLedgerAndTheRecordsAgreeAfterRecovery)
{
    const Case& row = GetParam();
    Pref::set(prefs::paymentType, row.backEnd);
    bank.script(row.script);

    // The 80 is more than the ticket's 32.40, and 32.40 is what gets charged.
    auto payment = begin("EFTPOS", "80");
    awaitTransactions(1);
    // A garbled reply settles nothing, so the payment ends after its waits have run out. The clock
    // is moved by hand and the test need not sit through them.
    if (row.script.outcome == Script::Garble) {
        clock.advance(2s);
        clock.advance(5min);
    }
    // A held payment is never finished here. It is cut off below, which is why those rows have no
    // message.
    if (!row.script.held) {
        EXPECT_EQ(finish(std::move(payment)).recorded, row.ending == Case::Recorded);
        // The first question after a request with no answer names what it was for.
        const QString asked =
            QString(row.message) == checkTheMachine
                ? QString("%1\n$32.40 for ticket %2").arg(checkTheMachine, ticket().ticketId)
                : QString(row.message);
        EXPECT_THAT(prompts.shown, ElementsAre(asked));
    }
    EXPECT_EQ(records().size(), row.ending == Case::Recorded ? 1 : 0);
    EXPECT_EQ(PaymentInFlight::exists(), row.ending == Case::LeftOpen);
    // A lost link may leave crash reports behind. They are collected here, whatever their number.
    if (row.script.outcome == Script::DropLink)
        std::ignore = takeCrashReports();

    // The waits go first, because a healed bank would otherwise let the held payment complete in
    // the usual way instead of being interrupted.
    cancelAllWaits();
    bank.heal();
    // The second start must change nothing: a recovery that ran twice would show up as a second
    // record.
    for (int starts = 0; starts < 2; ++starts) {
        prompts.answers = {true};
        restartAndRecover();
    }
    // The bank's own view decides what the till must hold. For a charge that is 3240 cents, one
    // record of 32.4 and a paid ticket, and otherwise nothing at all.
    const bool charged = bank.transactions().front().isCharged();
    EXPECT_EQ(bank.chargedCents(), charged ? 3240 : 0);
    EXPECT_EQ(records(), charged ? QStringList{"EFTPOS 32.4"} : QStringList{});
    EXPECT_EQ(ticket().ticketStatus, charged ? "PAID" : "UNPAID");
    EXPECT_EQ(toCents(ticket().paid), bank.chargedCents());
    EXPECT_EQ(dialogs.openDialogs, 0);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(AllBackEnds, CardOutcome, testing::ValuesIn(cases),
                         [](const auto& row) { return row.param.name; });

class CardPayment : public PaymentFixture {
protected:
    /// The terminal goes down while the customer pays, and the card is charged.
    void interrupt(Task<SettlementResult>, std::size_t transaction = 1)
    {
        // Counts the bank's transactions since the start of the test, so pass 2 if one was made
        // before. The task is held by the parameter and lives until this function returns.
        awaitTransactions(transaction);
        cancelAllWaits();
        bank.heal();
    }
};

TEST_F(CardPayment, StaffMayAcceptAnUnconfirmedPaymentAndTheCustomerIsNotToldItFailed)
{
    // Staff answer yes to the question about the missing confirmation. That alone makes the
    // payment count as recorded and closes the attempt.
    prompts.answers = {true};
    EXPECT_TRUE(payByCard("10.91").recorded);
    EXPECT_EQ(takeCrashReports().size(), 1);
    EXPECT_THAT(records(), ElementsAre("EFTPOS 10.91"));
    EXPECT_FALSE(PaymentInFlight::exists());
    EXPECT_FALSE(display.join(' ').contains("Payment failed"));
}

TEST_F(CardPayment, TheCustomerDisplayShowsTheTicketThatIsPaidDeclinedOrApproved)
{
    Pref::set(prefs::customerDisplay, true);
    // The decline comes first, since an approval would pay the ticket and leave nothing to charge
    // in the second round.
    for (const Script::Outcome outcome : {Script::Decline, Script::Approve}) {
        // The display still shows another ticket, as after that one was opened and left.
        events.fireCustomerDisplay(Json::array({{{"id", "other"}}}));
        // Drops the other ticket's message, so that the first entry afterwards is the one the
        // payment sent.
        display.clear();
        bank.script({outcome});
        payByCard();
        ASSERT_GE(display.size(), 2);
        const Json cart = parseJson(display.front().toUtf8()).value_or(Json());
        ASSERT_EQ(member(cart, "orders").size(), 2U) << display.front().toStdString();
        EXPECT_EQ(textOf(cart["orders"][0]["menu"]["name"]), "Burger");
        EXPECT_EQ(textOf(cart["orders"][1]["menu"]["name"]), "Cake");
        EXPECT_TRUE(display.join('\n').contains(outcome == Script::Decline ? "Payment failed"
                                                                           : "Payment success"))
            << display.join('\n').toStdString();
    }
}

TEST_F(CardPayment, ADeviceThatCannotBeReachedIsARefusal)
{
    Pref::set(prefs::alertOnDeclinedPayments, true);
    shop.cardTerminal().switchOff();
    shop.windcave().takeDown();
    for (const char* backEnd : {tcp, windcave}) {
        Pref::set(prefs::paymentType, backEnd);
        EXPECT_FALSE(payByCard().recorded);
        // The request never reached a device, so nothing can have been charged and there is
        // nothing to recover.
        EXPECT_FALSE(PaymentInFlight::exists());
    }
    EXPECT_THAT(prompts.shown, ElementsAre("Host Unavailable", "Host Unavailable"));
    EXPECT_EQ(speaker.played.size(), 2);
}

TEST_F(CardPayment, WindcaveIsNotPolledWhenItRejectsTheCredential)
{
    Pref::set(prefs::paymentType, windcave);
    shop.windcave().inject({.reply = sandbox::Reply::refusal(401, "Unauthenticated.")});
    EXPECT_FALSE(payByCard().recorded);
    // The one request is the purchase itself. A status query after it would make two.
    EXPECT_EQ(shop.windcave().requests().size(), 1);
    EXPECT_FALSE(PaymentInFlight::exists());
}

TEST_F(CardPayment, AFailedWriteKeepsNothingButTheNoteFromWhichTheRecoveryRecords)
{
    const OrderModel burger = db.tickets().getTicketLines(ticketId).front();
    // Makes SQLite reject the insert of the record. The abort undoes that statement alone, so the
    // zeros checked below show that the till took back its other changes too.
    db.store().database().execute("CREATE TRIGGER full BEFORE INSERT ON PaymentRecordObject "
                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_FALSE(finish(payments->settle({.ticketId = ticketId,
                                          .paymentName = "EFTPOS",
                                          .tendered = "12",
                                          .cashOut = 20,
                                          .selection = {{burger, 1}},
                                          .selectionTotal = 12}))
                     .recorded);
    EXPECT_EQ(takeCrashReports().size(), 1);
    EXPECT_EQ(closingNotice(), "Error Something went wrong");
    EXPECT_THAT(prompts.shown, IsEmpty());
    EXPECT_EQ(ticket().paid, 0);
    EXPECT_EQ(db.tickets().getTicketLines(ticketId).front().paidCount, 0);

    db.store().database().execute("DROP TRIGGER full");
    // The card was charged although nothing could be stored. The recovery records it from the note
    // once inserts work again.
    restartAndRecover();
    EXPECT_THAT(records(), ElementsAre("EFTPOS 12.0"));
    // The cash-out is kept apart from the amount paid: 12 counts towards the ticket, which stays
    // unpaid because it comes to 32.40.
    EXPECT_EQ(db.payments().getPaymentRecordByTicket(ticketId).front().cashOut, 20);
    EXPECT_EQ(ticket().ticketStatus, "UNPAID");
}

TEST_F(CardPayment, TheRecoveryTellsARecordedPaymentFromAnEqualEarlierOne)
{
    payByCard("10");
    // Sets the mark by hand, as if the till had stopped after storing the record but before
    // clearing it. The recovery must see that this payment is already there.
    Pref::set(prefs::paymentStatus, "INCOMPLETE");
    restartAndRecover();
    EXPECT_THAT(records(), ElementsAre("EFTPOS 10.0"));

    interrupt(begin("EFTPOS", "10"), 2);
    start(dialogs);
    // Staff put off the question about the last payment, so the second 10 stays open while cash is
    // taken.
    dialogs.queriesLastPayment = false;
    pay("Cash", "12.40");
    dialogs.queriesLastPayment = true;
    restartAndRecover();
    // Now the equal amount is a payment of its own and gets a second record. 10 + 12.40 + 10 makes
    // the 32.40 that closes the ticket.
    EXPECT_THAT(records(), ElementsAre("EFTPOS 10.0", "Cash 12.4", "EFTPOS 10.0"));
    EXPECT_EQ(ticket().paid, 32.4);
    EXPECT_EQ(ticket().ticketStatus, "PAID");
}

TEST_F(CardPayment, TheRecoveryKeepsThePaymentWhileItsDeviceIsAwayAndOnCancel)
{
    interrupt(begin("EFTPOS", "10"));
    shop.cardTerminal().switchOff();
    shop.smartConnect().takeDown();
    shop.windcave().takeDown();
    for (const char* backEnd : {tcp, cloud, windcave}) {
        moveOpenAttemptTo(backEnd);
        auto recovery = payments->recoverInterruptedPayment();
        // Takes the recovery past its waits for a device that does not answer. Giving up must
        // leave both the mark and the open attempt in place.
        clock.advance(6min);
        finish(std::move(recovery));
        EXPECT_TRUE(PaymentInFlight::exists() && hasOpenAttempt()) << backEnd;
    }
    // The other way to leave it unsettled: staff decline to look into it, which must not discard
    // the attempt either.
    dialogs.queriesLastPayment = false;
    restartAndRecover();
    EXPECT_TRUE(hasOpenAttempt());
    EXPECT_THAT(records(), IsEmpty());
}

TEST_F(CardPayment, AnEarlierApprovalDoesNotPayForAPurchaseThatNeverStarted)
{
    for (const char* backEnd : {windcave, cloud}) {
        Pref::set(prefs::paymentType, backEnd);
        payByCard("10");
        // Loses a single POST, so the purchase never starts while later requests get through. The
        // cast below gives both branches a common type, as the two services are different classes.
        const sandbox::Fault lost{.method = "POST", .times = 1};
        (backEnd == cloud ? static_cast<sandbox::HttpService&>(shop.smartConnect())
                          : shop.windcave())
            .inject(lost);
        EXPECT_FALSE(payByCard("5").recorded);

        restartAndRecover();
        ASSERT_EQ(prompts.shown.size(), 1);
        // The approval of the earlier 10 is the last thing the back end knows. The recovery must
        // ask about the 5 instead of taking that approval for it.
        EXPECT_TRUE(prompts.shown[0].contains("$5.00 for ticket " + ticketId));
        EXPECT_FALSE(PaymentInFlight::exists());
    }
    EXPECT_EQ(toCents(ticket().paid), bank.chargedCents());
}

TEST_F(CardPayment, AWindcaveSurchargeCountsOnceAndOnlyWhenApproved)
{
    Pref::setAll({{prefs::paymentType, windcave}, {prefs::surchargeEnable, true}});
    ticketId = sendTicket({cartLine("Platter", 50)});
    // The surcharge is a percentage: 2 on the 50.00 platter is 1.00, so the ticket comes to 51.00.
    db.tickets().updateTicketParams(ticketId, {.adjustments = {.surcharge = 2}});

    bank.script({.outcome = Script::Decline, .surchargeCents = 75});
    payByCard("51");
    // The declined payment's 75 cents were never taken, so they must not enter the ticket.
    EXPECT_EQ(ticket().surcharge, 2);

    bank.script({.surchargeCents = 75});
    finish(payments->fastPay({.ticketId = ticketId, .paymentName = "EFTPOS"}));
    EXPECT_THAT(records(), ElementsAre("EFTPOS 51.75"));
    // The terminal's 0.75 joins the 1.00 already there, and 1.75 on 50.00 is 3.5 percent.
    EXPECT_EQ(ticket().surcharge, 3.5);
    EXPECT_EQ(closingNotice(), "Balance 0.00");

    ticketId = sendTicket({cartLine("Platter", 50)});
    bank.script({.surchargeCents = 100});
    // The third transaction at the bank, after the decline and the approval above.
    interrupt(begin("EFTPOS", "50"), 3);
    restartAndRecover();
    EXPECT_THAT(records(), ElementsAre("EFTPOS 51.0"));
    // The recovery adds the surcharge as well: 1.00 on 50.00 is 2 percent, and 51 is paid.
    EXPECT_EQ(ticket().surcharge, 2);
    EXPECT_EQ(ticket().paid, 51);
}

TEST_F(CardPayment, ThePaymentLogHoldsTheExchangeButNoSecret)
{
    Pref::setAll({{prefs::paymentType, windcave}, {prefs::cardServiceKey, "t0p-secret"}});
    payByCard();
    // Shows that the key really was sent. Its absence from the log would mean little otherwise.
    EXPECT_TRUE(shop.windcave().requests().front().body.contains("t0p-secret"));

    QFile file(folders.documents + "/payment_log.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    EXPECT_TRUE(log.startsWith("2026-03-10 09:41:00.000 <?xml"));
    EXPECT_TRUE(log.contains("<Amount>32.4</Amount>") && log.contains("<RT>APPROVED</RT>"));
    EXPECT_FALSE(log.contains("t0p-secret") || log.contains(sandbox::HitService::authorization));
}

TEST_F(CardPayment, SmartConnectWaitsNinetySecondsButNeverDiscardsACompletedReply)
{
    Pref::set(prefs::paymentType, cloud);
    dialogs.queriesLastPayment = false;
    for (const bool completed : {false, true}) {
        bank.script({.held = true});
        auto payment = begin("EFTPOS", "10");
        // The bank's count includes the transaction of the first round.
        awaitTransactions(completed ? 2 : 1);
        // One second past the limit in both rounds. What differs is whether the bank has completed
        // the payment by the time the till looks again.
        clock.setTime(Clock::now().addSecs(91));
        if (completed)
            bank.heal();
        EXPECT_EQ(finish(std::move(payment)).recorded, completed);
        // As after staff had found it declined on the machine.
        for (const MoneyAttemptObject& open : db.journal().openAttempts())
            db.journal().markRefused(open.attemptId);
    }
    // The first round ends in a question that staff decline. The second is accepted although it
    // came late.
    EXPECT_THAT(prompts.shown, ElementsAre("Accept or decline payment", "Payment Successful"));
}

} // namespace
} // namespace vanu::test
