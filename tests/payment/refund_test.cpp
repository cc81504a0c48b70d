/*
 * Runs refunds and stand-alone cash outs against a scripted bank and compares the prompts shown,
 * the records stored and the cents that the bank moved. A refund is stored as a negative record
 * beside the payment it gives back.
 */
#include "payment/payment_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Refunds : public PaymentFixture {
protected:
    /// A card refund needs a card payment to go back to.
    Refunds() { peerPays(32.4, paymentNames::card); }
};

TEST_F(Refunds, NothingIsRecordedWithoutAnAmountAConfirmationOrAWayToPay)
{
    // 0.004 comes to zero cents, so it is turned down before the confirmation is asked.
    EXPECT_FALSE(refund("Cash", 0.004));
    EXPECT_FALSE(refund("EFTPOS", 5));
    EXPECT_FALSE(finish(payments->refund({.ticketId = ticketId, .amount = 5})));
    EXPECT_THAT(prompts.shown, ElementsAre("Cannot Refund", "Are you sure you want to refund?",
                                           "Sorry we cannot process this refund method now",
                                           "Are you sure you want to refund?"));
    EXPECT_THAT(records(), ElementsAre("EFTPOS 32.4"));
}

TEST_F(Refunds, AreRecordedInWholeCentsUnderTheirMethodEvenWhenTheLinkDrops)
{
    Pref::set(prefs::paymentType, cardBackEnd::windcave);
    bank.script({Script::DropLink});
    // As a double, 4.1 * 3 is 12.299999999999999: cut off it would be 1229 cents, rounded it is
    // 1230.
    EXPECT_TRUE(refund("EFTPOS", 4.1 * 3));
    EXPECT_TRUE(refund("Cash", 20.1));
    EXPECT_THAT(records(), ElementsAre("EFTPOS 32.4", "EFTPOS -12.3", "Cash -20.1"));
    // The cash refund never reaches the bank, and the dropped link does not make the card refund
    // go twice.
    EXPECT_EQ(bank.chargedCents(), -1230);
    // 12.30 and 20.10 give back the whole 32.40.
    EXPECT_EQ(ticket().ticketStatus, "REFUND");
}

TEST_F(Refunds, ADeclinedAndAnUnknownCardRefundAreToldApart)
{
    Pref::set(prefs::paymentType, cardBackEnd::windcave);
    EXPECT_FALSE(refund("EFTPOS", 5.51));
    EXPECT_EQ(prompts.shown.last(), "Something went wrong");

    bank.script({Script::Garble});
    auto unknown = beginRefund("EFTPOS", 5);
    // The declined refund was the first transaction. The clock may jump only once the second has
    // reached the bank.
    awaitTransactions(2);
    clock.advance(6min);
    EXPECT_FALSE(finish(std::move(unknown)));
    EXPECT_EQ(prompts.shown.last(), paymentText::checkTheMachine);
    EXPECT_THAT(records(), ElementsAre("EFTPOS 32.4"));
}

using CashOut = PaymentFixture;

TEST_F(CashOut, IsRecordedWhenApprovedOrAcceptedAndNotOtherwise)
{
    prompts.answers = {true};
    // In turn: not a number, approved, declined, and an unknown outcome that the one prepared
    // answer accepts.
    for (const char* typed : {".", "20", "20.51", "20.91"}) {
        dialogs.cashOutAmount = typed;
        finish(payments->cashOut());
    }
    EXPECT_EQ(takeCrashReports().size(), 1);
    EXPECT_THAT(prompts.shown, ElementsAre("Cash out: \".\" is not a number.", "Payment Successful",
                                           "Transaction declined", paymentText::checkTheMachine));
    const QByteArray command = shop.cardTerminal().commands().value(0);
    // The purchase part is 0 and the cash part 2000 cents.
    EXPECT_TRUE(command.startsWith("CO,") && command.endsWith(",0,2000"));

    const auto stored = db.box<PaymentRecordObject>().all();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(toCents(*stored[0].cashOut + *stored[1].cashOut), bank.chargedCents());
    EXPECT_EQ(std::tuple(stored[0].name, stored[0].amount, stored[0].credit, stored[0].ticketId),
              std::tuple("EFTPOS", 0, 1, std::nullopt));
}

} // namespace
} // namespace vanu::test
