// Refunds that went astray without a word, one case each, and the sound result now.
#include "payment/payment_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;

// Each case is a method that runs on a fresh fixture. They are public so that the table outside
// the class can take their addresses.
class RefundRows : public PaymentFixture {
public:
    struct Row {
        const char* name;
        void (RefundRows::*run)();
    };

    void twoTillsRefundOneTicketWhileTheirLinkIsDown();
    void aCardRefundOnATicketPaidPartInCash();
    void aRecoveryOnThePaymentScreenLeavesTheTicketOverpaid();
    void aPaymentAfterReturnedLinesWereRefundedIsOverpaid();
};

// Records arrive out of order here, and the mark must stay empty until they prove that too much
// went back.
void RefundRows::twoTillsRefundOneTicketWhileTheirLinkIsDown()
{
    // The other till took the cash; its copy of the ticket came, its record is on its way.
    TicketsObject copy = ticket();
    copy.ticketStatus = "PAID";
    copy.paid = 32.4;
    // Makes the copy newer than the ticket stored here.
    copy.updateAt += 1000;
    db.relay().receive("TICKET", toJson(copy));
    EXPECT_TRUE(refund("Cash", 32.4));
    EXPECT_EQ(mark(), "");
    // Sends the record as JSON through the relay; a negative amount is flagged as a refund.
    const auto fromThem = [&](const QString& id, double amount) {
        PaymentRecordObject record = PaymentAccess::newRecord("Cash", amount);
        record.recordId = id;
        record.terminalId = 99;
        record.ticketId = ticketId;
        record.refund = amount < 0 ? 1 : 0;
        db.relay().receive("PAYMENT_RECORD", toJson(record));
    };
    fromThem("their payment", 32.4);
    EXPECT_EQ(mark(), "");
    // It refunded the same money before either could tell the other.
    fromThem("their refund", -32.4);
    // Our refund, their payment and their refund add up to -32.40 + 32.40 - 32.40.
    EXPECT_EQ(db.payments().takenCents(ticketId), -3240);
    EXPECT_EQ(ticket().ticketStatus, "REFUND");
    EXPECT_EQ(mark(), "Over-refunded by $32.40");
}

// A card can get back no more than cards paid, however much the ticket took in all: 13.80 here,
// not 32.40.
void RefundRows::aCardRefundOnATicketPaidPartInCash()
{
    Pref::set(prefs::paymentType, cardBackEnd::windcave);
    pay("Cash", "18.60");
    payByCard("13.80");
    ASSERT_THAT(records(), ElementsAre("Cash 18.6", "EFTPOS 13.8"));

    EXPECT_FALSE(refund("EFTPOS", 23.8));
    EXPECT_EQ(prompts.shown.last(), "Cannot refund $23.80 to a card: $13.80 was taken by card "
                                    "on this ticket and not yet refunded.");
    // The refused refund never reached the bank; the one transaction is the payment.
    EXPECT_EQ(bank.transactions().size(), 1U);
    // Its earlier refunds count too, and cash goes back as cash.
    EXPECT_TRUE(refund("EFTPOS", 10));
    // 13.80 less the 10.00 refunded leaves 3.80, so this is one cent too much.
    EXPECT_FALSE(refund("EFTPOS", 3.81));
    EXPECT_EQ(prompts.shown.last(), "Cannot refund $3.81 to a card: $3.80 was taken by card on "
                                    "this ticket and not yet refunded.");
    EXPECT_TRUE(refund("EFTPOS", 3.8));
    EXPECT_TRUE(refund("Cash", 18.6));
    EXPECT_THAT(records(), ElementsAre("Cash 18.6", "EFTPOS 13.8", "EFTPOS -10.0", "EFTPOS -3.8",
                                       "Cash -18.6"));
    // This is a net sum: 13.80 charged, less 10.00 and 3.80 refunded.
    EXPECT_EQ(bank.chargedCents(), 0);
    EXPECT_EQ(mark(), "");
}

// The bank takes the first payment but holds its answer until the till gives up. The second
// attempt must record that payment instead of charging again, even though cash has since paid the
// ticket.
void RefundRows::aRecoveryOnThePaymentScreenLeavesTheTicketOverpaid()
{
    bank.script({.held = true});
    auto first = begin("EFTPOS", "32.40");
    // The bank must have the request before the clock moves, or the wait could end with nothing to
    // recover.
    awaitTransactions(1);
    clock.advance(6min);
    EXPECT_FALSE(finish(std::move(first)).recorded);
    bank.heal();
    // Meanwhile another till took cash for it.
    peerPays(32.4);

    int reloads = 0;
    // Cleared so that the last message checked below comes from the second attempt.
    prompts.shown.clear();
    const SettlementResult again = finish(payments->settle(
        {.ticketId = ticketId, .paymentName = "EFTPOS", .tendered = "32.40", .reload = [&] {
             ++reloads;
         }}));
    EXPECT_TRUE(again.recorded);
    EXPECT_TRUE(again.next);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(prompts.shown.last(), "Overpaid by $32.40: refund it from Tickets, PAID");
    EXPECT_THAT(records(), ElementsAre("Cash 32.4", "EFTPOS 32.4"));
    // Still one transaction, so the card was charged once.
    EXPECT_EQ(bank.transactions().size(), 1U);
}

void RefundRows::aPaymentAfterReturnedLinesWereRefundedIsOverpaid()
{
    pay("Cash", "32.40");
    const OrderModel burgers = db.tickets().getTickets(ticketId).front();
    // Returns both burgers for 24.00. The 8.40 kept is the price of the cake, so nothing is
    // overpaid until 5.00 more comes in.
    db.payments().refundTickets(
        {.ticketId = ticketId, .selected = {{burgers, 2}}, .amount = 24, .paymentName = "Cash"});
    EXPECT_EQ(mark(), "");
    // Another till's payment that crossed the refund: the cake was already paid for.
    peerPays(5);
    EXPECT_EQ(mark(), "Overpaid by $5.00");
}

// Adds WithParamInterface alone, since the fixture already brings the test base class that
// TestWithParam would add again.
class RefundRowsTable : public RefundRows, public testing::WithParamInterface<RefundRows::Row> {};

TEST_P(RefundRowsTable, EndsSoundAndSaysSo)
{
    (this->*GetParam().run)();
}

// A case runs only if it has a row here; declaring and defining the method is not enough.
const RefundRows::Row rows[] = {
    {"TwoTillsRefundOneTicketWhileTheirLinkIsDown",
     &RefundRows::twoTillsRefundOneTicketWhileTheirLinkIsDown},
    {"ACardRefundOnATicketPaidPartInCash", &RefundRows::aCardRefundOnATicketPaidPartInCash},
    {"ARecoveryOnThePaymentScreenLeavesTheTicketOverpaid",
     &RefundRows::aRecoveryOnThePaymentScreenLeavesTheTicketOverpaid},
    {"APaymentAfterReturnedLinesWereRefundedIsOverpaid",
     &RefundRows::aPaymentAfterReturnedLinesWereRefundedIsOverpaid},
};

// Names each test after its row, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RefundRowsTable, testing::ValuesIn(rows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vanu::test
