// Amounts are doubles in records and on the wire. They are compared and shown in whole cents.
#pragma once

#include <QString>

namespace vanu {

inline constexpr char currencySymbol[] = "$";

/// Half a cent rounds away from zero, also where binary arithmetic left it a hair short (1.005).
[[nodiscard]] qint64 toCents(double amount);
[[nodiscard]] double fromCents(qint64 cents);
[[nodiscard]] double roundToCents(double amount);

/// "1234.50". Always agrees with `toCents`.
[[nodiscard]] QString amountText(double amount);

/// "$1234.50", "-$3.00".
[[nodiscard]] QString moneyText(double amount);

/// The most that one amount typed, counted or tendered at a till may be. Beyond it a double no
/// longer holds every cent, and no screen has room for the figure.
inline constexpr double largestTillAmount = 999'999.99;
/// What staff are told when an amount goes beyond it; nothing is stored.
inline constexpr char tillLimitText[] =
    "This amount is too large. A till takes at most 999,999.99.";

/// Beyond `largestTillAmount` either way, or no number at all (infinite, not a number).
[[nodiscard]] bool exceedsTillLimit(double amount);

} // namespace vanu
