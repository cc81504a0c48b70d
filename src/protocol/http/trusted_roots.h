// Whom the program trusts on its secure connections.
#pragma once

#include <QSslConfiguration>

namespace vanu {

/// The system's roots and the deployment's extra root. The first call loads the TLS library, so
/// ask only for an address that needs it.
[[nodiscard]] QSslConfiguration trustedTlsConfiguration();

} // namespace vanu
