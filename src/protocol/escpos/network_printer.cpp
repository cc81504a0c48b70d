/*
 * Runs one print job over a TCP connection of its own; the coroutine owns the socket and the bytes
 * until runSocketJob() has ended.
 */
#include "protocol/escpos/network_printer.h"

#include "protocol/escpos/socket_job.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace vanu::escpos {

Task<bool> sendToNetworkPrinter(QString host, quint16 port, QByteArray bytes)
{
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    co_return co_await runSocketJob(socket, [&] { socket.connectToHost(host, port); }, bytes, 5s);
}

} // namespace vanu::escpos
