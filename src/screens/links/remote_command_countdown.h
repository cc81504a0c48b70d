// The three seconds in which staff can stop a refresh, close or logout ordered from outside.
#pragma once

#include "base/task.h"
#include "services/links/shop_events.h"

namespace vanu {

/// True when nobody cancelled.
[[nodiscard]] Task<bool> countDownTo(RemoteCommand command);

} // namespace vanu
