/*
 * Keeps the percent text and the amount text of an adjustment in step while either is typed. The
 * set method stores the typed text as it is and rewrites the other one, and read judges the
 * result, starting with the amount if that was typed last.
 */
#include "services/promotions/percent_and_amount.h"

#include "base/number_text.h"

#include <limits>

namespace vanu {
namespace {

/// While the texts follow each other any number is worked out; its bounds are judged on saving.
std::optional<double> numberIn(const QString& text)
{
    static const EntryBounds anyNumber{.negative = true,
                                       .most = std::numeric_limits<double>::max()};
    return readEntry(text, anyNumber).value;
}

} // namespace

PercentAndAmount::PercentAndAmount(const Start& start)
    : m_baseAmount(start.baseAmount),
      m_unreadablePercent(start.unreadablePercent),
      m_bounds(start.bounds)
{
    if (start.currentPercent > 0) {
        const double amount = amountOf(start.currentPercent);
        m_percent = fixedText(start.currentPercent, 2);
        m_amount = start.exactAmount ? decimalText(amount) : fixedText(amount, 2);
    }
}

bool PercentAndAmount::set(Field field, const QString& text)
{
    (field == Field::Percent ? m_percent : m_amount) = text;
    // Noted before the text is examined, so that read also refuses an amount that could not be
    // worked out.
    m_typedLast = field;
    if (text.isEmpty())
        return true;
    const std::optional<double> number = numberIn(text);
    if (field == Field::Amount) {
        // An amount of 5 on a base of 50 gives 10.00. A base of 0 gives 0 instead of a division by
        // it.
        if (number)
            m_percent = fixedText(m_baseAmount == 0 ? 0 : *number * 100 / m_baseAmount, 2);
    } else if (const std::optional<double> percent = number ? number : m_unreadablePercent) {
        m_amount = fixedText(amountOf(*percent), 2);
    }
    return number.has_value();
}

Entry PercentAndAmount::read() const
{
    if (m_typedLast == Field::Amount && !m_amount.isEmpty()) {
        const Entry amount = readEntry(m_amount, {.field = m_bounds.field});
        if (!amount.ok())
            return amount;
    }
    return readEntry(m_percent, m_bounds);
}

} // namespace vanu
