/*
 * Sends frames to peers and receives theirs over TCP. sendAll gets a connection from outgoingTo,
 * which shares one for each address and port through m_peers, and writes all its frames at once;
 * the entries in m_waiting end as the bytes leave. In the other direction listen takes connections
 * in, accept gives each an entry in m_pendingFrames, and read feeds the entry's PendingFrame and
 * passes whole messages to the receiver. Timers end connections that are idle, stalled or slow to
 * complete a frame.
 */
#include "protocol/terminal_link/tcp.h"

#include "base/log.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <utility>

namespace vanu {
namespace {

QString describe(const LinkEndpoint& point)
{
    return point.address + ':' + QString::number(point.port);
}

/// True at the given signal, false at an error.
Completer<bool> outcomeOf(QTcpSocket& socket, void (QAbstractSocket::*success)())
{
    const Completer<bool> outcome;
    QObject::connect(&socket, success, [outcome] { outcome.complete(true); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [outcome] { outcome.complete(false); });
    return outcome;
}

} // namespace

Task<std::unique_ptr<QTcpSocket>> Tcp::connect(LinkEndpoint point, Milliseconds limit) const
{
    const QHostAddress address(point.address.trimmed());
    // Text that is not an IP address gives a null QHostAddress. The port is checked before the
    // cast below, which would turn 70000 into 4464.
    if (address.isNull() || !std::in_range<quint16>(point.port))
        co_return std::unique_ptr<QTcpSocket>();

    auto socket = std::make_unique<QTcpSocket>();
    socket->setProxy(QNetworkProxy::NoProxy);
    // The slots are in place before the connection starts, so an early error is not missed.
    const Completer<bool> connected = outcomeOf(*socket, &QTcpSocket::connected);
    if (m_localAddress.isEmpty() || socket->bind(QHostAddress(m_localAddress)))
        socket->connectToHost(address, static_cast<quint16>(point.port));
    if (!co_await connected.waitAtMost(limit, false))
        socket.reset();
    co_return std::move(socket);
}

Task<qsizetype> Tcp::sendAll(LinkEndpoint point, std::vector<Message> messages)
{
    const QString key = describe(point);
    // This share keeps the connection alive through the waits below, even if forget or close drops
    // its entry in m_peers.
    const std::shared_ptr<Outgoing> outgoing = co_await outgoingTo(point);
    if (!outgoing)
        throw Error("Cannot reach the terminal at " + key);
    keepOpen(key);
    QByteArray frames;
    qsizetype length = 0;
    for (const Message& message : messages) {
        frames += message.frame();
        // The result leaves out each frame's first line: a message with the body "hi" counts 38,
        // though 41 bytes are sent.
        length += message.message().size();
    }
    if (!co_await outgoing->write(frames)) {
        forget(key, outgoing);
        throw Error("Cannot write to the terminal at " + key);
    }
    co_return length;
}

// The socket of an Outgoing may have closed since its last use, so a known peer is used only while
// isOpen holds; otherwise its entry is dropped and a new connection made.
Task<std::shared_ptr<Tcp::Outgoing>> Tcp::outgoingTo(LinkEndpoint point)
{
    const QString key = describe(point);
    if (const auto known = m_peers.find(key); known != m_peers.end()) {
        const std::shared_ptr<Peer> peer = known->second;
        if (!peer->outgoing) // Another send is connecting to it: both take what comes of that.
            co_await peer->connected.wait();
        // Copies: the task's promise would move from a member.
        if (peer->outgoing && peer->outgoing->isOpen())
            co_return std::shared_ptr(peer->outgoing);
        // The attempt that this send waited for has failed, and it shares the failure instead of
        // trying again.
        if (!peer->outgoing)
            co_return std::shared_ptr<Outgoing>();
        // The peer has closed it: it restarted, or waited too long for a frame.
        forget(key, peer->outgoing);
    }

    const auto peer = std::make_shared<Peer>();
    // The entry goes in before the wait, so that a second send to the same key finds it and waits
    // rather than opening another connection.
    m_peers[key] = peer;
    std::unique_ptr<QTcpSocket> socket = co_await connect(point, connectLimit);
    // During the wait close may have cleared the map, or another send put its own peer under the
    // key. The new socket is then dropped and the result is null. A failed attempt takes its entry
    // out, so that a later send starts afresh.
    const auto now = m_peers.find(key);
    const bool current = now != m_peers.end() && now->second == peer; // Not closed meanwhile.
    if (socket && current)
        peer->outgoing = std::make_shared<Outgoing>(std::move(socket));
    else if (current)
        m_peers.erase(now);
    // This runs whatever the outcome, and after outgoing is set: the sends that wait on it read
    // outgoing as soon as they resume, and without it they would wait for good.
    peer->connected.complete();
    co_return std::shared_ptr(peer->outgoing);
}

void Tcp::keepOpen(const QString& key)
{
    const auto peer = m_peers.find(key);
    if (peer == m_peers.end())
        return;
    // Each send starts the idle time again. If it runs out while bytes still wait, it is started
    // once more, since m_stall decides about those.
    peer->second->idle.startOnce(idleLimit, [this, key] {
        const auto idle = m_peers.find(key);
        if (idle == m_peers.end())
            return;
        if (const std::shared_ptr<Outgoing> outgoing = idle->second->outgoing;
            outgoing && outgoing->isBusy())
            keepOpen(key);
        else
            forget(key, outgoing);
    });
}

void Tcp::forget(const QString& key, const std::shared_ptr<Outgoing>& outgoing)
{
    // A newer connection may stand under the same key by now, and the comparison leaves that one
    // alone. Erasing gives up the map's share only; a send still waiting holds its own.
    if (const auto peer = m_peers.find(key);
        peer != m_peers.end() && peer->second->outgoing == outgoing)
        m_peers.erase(peer);
}

Tcp::Outgoing::Outgoing(std::unique_ptr<QTcpSocket> socket) : m_socket(std::move(socket))
{
    // A peer never writes back on it.
    m_socket->setReadBufferSize(readSlice);
    QObject::connect(m_socket.get(), &QTcpSocket::bytesWritten,
                     [this](qint64 bytes) { written(bytes); });
    QObject::connect(m_socket.get(), &QTcpSocket::errorOccurred, [this] { fail(); });
    QObject::connect(m_socket.get(), &QTcpSocket::disconnected, [this] { fail(); });
}

Tcp::Outgoing::~Outgoing()
{
    // With the socket released, fail finds m_socket null: it answers the waiting sends with false
    // but does not abort, which would throw away the buffered bytes. Disconnecting first keeps the
    // socket's signals from reaching an object that is going away.
    QTcpSocket* socket = m_socket.release();
    socket->disconnect();
    fail();
    // What is still buffered goes out first.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    // A socket that is already unconnected may emit no further disconnected signal, so it is
    // deleted from here.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

Task<bool> Tcp::Outgoing::write(const QByteArray& frame)
{
    if (!isOpen() || m_socket->write(frame) != frame.size())
        co_return false;
    m_queued += frame.size();
    const Completer<bool> taken;
    // m_queued counts all bytes since the connection opened. Writes of 41 and 59 bytes wait for
    // totals of 41 and 100, so 60 bytes written end the first and 40 more the second.
    m_waiting.emplace_back(m_queued, taken);
    // A stall timer already running is left alone, so new writes give a stuck peer no extra time.
    // Progress in written does.
    if (!m_stall.isActive())
        m_stall.startOnce(connectLimit, [this] { fail(); });
    co_return co_await taken.wait();
}

bool Tcp::Outgoing::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void Tcp::Outgoing::written(qint64 bytes)
{
    m_written += bytes;
    while (!m_waiting.empty() && m_waiting.front().first <= m_written) {
        m_waiting.front().second.complete(true);
        m_waiting.pop_front();
    }
    if (m_waiting.empty())
        m_stall.stop();
    else
        m_stall.startOnce(connectLimit, [this] { fail(); });
}

void Tcp::Outgoing::fail()
{
    m_stall.stop();
    // The queue is emptied before anyone is told, because abort can emit disconnected and so call
    // fail again, which then finds nothing left to answer.
    for (const auto& [bytes, taken] : std::exchange(m_waiting, {}))
        taken.complete(false);
    if (m_socket)
        m_socket->abort();
}

int Tcp::listen(const LinkEndpoint& point, Receiver receiver)
{
    close();
    m_receiver = std::move(receiver);
    m_server = std::make_unique<QTcpServer>();
    m_server->setProxy(QNetworkProxy::NoProxy);
    // An empty address listens on all IPv4 interfaces. With port 0 the system picks the port,
    // which is why the server's own port is returned.
    const QHostAddress address =
        point.address.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(point.address);
    if (!std::in_range<quint16>(point.port)
        || !m_server->listen(address, static_cast<quint16>(point.port)))
        throw Error("Cannot listen on " + describe(point) + ". " + m_server->errorString());

    QObject::connect(m_server.get(), &QTcpServer::newConnection, [this] {
        // One signal can stand for several waiting connections.
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            accept(socket);
    });
    return m_server->serverPort();
}

void Tcp::close()
{
    // The server goes last: release names it when it disconnects the slots, and the accepted
    // sockets are its children, which it would delete along with itself.
    m_peers.clear();
    while (!m_pendingFrames.empty())
        release(m_pendingFrames.front());
    m_server.reset();
}

void Tcp::accept(QTcpSocket* socket)
{
    if (m_pendingFrames.size() >= mostPendingFrames)
        abandon(m_pendingFrames.front());

    // The slots and the timer below keep a reference to the entry. A std::list leaves its elements
    // in place while others come and go, which a vector would not.
    Connection& connection = m_pendingFrames.emplace_back();
    connection.socket = socket;
    connection.sender = socket->peerAddress().toString();
    connection.deadline.startOnce(frameLimit, [this, &connection] { abandon(connection); });
    socket->setReadBufferSize(readSlice);
    QObject::connect(socket, &QTcpSocket::readyRead, m_server.get(),
                     [this, &connection] { runReportingErrors([&] { read(connection); }); });
    QObject::connect(socket, &QTcpSocket::disconnected, m_server.get(),
                     [this, &connection] { abandon(connection); });
}

void Tcp::read(Connection& connection)
{
    // Copied because release destroys the connection, and the sender is still needed after that.
    const QString sender = connection.sender;
    std::vector<Message> messages;
    try {
        // A frame may end anywhere in a read, and the next begin there.
        for (std::optional<Message> message = connection.frame.append(connection.socket->readAll());
             message; message = connection.frame.append({}))
            messages.push_back(*std::move(message));
        // Only a completed frame starts the time again, so a peer that trickles bytes is still cut
        // off at frameLimit.
        if (!messages.empty())
            connection.deadline.startOnce(frameLimit, [this, &connection] { abandon(connection); });
    } catch (const MessageFormatException& error) {
        // Anyone on the network can send one, so it is no fault of this terminal's to report.
        release(connection);
        qCWarning(logLinks).noquote() << "Dropped a frame from" << sender << messageOf(error);
    }
    const Receiver receiver = m_receiver; // It may close this transport.
    // Messages completed before a bad frame are still delivered. The connection is not touched
    // from here on, as it may be gone.
    for (Message& message : messages)
        receiver({.sender = sender, .message = std::move(message)});
}

void Tcp::abandon(Connection& connection)
{
    // A terminal that scans for peers connects and sends nothing.
    if (connection.frame.hasBegun())
        qCWarning(logLinks) << "Dropped an unfinished frame from" << connection.sender;
    release(connection);
}

void Tcp::release(Connection& connection)
{
    // The slots go first, since close can emit disconnected, which would lead through abandon back
    // to here. deleteLater lets a signal of this socket that is still running finish. The
    // reference is dead after the last line.
    connection.socket->disconnect(m_server.get());
    connection.socket->close();
    connection.socket->deleteLater();
    m_pendingFrames.remove_if([&](const Connection& other) { return &other == &connection; });
}

} // namespace vanu
