#include "sandbox/payments/card_relay.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace vanu::sandbox {

CardRelay::CardRelay(PortBook& ports, RequestLog& log)
    : HttpService("cardTerminalRelay", ports, log)
{
    routeSlow("POST", "paycheck", [this](const Request& request, Respond respond) {
        pass(request, std::move(respond));
    });
}

void CardRelay::pass(const Request& request, const Respond& respond)
{
    const Json body = request.json();
    const QHostAddress address(textOf(member(body, "ip")));
    const quint16 port = textOf(member(body, "port")).toUShort();
    QByteArray frame;
    for (const Json& byte : member(body, "request"))
        frame += static_cast<char>(byte.get<int>());
    if (!address.isLoopback() || port == 0 || frame.isEmpty()) {
        respond(Reply::refusal(400, "Bad Request"));
        return;
    }
    auto* socket = new QTcpSocket(&m_connections);
    QObject::connect(socket, &QTcpSocket::connected, socket, [socket, frame, respond] {
        socket->write(frame);
        socket->disconnectFromHost();
        respond(Reply::json({{"status", true}}));
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [socket, respond] {
        respond(Reply::refusal(502, "The card terminal cannot be reached"));
        socket->deleteLater();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->connectToHost(address, port);
}

} // namespace vanu::sandbox
