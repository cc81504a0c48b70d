/*
 * Lays out the customer's receipt as printer commands, from the printer's settings and a prepared
 * sale. getBillReceipt refuses to start without a valid tax rate, then a short-lived Receipt
 * appends section after section to one printout and hands over its bytes. Text sizes are worked
 * out once, when the Receipt is built, and the sections share them. Rows divide the paper's width
 * into 12 units, so the column widths of a row have to add up to 12.
 */
#include "services/printing/bill_receipt.h"

#include "base/date_text.h"
#include "base/error_report.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/text_form.h"
#include "model/order_type.h"
#include "model/pricing.h"
#include "model/ticket_status.h"
#include "services/printing/print_prefs.h"
#include "services/printing/printer_commands.h"
#include "services/printing/tax.h"

namespace vanu {
namespace {

using escpos::Align;
using escpos::Size;
using escpos::Style;

constexpr Size bigNumber{.height = 3, .width = 2};

/// The size of the order number and the total: as wide as the font two steps up.
Size emphasisedSize(const PrinterObject& printer)
{
    // The font is stored as text. Font "1" takes its height from getSize("1") and its width from
    // getSize("3"); the sum is made in qint64 so that the largest int cannot overflow.
    const std::optional<int> font = parseInt(printer.font);
    if (!font)
        throw Error(QString("The font of the printer %1 is no number").arg(printer.printerName));
    return {.height = FontSize::getSize(printer.font),
            .width = FontSize::getSize(QString::number(qint64(*font) + 2))};
}

class Receipt {
public:
    // Keeps references only, so the printer and the sale must outlive this object.
    Receipt(const PrinterObject& printer, const PreparedTicket& sale)
        : m_printer(printer), m_sale(sale), m_ticket(sale.ticket)
    {}

    // Each step appends to m_printout, so the order of the calls is the order on paper. The cut is
    // in foot, which therefore has to stay last.
    QByteArray layOut()
    {
        printLogo(m_printout, m_printer.topLogo);
        printHeader(m_printout, m_printer);
        if (m_printer.customerDetailsVisibility && m_sale.customer)
            printCustomer(m_printout, m_printer, *m_sale.customer);
        particulars();
        orderNumber();
        lines();
        subtotals();
        paymentsAndTotal();
        foot();
        return m_printout.bytes();
    }

private:
    void particular(const QString& text) { m_printout.text(text, {.bold = true, .size = m_font}); }

    void particulars()
    {
        if (m_printer.orderTypeVisibility)
            orderType();
        if (m_printer.invoiceNumberVisibility)
            particular("Invoice No : " + m_ticket.ticketId);
        if (m_printer.timeVisibility)
            particular(dateLine(m_ticket.createAt));
        if (m_sale.createdBy)
            particular("Created By : " + *m_sale.createdBy);
        // A voided ticket without a reason prints no line about it.
        if (m_ticket.ticketStatus == ticketStatuses::voided && hasText(m_ticket.voidReason))
            particular("This ticket is void due to  : " + *m_ticket.voidReason + ' ');
        if (m_sale.paidBy)
            particular("Paid By : " + *m_sale.paidBy);
        if (hasText(m_ticket.pagerNo))
            m_printout.text(m_sale.pagerLabel(Pref::get(prefs::pagerLabel)) + " : "
                                + *m_ticket.pagerNo,
                            {.bold = true, .align = Align::Centre, .size = bigNumber});
        m_printout.emptyLines(1);
    }

    void orderType()
    {
        // A dining ticket without a table name prints nothing here; with one, missing guests show
        // as 0.
        if (m_ticket.ticketType != orderTypes::dining)
            particular("Order Type : " + capitalisedWords(m_ticket.ticketType));
        else if (m_sale.tableName)
            particular(*m_sale.tableName + " , " + QString::number(m_ticket.guest.value_or(0))
                       + " Guests");
    }

    void orderNumber()
    {
        if (Pref::get(prefs::printShortId)) {
            m_printout.text("Order no", {.align = Align::Centre, .size = m_emphasised});
            m_printout.text(m_ticket.shortId.value_or("").trimmed(),
                            {.align = Align::Centre, .size = orderNumberSize()});
        }
        // A missing time and a time of 0 both mean that there is no ready time to print.
        if (const qint64 ready = m_ticket.kioskBufferTime.value_or(0)) {
            const Size size = kotSize(m_printer.departmentHeight, m_printer.departmentWidth);
            m_printout.text(Pref::get(prefs::kioskBufferLabel) + '\n' + dateText(ready, "hh:mm aa"),
                            {.align = Align::Centre, .size = size});
        }
        m_printout.emptyLines(1);
    }

    // The first match wins: a kiosk ticket is 3 by 2 whatever the preferences say, then ultra big
    // gives 5 by 4, very big 4 by 3 and big 3 by 2. With none set, the number is as large as the
    // total.
    [[nodiscard]] Size orderNumberSize() const
    {
        if (m_ticket.ticketId.contains("kiosk"))
            return bigNumber;
        if (Pref::get(prefs::ultraBigOrderPrint))
            return {.height = 5, .width = 4};
        if (Pref::get(prefs::veryBigOrderPrint))
            return {.height = 4, .width = 3};
        return Pref::get(prefs::bigOrderPrint) ? bigNumber : m_emphasised;
    }

    void lines()
    {
        // The heading gives "Unit Price" 3 units where the item rows give the price 2. Both
        // columns end at unit 10 (2 + 5 + 3 and 2 + 6 + 2), so the right-aligned texts still line
        // up.
        m_printout.row({{2, "Qty ", m_left},
                        {5, "Item ", m_left},
                        {3, "Unit Price", m_right},
                        {2, "Amt", m_right}});
        printRule(m_printout);
        ComboBracket combos;
        // The bracket follows the lines in their order, so the lines of a combo must stand
        // together in the sale.
        for (const PreparedLine& line : m_sale.lines) {
            // Closing is handled before opening, so when one combo follows another directly, the
            // rule falls between them.
            const ComboBracket::Step combo = combos.moveTo(line);
            if (combo.closes)
                printRule(m_printout);
            if (combo.opens)
                m_printout.row({{6, '*' + line.comboName, m_left},
                                {6, amountText(line.comboCombinedPrice.value_or(0)), m_right}});
            lineRow(line);
            lineDetails(line);
        }
        // Also ends a combo that runs to the last line, for which no further step comes.
        printRule(m_printout);
    }

    void lineRow(const PreparedLine& line)
    {
        const QString name =
            (hasText(line.size) ? line.menu.name + '-' + *line.size : line.menu.name).trimmed();
        // Lines of a combo show no price of their own, because the combo's heading carries the
        // combined one. A cancelled line shows its amounts with a minus sign.
        const auto price = [&](double amount) -> QString {
            return hasText(line.comboBatch) ? "" : (line.isVoid() ? "-" : "") + amountText(amount);
        };
        m_printout.row({{2, line.quantityText(), m_left},
                        {6,
                         line.isVoid() ? name + "(Canceled)" : name,
                         {.reverse = line.isVoid(), .size = m_font}},
                        {2, price(line.tempRate), m_right},
                        {2, price(line.get()), m_right}});
    }

    void lineDetails(const PreparedLine& line)
    {
        // The discount stands in the unit price column and leaves the amount column empty, whereas
        // the extras below print in the amount column.
        if (showsDiscount(line))
            m_printout.row({{2},
                            {6, "Discount", m_left},
                            {2, '-' + amountText(line.discount()), m_right},
                            {2}});
        const double notePrice = line.notePrice.value_or(0);
        // A note with a price prints even when its text is empty, so that the customer sees what
        // the amount is for.
        if (line.kitchenNote && (!line.kitchenNote->isEmpty() || notePrice != 0))
            extraRow(*line.kitchenNote, notePrice);
        for (const ModifierModel& modifier : line.modifiers)
            extraRow(modifier.name + " x " + QString::number(modifier.quantity), modifier.price);
    }

    /// A combo's discounts are already in the price of its heading.
    [[nodiscard]] static bool showsDiscount(const PreparedLine& line)
    {
        return line.rateOfDiscount > 0.0 && !hasText(line.comboBatch);
    }

    void extraRow(const QString& name, double price)
    {
        m_printout.row({{2}, {6, "+ " + name, m_left}, {2}, {2, amountText(price), m_right}});
    }

    // Rows that come to nothing are left out, except GST, which prints even at 0.
    void subtotals()
    {
        // The stored subtotal only decides whether the row appears; the figure itself is summed
        // from the lines.
        if (m_ticket.subtotal != 0)
            generateKeyValue("Subtotal", moneyText(subtotalBeforeDiscountRows()));
        // The ticket holds its discount, gratuity and surcharge as percentages, which amountOf
        // turns into money.
        if (m_ticket.discount != 0)
            generateKeyValue("Discount", moneyText(m_sale.amountOf(m_ticket.discount)));
        if (hasText(m_ticket.discountReason))
            generateKeyValue("Discount Reason", *m_ticket.discountReason);
        // Compared in cents, so a floating-point remainder does not print a row of 0.00.
        if (const double discount = m_sale.itemDiscount(); toCents(discount) > 0)
            generateKeyValue("Item Discount", moneyText(discount));
        if (m_ticket.gratuity != 0)
            generateKeyValue("Grativity", moneyText(m_sale.amountOf(m_ticket.gratuity)));
        if (m_ticket.surcharge != 0)
            generateKeyValue("Surcharge", moneyText(m_sale.amountOf(m_ticket.surcharge)));
        generateKeyValue("GST", moneyText(m_sale.tax()));
        m_printout.emptyLines(1);
    }

    // Adds a line's discount back where lineDetails printed it as a row: a line that comes to 8.00
    // with a discount of 2.00 counts as 10.00. Combo lines count as they are, and cancelled ones
    // not at all.
    [[nodiscard]] double subtotalBeforeDiscountRows() const
    {
        double sum = 0;
        for (const PreparedLine& line : m_sale.lines) {
            if (!line.isVoid())
                sum += lineAmount(line) + (showsDiscount(line) ? line.discount() : 0);
        }
        return sum;
    }

    void generateKeyValue(const QString& label, const QString& value)
    {
        m_printout.row({{5, label, m_left}, {4, ":", m_right}, {3, value, m_right}});
    }

    void paymentsAndTotal()
    {
        double paid = 0;
        double cashOut = 0;
        for (const PaymentRecordObject& payment : m_sale.payments) {
            emphasisedRow(payment.name, 4, payment.amount);
            paid += payment.amount;
            cashOut += payment.cashOut.value_or(0);
        }
        m_printout.emptyLines(1);
        if (toCents(cashOut) != 0)
            m_printout.row(
                {{4, "Eftpos Cashout", m_left}, {3, ": " + moneyText(cashOut), m_left}, {5}});
        m_printout.emptyLines(1);

        // The cash handed out is part of the printed total but not of what the ticket owes. With a
        // ticket of 50.00, a cash-out of 20.00 and a payment of 50.00, the total reads 70.00 and
        // nothing remains.
        const double total = ticketTotal(m_ticket.subtotal, adjustmentsOf(m_ticket));
        emphasisedRow("Total", 5, total + cashOut);
        // Subtracted in cents, so rounding noise in the doubles cannot leave a remainder. An
        // overpaid ticket gives a negative figure and prints no row.
        if (const qint64 remaining = toCents(total) - toCents(paid); remaining > 0)
            emphasisedRow("Remaining", 5, fromCents(remaining));
        printRule(m_printout);
    }

    void emphasisedRow(const QString& label, int labelWidth, double amount)
    {
        const Style right{.align = Align::Right, .size = m_emphasised};
        // The label and the colon share the left 6 units, so labelWidth must be below 6 to leave
        // the colon a column.
        m_printout.row({{labelWidth, label, {.size = m_emphasised}},
                        {6 - labelWidth, ":", right},
                        {6, moneyText(amount), right}});
    }

    void foot()
    {
        const Style centred{.align = Align::Centre, .size = m_font};
        // Trimmed only for the test: a note of nothing but spaces is skipped, any other prints
        // with its spacing kept.
        if (const QString note = m_ticket.co_ref_note.value_or(""); !note.trimmed().isEmpty())
            m_printout.text("Notes : " + note, centred);
        m_printout.text(m_printer.footer, centred);
        if (m_printer.barCodeVisibility)
            printTicketBarcode(m_printout, m_ticket.ticketId);
        printLogo(m_printout, m_printer.bottomLogo);
        generateBEEP(m_printout, m_printer);
        // Moves the last lines past the print head before the paper is cut.
        m_printout.feed(2);
        utils::cutCommand(m_printout);
    }

    const PrinterObject& m_printer;
    const PreparedTicket& m_sale;
    const TicketsObject& m_ticket;
    // Members are initialised in the order of their declaration: the sizes read m_printer and the
    // two styles read m_font, so those have to be declared earlier. A font that is no number makes
    // emphasisedSize throw here, before anything is laid out.
    const Size m_font = fontSize(m_printer);
    const Size m_emphasised = emphasisedSize(m_printer);
    const Style m_left{.size = m_font};
    const Style m_right{.align = Align::Right, .size = m_font};
    escpos::Generator m_printout = newPrintout();
};

} // namespace

QByteArray BillReceipt::getBillReceipt(const PrinterObject& printer, const PreparedTicket& sale)
{
    // A receipt is a tax invoice, so it must not show a guessed rate.
    if (!taxPercent())
        throw Error("The tax rate is no number");
    // The temporary lives until the bytes are returned, within the lifetime of both arguments.
    return Receipt(printer, sale).layOut();
}

} // namespace vanu
