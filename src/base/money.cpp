/*
 * Rounding and display go through toCents, so a shown amount and a compared one agree to the cent;
 * only the limit check works on the raw double.
 */
#include "base/money.h"

#include "base/number_text.h"

#include <algorithm>
#include <cmath>

namespace vanu {

qint64 toCents(double amount)
{
    // 1.005 * 100 comes out just under 100.5; the hair, added with the amount's own sign, lifts it
    // over, giving 101, and -101 for -1.005.
    constexpr double hair = 1e-6;
    // llround has no defined result outside its type, so infinities and huge amounts are clamped
    // first.
    constexpr double largest = 1e17;
    if (std::isnan(amount))
        return 0;
    return std::llround(std::clamp(amount * 100 + std::copysign(hair, amount), -largest, largest));
}

bool exceedsTillLimit(double amount)
{
    // Compared before any conversion to cents, which would clamp a huge amount.
    return !std::isfinite(amount) || std::abs(amount) >= largestTillAmount + 0.005;
}

double fromCents(qint64 cents)
{
    return static_cast<double>(cents) / 100;
}

double roundToCents(double amount)
{
    return fromCents(toCents(amount));
}

QString amountText(double amount)
{
    return fixedText(roundToCents(amount), 2);
}

QString moneyText(double amount)
{
    // The sign comes from the rounded cents, so -0.001 shows as "$0.00".
    return QString(toCents(amount) < 0 ? "-" : "") + currencySymbol + amountText(std::abs(amount));
}

} // namespace vanu
