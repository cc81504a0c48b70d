#include "protocol/terminal_link/host_scanner.h"

#include "base/log.h"
#include "protocol/terminal_link/tcp.h"

#include <QTcpSocket>

#include <vector>

namespace vanu {
namespace {

constexpr int lastHost = 233;
constexpr Milliseconds limitPerHost = 2s;

Task<bool> accepts(LinkEndpoint point)
{
    const Tcp tcp;
    co_return (co_await tcp.connect(point, limitPerHost)) != nullptr;
}

} // namespace

Task<QStringList> scanForPeers(LinkEndpoint own)
{
    const QString subnet = own.address.left(own.address.lastIndexOf('.') + 1);
    QStringList found;
    if (subnet.isEmpty())
        co_return found;

    // All at once: one after another, the silent hosts alone would take eight minutes.
    std::vector<Task<bool>> probes;
    for (int host = 1; host <= lastHost; ++host)
        probes.push_back(accepts({.address = subnet + QString::number(host), .port = own.port}));

    for (int host = 1; host <= lastHost; ++host) {
        const QString address = subnet + QString::number(host);
        if (co_await probes[host - 1] && address != own.address) {
            qCDebug(logLinks) << "Found device: " << address;
            found << address;
        }
        qCDebug(logLinks) << "Progress for host discovery : " << 100 * host / lastHost;
    }
    qCDebug(logLinks) << "Scan completed";
    co_return found;
}

} // namespace vanu
