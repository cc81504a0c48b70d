// The stand-in for the event server: Socket.IO over websocket, passing on events of any name.
#pragma once

#include "base/clock.h"
#include "sandbox/port.h"

#include <QWebSocketServer>

#include <deque>
#include <set>

namespace vanu::sandbox {

/// Every client hears every event, its own included, and gets any acknowledgement it asks for.
class EventServer {
public:
    explicit EventServer(PortBook& ports);
    ~EventServer();

    /// Emits to every client, as the back office does.
    void send(const QString& event, const Json& payload);
    /// Sends a websocket message as it stands, well-formed or not.
    void sendRaw(const QString& message);

    /// The payloads of the latest events of that name from the clients, in order.
    [[nodiscard]] std::vector<Json> received(const QString& event) const;
    [[nodiscard]] std::size_t clients() const { return m_clients.size(); }

    /// Cuts every client off and refuses them until `bringUp`.
    void takeDown();
    void bringUp() { m_port.open(); }
    /// Keeps the connections but stops pinging, like a server behind a dead link.
    void stopPinging() { m_pings.stop(); }

private:
    void greet(QWebSocket* client);
    void receive(QWebSocket* client, const QString& message);

    Port& m_port;
    std::set<QWebSocket*> m_clients;
    std::deque<Json> m_events;
    Timer m_pings;
    QWebSocketServer m_server{"practice-shop", QWebSocketServer::NonSecureMode};
};

} // namespace vanu::sandbox
