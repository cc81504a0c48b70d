#include "services/links/own_address.h"

#include "config/deployment.h"
#include "platform/network_address.h"
#include "store/pref_keys.h"

#include <QHostAddress>

namespace vanu {

QString Utils::staticGetIpAddress()
{
    if (const QString manual = Pref::get(prefs::manualIp); !manual.isEmpty())
        return manual;
    const QString& bound = Deployment::current().relayBindAddress;
    if (!bound.isEmpty() && QHostAddress(bound) != QHostAddress::AnyIPv4)
        return bound;
    return localNetworkAddress();
}

} // namespace vanu
