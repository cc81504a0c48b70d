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
        db.transaction([&] {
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
};

INSTANTIATE_TEST_SUITE_P(Rows, ClockRowsTable, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanu::test
