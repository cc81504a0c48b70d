// A cash-up record from the back office's listing on paper: a float, or the count at the end of a
// shift with its totals and payment types.
#pragma once

#include "base/json.h"

#include <QByteArray>

#include <optional>

namespace vanu {

/// Nothing when the row has no data object, or an end-of-shift record lacks its payment types.
[[nodiscard]] std::optional<QByteArray> cashUpLayout(const Json& row);

} // namespace vanu
