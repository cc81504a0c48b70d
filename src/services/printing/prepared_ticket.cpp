/*
 * Collects from the database what the layouts need for a ticket, so that they can print without
 * querying it, and derives the amounts they show. `prepareTicket` is the entry point and builds
 * one `PreparedLine` for each order line. `ComboBracket` is separate: it remembers the open combo
 * while a layout walks through the lines.
 */
#include "services/printing/prepared_ticket.h"

#include "base/money.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "model/pricing.h"
#include "services/printing/tax.h"

#include <cmath>

namespace vanu {
namespace {

PreparedLine prepareLine(DatabaseController& db, const OrderModel& order)
{
    PreparedLine line{order, db.cartLines().getCategory(order),
                      db.cartLines().getSubCategoryById(order)};
    if (const auto combo = db.offers().comboCoreSingle(order.comboId))
        line.comboName = combo->comboName;
    return line;
}

} // namespace

QString PreparedLine::quantityText() const
{
    // A count of 2 prints as "2", and 1.5 as "1.50".
    return fixedText(count, count == std::floor(count) ? 0 : 2);
}

double PreparedLine::discount() const
{
    return get() - discountedPrice(*this);
}

double PreparedTicket::itemDiscount() const
{
    // Each line prints its discount in whole cents, and the total must agree with what it sums.
    double sum = 0;
    // Three lines with a discount of 0.333 each print 0.33, so the sum is 0.99 and not 1.00. Void
    // lines add nothing.
    for (const PreparedLine& line : lines)
        sum += line.isVoid() ? 0 : roundToCents(line.discount());
    return sum;
}

double PreparedTicket::amountOf(double percent) const
{
    return ticket.subtotal / 100 * percent;
}

double PreparedTicket::tax() const
{
    // The ticket's discount is a percentage: with a subtotal of 80 and a discount of 10, the tax
    // is the part contained in 72.
    return containedTax(ticket.subtotal - amountOf(ticket.discount));
}

QString PreparedTicket::pagerLabel(const QString& otherwise) const
{
    return pagerLabelOf(ticket.pagerNo, otherwise);
}

QString pagerLabelOf(const std::optional<QString>& pagerNo, const QString& otherwise)
{
    // The test is for a capital T only, and a missing number gives `otherwise`.
    return pagerNo.value_or("").startsWith('T') ? "Table" : otherwise;
}

PreparedTicket prepareTicket(DatabaseController& db, const TicketsObject& ticket,
                             std::vector<OrderModel> lines)
{
    PreparedTicket prepared{.ticket = ticket,
                            .customer = db.customers().getCustomerById(ticket.customerId),
                            .createdBy = staffName(db, ticket.createBy),
                            .paidBy = staffName(db, ticket.payBy),
                            .payments = db.payments().getPaymentRecordByTicket(ticket.ticketId)};
    if (const auto table = db.setUp().getTableById(ticket.tableId))
        prepared.tableName = table->name;
    // The combo prices must be set before the loop, which copies each line into the prepared
    // ticket.
    setComboCombinedPrices(lines);
    for (const OrderModel& line : lines)
        prepared.lines.push_back(prepareLine(db, line));
    return prepared;
}

std::optional<QString> staffName(DatabaseController& db, std::optional<qint64> id)
{
    const auto staff = db.staff().getStaffById(id);
    return staff ? std::optional<QString>(staff->name) : std::nullopt;
}

ComboBracket::Step ComboBracket::moveTo(const OrderModel& line)
{
    // A combo line without a batch still gets a value, which tells it apart from a line outside
    // any combo.
    const auto batch =
        line.isInCombo() ? std::optional(line.comboBatch.value_or("")) : std::nullopt;
    if (batch == m_openBatch)
        return {};
    // Going from one batch to another closes and opens, while leaving a combo only closes. The
    // exchange reports the old batch as it stores the new one.
    return {.closes = std::exchange(m_openBatch, batch).has_value(), .opens = batch.has_value()};
}

} // namespace vanu
