// Random numbers and texts for ids.
#pragma once

#include <QString>

namespace vanu {

/// From 0 up to, but not including, the limit.
[[nodiscard]] int randomBelow(int limit);

namespace UiUtil {
/// Twelve letters and digits.
[[nodiscard]] QString getRandomString();
} // namespace UiUtil

} // namespace vanu
