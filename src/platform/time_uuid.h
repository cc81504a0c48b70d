// The operating system's maker of version-1 UUIDs. Callers use uuid.h.
#pragma once

#include <string>

namespace vanu {

[[nodiscard]] std::string makeTimeUuid();

} // namespace vanu
