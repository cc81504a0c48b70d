#include "protocol/socketio/socket_io_client.h"

#include "base/log.h"
#include "protocol/http/trusted_roots.h"
#include "protocol/socketio/socket_io_packet.h"

#include <QScopeGuard>
#include <QWebSocket>

namespace vanu {
namespace {

using Kind = SocketIoPacket::Kind;

constexpr Milliseconds replyLimit = 20s;

QUrl websocketAddress(QUrl server)
{
    const bool secure = server.scheme() == "https" || server.scheme() == "wss";
    server.setScheme(secure ? "wss" : "ws");
    server.setPath("/socket.io/");
    server.setQuery("EIO=4&transport=websocket");
    return server;
}

} // namespace

SocketIoClient::~SocketIoClient()
{
    if (m_socket)
        m_socket->disconnect(this);
}

void SocketIoClient::connectTo(const QUrl& server)
{
    if (m_socket || server.host().isEmpty())
        return;
    m_address = websocketAddress(server);
    m_attemptsLeft = m_options.reconnectionAttempts;
    open();
}

void SocketIoClient::on(const QString& event, Handler handler)
{
    m_handlers[event] = std::move(handler);
}

void SocketIoClient::off(const QString& event)
{
    m_handlers.erase(event);
}

bool SocketIoClient::hasListener(const QString& event) const
{
    return m_handlers.contains(event);
}

bool SocketIoClient::emitEvent(const QString& event, const Json& payload)
{
    if (m_connected)
        send({.kind = Kind::event, .data = Json::array({event, payload})});
    return m_connected;
}

Task<bool> SocketIoClient::emitWithAcknowledgement(QString event, Json payload)
{
    if (!m_connected)
        co_return false;
    const qint64 id = m_nextId++;
    const Completer<bool> answer = m_acknowledgements[id];
    const auto forget = qScopeGuard([&] { m_acknowledgements.erase(id); });
    send({.kind = Kind::event, .id = id, .data = Json::array({event, payload})});
    co_return co_await answer.waitAtMost(replyLimit, false);
}

void SocketIoClient::open()
{
    m_retry.stop();
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    if (m_address.scheme() == "wss")
        m_socket->setSslConfiguration(trustedTlsConfiguration());
    m_socket->setMaxAllowedIncomingFrameSize(largestMessage);
    m_socket->setMaxAllowedIncomingMessageSize(largestMessage);
    connect(m_socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& message) { runReportingErrors([&] { receive(message); }); });
    connect(m_socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState || state == QAbstractSocket::ClosingState)
            lose("transport close " + m_socket->closeReason());
    });
    // A refused upgrade (a proxy's 502 while the server restarts) is reported only as an error,
    // and the socket stays "connecting".
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this] { lose("transport error " + m_socket->errorString()); });
    m_deadline.startOnce(replyLimit, [this] { lose("timeout"); });
    m_socket->open(m_address);
}

void SocketIoClient::receive(const QString& message)
{
    const std::optional<SocketIoPacket> packet = SocketIoPacket::parse(message);
    if (!packet) {
        qCWarning(logLinks) << "Dropped a malformed packet of length" << message.size();
        return;
    }
    switch (packet->kind) {
    case Kind::open:
        return shakeHands(packet->data);
    case Kind::connect:
        m_connected = true;
        m_attemptsLeft = m_options.reconnectionAttempts;
        awaitPing();
        emit connected();
        return;
    case Kind::ping:
        if (m_connected)
            awaitPing();
        return send({.kind = Kind::pong});
    case Kind::event:
        return dispatch(*packet);
    case Kind::acknowledgement:
        if (const auto waiting = m_acknowledgements.extract(*packet->id))
            waiting.mapped().complete(true);
        return;
    case Kind::close:
    case Kind::disconnect:
        return lose("server disconnect");
    case Kind::connectError:
        return lose(textOf(packet->data));
    case Kind::pong:
    case Kind::noop:
        return;
    }
}

void SocketIoClient::shakeHands(const Json& handshake)
{
    const auto duration = [&](std::string_view key) {
        return Milliseconds(valueAs<int>(member(handshake, key)).value_or(25'000));
    };
    m_longestSilence = duration("pingInterval") + duration("pingTimeout");
    send({.kind = Kind::connect});
}

void SocketIoClient::awaitPing()
{
    m_deadline.startOnce(m_longestSilence, [this] { lose("ping timeout"); });
}

void SocketIoClient::dispatch(const SocketIoPacket& packet)
{
    const auto entry = m_handlers.find(textOf(packet.data[0]));
    if (entry == m_handlers.end())
        return;
    const Handler handler = entry->second; // It may unsubscribe itself.
    handler(packet.data.size() > 1 ? packet.data[1] : Json());
}

void SocketIoClient::send(const SocketIoPacket& packet)
{
    m_socket->sendTextMessage(packet.message());
}

void SocketIoClient::lose(const QString& reason)
{
    m_deadline.stop();
    m_socket->disconnect(this);
    std::exchange(m_socket, nullptr)->deleteLater();
    for (const auto& [id, answer] : std::exchange(m_acknowledgements, {}))
        answer.complete(false);
    if (m_attemptsLeft > 0) {
        --m_attemptsLeft;
        m_retry.startOnce(m_options.reconnectionDelay, [this] { open(); });
    }
    if (std::exchange(m_connected, false))
        emit disconnected(reason);
    else
        emit connectError(reason);
}

} // namespace vanu
