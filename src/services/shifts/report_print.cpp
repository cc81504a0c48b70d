/*
 * Builds the printer bytes of the terminal report from figures that were added up beforehand;
 * nothing is sent to a printer here. terminalReportLayout creates one generator and hands it by
 * reference to the row and terminal helpers, so the order of calls is the order on paper. Money
 * rows and text rows both end in the text form of printLine, which sets the columns and the size
 * of a row.
 */
#include "services/shifts/report_print.h"

#include "base/date_text.h"
#include "base/money.h"
#include "config/config.h"
#include "services/printing/printer_commands.h"

namespace vanu {
namespace {

using escpos::Align;

const escpos::Style bigTitle{.bold = true, .align = Align::Centre, .size = {2, 2}};
const escpos::Style sectionTitle{.bold = true, .align = Align::Centre};

// The two cells take equal shares, 6 and 6, with the value set to the right edge. Bold applies to
// both cells.
void printLine(escpos::Generator& printout, const QString& label, const QString& value,
               bool bold = false)
{
    const escpos::Size size{1, 2};
    printout.row({{6, label, {.bold = bold, .size = size}},
                  {6, value, {.bold = bold, .align = Align::Right, .size = size}}});
}

// Counts must be turned into text by the caller, as those under "General" are: an int passed here
// would convert to double and print as money.
void printLine(escpos::Generator& printout, const QString& label, double amount, bool bold = false)
{
    printLine(printout, label, amountText(amount), bold);
}

// Reads just the terminal members of the block's totals, although the same struct also carries the
// figures of all terminals. No rule is printed after the income row; the caller draws one after
// the last block.
void printTerminal(escpos::Generator& printout, const TerminalBlock& block)
{
    const ReportTotals& totals = block.totals;
    printout.text("Terminal Name " + block.name + " ", bigTitle);
    printRule(printout);
    printout.text("Receivables", sectionTitle);
    printLine(printout, "Unpaid", totals.terminalUnpaidDue);
    printLine(printout, "Pay later Account", totals.terminalPayLaterDue);
    printRule(printout);
    printout.text("Payments", sectionTitle);
    printLine(printout, "Cash", totals.terminalCash);
    printLine(printout, "Eftpos", totals.terminalEftpos);
    for (const auto& [name, amount] : totals.terminalOtherPayments)
        printLine(printout, name, amount);
    printRule(printout);
    printLine(printout, "Total Income", totals.terminalPayments, true);
}

} // namespace

// The test for zero comes first because a floating-point division by zero would print as "inf" or
// "nan". 7 guests on 3 tickets give 2.333 and so "2.3"; no guests on 3 tickets give "0.0", while
// no tickets give a plain "0".
QString averageHeads(double guests, int tickets)
{
    return tickets == 0 ? QString("0") : QString::number(guests / tickets, 'f', 1);
}

QByteArray terminalReportLayout(const ReportPrintout& report)
{
    const ReportTotals& all = report.totals;
    escpos::Generator printout = newPrintout();
    printout.text("Terminal Report", bigTitle);
    printout.emptyLines(1);
    printout.setGlobalFont(escpos::Font::B);
    printout.setStyle({.size = {1, 2}});
    printRule(printout);

    // A moment takes two rows, the date and then the time under an empty label, so the time lines
    // up below the date.
    printLine(printout, "Start Time", dateText(report.period.start, "dd MM, yyyy"));
    printLine(printout, "", dateText(report.period.start, "hh:mm aa"));
    printLine(printout, "End Time", dateText(report.period.end, "dd MM, yyyy"));
    printLine(printout, "", dateText(report.period.end, "hh:mm aa"));
    printLine(printout, "Printed at", dateText(report.printedAt, "hh:mm aa"));
    printLine(printout, "Printed on", report.printedOn);
    printRule(printout);
    printout.emptyLines(2);

    printout.text("Total Sales Current ( All Terminal )", sectionTitle);
    printLine(printout, "Gross sales", all.allGrossSales);
    printLine(printout, "Discount", all.allDiscount);
    printLine(printout, "Combo Discount", all.allComboDiscount);
    printLine(printout, "Surcharge", all.allSurcharge);
    printLine(printout, "Gratuity", all.allGratuity);
    printLine(printout, "Refunds", all.allRefunds);
    printLine(printout, "Voids", all.allVoidValue);
    // The report has always been printed with this spelling.
    printLine(printout, "Vpucher Sales",
              Config::currency() + amountText(std::abs(all.voucherSales)));
    printLine(printout, "Total Unpaid", all.allUnpaidDue);
    printLine(printout, "Total Paylater", all.allPayLaterDue);
    printLine(printout, "Net Sales", all.allNetSales);

    printout.emptyLines(1);
    printout.text("Total payments", sectionTitle);
    printLine(printout, "Cash", all.allCash);
    printLine(printout, "Eftpos", all.allEftpos);
    printLine(printout, "Eftpos cashout", all.allEftposCashOut);
    for (const auto& [name, amount] : all.allOtherPayments)
        printLine(printout, name, amount);
    printLine(printout, "Total Payments Sum", all.allPayments);
    printRule(printout);

    // Blocks come out in the order of the vector. An empty one leaves just the rules before and
    // after this loop.
    for (const TerminalBlock& block : report.terminals)
        printTerminal(printout, block);

    printRule(printout);
    printout.text("General", sectionTitle);
    printLine(printout, "Tickets Count", QString::number(all.allTicketCount));
    printLine(printout, "Average Heads", averageHeads(all.terminalGuests, all.terminalTicketCount));
    printLine(printout, "Refund Count", QString::number(all.refundCount));
    printLine(printout, "Void Count", QString::number(all.terminalVoidTickets.size()));
    printLine(printout, "Void Totals", all.terminalVoidValue);
    printLine(printout, "Cash In", all.cashInTotal);
    printLine(printout, "Cash Out", all.cashOutTotal);
    printLine(printout, "Open Drawer Count", QString::number(all.drawerOpenings.size()));
    printRule(printout);
    printout.text("Powered by " + Config::poweredBy(), sectionTitle);
    // The feed moves the last line past the cutter before the cut. The bytes are read last, so
    // that the cut and the reset are part of what is returned.
    printout.feed(2);
    printout.cut();
    printout.reset();
    return printout.bytes();
}

} // namespace vanu
