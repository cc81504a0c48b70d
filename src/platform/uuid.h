// Universally unique ids as lower-case text with hyphens.
#pragma once

#include <QString>

namespace vanu {

/// Version 1: made from the time and this machine.
[[nodiscard]] QString uuidV1();

/// Version 4: random.
[[nodiscard]] QString uuidV4();

} // namespace vanu
