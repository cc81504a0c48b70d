// Finds the other terminals of the local network.
#pragma once

#include "protocol/terminal_link/link_transport.h"

#include <QStringList>

namespace vanu {

/// The other hosts, 1 to 233 of `own`'s subnet, that accept a connection on its port.
[[nodiscard]] Task<QStringList> scanForPeers(LinkEndpoint own);

} // namespace vanu
