// The minutes that the back office adds to a kiosk order's time to say when it will be ready.
#pragma once

#include "base/task.h"

namespace vanu::utils {

/// The cached value while it is younger than 11 minutes, else a fresh one.
[[nodiscard]] Task<int> kioskBufferTime();
[[nodiscard]] int lastFetchedKioskBufferTime();
/// 0 for a reply without "data", 30 when there is no usable reply. Caches what it gets.
[[nodiscard]] Task<int> getBufferTimeFromApi();

/// The moment the order will be ready, when the shop uses the buffer.
[[nodiscard]] std::optional<qint64> readyTime(std::optional<int> bufferMinutes, qint64 now);

} // namespace vanu::utils
