#include "protocol/terminal_link/tcp.h"

#include "base/completer.h"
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
    if (address.isNull() || !std::in_range<quint16>(point.port))
        co_return std::unique_ptr<QTcpSocket>();

    auto socket = std::make_unique<QTcpSocket>();
    socket->setProxy(QNetworkProxy::NoProxy);
    const Completer<bool> connected = outcomeOf(*socket, &QTcpSocket::connected);
    if (m_localAddress.isEmpty() || socket->bind(QHostAddress(m_localAddress)))
        socket->connectToHost(address, static_cast<quint16>(point.port));
    if (!co_await connected.waitAtMost(limit, false))
        socket.reset();
    co_return std::move(socket);
}

Task<qsizetype> Tcp::send(LinkEndpoint point, Message message)
{
    const std::unique_ptr<QTcpSocket> socket = co_await connect(point, connectLimit);
    if (!socket)
        throw Error("Cannot reach the terminal at " + describe(point));

    const Completer<bool> written = outcomeOf(*socket, &QTcpSocket::disconnected);
    const bool accepted = socket->write(message.frame()) > 0;
    socket->disconnectFromHost(); // Sends what is buffered first.
    if (!accepted || !co_await written.waitAtMost(connectLimit, false))
        throw Error("Cannot write to the terminal at " + describe(point));
    co_return message.message().size();
}

int Tcp::listen(const LinkEndpoint& point, Receiver receiver)
{
    close();
    m_receiver = std::move(receiver);
    m_server = std::make_unique<QTcpServer>();
    m_server->setProxy(QNetworkProxy::NoProxy);
    const QHostAddress address =
        point.address.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(point.address);
    if (!std::in_range<quint16>(point.port)
        || !m_server->listen(address, static_cast<quint16>(point.port)))
        throw Error("Cannot listen on " + describe(point) + ". " + m_server->errorString());

    QObject::connect(m_server.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            accept(socket);
    });
    return m_server->serverPort();
}

void Tcp::close()
{
    while (!m_pendingFrames.empty())
        release(m_pendingFrames.front());
    m_server.reset();
}

void Tcp::accept(QTcpSocket* socket)
{
    if (m_pendingFrames.size() >= mostPendingFrames)
        abandon(m_pendingFrames.front());

    Connection& connection = m_pendingFrames.emplace_back();
    connection.socket = socket;
    connection.sender = socket->peerAddress().toString();
    connection.deadline.startOnce(frameLimit, [this, &connection] { abandon(connection); });
    socket->setReadBufferSize(PendingFrame::largestFrame);
    QObject::connect(socket, &QTcpSocket::readyRead, m_server.get(),
                     [this, &connection] { runReportingErrors([&] { read(connection); }); });
    QObject::connect(socket, &QTcpSocket::disconnected, m_server.get(),
                     [this, &connection] { abandon(connection); });
}

void Tcp::read(Connection& connection)
{
    const QString sender = connection.sender;
    std::optional<Message> message;
    try {
        message = connection.frame.append(connection.socket->readAll());
    } catch (const MessageFormatException& error) {
        // Anyone on the network can send one, so it is no fault of this terminal's to report.
        release(connection);
        qCWarning(logLinks).noquote() << "Dropped a frame from" << sender << messageOf(error);
    }
    if (message) {
        release(connection);
        m_receiver({.sender = sender, .message = *std::move(message)});
    }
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
    connection.socket->disconnect(m_server.get());
    connection.socket->close();
    connection.socket->deleteLater();
    m_pendingFrames.remove_if([&](const Connection& other) { return &other == &connection; });
}

} // namespace vanu
