#include "services/links/peer_link.h"

#include "services/links/global_state_controller.h"

namespace vanu {

QStringList PeerLink::peerAddresses()
{
    // After a restart, the re-send job may come before anything else has loaded the list.
    if (m_state.subIps().isEmpty())
        m_state.reloadPeerAddresses();
    return m_state.subIps();
}

void PeerLink::emitSocketDataForSlaves(const QString& event, const Json& data)
{
    launch([this, event, data] { return m_state.emitSocketDataForSlaves(event, data); });
}

void PeerLink::emitAllForSlaves(const std::vector<RelayedCopy>& records)
{
    launch([this, records] { return m_state.emitAllForSlaves(records); });
}

Task<> PeerLink::emitSocketData(RelayedCopy record, QString address)
{
    return m_state.emitSocketData(std::move(record), std::move(address));
}

} // namespace vanu
