/*
 * Runs Razorpay and CRYPTO payments from the terminal's side against a scripted bank and a clock
 * that the tests move by hand. A test scripts the bank, begins a payment and, where the customer
 * is to pay, opens the address that the dialog shows. What it then checks is the money recorded on
 * the ticket, the cents that the bank charged and whether an attempt is still open. An open
 * attempt is what ties a payment that the terminal stopped waiting for to the later checks that
 * record it.
 */
#include "payment/payment_fixture.h"
#include "support/loopback.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OnlinePayment : public PaymentFixture {
protected:
    // The wallet takes no payment without a merchant, so it is set before the body of each test
    // here.
    OnlinePayment() { Pref::set(prefs::walletMerchant, "cafe-wallet"); }

    // Needed before a test closes the page or reads its address where the bank is held. A failed
    // assertion leaves only this helper, and the calling test goes on.
    void awaitPage()
    {
        ASSERT_TRUE(waitUntil([&] { return dialogs.openDialogs == 1; }));
    }
};

TEST_F(OnlinePayment, TheGatewayChargesTheCappedAmountInWholeCents)
{
    // In floating point 19.99 * 100 comes to just under 1999, so cutting off the fraction would
    // charge 1998 cents. The 50 tendered is also more than is due, so the charge must be capped at
    // the price.
    ticketId = sendTicket({cartLine("Platter", 19.99)});
    bank.script({Script::DropLink});
    EXPECT_TRUE(pay("Razorpay", "50").next);
    EXPECT_THAT(records(), ElementsAre("Razorpay 19.99"));
    EXPECT_EQ(bank.chargedCents(), 1999);
    EXPECT_EQ(closingNotice(), "Balance 0.00");

    // The page's data is base64 in the address: the prefix is compared as it stands, and the rest
    // is decoded before its JSON is read. The amount there is in cents, 1999.0 for 19.99.
    const QString page = shop.backOffice().url("/public/razorpay2?page_data=");
    ASSERT_TRUE(dialogs.address.startsWith(page));
    EXPECT_TRUE(QByteArray::fromBase64(dialogs.address.mid(page.size()).toLatin1())
                    .startsWith(R"({"key":"rzp_practice","amount":1999.0,"currency":"INR")"));
    EXPECT_TRUE(finish(HttpClient::send({.url = dialogs.address})).isSuccess());
}

TEST_F(OnlinePayment, AGatewayOrderThatFailsOrIsLeftRecordsNothing)
{
    // The check for no records further down covers this payment as well as the one that staff
    // close.
    pay("Razorpay", "5.51");
    bank.script({.held = true});
    auto payment = begin("Razorpay", "5");
    awaitPage();
    dialogs.close();
    // A step of zero moves no time on, so it is the closing of the page that ends the payment and
    // not its time limit.
    clock.advance(0s);
    EXPECT_TRUE(payment.isReady());
    // The customer may still pay the page that staff closed.
    EXPECT_TRUE(hasOpenAttempt());
    EXPECT_THAT(records(), IsEmpty());

    // The ticket before still has its attempt open, so the back office that cannot be reached is
    // tried on a new one.
    ticketId = sendTicket({cartLine("Soup", 9)});
    shop.backOffice().takeDown();
    prompts.shown.clear();
    pay("Razorpay", "5");
    EXPECT_THAT(prompts.shown, ElementsAre("Something went wrong"));
    EXPECT_THAT(records(), IsEmpty());
}

TEST_F(OnlinePayment, TheWalletOutlastsAFailedCheck)
{
    bank.script({Script::DropLink});
    auto payment = begin("CRYPTO", "50");
    // The code that the customer scans must hold the capped amount too: 50 was tendered, and 32.4
    // is due.
    EXPECT_TRUE(dialogs.address.contains(R"(chl={"address":"cafe-wallet","amount":"32.4",)"));
    finish(HttpClient::send({.url = dialogs.address}));

    EXPECT_TRUE(finish(std::move(payment)).next);
    EXPECT_THAT(records(), ElementsAre("CRYPTO 32.4"));
    EXPECT_EQ(bank.chargedCents(), 3240);
    EXPECT_THAT(prompts.shown, ElementsAre("Payment Succesfull"));
    EXPECT_TRUE(display.value(1).contains("PAY_IT_NOW_QR_CLOSE"));
}

TEST_F(OnlinePayment, WhatWasTakenIsRecordedEvenWhenTheTicketHasGone)
{
    auto payment = begin("CRYPTO", "5");
    // The ticket goes while the customer is still paying. The charge then has no ticket to settle,
    // which is reported as a crash, but the record of the 5.00 must be written all the same.
    db.box<TicketsObject>().remove(ticket().id);
    finish(HttpClient::send({.url = dialogs.address}));
    finish(std::move(payment));
    EXPECT_EQ(takeCrashReports().size(), 1);
    EXPECT_THAT(records(), ElementsAre("CRYPTO 5.0"));
}

TEST_F(OnlinePayment, AWalletCodeNeedsAMerchantAndLapsesLeavingItsAttemptOpen)
{
    // Without a merchant the payment stops at a prompt, before any attempt is stored, so none is
    // open afterwards.
    Pref::removePref(prefs::walletMerchant.key);
    pay("CRYPTO", "5");
    Pref::set(prefs::walletMerchant, "cafe-wallet");
    EXPECT_FALSE(hasOpenAttempt());

    bank.script({.held = true});
    auto payment = begin("CRYPTO", "5");
    // The two steps pin the limit: after 152 s the payment still waits, and at 153 s it ends.
    clock.advance(152s);
    EXPECT_FALSE(payment.isReady());
    clock.advance(1s);
    EXPECT_TRUE(payment.isReady());
    // The customer may still pay the code, so nobody reads that it failed.
    EXPECT_THAT(prompts.shown, ElementsAre("Please Add Pay It Now Merchat Key to Proceed",
                                           notConfirmedText(5, "for ticket " + ticketId)));
    EXPECT_TRUE(display.back().contains(paymentText::notConfirmedYet));
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_EQ(dialogs.openDialogs, 0);
    EXPECT_TRUE(hasOpenAttempt());
}

// The terminal gives up after 60 s; the customer pays a second later, once without a restart and
// once with one in between. Each payment is recorded once, and staff hear of it.
TEST_F(OnlinePayment, APaymentMadeAfterTheTerminalGaveUpIsRecordedOnce)
{
    // No payment has begun yet, so this recovery finds nothing to resolve.
    finish(payments->recoverInterruptedPayment());
    // The wallet waits longer than the gateway, 153 s against 60 s, so each case brings its own
    // time.
    for (const auto& [name, gaveUpAfter, restarts] :
         {std::tuple{"Razorpay", 60s, false}, {"Razorpay", 60s, true}, {"CRYPTO", 153s, true}}) {
        SCOPED_TRACE(QString("%1, restart %2").arg(name).arg(restarts).toStdString());
        ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
        // The bank keeps its transactions from one pass to the next, so the charge is counted from
        // here: 2 * 12 + 8.40 makes 3240 cents in each pass.
        const std::size_t before = bank.transactions().size();
        bank.script({.held = true});
        auto payment = begin(name, "50");
        awaitPage();
        // The customer opens the page, or scans the code.
        finish(HttpClient::send({.url = dialogs.address}));
        clock.advance(gaveUpAfter);
        ASSERT_TRUE(payment.isReady());
        EXPECT_THAT(records(), IsEmpty());
        ASSERT_TRUE(hasOpenAttempt());
        if (restarts)
            restartAndRecover();
        EXPECT_TRUE(hasOpenAttempt());

        clock.advance(1s);
        bank.heal();
        prompts.shown.clear();
        clock.advance(PaymentRecovery::lateCheckInterval);
        // The answer to the check can land after the clock has moved, so the test waits for the
        // attempt to close, and then for the notice to staff.
        ASSERT_TRUE(waitUntil([&] { return !hasOpenAttempt(); }));
        ASSERT_TRUE(waitUntil([&] { return !prompts.shown.isEmpty(); }));
        EXPECT_THAT(prompts.shown,
                    ElementsAre(QString("$32.40 was paid online for ticket %1 after the terminal "
                                        "had stopped waiting. It is now recorded.")
                                    .arg(ticketId)));
        // With the whole window gone by and one more restart, a payment that was still being
        // looked for would be recorded a second time.
        clock.advance(PaymentRecovery::lateWindow);
        restartAndRecover();
        EXPECT_THAT(records(), ElementsAre(QString(name) + " 32.4"));
        EXPECT_EQ(bank.chargedCents(before), 3240);
        EXPECT_EQ(ticket().ticketStatus, "PAID");
    }
}

TEST_F(OnlinePayment, APaymentThatComesWhileStaffPractiseIsRecordedAsRealMoney)
{
    finish(payments->recoverInterruptedPayment());
    bank.script({.held = true});
    auto payment = begin("CRYPTO", "32.40");
    awaitPage();
    finish(HttpClient::send({.url = dialogs.address}));
    clock.advance(153s);
    ASSERT_TRUE(payment.isReady());
    // Training starts only after the customer's real payment has begun, so the mode at the time of
    // the check must not decide how the money is recorded.
    Pref::set(prefs::trainingMode, true);
    bank.heal();
    // The service is asked, and its answer has landed, before training ends.
    clock.advance(PaymentRecovery::lateCheckInterval);
    std::ignore = settleSockets();
    EXPECT_THAT(records(), IsEmpty()) << "nothing is recorded as practice";
    Pref::set(prefs::trainingMode, false);
    // The wipe removes training records, so a payment wrongly marked as practice would be lost
    // here.
    db.housekeeping().deleteTrainingData();
    clock.advance(PaymentRecovery::lateCheckInterval);
    ASSERT_TRUE(waitUntil([&] { return !hasOpenAttempt(); }));
    EXPECT_THAT(records(), ElementsAre("CRYPTO 32.4"));
    EXPECT_FALSE(db.payments().getPaymentRecordByTicket(ticketId).at(0).trainingMode);
}

TEST_F(OnlinePayment, AnOnlinePaymentNotMadeInHalfAnHourIsPutToStaffOnce)
{
    finish(payments->recoverInterruptedPayment());
    bank.script({.held = true});
    auto payment = begin("Razorpay", "50");
    awaitPage();
    clock.advance(60s);
    ASSERT_TRUE(payment.isReady());
    // This stops one check short of a full window after the terminal gave up, so staff are not
    // asked yet.
    clock.advance(PaymentRecovery::lateWindow - PaymentRecovery::lateCheckInterval);
    EXPECT_EQ(dialogs.lastPaymentQuestions, 0);

    // Staff put the question off; had they asked, the gateway's silence would have led to theirs.
    dialogs.queriesLastPayment = false;
    // Two more checks pass the end of the window, and only one question may come of them.
    clock.advance(2 * PaymentRecovery::lateCheckInterval);
    ASSERT_TRUE(waitUntil([&] { return dialogs.lastPaymentQuestions == 1; }));
    EXPECT_THAT(dialogs.queriedPayments, ElementsAre("$32.40 for ticket " + ticketId));
    // Further checks neither repeat the question nor close the attempt, as nobody has said what
    // became of the money.
    clock.advance(3 * PaymentRecovery::lateCheckInterval);
    EXPECT_EQ(dialogs.lastPaymentQuestions, 1);
    EXPECT_TRUE(hasOpenAttempt());
    EXPECT_THAT(records(), IsEmpty());
}

} // namespace
} // namespace vanu::test
