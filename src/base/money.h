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

} // namespace vanu
