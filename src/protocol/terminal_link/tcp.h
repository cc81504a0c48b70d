// The terminal link over TCP. Frames to a peer follow one another on one connection, which stays
// open while they keep coming: a connection for each frame would leave the system a socket waiting
// to expire for every record and every acknowledgement, and bind each new one past all of them.
#pragma once

#include "base/clock.h"
#include "base/completer.h"
#include "protocol/terminal_link/link_transport.h"

#include <QTcpServer>

#include <deque>
#include <list>
#include <map>
#include <memory>

class QTcpSocket;

namespace vanu {

class Tcp final : public LinkTransport {
public:
    static constexpr Milliseconds connectLimit = 5s;
    /// A connection on which no frame is completed for this long is closed.
    static constexpr Milliseconds frameLimit = 30s;
    /// The sender closes a connection that it has had nothing to write on for this long, well
    /// before the receiver would.
    static constexpr Milliseconds idleLimit = 10s;
    /// Beyond this many connections being read, the oldest makes way.
    static constexpr std::size_t mostPendingFrames = 64;
    /// What one turn of the event loop reads of a connection, so that a peer's queue arrives in
    /// slices that leave room for the screen.
    static constexpr qsizetype readSlice = 4 * 1024;

    /// Outgoing connections leave from `localAddress`; the system chooses when it is empty.
    explicit Tcp(QString localAddress = {}) : m_localAddress(std::move(localAddress)) {}
    ~Tcp() override { close(); }

    /// Null when the peer refuses or stays silent. A host name is never looked up.
    [[nodiscard]] Task<std::unique_ptr<QTcpSocket>> connect(LinkEndpoint point,
                                                            Milliseconds limit) const;

    /// Ends once the frame is handed to the system. Throws Error when the peer cannot be reached,
    /// or takes nothing for `connectLimit`.
    Task<qsizetype> sendAll(LinkEndpoint point, std::vector<Message> messages) override;
    int listen(const LinkEndpoint& point, Receiver receiver) override;
    void close() override;

private:
    struct Connection {
        QTcpSocket* socket = nullptr;
        QString sender;
        PendingFrame frame;
        Timer deadline;
    };

    /// One connection to a peer, shared by the sends that wait on it.
    class Outgoing {
    public:
        explicit Outgoing(std::unique_ptr<QTcpSocket> socket);
        ~Outgoing();

        /// True once the peer has taken all of it.
        [[nodiscard]] Task<bool> write(const QByteArray& frame);
        [[nodiscard]] bool isOpen() const;
        [[nodiscard]] bool isBusy() const { return !m_waiting.empty(); }

    private:
        void written(qint64 bytes);
        void fail();

        std::unique_ptr<QTcpSocket> m_socket;
        qint64 m_queued = 0;
        qint64 m_written = 0;
        /// By the count of bytes that must be written for each to end.
        std::deque<std::pair<qint64, Completer<bool>>> m_waiting;
        /// Runs while bytes wait; a peer that takes none in time is given up.
        Timer m_stall;
    };

    /// The open connection to the peer, or a new one; null when the peer cannot be reached.
    [[nodiscard]] Task<std::shared_ptr<Outgoing>> outgoingTo(LinkEndpoint point);
    void keepOpen(const QString& key);
    void forget(const QString& key, const std::shared_ptr<Outgoing>& outgoing);

    void accept(QTcpSocket* socket);
    void read(Connection& connection);
    void abandon(Connection& connection);
    void release(Connection& connection);

    QString m_localAddress;
    Receiver m_receiver;
    std::unique_ptr<QTcpServer> m_server;
    std::list<Connection> m_pendingFrames;
    struct Peer {
        /// Null while it is being connected.
        std::shared_ptr<Outgoing> outgoing;
        Completer<> connected;
        Timer idle;
    };
    /// By address and port.
    std::map<QString, std::shared_ptr<Peer>> m_peers;
};

} // namespace vanu
