// Money that used to follow one terminal's clock, or the lines a refund had marked, one case each,
// and the sound result now.
#include "data/down_sync_writer.h"
#include "payment/payment_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;

constexpr char ana[] = "c-ana";

class ClockRows : public PaymentFixture {
public:
    struct Row {
        const char* name;
        void (ClockRows::*run)();
    };

    void aTopUpOnATerminalWhoseClockIsBehind();
    void aPaymentRelayedFromATerminalWhoseClockIsBehind();
    void aCreditThatTheBackOfficeChanges();
    void aCardRefundOfTheOverpaymentOfACardAndPeerCashTicket();
    void aCardRefundOnATicketThatTwoCardBackEndsTook();
    void creditRecordsBeforeTheirCustomerInOneReply();
    void anAmountBeyondTheTillsLimitFromTheBackOfficeOrAPeer();
    void aCreditChangeWhileTheCustomerWaitsToGoUp();
    void aFoldedCreditRecordThatComesAgain();
    void copiesAndLinesThatLeaveTheMoneyHereCoveringTheTicket();
    void anOlderBackOfficeCopyOfATicketPaidElsewhere();
    void returnedLinesThatLeaveTheMoneyCoveringTheRest();

protected:
    /// The back office's copy of Ana, with the credit it shows.
    void backOfficeSends(double credit)
    {
        db.downSync().write(std::vector<CustomerObject>{
            {.customerId = ana, .name = "Ana Road", .credit = credit, .isSync = 1}});
    }
    [[nodiscard]] qint64 credit()
    {
        return toCents(db.customers().getCustomerById(ana).value().credit);
    }
    /// As the up-sync leaves them once the back office has taken them.
    void sentUp()
    {
        for (PaymentRecordObject record : db.box<PaymentRecordObject>().all())
            db.box<PaymentRecordObject>().markSynced(record);
        for (CustomerObject customer : db.box<CustomerObject>().all())
            db.box<CustomerObject>().markSynced(customer);
    }
    [[nodiscard]] static PaymentRecordObject creditRecord(const QString& id, double amount)
    {
        PaymentRecordObject record = PaymentAccess::newRecord("Cash", amount);
        record.recordId = id;
        record.customerId = ana;
        record.terminalId = 99;
        record.credit = 1;
        record.isSync = 1;
        return record;
    }
};

void ClockRows::aTopUpOnATerminalWhoseClockIsBehind()
{
    // The back office stored Ana a minute ahead of this terminal's clock.
    const QDateTime ahead = Clock::now().addSecs(60).toUTC();
    db.downSync().write(std::vector<CustomerObject>{
        {.customerId = ana, .updatedAt = ahead.toString(Qt::ISODate), .credit = 10}});
    clock.advance(-1h);
    db.customers().addCreditToCustomer(ana, 20, "Cash");
    EXPECT_EQ(credit(), 3000);
}

void ClockRows::aPaymentRelayedFromATerminalWhoseClockIsBehind()
{
    // This till changed the ticket last, by its clock; the other, an hour behind, took the money.
    TicketsObject there = ticket();
    there.updateAt -= 3'600'000;
    there.ticketStatus = ticketStatuses::paid;
    there.paid = 32.4;
    db.relay().receive(relayTypes::ticket, toJson(there));
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "its copy says so, and covers it";
    db.tickets().updateTicketStatus(ticketId, ticketStatuses::unpaid, std::nullopt);
    peerPays(32.4);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "the record covers it";
    EXPECT_EQ(ticket().paid, 32.4);
    // The same copy again, after the record: it changes nothing that the records say.
    db.relay().receive(relayTypes::ticket, toJson(there));
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(db.payments().dueCents(ticketId), 0);
}

void ClockRows::aCreditThatTheBackOfficeChanges()
{
    backOfficeSends(50);
    db.customers().addCreditToCustomer(ana, 20, "Cash");
    EXPECT_EQ(credit(), 7000);
    // The top-up went up; the back office's own change of the credit comes down.
    sentUp();
    backOfficeSends(70);
    EXPECT_EQ(credit(), 7000);
    backOfficeSends(80);
    EXPECT_EQ(credit(), 8000);
    // A top-up that has not gone up when the next change comes is not in it, and counts still.
    db.customers().addCreditToCustomer(ana, 5, "Cash");
    db.box<CustomerObject>().markSynced(db.customers().getCustomerById(ana).value());
    backOfficeSends(90);
    EXPECT_EQ(credit(), 9500);
    // The customer waits to go up until its top-up has.
    EXPECT_TRUE(db.customers().hasCreditToSendUp(ana));
    sentUp();
    EXPECT_FALSE(db.customers().hasCreditToSendUp(ana));
}

void ClockRows::aCardRefundOfTheOverpaymentOfACardAndPeerCashTicket()
{
    Pref::set(prefs::paymentType, cardBackEnd::windcave);
    payByCard("32.40");
    peerPays(32.4);
    EXPECT_EQ(mark(), "Overpaid by $32.40");
    EXPECT_TRUE(refund("EFTPOS", 32.4));
    EXPECT_EQ(mark(), "");
    EXPECT_EQ(db.payments().dueCents(ticketId), 0);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
}

void ClockRows::aCardRefundOnATicketThatTwoCardBackEndsTook()
{
    payByCard("12.40");
    Pref::set(prefs::paymentType, cardBackEnd::windcave);
    payByCard("20.00");
    ASSERT_THAT(records(), ElementsAre("EFTPOS 12.4", "EFTPOS 20.0"));
    EXPECT_FALSE(refund("EFTPOS", 32.4));
    EXPECT_EQ(prompts.shown.last(), "Cannot refund $32.40 to a card: $20.00 was taken by card "
                                    "on this ticket and not yet refunded.");
    EXPECT_TRUE(refund("EFTPOS", 20));
    EXPECT_FALSE(refund("EFTPOS", 0.01));
}

void ClockRows::creditRecordsBeforeTheirCustomerInOneReply()
{
    // The records of the reply are in the credit that it sends, wherever the reply puts them.
    const auto reply = [&](const QString& customerId, bool recordsFirst) {
        std::vector<PaymentRecordObject> records;
        for (int n = 0; n < 5; ++n) {
            records.push_back(creditRecord(customerId + QString::number(n), 500));
            records.back().customerId = customerId;
        }
        const std::vector<CustomerObject> customers{
            {.customerId = customerId, .credit = 2550, .isSync = 1}};
        db.downSync().storeReply([&] {
            if (recordsFirst)
                db.downSync().write(records);
            db.downSync().write(customers);
            if (!recordsFirst)
                db.downSync().write(records);
        });
        return toCents(db.customers().getCustomerById(customerId).value().credit);
    };
    EXPECT_EQ(reply("streamed", true), 255000);
    EXPECT_EQ(reply("whole", false), 255000);
    // A record of a later reply arrived after the base, and counts.
    PaymentRecordObject later = creditRecord("later whole", 10);
    later.customerId = "whole";
    db.downSync().write(std::vector<PaymentRecordObject>{later});
    EXPECT_EQ(toCents(db.customers().getCustomerById("whole").value().credit), 256000);
}

void ClockRows::anAmountBeyondTheTillsLimitFromTheBackOfficeOrAPeer()
{
    backOfficeSends(50);
    db.downSync().write(std::vector<PaymentRecordObject>{creditRecord("huge down", 1e300)});
    db.relay().receive(relayTypes::paymentRecord, toJson(creditRecord("huge relayed", 1e300)));
    EXPECT_EQ(credit(), 5000);
    EXPECT_EQ(db.box<PaymentRecordObject>().query().count(), 0);
}

void ClockRows::aCreditChangeWhileTheCustomerWaitsToGoUp()
{
    backOfficeSends(50);
    db.customers().editCustomer(ana, [](CustomerObject& customer) { customer.tel = "021 555"; });
    db.customers().addCreditToCustomer(ana, 20, "Cash");
    // The back office changes the credit before this terminal's top-up and number have gone up.
    backOfficeSends(80);
    const CustomerObject stored = db.customers().getCustomerById(ana).value();
    EXPECT_EQ(credit(), 10000) << "its credit, and the top-up that it cannot have counted";
    EXPECT_EQ(stored.tel, "021 555") << "the change made here goes up first";
    EXPECT_EQ(stored.isSync, 0);
    // The same copy again changes nothing.
    backOfficeSends(80);
    EXPECT_EQ(credit(), 10000);
}

void ClockRows::aFoldedCreditRecordThatComesAgain()
{
    backOfficeSends(50);
    db.downSync().write(std::vector<PaymentRecordObject>{creditRecord("old top-up", 10)});
    EXPECT_EQ(credit(), 6000);
    clock.advance(24h);
    db.housekeeping().cleanup(Clock::nowMs());
    EXPECT_EQ(db.box<PaymentRecordObject>().query().count(), 0);
    EXPECT_EQ(credit(), 6000);
    // A down-sync whose stamps went back, or a peer's re-send, brings it again.
    db.downSync().write(std::vector<PaymentRecordObject>{creditRecord("old top-up", 10)});
    db.relay().receive(relayTypes::paymentRecord, toJson(creditRecord("old top-up", 10)));
    EXPECT_EQ(credit(), 6000) << "it is in the base";
    db.downSync().write(std::vector<PaymentRecordObject>{creditRecord("new top-up", 5)});
    EXPECT_EQ(credit(), 6500);
}

void ClockRows::copiesAndLinesThatLeaveTheMoneyHereCoveringTheTicket()
{
    // 30.00 of 32.40 has come here; the till that gives 10 % off has not heard of it.
    peerPays(30);
    TicketsObject discounted = ticket();
    discounted.discount = 10;
    discounted.paid = 0;
    discounted.updateAt += 60'000;
    db.relay().receive(relayTypes::ticket, toJson(discounted));
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "a peer's copy";
    const auto backToOwing = [&] {
        db.tickets().updateTicketStatus(ticketId, ticketStatuses::unpaid, std::nullopt);
        db.tickets().updateTicketParams(ticketId, {.adjustments = {.discount = 0}});
    };
    backToOwing();
    // A discount of its own: one of 10 % would be the one that was just taken off here.
    discounted.discount = 8;
    discounted.updateAt = ticket().updateAt + 60'000;
    discounted.discountChangedAt = discounted.updateAt;
    db.downSync().write(std::vector<TicketsObject>{discounted}).isReady();
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "the back office's copy";
    // A cake returned on another till: its line comes before its ticket.
    backToOwing();
    OrderObject cake =
        db.box<OrderObject>().query().equal(&OrderObject::tempRate, 8.4).first().value();
    cake.refund = 1;
    db.relay().receive(relayTypes::order, toJson(cake));
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::unpaid) << "what it gave back is on its way";
    peerRefunds(0);
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "a peer's line and its refund";
    // The burgers split off to a ticket of their own on another till.
    cake.refund = 0;
    db.relay().receive(relayTypes::order, toJson(cake));
    backToOwing();
    OrderObject burgers =
        db.box<OrderObject>().query().equal(&OrderObject::tempRate, 12).first().value();
    burgers.ticketId = "split there";
    db.relay().receive(relayTypes::order, toJson(burgers));
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid) << "a peer's line, moved away";
}

void ClockRows::anOlderBackOfficeCopyOfATicketPaidElsewhere()
{
    // Paid on a till an hour behind this one, whose records have not come down yet.
    TicketsObject there = ticket();
    there.updateAt -= 3'600'000;
    there.ticketStatus = ticketStatuses::paid;
    there.paid = 32.4;
    there.tableId = 7;
    db.downSync().write(std::vector<TicketsObject>{there}).isReady();
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(ticket().paid, 32.4);
    EXPECT_NE(ticket().tableId, 7) << "the newer stamp keeps its fields";
    // Its records come; a copy older still says that it owes, and changes nothing.
    peerPays(32.4);
    there.ticketStatus = ticketStatuses::unpaid;
    there.paid = 0;
    there.updateAt -= 60'000;
    db.downSync().write(std::vector<TicketsObject>{there}).isReady();
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(ticket().paid, 32.4);
}

void ClockRows::returnedLinesThatLeaveTheMoneyCoveringTheRest()
{
    pay("Cash", "30.00");
    const OrderModel burgers = db.tickets().getTicketLines(ticketId).front();
    // The two burgers go back, and 20.00 of the 30.00 with them: 10.00 covers the cake.
    db.payments().refundTickets(
        {.ticketId = ticketId, .selected = {{burgers, 2}}, .amount = 20, .paymentName = "Cash"});
    EXPECT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    EXPECT_EQ(mark(), "Overpaid by $1.60");
}

class ClockRowsTable : public ClockRows, public testing::WithParamInterface<ClockRows::Row> {};

TEST_P(ClockRowsTable, EndsWithWhatTheRecordsSay)
{
    (this->*GetParam().run)();
}

const ClockRows::Row rows[] = {
    {"ATopUpOnATerminalWhoseClockIsBehind", &ClockRows::aTopUpOnATerminalWhoseClockIsBehind},
    {"APaymentRelayedFromATerminalWhoseClockIsBehind",
     &ClockRows::aPaymentRelayedFromATerminalWhoseClockIsBehind},
    {"ACreditThatTheBackOfficeChanges", &ClockRows::aCreditThatTheBackOfficeChanges},
    {"ACardRefundOfTheOverpaymentOfACardAndPeerCashTicket",
     &ClockRows::aCardRefundOfTheOverpaymentOfACardAndPeerCashTicket},
    {"ACardRefundOnATicketThatTwoCardBackEndsTook",
     &ClockRows::aCardRefundOnATicketThatTwoCardBackEndsTook},
    {"CreditRecordsBeforeTheirCustomerInOneReply",
     &ClockRows::creditRecordsBeforeTheirCustomerInOneReply},
    {"AnAmountBeyondTheTillsLimitFromTheBackOfficeOrAPeer",
     &ClockRows::anAmountBeyondTheTillsLimitFromTheBackOfficeOrAPeer},
    {"ACreditChangeWhileTheCustomerWaitsToGoUp",
     &ClockRows::aCreditChangeWhileTheCustomerWaitsToGoUp},
    {"AFoldedCreditRecordThatComesAgain", &ClockRows::aFoldedCreditRecordThatComesAgain},
    {"CopiesAndLinesThatLeaveTheMoneyHereCoveringTheTicket",
     &ClockRows::copiesAndLinesThatLeaveTheMoneyHereCoveringTheTicket},
    {"AnOlderBackOfficeCopyOfATicketPaidElsewhere",
     &ClockRows::anOlderBackOfficeCopyOfATicketPaidElsewhere},
    {"ReturnedLinesThatLeaveTheMoneyCoveringTheRest",
     &ClockRows::returnedLinesThatLeaveTheMoneyCoveringTheRest},
};

INSTANTIATE_TEST_SUITE_P(Rows, ClockRowsTable, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanu::test
