// The shop's other terminals, as "SUB_IPS_NEW" keeps them.
#pragma once

#include "base/json.h"

namespace vanu {

/// A list of {"ip", "name"}; empty when the preference holds anything but a list.
[[nodiscard]] Json storedPeers();

/// Whether that address is one of the listed terminals, whose records and requests are taken.
/// With none listed, none is.
[[nodiscard]] bool isTrustedPeer(const QString& address);

} // namespace vanu
