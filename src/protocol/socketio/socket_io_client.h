// A Socket.IO client over websocket: named events, acknowledgements and reconnection.
#pragma once

#include "base/completer.h"
#include "base/json.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <map>

class QWebSocket;

namespace vanu {

struct SocketIoPacket;

class SocketIoClient : public QObject {
    Q_OBJECT

public:
    struct Options {
        int reconnectionAttempts = 10;
        Milliseconds reconnectionDelay = 100ms;
    };
    /// Gets the event's first argument, or null when it has none.
    using Handler = std::function<void(const Json& payload)>;

    /// A larger message costs the server its connection.
    static constexpr qint64 largestMessage = 8 * 1024 * 1024;

    explicit SocketIoClient(Options options) : m_options(options) {}
    ~SocketIoClient() override;

    /// Takes an http, https, ws or wss address. Does nothing while connected or connecting.
    void connectTo(const QUrl& server);
    [[nodiscard]] bool isConnected() const { return m_connected; }

    /// An event has one handler, which outlasts reconnections.
    void on(const QString& event, Handler handler);
    void off(const QString& event);
    [[nodiscard]] bool hasListener(const QString& event) const;

    /// False, and the event is lost, while not connected.
    bool emitEvent(const QString& event, const Json& payload);
    /// Whether the server acknowledged the event in time.
    [[nodiscard]] Task<bool> emitWithAcknowledgement(QString event, Json payload);

signals:
    void connected();
    void disconnected(const QString& reason);
    void connectError(const QString& reason);

private:
    void open();
    void receive(const QString& message);
    void shakeHands(const Json& handshake);
    void awaitPing();
    void dispatch(const SocketIoPacket& packet);
    void send(const SocketIoPacket& packet);
    void lose(const QString& reason);

    Options m_options;
    QUrl m_address;
    QWebSocket* m_socket = nullptr;
    bool m_connected = false;
    int m_attemptsLeft = 0;
    Milliseconds m_longestSilence{0};
    Timer m_deadline;
    Timer m_retry;
    std::map<QString, Handler> m_handlers;
    qint64 m_nextId = 0;
    std::map<qint64, Completer<bool>> m_acknowledgements;
};

} // namespace vanu
