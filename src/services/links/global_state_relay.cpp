// The sending side of the relay between terminals, and the start of its listener.
#include "base/log.h"
#include "config/deployment.h"
#include "services/links/global_state_controller.h"
#include "services/links/own_address.h"
#include "services/links/peer_list.h"
#include "store/identity.h"
#include "store/pref_keys.h"

namespace vanu {

Task<> GlobalStateController::emitSocketDataForSlaves(QString event, Json data)
{
    // With the relay off, each record of a busy day would otherwise wait out the queue's pause.
    if (!UiUtil::isLocalSyncEnabled())
        co_return;
    co_await m_emitQueue.add([&] {
        if (m_subIps.isEmpty())
            reloadPeerAddresses();
        return relay(event, data, m_subIps);
    });
}

Task<> GlobalStateController::emitSocketData(QString event, Json data, QString address)
{
    co_await m_emitQueue.add([&] { return relay(event, data, {address}); });
}

Task<> GlobalStateController::sendDirectly(QString address, Json body)
{
    co_await m_sender.send({.address = address, .port = utils::getSubPosPort()},
                           Message::fromBody(jsonText(body)));
}

void GlobalStateController::reloadPeerAddresses()
{
    if (Pref::get(prefs::subIps).isEmpty())
        return;
    QStringList addresses;
    for (const Json& peer : storedPeers()) {
        const std::optional<QString> address = valueAs<QString>(member(peer, "ip"));
        if (!address) {
            qCWarning(logLinks) << "The peer list has an entry without an address";
            return;
        }
        addresses << *address;
    }
    m_subIps = addresses;
    emit subIpsChanged(m_subIps);
}

void GlobalStateController::startRelayListener(Command& command)
{
    m_listener.commands().registerCommand(command);
    m_listener.listen(
        {.address = Deployment::current().relayBindAddress, .port = utils::getSubPosPort()});
}

Task<> GlobalStateController::relay(QString event, Json data, QStringList addresses)
{
    if (!UiUtil::isLocalSyncEnabled())
        co_return;
    const Json body{{"event", event}, {"data", data}, {"my_ip", Utils::staticGetIpAddress()}};
    for (const QString& address : addresses) {
        try {
            co_await sendDirectly(address, body);
        } catch (const Error& error) {
            qCDebug(logLinks) << messageOf(error); // The re-send job offers the record again.
        }
    }
}

} // namespace vanu
