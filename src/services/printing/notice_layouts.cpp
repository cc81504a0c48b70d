/*
 * Builds short printouts from the data passed in, without reading the database. Each function
 * starts its own generator, writes from top to bottom and returns the bytes, so no style carries
 * over from one printout to the next. Optional parts are left out when they are absent.
 */
#include "services/printing/notice_layouts.h"

#include "base/date_text.h"
#include "base/iso_date.h"
#include "base/log.h"
#include "base/money.h"
#include "base/number_text.h"
#include "services/printing/printer_commands.h"
#include "services/printing/tax.h"

namespace vanu {

using escpos::Align;

QByteArray alertMessageLayout(const PrinterObject& printer, const QString& text)
{
    escpos::Generator printout = newPrintout();
    printHeader(printout, printer);
    printout.text(text);
    return printout.bytes();
}

QByteArray plainTextLayout(const QString& text)
{
    escpos::Generator printout = newPrintout();
    printout.text(text);
    // The cutter sits above the print head, so the last text has to be moved past it before the
    // cut.
    printout.emptyLines(5);
    printout.cut();
    return printout.bytes();
}

QByteArray voucherLayout(const PrinterObject& printer, const Voucher& voucher,
                         const std::optional<CustomerObject>& customer,
                         const std::optional<QString>& terms)
{
    escpos::Generator printout = newPrintout();
    printHeader(printout, printer);
    printout.text("Voucher", {.bold = true, .align = Align::Centre, .size = {2, 2}});
    if (customer)
        printCustomer(printout, printer, *customer);

    // A date that cannot be parsed is printed as it was received, so the column is not left blank.
    const auto created = parseIsoDate(voucher.createdAt);
    printout.row({{6, "Code"}, {2, "Value"}, {4, "Date"}});
    printout.row({{6, voucher.voucherCode},
                  {2, amountText(voucher.value)},
                  {4, created ? dateText(*created, "dd/MM/yyyy") : voucher.createdAt}});
    // A refused barcode is only logged and the voucher goes on printing, since the row above
    // already shows the code as text.
    if (!printout.barcode(escpos::Symbology::UpcA, voucher.voucherCode,
                          {.width = 5, .height = 255}))
        qCDebug(logPrinting) << "No barcode can hold the voucher's code";
    if (terms)
        printout.row({{12, *terms, {.size = fontSize(printer)}}});

    printRule(printout);
    printout.text(printer.footer, headingStyle(printer));
    printout.feed(2);
    printout.cut();
    return printout.bytes();
}

QByteArray accountReceiptLayout(const PrinterObject& printer, const AccountTransaction& transaction,
                                const std::optional<QString>& staffName)
{
    const PaymentRecordObject& record = transaction.record;
    // Formatted once, because the subtotal, the payment's name and the total all show this same
    // amount.
    const QString amount = moneyText(record.amount);
    const escpos::Style particular{.bold = true, .size = fontSize(printer)};
    const escpos::Style bold{.bold = true};
    escpos::Generator printout = newPrintout();

    printHeader(printout, printer);
    if (record.ticketId)
        printout.text("Ticket No : " + *record.ticketId, particular);
    if (record.date)
        printout.text("Date : " + dateText(*record.date, "dd-MM-yyyy hh:mm aa"), particular);
    if (staffName)
        printout.text("Created By : " + *staffName, particular);
    printRule(printout);
    printout.emptyLines(1);

    printout.text("Amount to Pay " + amountText(transaction.amountToPay), bold);
    // Rounding first keeps the residue of binary fractions off the paper: 0.30000000000000004
    // becomes 0.3.
    printout.text("Total Credits " + decimalText(roundToCents(transaction.totalCredits)), bold);
    printout.row({{3, "Date"}, {3, "Amount"}, {3, "Ticket Id"}, {3, "Type"}});
    // The date goes without its time here, as each of the four columns has only 3 of the twelve
    // parts. Missing values leave their cell empty, which keeps the other cells under their
    // headings.
    printout.row({{3, record.date ? dateText(*record.date, "dd-MM-yyyy") : QString()},
                  {3, amountText(record.amount)},
                  {3, record.ticketId.value_or("")},
                  {3, record.name}});
    printout.emptyLines(1);
    printout.text("Customer Transaction Received", bold);
    printout.emptyLines(1);
    printRule(printout);

    printout.text("Subtotal : " + amount, bold);
    // The tax is the part already contained in the amount, so it is not added, and the total below
    // equals the subtotal. The spaces in the label line its colon up with the one above.
    printout.text("GST      : " + moneyText(containedTax(record.amount)), bold);
    printout.emptyLines(1);
    printout.text(record.name + " : " + amount, bold);
    printout.emptyLines(1);
    printout.text("Total : " + amount, {.bold = true, .size = {.width = 2}});
    printRule(printout);
    printout.text(printer.footer, {.align = Align::Centre, .size = fontSize(printer)});
    printout.feed(5);
    printout.cut();
    return printout.bytes();
}

} // namespace vanu
