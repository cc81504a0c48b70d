#include "services/sync/reachability.h"

#include "base/completer.h"

#include <QHostInfo>

namespace vanu {

Task<bool> hostResolves(QString host)
{
    if (host.isEmpty())
        co_return false;
    // Qt would look an address up in reverse, which can take long and proves nothing more.
    if (!QHostAddress(host).isNull())
        co_return true;

    const Completer<bool> found;
    QObject listener;
    QHostInfo::lookupHost(host, &listener, [found](const QHostInfo& info) {
        found.complete(!info.addresses().isEmpty());
    });
    co_return co_await found.waitAtMost(10s, false);
}

} // namespace vanu
