// The tax that prices include, as printouts and the payment screen show it.
#pragma once

#include <optional>

namespace vanu {

/// 15, unless the shop has switched to a rate of its own. Nothing when that one is no rate.
[[nodiscard]] std::optional<double> taxPercent();

/// The tax within an amount, unrounded; at 15 percent when the shop's rate cannot be read.
[[nodiscard]] double containedTax(double amount);

} // namespace vanu
