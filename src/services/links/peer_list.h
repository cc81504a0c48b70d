// The shop's other terminals, as "SUB_IPS_NEW" keeps them.
#pragma once

#include "base/json.h"

namespace vanu {

/// A list of {"ip", "name"}; empty when the preference holds anything but a list.
[[nodiscard]] Json storedPeers();

/// Whether records and print requests are taken from that address: from anywhere while no peer is
/// listed, and otherwise from the listed ones only.
[[nodiscard]] bool isTrustedPeer(const QString& address);

} // namespace vanu
