/*
 * Turns a statement into the bytes for a receipt printer: heading, name, period and sums, a row
 * for each record, then the footer. The amount to pay comes ready from the caller, while the total
 * paid is summed here from the same records that are printed.
 */
#include "services/customers/statement_print.h"

#include "base/date_text.h"
#include "base/money.h"
#include "base/number_text.h"
#include "services/customers/customer_account.h"
#include "services/printing/printer_commands.h"

namespace vanu {

QByteArray statementLayout(const PrinterObject& printer, const AccountStatement& statement)
{
    const escpos::Style bold{.bold = true};
    escpos::Generator printout = newPrintout();
    printout.text(printer.header, headingStyle(printer));
    printRule(printout);
    printout.text(statement.customer.name, bold);
    printout.emptyLines(1);
    printRule(printout);
    printout.text("From " + dateText(statement.from, "dd-MM-yyyy"), bold);
    printout.text("To " + dateText(statement.to, "dd-MM-yyyy"), bold);
    printout.text("Amount to Pay " + amountText(statement.amountToPay), bold);
    printout.text("Remainig Credits " + decimalText(roundToCents(statement.customer.credit)), bold);
    // Records without a ticket id get a row below but do not count here, so the rows need not add
    // up to this sum.
    printout.text("Total Paid " + decimalText(totalPaid(statement.records)), bold);
    printout.row({{3, "Date"}, {3, "Amount"}, {3, "Ticket Id"}, {3, "Type"}});
    for (const PaymentRecordObject& record : statement.records) {
        printout.row({{3, dateText(record.date.value_or(0), "dd-MM-yyyy")},
                      {3, amountText(record.amount)},
                      {3, record.ticketId.value_or("")},
                      {3, record.name}});
    }
    printout.text(printer.footer, {.align = escpos::Align::Centre, .size = fontSize(printer)});
    // Moves the footer past the blade before the cut.
    printout.feed(5);
    printout.cut();
    return printout.bytes();
}

} // namespace vanu
