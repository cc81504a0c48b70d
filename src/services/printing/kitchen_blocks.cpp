/*
 * Supplies the building blocks of a kitchen docket, each of which appends its part to the shared
 * printout. The caller picks the blocks and their order, while the printer's settings, the shop's
 * preferences and the ticket's own fields decide whether a block prints anything. The blocks do
 * not rely on one another, but foot cuts the paper and so belongs at the end. Rows divide the
 * width into 12 units, as on the receipt.
 */
#include "services/printing/kitchen_blocks.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "base/money.h"
#include "base/number_text.h"
#include "base/text_form.h"
#include "model/order_type.h"
#include "model/pricing.h"
#include "model/ticket_status.h"
#include "services/printing/kitchen_lines.h"
#include "services/printing/print_prefs.h"
#include "services/printing/printer_commands.h"

namespace vanu {
namespace {

using escpos::Align;
using escpos::Style;

constexpr Style bold{.bold = true};
constexpr Style banner{.bold = true, .align = Align::Centre, .size = KitchenBlocks::tall};
constexpr Style number{.bold = true, .align = Align::Centre, .size = {.height = 3, .width = 2}};

constexpr char timePattern[] = "hh:mm aa";

} // namespace

void KitchenBlocks::head() const
{
    printLogo(m_printout, m_printer.topLogo);
    m_printout.text(m_printer.header, banner);
}

void KitchenBlocks::pager() const
{
    // A ticket without a pager number leaves the block out altogether, without an empty line.
    if (hasText(m_ticket.pagerNo)) {
        const QString label = m_order.pagerLabel(Pref::get(prefs::pagerLabel, "pager"));
        m_printout.text(label + ' ' + *m_ticket.pagerNo, number);
    }
}

void KitchenBlocks::shortId() const
{
    if (Pref::get(prefs::printShortId))
        m_printout.text(m_ticket.shortId.value_or(""), number);
    // Printed even when the short number is switched off, so the docket keeps its dividing line.
    printRule(m_printout);
}

void KitchenBlocks::reprintBanner() const
{
    // A voided ticket gets the void banner only if the preference allows it; otherwise it is
    // marked as a reprint like any other.
    if (m_ticket.ticketStatus == ticketStatuses::voided && Pref::get(prefs::printVoidOrder)) {
        for (const char* line : {"***********", "This Ticket is being Void", "***********"})
            m_printout.text(line, banner);
    } else {
        m_printout.text("***REPRINT KOT***", banner);
    }
    m_printout.emptyLines(1);
}

void KitchenBlocks::orderType(const QString& diningPrefix, const QString& otherType) const
{
    if (!m_printer.orderTypeVisibility)
        return;
    if (m_ticket.ticketType == orderTypes::dining) {
        // The department setting removes only the prefix of a dining order. With the prefix "Table
        // " and the table "4" the line reads "Table 4", or just "4" when the setting is off; the
        // guests print either way.
        departmentLine((m_printer.departmentVisibility ? diningPrefix : QString())
                       + m_order.tableName.value_or(""));
        m_printout.emptyLines(1);
        m_printout.row(
            {{4, "Guests :", bold}, {4, QString::number(m_ticket.guest.value_or(0)), bold}, {4}});
    } else if (m_printer.departmentVisibility) {
        departmentLine(otherType);
        m_printout.emptyLines(1);
    }
}

void KitchenBlocks::departmentLine(const QString& text) const
{
    // Works on a copy of the department style, which is not bold by itself.
    Style style = department();
    style.bold = true;
    m_printout.text(text, style);
}

void KitchenBlocks::paymentStatus() const
{
    m_printout.row(
        {{6, "Payment :", department()}, {6, m_ticket.ticketStatus.value_or(""), department()}});
}

void KitchenBlocks::onlineOrder() const
{
    paymentStatus();
    m_printout.text(m_ticket.paymentType.value_or(""), department());
    printRule(m_printout);

    // A scheduled order stands out in reverse print, and below it shows the day as well as the
    // time.
    const bool scheduled = m_ticket.deliveryType == "SCHEDULED";
    Style kindStyle = department();
    kindStyle.reverse = scheduled;
    m_printout.text(m_ticket.deliveryType.value_or(""), kindStyle);

    // An agreed time of 0, or none, means that nothing is agreed yet, so the time the customer
    // wanted is printed, underlined unless the order is scheduled. Once a time is agreed, only an
    // ASAP order prints it.
    if (const qint64 agreed = m_ticket.agreedDeliveryTime.value_or(0); agreed == 0) {
        const qint64 wanted = m_ticket.deliveryTime.value_or(0);
        const QString day = scheduled ? dateText(wanted, "dd-MM-yyyy") : QString();
        Style timeStyle = department();
        timeStyle.underline = !scheduled;
        m_printout.text(day + ' ' + dateText(wanted, timePattern), timeStyle);
    } else if (m_ticket.deliveryType == "ASAP") {
        m_printout.text(dateText(agreed, timePattern), department());
    }
    printRule(m_printout);
}

void KitchenBlocks::onlineSummary() const
{
    departmentLine("Online Order");
    const QStringList lines{"Delivery Time : "
                                + dateText(m_ticket.deliveryTime.value_or(0), "hh:mm"),
                            "Delivery Type : " + m_ticket.deliveryType.value_or(""),
                            "Payment  : " + m_ticket.ticketStatus.value_or(""),
                            "Created At  : " + dateText(m_ticket.createAt, "dd@hh:mm")};
    for (const QString& line : lines)
        m_printout.text(line, department());
    m_printout.emptyLines(1);
}

void KitchenBlocks::readyTime() const
{
    // The label and the time are joined without a separator, so a space between them has to come
    // from the preference.
    if (const qint64 ready = m_ticket.kioskBufferTime.value_or(0))
        m_printout.text(Pref::get(prefs::kioskBufferLabel) + dateText(ready, timePattern),
                        department());
}

void KitchenBlocks::priceTag() const
{
    // The first line's tag stands for the whole order. The test for an empty order has to come
    // first, since front() on an empty container is undefined.
    if (!m_order.lines.empty() && m_order.lines.front().tag)
        departmentLine(m_order.lines.front().tag->tagName);
}

void KitchenBlocks::customer(CustomerLook look) const
{
    if (!m_printer.customerDetailsVisibility || !m_order.customer)
        return;
    const CustomerObject& customer = *m_order.customer;
    Style style{.bold = true,
                .align = look.prominent ? Align::Centre : Align::Left,
                .size = kotSize(m_printer.customerNameHeight, m_printer.customerNameWidth)};
    m_printout.text(customer.name, style);
    // The name is bold in either look; the address and telephone number below it are bold only in
    // the prominent one.
    style.bold = look.prominent;
    if (look.withAddress) {
        m_printout.text(utils::filterString(customer.addressLine1.value_or("")), style);
        m_printout.text(utils::filterString(customer.addressLine2.value_or("")), style);
    }
    m_printout.text(customer.tel, style);
    printRule(m_printout);
}

void KitchenBlocks::particulars() const
{
    if (m_printer.invoiceNumberVisibility)
        m_printout.text("Invoice No : " + m_ticket.ticketId, bold);
    if (m_printer.timeVisibility)
        m_printout.text(dateLine(Clock::nowMs()), bold);
    if (m_order.createdBy)
        m_printout.text("Served By : " + *m_order.createdBy, bold);
    if (m_order.paidBy)
        m_printout.text("Paid By : " + *m_order.paidBy + ' ', {.bold = true, .size = tall});
    if (hasText(m_ticket.co_ref_note))
        m_printout.text("Notes :" + utils::filterString(*m_ticket.co_ref_note),
                        {.bold = true, .size = subItemSize(m_printer)});
    printRule(m_printout);
}

void KitchenBlocks::itemCount(escpos::Size size) const
{
    // Counts can be fractions, so they are summed as doubles and rounded once at the end: 1.5 and
    // 1 make 2.5, printed as 3. Rounding each line first could add up to a different number.
    double count = 0;
    for (const PreparedLine& line : m_order.lines)
        count += line.count;
    printRule(m_printout);
    m_printout.text("Total Items " + fixedText(std::round(count), 0), {.size = size});
}

void KitchenBlocks::prices(PriceColumns columns) const
{
    // The ticket's stored subtotal, unlike the customer's receipt, which sums its lines.
    if (m_ticket.subtotal != 0)
        priceRow("Subtotal", m_ticket.subtotal, columns);
    // Compared in cents, so a remainder too small to show does not print a row of 0.00.
    if (const double discount = m_order.itemDiscount(); toCents(discount) > 0)
        priceRow("Item Discount", discount, columns);
    if (m_ticket.gratuity != 0)
        priceRow("Grativity", m_order.amountOf(m_ticket.gratuity), columns);
    if (m_ticket.surcharge != 0)
        priceRow("Surcharge", m_order.amountOf(m_ticket.surcharge), columns);
    // GST prints even at 0, and with fixed widths of 5 and 5 whatever columns the caller chose.
    priceRow("GST", m_order.tax(), {.label = 5, .amount = 5});

    m_printout.emptyLines(1);
    for (const PaymentRecordObject& payment : m_order.payments)
        m_printout.text(payment.name + " : " + moneyText(payment.amount),
                        {.bold = true, .size = itemSize(m_printer)});
    m_printout.emptyLines(1);
    // Worked out from the subtotal and the ticket's adjustments, not from the payments listed
    // above, so it is the same whether or not the ticket is paid.
    m_printout.text("Total : " + moneyText(ticketTotal(m_ticket.subtotal, adjustmentsOf(m_ticket))),
                    {.size = itemSize(m_printer)});
}

void KitchenBlocks::foot(std::optional<int> logoHeight) const
{
    printRule(m_printout);
    m_printout.text(m_printer.footer, {.align = Align::Centre, .size = subItemSize(m_printer)});
    if (m_printer.barCodeVisibility)
        printTicketBarcode(m_printout, m_ticket.ticketId);
    // Tested here as well, so that the centring command is sent only when a logo follows.
    if (hasText(m_printer.bottomLogo)) {
        m_printout.centre();
        printLogo(m_printout, m_printer.bottomLogo, logoHeight);
    }
    if (!Pref::get(prefs::noFooterSpacing))
        m_printout.feed(2);
    // A printer without a beep setting counts as silent.
    if (m_printer.beep.value_or(false))
        generateBEEP(m_printout, m_printer);
    // Has to stay the last command, or what follows would print on the next docket.
    utils::cutCommand(m_printout);
}

Style KitchenBlocks::department() const
{
    return {.align = Align::Centre,
            .size = kotSize(m_printer.departmentHeight, m_printer.departmentWidth)};
}

void KitchenBlocks::priceRow(const QString& label, double amount, PriceColumns columns) const
{
    const Style style{.size = itemSize(m_printer)};
    // The third column is empty and fills the row up to 12 units: widths of 5 and 5 leave 2. The
    // two widths together must therefore not exceed 12.
    m_printout.row({{columns.label, label, style},
                    {columns.amount, ": " + moneyText(amount), style},
                    {12 - columns.label - columns.amount}});
}

} // namespace vanu
