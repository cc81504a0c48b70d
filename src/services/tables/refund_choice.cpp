/*
 * Tracks how many units of each line staff have picked and works out the money to give back. Picks
 * are stored as index and count in m_chosen, and unitsRefunded turns them into the units that
 * amount prices. An empty m_chosen means everything that is left, a reading that selection and
 * getCount do not apply.
 */
#include "services/tables/refund_choice.h"

#include "base/money.h"

#include <algorithm>

namespace vanu {
namespace {

double unitsLeft(const OrderModel& line)
{
    return line.isVoid() ? 0 : std::max(0.0, line.count - line.refund.value_or(0));
}

// The note price goes back with a line's first refund.
double valueOf(const OrderModel& line, double units)
{
    if (units <= 0)
        return 0;
    // With a note price of 1.50, the first refund includes the 1.50 and later ones take it off the
    // line amount again.
    const bool refundedBefore = line.refund.value_or(0) > 0;
    return lineAmount(line, units) - (refundedBefore ? line.notePrice.value_or(0) : 0);
}

// Half a cent each for the payment, this refund and every earlier one, of at least a unit.
qint64 roundingCents(const std::vector<OrderModel>& lines)
{
    // Counted in half cents: two units refunded earlier give (2 + 2) / 2, so 2 cents of tolerance.
    qint64 roundings = 2;
    for (const OrderModel& line : lines)
        roundings += line.refund.value_or(0);
    return roundings / 2;
}

} // namespace

RefundChoice::RefundChoice(const TicketsObject& ticket, std::vector<OrderModel> lines)
    : m_lines(std::move(lines)), m_adjustments(adjustmentsOf(ticket)), m_paid(ticket.paid)
{}

void RefundChoice::selectOrder(std::size_t index)
{
    const double left = unitsLeft(m_lines.at(index));
    if (left <= 0)
        return;
    // Repeated calls cycle the count: with 2 units left it goes 1, 2, then back to not chosen.
    const auto chosen = std::ranges::find(m_chosen, index, &Chosen::index);
    if (chosen == m_chosen.end())
        m_chosen.push_back({index, 1});
    else if (++chosen->units > left)
        m_chosen.erase(chosen);
}

int RefundChoice::getCount(std::size_t index) const
{
    const auto chosen = std::ranges::find(m_chosen, index, &Chosen::index);
    return chosen == m_chosen.end() ? 0 : chosen->units;
}

LineSelection RefundChoice::selection() const
{
    LineSelection selection;
    for (const auto& [index, units] : m_chosen)
        selection.push_back({m_lines[index], static_cast<double>(units)});
    return selection;
}

double RefundChoice::amount() const
{
    double subtotal = 0;
    bool takesTheRest = true;
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        subtotal += valueOf(m_lines[index], unitsRefunded(index));
        takesTheRest = takesTheRest && unitsRefunded(index) == unitsLeft(m_lines[index]);
    }
    // The lower bound of zero also keeps the clamp below valid, as its upper limit must not be
    // under its lower one.
    const qint64 paid = std::max<qint64>(0, toCents(m_paid));
    const qint64 value = std::clamp<qint64>(toCents(ticketTotal(subtotal, m_adjustments)), 0, paid);
    // Refunds that were rounded one by one must not leave the ticket paid by a few cents.
    const bool clearsTicket = takesTheRest && value > 0 && paid - value <= roundingCents(m_lines);
    return fromCents(clearsTicket ? paid : value);
}

bool RefundChoice::splitsCombo() const
{
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        const OrderModel& line = m_lines[index];
        const bool inCombo = !line.comboBatch.value_or(QString()).isEmpty();
        if (inCombo && unitsLeft(line) > 0 && getCount(index) != line.count)
            return true;
    }
    return false;
}

double RefundChoice::unitsRefunded(std::size_t index) const
{
    // A pick counts whole units, so the minimum caps it when only a fraction is left: 1 chosen of
    // 0.5 gives 0.5.
    const double left = unitsLeft(m_lines[index]);
    return m_chosen.empty() ? left : std::min<double>(getCount(index), left);
}

} // namespace vanu
