// The ledger's rules over records alone, with no store and no clock.
#include "base/money.h"
#include "model/ledger.h"
#include "model/ticket_status.h"

#include <gtest/gtest.h>

namespace vanu::test {
namespace {

using namespace moneyLedger;

OrderModel line(double price, int count = 1, int refunded = 0)
{
    OrderModel pies{.count = static_cast<double>(count), .tempRate = price, .menu = {.id = 1}};
    if (refunded > 0)
        pies.refund = refunded;
    return pies;
}

PaymentRecordObject record(double amount, const QString& name = "Cash")
{
    return {.recordId = name + QString::number(amount), .name = name, .amount = amount};
}

/// Money given back by a till that had the ticket settled, where it came to `owedThere` after.
PaymentRecordObject givenBackSettled(double amount, double owedThere)
{
    PaymentRecordObject refund = record(-amount);
    refund.settledWhenGivenBack = true;
    refund.owedWhenGivenBack = owedThere;
    return refund;
}

struct TicketRow {
    const char* name;
    const char* status;
    double storedPaid;
    std::vector<OrderModel> lines;
    std::vector<PaymentRecordObject> records;
    qint64 due;
    qint64 overpaid;
    qint64 overRefunded;
};

// Burgers 2 x 12.00 and a cake of 8.40: 32.40.
const TicketRow ticketRows[] = {
    {"paid in full", "PAID", 32.4, {line(12, 2), line(8.4)}, {record(32.4)}, 0, 0, 0},
    {"lines still on their way owe the stored subtotal", "UNPAID", 0, {}, {record(10)}, 2240, 0, 0},
    {"no record yet: the stored paid total counts",
     "UNPAID",
     12,
     {line(12, 2), line(8.4)},
     {},
     2040,
     0,
     0},
    {"card and a peer's cash",
     "PAID",
     64.8,
     {line(12, 2), line(8.4)},
     {record(32.4, "EFTPOS"), record(32.4)},
     -3240,
     3240,
     0},
    {"that overpayment given back to the card",
     "PAID",
     32.4,
     {line(12, 2), line(8.4)},
     {record(32.4, "EFTPOS"), record(32.4), record(-32.4, "EFTPOS")},
     0,
     0,
     0},
    {"the same overpayment given back by two tills apart",
     "PAID",
     0,
     {line(12, 2), line(8.4)},
     {record(32.4, "EFTPOS"), record(32.4), record(-32.4, "EFTPOS"), record(-32.4)},
     3240,
     0,
     3240},
    {"burgers returned, then a payment that crossed the refund",
     "PAID",
     13.4,
     {line(12, 2, 2), line(8.4)},
     {record(32.4), record(-24), record(5)},
     -500,
     500,
     0},
    {"refunded whole",
     "REFUND",
     0,
     {line(12, 2, 2), line(8.4, 1, 1)},
     {record(32.4), record(-32.4)},
     0,
     0,
     0},
    {"refunded whole by two tills",
     "REFUND",
     0,
     {line(12, 2, 2), line(8.4, 1, 1)},
     {record(32.4), record(-32.4), record(-32.4, "EFTPOS")},
     3240,
     0,
     3240},
    {"a late card after it was refunded whole",
     "REFUND",
     32.4,
     {line(12, 2, 2), line(8.4, 1, 1)},
     {record(32.4), record(-32.4), record(32.4, "EFTPOS")},
     -3240,
     3240,
     0},
    {"a refund whose payment is still on its way",
     "REFUND",
     32.4,
     {line(12, 2), line(8.4)},
     {record(-32.4)},
     3240,
     0,
     0},
    {"burgers returned and more given back where it was settled",
     "PAID",
     2.4,
     {line(12, 2, 2), line(8.4)},
     {record(32.4), givenBackSettled(30, 8.4)},
     600,
     0,
     600},
    {"that, then the cake made dearer on a till that had not heard of it: the rest is owed",
     "UNPAID",
     2.4,
     {line(12, 2, 2), line(9.4)},
     {record(32.4), givenBackSettled(30, 8.4)},
     700,
     0,
     600},
    {"an account ticket given back what it took",
     "LATER",
     0,
     {line(12, 2), line(8.4)},
     {record(10), record(-10)},
     3240,
     0,
     0},
};

class TicketLedger : public testing::TestWithParam<TicketRow> {};

TEST_P(TicketLedger, OwesWhatItsLinesAndRecordsSay)
{
    const TicketRow& row = GetParam();
    TicketsObject ticket{.ticketId = "t", .subtotal = 32.4, .paid = row.storedPaid};
    ticket.ticketStatus = row.status;
    const TicketMoney money = reckonTicket(ticket, row.lines, row.records);
    EXPECT_EQ(money.dueCents, row.due);
    EXPECT_EQ(money.overpaidCents, row.overpaid);
    EXPECT_EQ(money.overRefundedCents, row.overRefunded);
}

INSTANTIATE_TEST_SUITE_P(Rows, TicketLedger, testing::ValuesIn(ticketRows), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
});

TEST(TicketLedgerRules, RecordsCoverAnOpenTicketOnceTheyBringItsMoney)
{
    const std::vector<OrderModel> lines{line(12, 2), line(8.4)};
    TicketsObject ticket{.ticketId = "t", .subtotal = 32.4};
    ticket.ticketStatus = ticketStatuses::unpaid;
    EXPECT_TRUE(isCoveredByRecords(ticket, lines, {record(20), record(12.4)}));
    EXPECT_FALSE(isCoveredByRecords(ticket, lines, {record(32.39)}));
    EXPECT_FALSE(isCoveredByRecords(ticket, {}, {record(32.4)})) << "its lines are on their way";
    ticket.ticketStatus = ticketStatuses::voided;
    EXPECT_FALSE(isCoveredByRecords(ticket, lines, {record(32.4)}));
}

TEST(TicketLedgerRules, ASettleGivenBackBeyondItsLinesStandsAsFarAsItWent)
{
    const std::vector<OrderModel> lines{line(12, 2), line(8.4)};
    TicketsObject ticket{.ticketId = "t", .subtotal = 32.4};
    ticket.ticketStatus = ticketStatuses::unpaid;
    EXPECT_TRUE(isCoveredByRecords(ticket, lines, {record(32.4), givenBackSettled(5, 32.4)}));
    EXPECT_FALSE(isCoveredByRecords(ticket, lines, {record(32.4), givenBackSettled(5, 30)}))
        << "it came to less where it was given back";
    EXPECT_TRUE(
        owesBeyondSettle(reckonTicket(ticket, lines, {record(32.4), givenBackSettled(5, 30)})));
    ticket.ticketStatus = ticketStatuses::later;
    EXPECT_FALSE(isCoveredByRecords(ticket, lines, {record(32.4), givenBackSettled(5, 32.4)}))
        << "put on the account to owe";
    ticket.givenBackWhenLater = 0;
    EXPECT_TRUE(isCoveredByRecords(ticket, lines, {record(32.4), givenBackSettled(5, 32.4)}))
        << "put on the account before it was given back, or crossing it";
    ticket.givenBackWhenLater = 5;
    EXPECT_FALSE(isCoveredByRecords(ticket, lines, {record(32.4), givenBackSettled(5, 32.4)}))
        << "put on the account knowing of it";
    // Part of what it owes there paid by card since: it owes the rest, off the account too.
    ticket.ticketStatus = ticketStatuses::unpaid;
    EXPECT_FALSE(isCoveredByRecords(
        ticket, lines, {record(32.4), givenBackSettled(5, 32.4), record(3, "EFTPOS")}));
    EXPECT_TRUE(isCoveredByRecords(ticket, lines,
                                   {record(32.4), givenBackSettled(5, 32.4), record(5, "EFTPOS")}));
}

TEST(TicketLedgerRules, ACardGivesBackWhatItsBackEndTookLessItsRefunds)
{
    const PaymentRecordObject windcave = record(20, "EFTPOS");
    const PaymentRecordObject tcp = record(12.4, "EFTPOS");
    const PaymentRecordObject peers = record(5, "EFTPOS");
    const PaymentRecordObject refunded = record(-3, "EFTPOS");
    const PaymentRecordObject cash = record(7);
    const std::vector<Takings> takings{{&windcave, "WINCAVE"},
                                       {&tcp, "EFTPOS"},
                                       {&peers, ""},
                                       {&refunded, "WINCAVE"},
                                       {&cash, ""}};
    EXPECT_EQ(takenByCents(takings, "EFTPOS", "WINCAVE"), 2000 + 500 - 300);
    EXPECT_EQ(takenByCents(takings, "EFTPOS"), 2000 + 1240 + 500 - 300);
    EXPECT_EQ(takenByCents(takings, "Cash"), 700);
}

PaymentRecordObject credit(qint64 storeId, double amount, int isSync = 1)
{
    PaymentRecordObject movement = record(amount);
    movement.id = storeId;
    movement.isSync = isSync;
    return movement;
}

TEST(CreditLedger, TheBaseStandsForAPointOfArrivalNotADate)
{
    CustomerObject customer{.customerId = "c"};
    // Dates from any clock: only the order of arrival counts.
    std::vector<PaymentRecordObject> records{credit(1, 10), credit(2, 20, 0), credit(3, 5)};
    records[0].date = 9'000'000;
    records[2].date = 1;

    // The back office sent 50 when records 1 to 3 were here; it cannot have counted record 2,
    // which has not gone up.
    takeBackOfficeBase(customer, 5000, records, 3);
    EXPECT_EQ(customer.creditBaseMark, 3);
    EXPECT_EQ(customer.creditSent, 50);
    EXPECT_EQ(creditCents(customer, records), 7000);

    // A top-up that arrives later counts, however it is dated.
    records.push_back(credit(4, 7.5, 0));
    records.back().date = 0;
    EXPECT_TRUE(countsOnTop(customer, records.back()));
    EXPECT_EQ(creditCents(customer, records), 7750);

    // Folded into the base, the credit stays, and the folded records never count again.
    foldInto(customer, records, 4);
    EXPECT_EQ(creditCents(customer, records), 7750);
    records.erase(records.begin() + 3);
    EXPECT_EQ(creditCents(customer, records), 7750);
    foldInto(customer, records, 2);
    EXPECT_EQ(customer.creditBaseMark, 4) << "a mark never goes back";
}

TEST(CreditLedger, ACreditThatSaysWhatItCountsTakesTheRestOnTop)
{
    // Terminal 2 made records 7 and 9 of its own; this terminal, 1, made record 4.
    const auto made = [](qint64 storeId, qint64 terminal, qint64 seq, double amount, int isSync) {
        PaymentRecordObject movement = credit(storeId, amount, isSync);
        movement.recordId = QString::number(terminal) + "-" + QString::number(seq);
        movement.terminalId = terminal;
        movement.makerSeq = seq;
        return movement;
    };
    std::vector<PaymentRecordObject> records{made(1, 2, 7, 10, 0), made(2, 1, 4, 5, 1)};
    CreditCounts sent;
    sent.madeUpTo[2] = 9;
    // The credit counts terminal 2's top-up, which has not gone up as far as this terminal knows,
    // and not this terminal's; nor does it guess from the figures.
    CustomerObject customer{.customerId = "c"};
    takeBackOfficeBase(customer, 6000, records, 2, {}, sent, 1);
    EXPECT_EQ(creditCents(customer, records), 6500);
    // Terminal 2's record 9 comes after it and is in it; its record 11 is not.
    records.push_back(made(3, 2, 9, -20, 1));
    records.push_back(made(4, 2, 11, 3, 1));
    EXPECT_EQ(creditCents(customer, records), 6800);
    // What the credit here counts now: all of this terminal's up to 4, and the others by name
    // beyond what terminal 2 said of its own.
    const CreditCounts counts = creditCountsOf(customer, records, 1);
    EXPECT_EQ(counts.madeUpTo, (std::map<qint64, qint64>{{1, 4}, {2, 9}}));
    EXPECT_EQ(counts.records, std::set<QString>{"2-11"});
    EXPECT_EQ(CreditCounts::read(counts.text())->text(), counts.text());
    for (const char* unreadable : {"", "[]", R"({"made_up_to": {"x": 1}, "records": []})"})
        EXPECT_FALSE(CreditCounts::read(QString(unreadable))) << unreadable;
    // Folded into the base, the records stay counted once.
    foldInto(customer, records, 4, 1);
    EXPECT_EQ(creditCents(customer, records), 6800);
    records.clear();
    EXPECT_EQ(creditCents(customer, records), 6800);
}

} // namespace
} // namespace vanu::test
