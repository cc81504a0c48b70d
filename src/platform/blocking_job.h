// Keeps device calls and other work that blocks away from the event loop.
#pragma once

#include "base/task.h"

#include <functional>

namespace vanu {

/// Runs the job on a worker thread, so it must own all that it uses. False when it throws, which
/// is logged, or has not ended within 30 seconds.
[[nodiscard]] Task<bool> runBlockingJob(std::function<void()> job);

} // namespace vanu
