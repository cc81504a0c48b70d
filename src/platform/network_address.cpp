/*
 * Walks the addresses of all running links and remembers the latest IPv4 one that is not loopback,
 * so that a fallback is at hand when no Wi-Fi link ends the walk early.
 */
#include "platform/network_address.h"

#include <QNetworkInterface>

namespace vanu {

QString localNetworkAddress()
{
    // Still empty at the end when no running link has such an address.
    QString last;
    for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
        if (!link.flags().testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : link.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback())
                continue;
            last = address.toString();
            if (link.type() == QNetworkInterface::Wifi)
                return last;
        }
    }
    return last;
}

} // namespace vanu
