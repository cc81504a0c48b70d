/*
 * Trades a made-up day on two terminals and checks the report's totals and its printout against
 * figures worked out by hand. The fixture writes tickets and payment records straight into the
 * test database, and Report reads them back for a period and one terminal: the "terminal" figures
 * belong to that terminal, the "all" figures to the whole shop. Tickets feed the sales side and
 * payment records the money side, so a sale needs both to appear in full. Amounts are compared in
 * cents.
 */
#include "base/money.h"
#include "model/ticket_status.h"
#include "sandbox/printers/print_job.h"
#include "services/printing/print_prefs.h"
#include "services/shifts/report.h"
#include "services/shifts/report_print.h"
#include "store/pref_keys.h"
#include "support/data_fixture.h"

namespace vanu::test {
namespace {

constexpr qint64 here = 11;
constexpr qint64 courtyard = 12;

// The amounts are stated, not computed from the lines, so a test can set a ticket's state
// directly. paid and guest may be left out, which means nothing paid and no number of guests
// stored.
struct Sale {
    QString status;
    qint64 terminal;
    std::vector<OrderModel> lines;
    double subtotal;
    double paid = 0;
    std::optional<int> guest;
    Adjustments adjustments = {};
};

class ReportTest : public DataFixture {
protected:
    ReportTest()
    {
        Pref::set(prefs::terminalId, QString::number(here));
        // Runs from midnight to the next midnight by the fixture's clock, the same clock that
        // stamps the tickets and records.
        day = {clock.now().date().startOfDay(), clock.now().date().addDays(1).startOfDay()};
    }

    OrderModel line(const QString& name, double price, double count = 1, bool voided = false)
    {
        OrderModel made = cartLine(name, price, count);
        // Only marks the line; sell does the voiding once the line is stored and has an id.
        made.voidItem = voided ? 1 : 0;
        return made;
    }

    void sell(const Sale& sale)
    {
        // The ticket is sent first to get its stored lines and ids, and then its status and
        // amounts are overwritten and saved. Stored lines are matched to the given ones by
        // position, so they must come back in the same order.
        TicketsObject ticket = storedTicket(sendTicket(sale.lines, {.terminalId = sale.terminal}));
        const std::vector<OrderModel> stored = db.tickets().getTicketLines(ticket.ticketId);
        for (std::size_t index = 0; index < stored.size(); ++index) {
            // The void is made through the database call, with a reason, and not by storing a
            // flag.
            if (sale.lines.at(index).isVoid())
                db.lines().voidOrder(stored[index].id.value(), "Spilt");
        }
        ticket.ticketStatus = sale.status;
        ticket.terminalId = sale.terminal;
        ticket.subtotal = sale.subtotal;
        ticket.paid = sale.paid;
        ticket.guest = sale.guest;
        ticket.surcharge = sale.adjustments.surcharge;
        ticket.gratuity = sale.adjustments.gratuity;
        ticket.discount = sale.adjustments.discount;
        ticket.payAt = clock.nowMs();
        db.tickets().addTicket(ticket);
    }

    void record(const QString& id, qint64 terminal, const QString& name, double amount,
                PaymentRecordObject extra = {})
    {
        extra.recordId = id;
        extra.terminalId = terminal;
        extra.name = name;
        extra.amount = amount;
        // A date given in extra wins; otherwise the record falls on the current moment and so
        // within the day.
        extra.date = extra.date.value_or(clock.nowMs());
        db.payments().insertPaymentRecord(extra);
    }

    /// Two terminals' day: paid, later, held, refunded and voided tickets; cash, card with cash
    /// out, a voucher type, a voucher sale, a refund, cash in and out, and terminal 3234's sale.
    void tradeADay()
    {
        // The batch and the rate of 10 make this a discounted combo: 10 percent of 50 is 5, so its
        // ticket is sold at 45 and the 5 is expected as combo discount.
        OrderModel combo = line("Burger Meal", 50);
        combo.rateOfDiscount = 10;
        combo.comboBatch = "b1";
        // 100 plus 10 surcharge and 5 gratuity less 10 discount gives the 105 paid. The voided
        // croissant of 4 is outside the subtotal but still counts towards gross sales and voids.
        sell({ticketStatuses::paid,
              here,
              {line("Flat White", 50, 2), line("Croissant", 4, 1, true)},
              100,
              105,
              2,
              {.surcharge = 10, .discount = 10, .gratuity = 5}});
        // 10 of 40 is paid, so 30 remains as the pay-later due.
        sell({ticketStatuses::later, here, {line("Long Black", 40)}, 40, 10});
        sell({ticketStatuses::hold, here, {line("Orange Juice", 20)}, 20, 0, 1});
        sell({ticketStatuses::voided, here, {line("Muffin", 15, 1, true)}, 15, 0, 3});
        sell({ticketStatuses::refund, here, {line("Scone", 30)}, 30, 30, 2});
        sell({ticketStatuses::paid, courtyard, {combo}, 45, 45, 4});
        sell({ticketStatuses::unpaid, courtyard, {line("Tea", 12)}, 12});
        // Two pieces at 8: the voids grow by 16 in value and by 2 in count.
        sell({ticketStatuses::voided, courtyard, {line("Cake", 8, 2, true)}, 16});

        record("11-1", here, "Cash", 105);
        // The 20 handed out in cash is reported on its own; the card figure stays at 10.
        record("11-2", here, "EFTPOS", 10, {.cashOut = 20});
        record("11-3", here, "VOUCHER", 20);
        record("12-1", courtyard, "VOUCHER", 50);
        record("11-4", here, "Cash", -30, {.refund = 1});
        // Counts twice on purpose: as 25 in cash and as the 25 of voucher sales.
        record("VA6a1f", courtyard, "Cash", 25);
        record("32341741600000000123", 3234, "Cash", 7);
        // The sign decides the direction: a positive amount is cash put in, a negative one cash
        // taken out. Neither changes the cash payments, which stay at 105 - 30 = 75 for this
        // terminal.
        db.payments().withdrawCash(50, "Change");
        db.payments().withdrawCash(-20, "Milk");
        // A day in milliseconds later, and so past the end of the period; its 999 would show at
        // once in a total that ignored the dates.
        record("11-late", here, "Cash", 999, {.date = clock.nowMs() + 86'400'000LL});
        db.payments().openDrawer();
        db.payments().openDrawer();
    }

    Period day;
};

TEST_F(ReportTest, ADayOnTwoTerminalsAddsUpToTheCent)
{
    tradeADay();
    const ReportTotals totals = Report(db).getRecords(day, here);

    // Gross sales are the lines at full price, 287 with voids and refund included, plus 10
    // surcharge and 5 gratuity: 302. This terminal's sales start from the open and paid subtotals,
    // 100 + 40 + 20 = 160, and reach 165 the same way less the discount of 10. The shop's payments
    // are 107 cash, 10 card and 70 voucher: 187.
    const std::vector<std::pair<const char*, double>> expected{
        {"terminalSales", 165},      {"allGrossSales", 302},   {"terminalSubtotal", 160},
        {"allComboDiscount", 5},     {"allPayLaterDue", 30},   {"allUnpaidDue", 32},
        {"allNetSales", 222},        {"terminalGratuity", 5},  {"allGratuity", 5},
        {"terminalDiscount", 10},    {"allDiscount", 15},      {"terminalSurcharge", 10},
        {"allSurcharge", 10},        {"allTicketCount", 8},    {"terminalUnpaidDue", 20},
        {"terminalPayLaterDue", 30}, {"terminalCash", 75},     {"allCash", 107},
        {"terminalEftpos", 10},      {"allEftpos", 10},        {"allEftposCashOut", 20},
        {"terminalVoidValue", 19},   {"allVoidValue", 35},     {"terminalVoidCount", 2},
        {"allVoidCount", 4},         {"terminalRefunds", -30}, {"terminalPayments", 105},
        {"allPayments", 187},        {"allRefunds", -30},      {"terminalGuests", 7},
        {"terminalTicketCount", 4},  {"cashInTotal", 50},      {"cashOutTotal", 20},
        {"voucherSales", 25},        {"refundCount", 1},
    };
    const std::map<std::string, double> actual{
        {"terminalSales", totals.terminalSales},
        {"allGrossSales", totals.allGrossSales},
        {"terminalSubtotal", totals.terminalSubtotal},
        {"allComboDiscount", totals.allComboDiscount},
        {"allPayLaterDue", totals.allPayLaterDue},
        {"allUnpaidDue", totals.allUnpaidDue},
        {"allNetSales", totals.allNetSales},
        {"terminalGratuity", totals.terminalGratuity},
        {"allGratuity", totals.allGratuity},
        {"terminalDiscount", totals.terminalDiscount},
        {"allDiscount", totals.allDiscount},
        {"terminalSurcharge", totals.terminalSurcharge},
        {"allSurcharge", totals.allSurcharge},
        {"allTicketCount", totals.allTicketCount},
        {"terminalUnpaidDue", totals.terminalUnpaidDue},
        {"terminalPayLaterDue", totals.terminalPayLaterDue},
        {"terminalCash", totals.terminalCash},
        {"allCash", totals.allCash},
        {"terminalEftpos", totals.terminalEftpos},
        {"allEftpos", totals.allEftpos},
        {"allEftposCashOut", totals.allEftposCashOut},
        {"terminalVoidValue", totals.terminalVoidValue},
        {"allVoidValue", totals.allVoidValue},
        {"terminalVoidCount", totals.terminalVoidCount},
        {"allVoidCount", totals.allVoidCount},
        {"terminalRefunds", totals.terminalRefunds},
        {"terminalPayments", totals.terminalPayments},
        {"allPayments", totals.allPayments},
        {"allRefunds", totals.allRefunds},
        {"terminalGuests", totals.terminalGuests},
        {"terminalTicketCount", totals.terminalTicketCount},
        {"cashInTotal", totals.cashInTotal},
        {"cashOutTotal", totals.cashOutTotal},
        {"voucherSales", totals.voucherSales},
        {"refundCount", totals.refundCount},
    };
    // at throws on a name that the second list lacks, so a figure cannot be skipped by a typing
    // error.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(toCents(actual.at(name)), toCents(value)) << name;

    // Refunds are negative and are therefore added: 302 - 15 - 35 - 30 = 222.
    EXPECT_EQ(toCents(totals.allGrossSales - totals.allDiscount - totals.allVoidValue
                      + totals.allRefunds),
              toCents(totals.allNetSales));
    ASSERT_EQ(totals.terminalOtherPayments.size(), 1U);
    EXPECT_EQ(totals.terminalOtherPayments[0].first, "VOUCHER");
    EXPECT_EQ(totals.terminalOtherPayments[0].second, 20);
    ASSERT_EQ(totals.allOtherPayments.size(), 1U);
    EXPECT_EQ(totals.allOtherPayments[0].first, "VOUCHER");
    // The vouchers of both terminals, 20 and 50, are merged under one name.
    EXPECT_EQ(totals.allOtherPayments[0].second, 70);
    // Two tickets of this terminal hold a voided line, but only one has the voided status, and the
    // list has one entry.
    EXPECT_EQ(totals.terminalVoidTickets.size(), 1U);
    EXPECT_EQ(totals.drawerOpenings.size(), 2U);
}

TEST_F(ReportTest, AnEmptyPeriodGivesZerosAndAnOnlyRefundStaysNegative)
{
    const ReportTotals empty = Report(db).getRecords(day, here);
    EXPECT_EQ(empty.allPayments, 0);
    EXPECT_TRUE(empty.allOtherPayments.empty());
    // No tickets must give "0" and not a division by zero.
    EXPECT_EQ(averageHeads(empty.terminalGuests, empty.terminalTicketCount), "0");

    // With no sales at all, the refund alone makes payments and net sales negative; neither may be
    // cut off at 0.
    record("11-9", here, "Cash", -30, {.refund = 1});
    const ReportTotals refund = Report(db).getRecords(day, here);
    EXPECT_EQ(moneyText(refund.allPayments), "-$30.00");
    EXPECT_EQ(toCents(refund.allNetSales), -3000);
}

TEST_F(ReportTest, ThePrintReadsTheFiguresAndEachTerminalsBlock)
{
    tradeADay();
    const Report report(db);
    Pref::set(prefs::ruleLength, "32");
    // The report is read once per terminal, since the terminal figures depend on the id passed in.
    const ReportPrintout printout{.period = day,
                                  .printedAt = clock.now(),
                                  .printedOn = "Front counter",
                                  .totals = report.getRecords(day, here),
                                  .terminals = {{"Courtyard", report.getRecords(day, courtyard)},
                                                {"Front counter", report.getRecords(day, here)}}};
    const QString paper = sandbox::PrintJob::decode(terminalReportLayout(printout)).text;
    // Looks for the texts anywhere on the paper, not in order, and matches labels letter for
    // letter. The 1.8 heads come from 7 guests on 4 tickets, 1.75 rounded to one place.
    for (const QString& expected : QStringList{
             "Gross sales", "302.00", "Refunds", "-30.00", "Net Sales", "222.00", "Vpucher Sales",
             "$25.00", "Total Payments", "187.00", "VOUCHER", "70.00", "Terminal Name Courtyard",
             "Total Income", "105.00", "Average Heads", "1.8", "Open Drawer", QString(32, '-')}) {
        EXPECT_TRUE(paper.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(paper);
    }
    // Together with the 32 dashes found above, this shows that a rule is exactly as long as the
    // preference says.
    EXPECT_FALSE(paper.contains(QString(33, '-')));
    // With the variable set, the paper is also printed to be looked at; the result of the test
    // does not depend on it.
    if (qEnvironmentVariableIsSet("VANU_PICTURES"))
        qInfo().noquote() << paper;
}

} // namespace
} // namespace vanu::test
