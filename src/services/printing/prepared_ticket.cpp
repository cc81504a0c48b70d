#include "services/printing/prepared_ticket.h"

#include "base/number_text.h"
#include "data/database_controller.h"
#include "model/pricing.h"
#include "services/printing/tax.h"

#include <cmath>

namespace vanu {
namespace {

PreparedLine prepareLine(DatabaseController& db, const OrderModel& order)
{
    PreparedLine line{order};
    if (order.menu.categoryId)
        line.category = db.menu().getCategoryByCategoryId(*order.menu.categoryId);
    if (order.menu.subcategoryId)
        line.subCategory = db.menu().getSubCategoryById(*order.menu.subcategoryId);
    if (const auto combo = db.combos().comboCoreSingle(order.comboId))
        line.comboName = combo->comboName;
    return line;
}

} // namespace

QString PreparedLine::quantityText() const
{
    return fixedText(count, count == std::floor(count) ? 0 : 2);
}

double PreparedTicket::itemDiscount() const
{
    double sum = 0;
    for (const PreparedLine& line : lines)
        sum += line.isVoid() ? 0 : lineDiscount(line);
    return sum;
}

double PreparedTicket::amountOf(double percent) const
{
    return ticket.subtotal / 100 * percent;
}

double PreparedTicket::tax() const
{
    return containedTax(ticket.subtotal - amountOf(ticket.discount));
}

QString PreparedTicket::pagerLabel(const QString& otherwise) const
{
    return ticket.pagerNo.value_or("").startsWith('T') ? "Table" : otherwise;
}

PreparedTicket prepareTicket(DatabaseController& db, const TicketsObject& ticket,
                             const std::vector<OrderModel>& lines)
{
    PreparedTicket prepared{.ticket = ticket,
                            .createdBy = staffName(db, ticket.createBy),
                            .paidBy = staffName(db, ticket.payBy),
                            .payments = db.payments().getPaymentRecordByTicket(ticket.ticketId)};
    if (const auto table = ticket.tableId ? db.tables().getTableById(*ticket.tableId) : std::nullopt)
        prepared.tableName = table->name;
    if (ticket.customerId)
        prepared.customer = db.customers().getCustomerById(*ticket.customerId);
    for (const OrderModel& line : lines)
        prepared.lines.push_back(prepareLine(db, line));
    return prepared;
}

std::optional<QString> staffName(DatabaseController& db, std::optional<qint64> id)
{
    const auto staff = id ? db.staff().getStaffById(*id) : std::nullopt;
    return staff ? std::optional<QString>(staff->name) : std::nullopt;
}

ComboBracket::Step ComboBracket::moveTo(const OrderModel& line)
{
    const auto batch =
        hasText(line.comboId) ? std::optional(line.comboBatch.value_or("")) : std::nullopt;
    if (batch == m_openBatch)
        return {};
    return {.closes = std::exchange(m_openBatch, batch).has_value(), .opens = batch.has_value()};
}

} // namespace vanu
