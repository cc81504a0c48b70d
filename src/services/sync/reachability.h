// The diagnosis screen's test of whether a host can be found.
#pragma once

#include "base/task.h"

#include <QString>

namespace vanu {

/// Looks the name up and contacts nothing. False for an empty name, and after ten seconds.
[[nodiscard]] Task<bool> hostResolves(QString host);

} // namespace vanu
