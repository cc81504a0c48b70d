#include "services/promotions/percent_and_amount.h"

#include "base/number_text.h"

namespace vanu {

PercentAndAmount::PercentAndAmount(const Start& start)
    : m_baseAmount(start.baseAmount), m_unreadablePercent(start.unreadablePercent)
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
    if (text.isEmpty())
        return true;
    const std::optional<double> number = parseDouble(text);
    if (field == Field::Amount) {
        if (number)
            m_percent = fixedText(m_baseAmount == 0 ? 0 : *number * 100 / m_baseAmount, 2);
    } else if (const std::optional<double> percent = number ? number : m_unreadablePercent) {
        m_amount = fixedText(amountOf(*percent), 2);
    }
    return number.has_value();
}

} // namespace vanu
