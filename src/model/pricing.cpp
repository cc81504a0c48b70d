/*
 * Works out amounts from the bottom up: the price of some units of a line, then the whole line
 * with note and modifiers, then sums over chosen lines, and last the ticket's percentages.
 * Everything stays in unrounded doubles, and only the comparison of two readings goes through
 * cents. Apart from the combo pass, which writes into the lines it is given, the functions change
 * nothing.
 */
#include "model/pricing.h"

#include "base/money.h"

#include <algorithm>
#include <tuple>

namespace vanu {
namespace {

// The discount is a percentage, and none counts as 0. With tempRate 10, 3 units and a discount of
// 10, the price is 30 - 3 = 27.
double discountedPrice(const OrderModel& line, double units)
{
    const double price = line.tempRate * units;
    return price - line.rateOfDiscount.value_or(0) * price / 100;
}

template <typename Test>
double sumOfLines(const std::vector<OrderModel>& lines, Test counts)
{
    double sum = 0;
    for (const OrderModel& line : lines)
        sum += counts(line) ? lineAmount(line) : 0;
    return sum;
}

} // namespace

double lineAmount(const OrderModel& line)
{
    return lineAmount(line, line.count);
}

double lineAmount(const OrderModel& line, double units)
{
    double modifiers = 0;
    for (const ModifierModel& modifier : line.modifiers)
        modifiers += modifier.price * modifier.quantity;
    // Modifiers are priced for the whole line, so a part takes its share: 6 over 3 units gives 4
    // for 2 units. A count of 0 skips the division and keeps them whole.
    if (units != line.count && line.count != 0)
        modifiers = modifiers / line.count * units;
    return discountedPrice(line, units) + line.notePrice.value_or(0) + modifiers;
}

double discountedPrice(const OrderModel& line)
{
    return discountedPrice(line, line.count);
}

double getTotal(const std::vector<OrderModel>& lines)
{
    return sumOfLines(lines, [](const OrderModel&) { return true; });
}

double getVoidTotal(const std::vector<OrderModel>& lines)
{
    return sumOfLines(lines, [](const OrderModel& line) { return line.isVoid(); });
}

double subtotalOf(const std::vector<OrderModel>& lines)
{
    return sumOfLines(lines, [](const OrderModel& line) { return !line.isVoid(); });
}

double keptSubtotalOf(const std::vector<OrderModel>& lines)
{
    double sum = 0;
    for (const OrderModel& line : lines) {
        const double kept = line.count - line.refund.value_or(0);
        // A line returned in full must be skipped, not priced at 0 units, since lineAmount would
        // still add its whole note price.
        if (!line.isVoid() && kept > 0)
            sum += lineAmount(line, kept);
    }
    return sum;
}

double selectionAmount(const LineSelection& selection)
{
    double sum = 0;
    for (const auto& [line, units] : selection)
        sum += lineAmount(line, units);
    return sum;
}

bool areWorthTheSame(const std::vector<OrderModel>& earlier, const std::vector<OrderModel>& later)
{
    const auto worth = [](const OrderModel& line) {
        // Comparing in cents keeps tiny floating-point differences from counting as a change.
        // Order and number of lines matter too.
        return std::tuple(line.id, toCents(lineAmount(line)), line.isVoid(),
                          line.refund.value_or(0));
    };
    return std::ranges::equal(earlier, later, {}, worth, worth);
}

Adjustments adjustmentsOf(const TicketsObject& ticket)
{
    return {
        .surcharge = ticket.surcharge, .discount = ticket.discount, .gratuity = ticket.gratuity};
}

double ticketTotal(double subtotal, const Adjustments& adjustments)
{
    // The percentages are added up, not compounded: 80 with surcharge 10, gratuity 5 and discount
    // 20 changes by -5% to 76.
    const double percent = adjustments.surcharge + adjustments.gratuity - adjustments.discount;
    return subtotal + subtotal * (percent / 100);
}

void setComboCombinedPrices(std::vector<OrderModel>& lines)
{
    for (OrderModel& line : lines) {
        if (!line.comboId)
            continue;
        double sum = 0;
        for (const OrderModel& other : lines) {
            // Both id and batch must match, so the same combo in two batches gets two sums. The
            // line itself is included: parts of 8 and 4 both receive 12.
            if (other.comboId == line.comboId && other.comboBatch == line.comboBatch)
                sum += discountedPrice(other);
        }
        line.comboCombinedPrice = sum;
    }
}

double utils::ticketPrice(const TicketsObject& ticket, const std::vector<OrderModel>& lines,
                          bool withoutAdjustments)
{
    // On a void ticket subtotalOf would leave out the void lines, so all of them are summed
    // instead.
    const double sum =
        ticket.ticketStatus == ticketStatuses::voided ? getTotal(lines) : subtotalOf(lines);
    return withoutAdjustments ? sum : ticketTotal(sum, adjustmentsOf(ticket));
}

} // namespace vanu
