// This machine's address on the shop's network.
#pragma once

#include <QString>

namespace vanu {

/// The Wi-Fi link's IPv4 address, else the last one of any link, else empty.
[[nodiscard]] QString localNetworkAddress();

} // namespace vanu
