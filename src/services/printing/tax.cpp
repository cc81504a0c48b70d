/*
 * Reads the shop's tax rate from its settings and works out the share of tax in an amount.
 */
#include "services/printing/tax.h"

#include "base/number_text.h"
#include "store/pref_keys.h"

namespace vanu {

constexpr double standardPercent = 15;

std::optional<double> taxPercent()
{
    if (!Pref::get(prefs::variableTax))
        return standardPercent;
    const std::optional<double> percent = parseDouble(Pref::get(prefs::taxPercent));
    // Zero counts as a rate; a negative number or unreadable text gives nothing.
    return percent >= 0.0 ? percent : std::nullopt;
}

double containedTax(double amount)
{
    const double percent = taxPercent().value_or(standardPercent);
    // At 15 percent, 115 contains 115 * 15 / 115 = 15.
    return amount * percent / (100 + percent);
}

} // namespace vanu
