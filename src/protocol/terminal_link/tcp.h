// The terminal link over TCP: one connection for each frame, closed as soon as it has served.
#pragma once

#include "base/clock.h"
#include "protocol/terminal_link/link_transport.h"

#include <QTcpServer>

#include <list>
#include <memory>

class QTcpSocket;

namespace vanu {

class Tcp final : public LinkTransport {
public:
    static constexpr Milliseconds connectLimit = 5s;
    static constexpr Milliseconds frameLimit = 30s;
    /// Beyond this many unfinished frames, the oldest makes way.
    static constexpr std::size_t mostPendingFrames = 64;

    /// Outgoing connections leave from `localAddress`; the system chooses when it is empty.
    explicit Tcp(QString localAddress = {}) : m_localAddress(std::move(localAddress)) {}
    ~Tcp() override { close(); }

    /// Null when the peer refuses or stays silent. A host name is never looked up.
    [[nodiscard]] Task<std::unique_ptr<QTcpSocket>> connect(LinkEndpoint point,
                                                            Milliseconds limit) const;

    Task<qsizetype> send(LinkEndpoint point, Message message) override;
    int listen(const LinkEndpoint& point, Receiver receiver) override;
    void close() override;

private:
    struct Connection {
        QTcpSocket* socket = nullptr;
        QString sender;
        PendingFrame frame;
        Timer deadline;
    };

    void accept(QTcpSocket* socket);
    void read(Connection& connection);
    void abandon(Connection& connection);
    void release(Connection& connection);

    QString m_localAddress;
    Receiver m_receiver;
    std::unique_ptr<QTcpServer> m_server;
    std::list<Connection> m_pendingFrames;
};

} // namespace vanu
