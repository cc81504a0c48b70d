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
    co_await emitAllForSlaves({{.event = std::move(event), .data = std::move(data)}});
}

Task<> GlobalStateController::emitAllForSlaves(std::vector<RelayedCopy> records)
{
    // With the relay off, each record of a busy day would otherwise wait out the queue's pause.
    if (!UiUtil::isLocalSyncEnabled())
        co_return;
    co_await m_emitQueue.add([&] {
        if (m_subIps.isEmpty())
            reloadPeerAddresses();
        return relayAll(records, m_subIps);
    });
}

Task<> GlobalStateController::emitSocketData(RelayedCopy record, QString address)
{
    co_await m_emitQueue.add([&] { return relayAll({record}, {address}); });
}

Task<> GlobalStateController::sendDirectly(QString address, Json body)
{
    co_await sendAllDirectly(std::move(address), {std::move(body)});
}

Task<> GlobalStateController::sendAllDirectly(QString address, std::vector<Json> bodies)
{
    std::vector<Message> messages;
    for (const Json& body : bodies)
        messages.push_back(Message::fromBody(jsonText(body)));
    co_await m_sender.sendAll({.address = address, .port = utils::getSubPosPort()},
                              std::move(messages));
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

void GlobalStateController::startRelayListener(Milliseconds alertAfter)
{
    if (m_relayListening || !m_relayCommand)
        return;
    m_listener.commands().registerCommand(*m_relayCommand);
    try {
        m_listener.listen(
            {.address = Deployment::current().relayBindAddress, .port = utils::getSubPosPort()});
        m_relayListening = true;
    } catch (const Error& error) {
        // Without its ear this terminal still sends, so the other terminals seem to work.
        qCWarning(logLinks) << messageOf(error);
        const QString text = "Local Sync cannot hear the other terminals. " + messageOf(error);
        launch([this, text, alertAfter]() -> Task<> {
            if (alertAfter > 0ms)
                co_await delay(alertAfter);
            co_await m_prompts.errorAlert(text);
        });
    }
}

Task<> GlobalStateController::relay(QString event, Json data, QStringList addresses)
{
    return relayAll({{.event = std::move(event), .data = std::move(data)}}, std::move(addresses));
}

Task<> GlobalStateController::relayAll(std::vector<RelayedCopy> records, QStringList addresses)
{
    if (!UiUtil::isLocalSyncEnabled())
        co_return;
    const QString own = Utils::staticGetIpAddress();
    for (const QString& address : addresses) {
        for (const RelayedCopy& record : records) {
            Json body{{"event", record.event}, {"data", record.data}, {"my_ip", own}};
            // Named so that its acknowledgement names it too; a peer of an earlier version reads
            // past the name.
            if (record.copy != 0)
                body["copy"] = record.copy;
            try {
                co_await sendDirectly(address, std::move(body));
            } catch (const Error& error) {
                // The re-send job offers the records again.
                qCDebug(logLinks) << messageOf(error);
                break;
            }
        }
    }
}

namespace {

constexpr Milliseconds peerHoldLimit = 30s;
/// Well inside the limit, so that a reminder that is late still arrives in time.
constexpr Milliseconds holdReminderInterval = 10s;
/// A peer that is reached answers at once; one that says nothing in this time is an older one.
constexpr Milliseconds holdAnswerLimit = 3s;

/// Held under the ticket hold's name, apart from every ticket id.
QString customerHoldKey(const QString& customerId)
{
    return "customer:" + customerId;
}

} // namespace

Task<bool> GlobalStateController::holdTicketShopWide(QString ticketId)
{
    return takeHold(std::move(ticketId), true);
}

Task<bool> GlobalStateController::holdShopWide(QString id)
{
    return takeHold(std::move(id), false);
}

Task<bool> GlobalStateController::holdCustomerShopWide(QString customerId)
{
    return takeHold(customerHoldKey(customerId), false);
}

void GlobalStateController::releaseCustomerShopWide(const QString& customerId)
{
    release(customerHoldKey(customerId), true);
}

Task<bool> GlobalStateController::takeHold(QString id, bool lockHere)
{
    if (isHeldByPeer(id))
        co_return false;
    if (const auto own = m_ownHolds.find(id); own != m_ownHolds.end()) {
        // Another screen of this terminal holds it, and the peers know.
        if (own->asking)
            co_return false;
        ++own->holders;
        if (lockHere)
            lockTicket(id);
        co_return true;
    }
    const qint64 askedAt = Clock::nowMs();
    m_ownHolds.insert(id, {.askedAt = askedAt});
    if (lockHere)
        lockTicket(id);
    bool granted = true;
    if (UiUtil::isLocalSyncEnabled()) {
        if (m_subIps.isEmpty())
            reloadPeerAddresses();
        granted = co_await askPeers(id, askedAt);
    }
    const auto own = m_ownHolds.find(id);
    if (own == m_ownHolds.end())
        co_return false;
    if (!granted || own->yielded) {
        letGo(id);
        co_return false;
    }
    own->asking = false;
    if (!m_holdReminder.isActive())
        m_holdReminder.startRepeating(holdReminderInterval, [this] { remindPeers(); });
    co_return true;
}

Task<> GlobalStateController::relayCaughtUp()
{
    if (!UiUtil::isLocalSyncEnabled())
        co_return;
    // The queue keeps its order, so an empty job ends after everything before it.
    co_await m_emitQueue.add([]() -> Task<> { co_return; });
}

Task<bool> GlobalStateController::askPeers(QString ticketId, qint64 askedAt)
{
    const QStringList peers = m_subIps;
    if (peers.isEmpty())
        co_return true;
    // All at once, so that a peer that is slow to answer delays the hold only once.
    const Completer<bool> all;
    const auto unanswered = std::make_shared<qsizetype>(peers.size());
    for (const QString& address : peers) {
        launch([this, address, ticketId, askedAt, all, unanswered]() -> Task<> {
            if (!co_await askPeer(address, ticketId, askedAt))
                all.complete(false);
            else if (--*unanswered == 0)
                all.complete(true);
        });
    }
    co_return co_await all.wait();
}

Task<bool> GlobalStateController::askPeer(QString address, QString ticketId, qint64 askedAt)
{
    const QString requestId = uuidV1();
    const Completer<bool> answer;
    m_holdAnswers.insert(requestId, [answer](bool granted) { answer.complete(granted); });
    const auto forget = qScopeGuard([this, requestId] { m_holdAnswers.remove(requestId); });
    try {
        co_await sendDirectly(address, holdMessage(ticketId, requestId, askedAt, false));
    } catch (const Error& error) {
        qCDebug(logLinks) << messageOf(error);
        co_return true;
    }
    co_return co_await answer.waitAtMost(holdAnswerLimit, true);
}

Json GlobalStateController::holdMessage(const QString& ticketId, const QString& requestId,
                                        qint64 askedAt, bool renewal) const
{
    Json data{{"ticketId", ticketId}, {"requestId", requestId}, {"askedAt", askedAt}};
    if (renewal)
        data["renewal"] = true;
    return {{"event", relayEvents::holdTicket},
            {"data", std::move(data)},
            {"my_ip", Utils::staticGetIpAddress()}};
}

void GlobalStateController::releaseShopWide(const QString& id)
{
    release(id, false);
}

void GlobalStateController::release(const QString& key, bool afterRelay)
{
    const auto own = m_ownHolds.find(key);
    if (own != m_ownHolds.end() && --own->holders > 0)
        return;
    letGo(key, afterRelay);
}

void GlobalStateController::letGo(const QString& ticketId, bool afterRelay)
{
    m_ownHolds.remove(ticketId);
    if (m_ownHolds.isEmpty())
        m_holdReminder.stop();
    unlockTicket(ticketId);
    if (!UiUtil::isLocalSyncEnabled())
        return;
    if (afterRelay) {
        launch([this, ticketId]() -> Task<> {
            const QStringList peers = m_subIps;
            co_await m_emitQueue.add([&] {
                return relay(relayEvents::releaseTicket, Json{{"ticketId", ticketId}}, peers);
            });
        });
        return;
    }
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

void GlobalStateController::remindPeers()
{
    if (!UiUtil::isLocalSyncEnabled())
        return;
    for (auto own = m_ownHolds.cbegin(); own != m_ownHolds.cend(); ++own) {
        if (own->asking)
            continue;
        // The answer is not awaited: a peer that lost the hold grants it again if it can.
        const Json body = holdMessage(own.key(), uuidV1(), own->askedAt, true);
        for (const QString& address : m_subIps) {
            launch([this, address, body]() -> Task<> {
                try {
                    co_await sendDirectly(address, body);
                } catch (const Error& error) {
                    qCDebug(logLinks) << messageOf(error);
                }
            });
        }
    }
}

bool GlobalStateController::grantHold(const HoldRequest& request)
{
    const qint64 now = Clock::nowMs();
    const qint64 until = now + std::chrono::milliseconds(peerHoldLimit).count();
    if (const auto held = m_peerHolds.find(request.ticketId);
        request.renewal && held != m_peerHolds.end() && held->peer == request.peer
        && held->until > now) {
        held->until = until;
        return true;
    }
    if (isHeldByPeer(request.ticketId))
        return false;
    if (const auto own = m_ownHolds.find(request.ticketId); own != m_ownHolds.end()) {
        // Both ask at once: one of the two must get it, and both see the same one.
        const bool askerFirst = request.askedAt < own->askedAt
                                || (request.askedAt == own->askedAt
                                    && request.askerAddress < Utils::staticGetIpAddress());
        if (!own->asking || !askerFirst)
            return false;
        own->yielded = true;
    } else if (m_lockedTicketId == request.ticketId) {
        return false;
    }
    m_peerHolds.insert(request.ticketId, {request.peer, until});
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
