// The system's print spooler, used without a driver.
#pragma once

#include <string>

namespace vanu {

/// Blocks until the spooler has the job, and throws std::runtime_error when it refuses. The names
/// are UTF-8.
void spoolRawJob(const std::string& printer, const std::string& jobName, const std::string& bytes);

} // namespace vanu
