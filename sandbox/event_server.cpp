/*
 * Speaks the part of Socket.IO that connecting, passing on events and acknowledging them need.
 * Each connection from the port goes to the websocket server for its handshake, then to `greet`,
 * but joins the set that broadcasts go to only once it sends "40". An event from a client is
 * recorded, acknowledged if it carries an id, and then sent on through `sendRaw`, which pings and
 * `send` use too.
 */
#include "sandbox/event_server.h"

#include "base/random.h"

#include <QWebSocket>

namespace vanu::sandbox {
namespace {

constexpr Milliseconds pingInterval = 25s;
constexpr std::size_t eventsKept = 1000;

} // namespace

EventServer::EventServer(PortBook& ports) : m_port(ports["eventServer"])
{
    QObject::connect(&m_port.server(), &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* connection = m_port.server().nextPendingConnection()) {
            connection->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_server.handleConnection(connection);
        }
    });
    QObject::connect(&m_server, &QWebSocketServer::newConnection, [this] {
        while (QWebSocket* client = m_server.nextPendingConnection())
            greet(client);
    });
    m_pings.startRepeating(pingInterval, [this] { sendRaw("2"); });
    m_port.open();
}

EventServer::~EventServer()
{
    // The port belongs to the PortBook, so it has to be closed here.
    takeDown();
}

void EventServer::send(const QString& event, const Json& payload)
{
    sendRaw("42" + jsonText(Json::array({event, payload})));
}

void EventServer::sendRaw(const QString& message)
{
    // Iterates over a copy, because a client that disconnects during the loop is erased from
    // `m_clients`.
    for (QWebSocket* client : std::set(m_clients))
        client->sendTextMessage(message);
}

std::vector<Json> EventServer::received(const QString& event) const
{
    std::vector<Json> payloads;
    for (const Json& entry : m_events) {
        if (textOf(entry[0]) == event)
            payloads.push_back(entry.size() > 1 ? entry[1] : Json());
    }
    return payloads;
}

void EventServer::takeDown()
{
    m_clients.clear();
    qDeleteAll(m_server.findChildren<QWebSocket*>());
    m_port.close();
}

void EventServer::greet(QWebSocket* client)
{
    // As children of the server, clients that have not yet sent "40" are found by `takeDown` too.
    client->setParent(&m_server);
    QObject::connect(client, &QWebSocket::textMessageReceived, &m_server,
                     [this, client](const QString& message) { receive(client, message); });
    QObject::connect(client, &QWebSocket::disconnected, &m_server, [this, client] {
        m_clients.erase(client);
        client->deleteLater();
    });
    client->sendTextMessage('0'
                            + jsonText({{"sid", UiUtil::getRandomString()},
                                        {"upgrades", Json::array()},
                                        {"pingInterval", pingInterval.count()},
                                        {"pingTimeout", 20'000}}));
}

void EventServer::receive(QWebSocket* client, const QString& message)
{
    if (message.startsWith("40")) {
        m_clients.insert(client);
        client->sendTextMessage("40" + jsonText({{"sid", UiUtil::getRandomString()}}));
        return;
    }
    const qsizetype start = message.indexOf('[');
    // Without a "[", `start` is -1 and `mid` gives the whole message, so a pong "3" parses as a
    // number and is ignored below.
    const std::optional<Json> event = parseJson(message.mid(start));
    if (!message.startsWith("42") || !event || !event->is_array() || event->empty())
        return;

    m_events.push_back(*event);
    if (m_events.size() > eventsKept)
        m_events.pop_front();
    // For `4217["paid",1]` the id is "17" and the acknowledgement `4317[]`; the others then get
    // `42["paid",1]`, without the id.
    if (const QString id = message.mid(2, start - 2); !id.isEmpty())
        client->sendTextMessage("43" + id + "[]");
    sendRaw("42" + message.mid(start));
}

} // namespace vanu::sandbox
