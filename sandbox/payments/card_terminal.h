// A card terminal on the shop's network, speaking framed ASCII over TCP.
#pragma once

#include "sandbox/payments/acquirer.h"
#include "sandbox/port.h"

#include <QByteArrayList>

namespace vanu::sandbox {

/// Starts switched on. It ignores a frame whose check byte is wrong.
class CardTerminal {
public:
    CardTerminal(Port& port, Acquirer& acquirer);

    void switchOff() { m_port.close(); }
    void switchOn() { m_port.open(); }
    [[nodiscard]] quint16 port() const { return m_port.number(); }

    /// The payloads received, status requests aside: "PR,1234567,0,1050".
    [[nodiscard]] const QByteArrayList& commands() const { return m_commands; }

private:
    void accept();
    void read(QTcpSocket& connection);
    void answer(const QByteArray& payload, QTcpSocket& connection);

    Port& m_port;
    Acquirer& m_acquirer;
    QByteArrayList m_commands;
    QObject m_connections;
};

} // namespace vanu::sandbox
