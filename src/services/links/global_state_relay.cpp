// The sending side of the relay between terminals, and the start of its listener.
#include "base/completer.h"
#include "base/log.h"
#include "config/deployment.h"
#include "platform/uuid.h"
#include "services/links/global_state_controller.h"
#include "services/links/own_address.h"
#include "services/links/peer_list.h"
#include "services/links/relay_events.h"
#include "store/identity.h"
#include "store/pref_keys.h"

#include <QScopeGuard>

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

namespace {

constexpr Milliseconds peerHoldLimit = 30s;
/// A peer that is reached answers at once; one that says nothing in this time is an older one.
constexpr Milliseconds holdAnswerLimit = 3s;

} // namespace

Task<bool> GlobalStateController::holdTicketShopWide(QString ticketId)
{
    if (isHeldByPeer(ticketId))
        co_return false;
    lockTicket(ticketId);
    if (!UiUtil::isLocalSyncEnabled())
        co_return true;
    if (m_subIps.isEmpty())
        reloadPeerAddresses();
    for (const QString& address : QStringList(m_subIps)) {
        const QString requestId = uuidV1();
        const Completer<bool> answer;
        m_holdAnswers.insert(requestId, [answer](bool granted) { answer.complete(granted); });
        const auto forget = qScopeGuard([&] { m_holdAnswers.remove(requestId); });
        try {
            co_await sendDirectly(address,
                                  {{"event", relayEvents::holdTicket},
                                   {"data", {{"ticketId", ticketId}, {"requestId", requestId}}},
                                   {"my_ip", Utils::staticGetIpAddress()}});
        } catch (const Error& error) {
            qCDebug(logLinks) << messageOf(error);
            continue;
        }
        if (!co_await answer.waitAtMost(holdAnswerLimit, true)) {
            releaseTicketShopWide(ticketId);
            co_return false;
        }
    }
    co_return true;
}

void GlobalStateController::releaseTicketShopWide(const QString& ticketId)
{
    unlockTicket(ticketId);
    if (!UiUtil::isLocalSyncEnabled())
        return;
    const Json body{{"event", relayEvents::releaseTicket},
                    {"data", {{"ticketId", ticketId}}},
                    {"my_ip", Utils::staticGetIpAddress()}};
    for (const QString& address : m_subIps) {
        launch([this, address, body]() -> Task<> {
            try {
                co_await sendDirectly(address, body);
            } catch (const Error& error) {
                qCDebug(logLinks) << messageOf(error); // The hold lapses by itself.
            }
        });
    }
}

bool GlobalStateController::grantHold(const QString& ticketId, const QString& peer)
{
    if (m_lockedTicketId == ticketId || isHeldByPeer(ticketId))
        return false;
    m_peerHolds.insert(ticketId,
                       {peer, Clock::nowMs() + std::chrono::milliseconds(peerHoldLimit).count()});
    return true;
}

void GlobalStateController::releasePeerHold(const QString& ticketId, const QString& peer)
{
    // A peer that was refused lets go of nothing that another holds.
    if (const auto held = m_peerHolds.find(ticketId);
        held != m_peerHolds.end() && held->peer == peer)
        m_peerHolds.erase(held);
}

void GlobalStateController::holdAnswered(const QString& requestId, bool granted)
{
    if (const auto waiting = m_holdAnswers.find(requestId); waiting != m_holdAnswers.end())
        waiting.value()(granted);
}

bool GlobalStateController::isHeldByPeer(const QString& ticketId) const
{
    const auto held = m_peerHolds.find(ticketId);
    return held != m_peerHolds.end() && held->until > Clock::nowMs();
}

} // namespace vanu
