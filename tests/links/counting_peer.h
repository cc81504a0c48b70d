// A terminal that counts the connections it accepts and reads the frames on each.
#pragma once

#include "protocol/terminal_link/link_transport.h"

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>

namespace vanu::test {

// Everything it gathers is public, so a test can compare the number of connections with the
// messages that came over them.
class CountingPeer {
public:
    // Port 0 lets the system pick a free port, which point() then reads back from the server.
    explicit CountingPeer(const QString& address = "127.0.0.3", quint16 port = 0)
    {
        server.listen(QHostAddress(address), port);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                    // Each socket has its own buffer, so a half-received frame on one connection
                    // never mixes with bytes from another.
                    PendingFrame& frame = frames[socket];
                    // One read may hold part of a frame or several. The new bytes go in once, then
                    // empty appends draw out the remaining complete messages.
                    for (auto message = frame.append(socket->readAll()); message;
                         message = frame.append({}))
                        bodies << message->body;
                });
            }
        });
    }

    [[nodiscard]] LinkEndpoint point() const
    {
        return {server.serverAddress().toString(), server.serverPort()};
    }

    QTcpServer server;
    int connections = 0;
    QStringList bodies;
    std::map<QTcpSocket*, PendingFrame> frames;
};

} // namespace vanu::test
