// One job over a socket: connect, write everything, close.
#pragma once

#include "base/completer.h"
#include "base/log.h"

#include <QByteArray>
#include <QObject>

namespace vanu::escpos {

/// For TCP and Bluetooth sockets, which have the same signals but no common base that declares
/// them. `open` starts connecting. True once every byte has left.
template <typename Socket, typename Open>
// NOLINTNEXTLINE(*-coroutine-parameters): the awaiting caller owns the socket.
[[nodiscard]] Task<bool> runSocketJob(Socket& socket, Open open, QByteArray bytes,
                                      Milliseconds connectLimit)
{
    constexpr Milliseconds writeLimit = 20s;
    const Completer<bool> connected;
    const Completer<bool> written;
    const auto fail = [=] {
        connected.complete(false);
        written.complete(false);
    };
    qint64 unsent = bytes.size();
    const QObject connections;
    QObject::connect(&socket, &Socket::errorOccurred, &connections, fail);
    QObject::connect(&socket, &Socket::disconnected, &connections, fail);
    QObject::connect(&socket, &Socket::connected, &connections, [&] { connected.complete(true); });
    QObject::connect(&socket, &Socket::bytesWritten, &connections, [&](qint64 count) {
        unsent -= count;
        if (unsent <= 0)
            written.complete(true);
    });

    open();
    bool sent = co_await connected.waitAtMost(connectLimit, false);
    if (sent && !bytes.isEmpty()) {
        socket.write(bytes);
        sent = co_await written.waitAtMost(writeLimit, false);
    }
    if (sent) {
        socket.close();
    } else {
        qCWarning(logPrinting) << "A printer did not take its job:" << socket.errorString();
        socket.abort();
    }
    co_return sent;
}

} // namespace vanu::escpos
