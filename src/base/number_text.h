// Numbers to text and back, the same in every locale.
#pragma once

#include <QString>

#include <optional>

namespace vanu {

/// The shortest text that reads back as the value, always with a fraction: "7.0", "12.5".
[[nodiscard]] QString decimalText(double value);

/// Like `decimalText`, but a whole number has no fraction: "7", "12.5".
[[nodiscard]] QString compactText(double value);

/// With exactly that many decimals, and never "-0.00".
[[nodiscard]] QString fixedText(double value, int decimals);

/// Nothing unless the whole text, blanks around it aside, is a whole number in range.
[[nodiscard]] std::optional<int> parseInt(QStringView text);
[[nodiscard]] std::optional<qint64> parseInt64(QStringView text);

/// Nothing unless the whole text, blanks around it aside, is a finite number.
[[nodiscard]] std::optional<double> parseDouble(QStringView text);

} // namespace vanu
