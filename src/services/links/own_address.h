// The address under which the other terminals know this one.
#pragma once

#include <QString>

namespace vanu::Utils {

/// "MANUAL_IP", else the deployment's relay address, else the network's. Empty when there is none.
[[nodiscard]] QString staticGetIpAddress();

} // namespace vanu::Utils
