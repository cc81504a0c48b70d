// Rounding of weights by the rule of ABNT NBR 5891.
#pragma once

#include <QString>

namespace vanu::WeightRounding {

/// Rounds a decimal text to three decimals; an exact half goes to the even digit. It works on the
/// digits, because 1.2345 is no exact half in binary.
[[nodiscard]] double roundWeight(const QString& text);

} // namespace vanu::WeightRounding
