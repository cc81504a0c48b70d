// The loopback ports of the shop's peers, by name, kept from one run to the next.
#pragma once

#include "base/json.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <map>

namespace vanu::sandbox {

/// Starts closed. A closed port refuses connections but stays reserved, so no other program can
/// take it before it opens again.
class Port {
public:
    /// Takes any free port when the preferred one is 0 or in use.
    explicit Port(quint16 preferred = 0);

    void open();
    /// Also cuts the open connections.
    void close();

    [[nodiscard]] bool isOpen() const { return m_server.isListening(); }
    [[nodiscard]] quint16 number() const { return m_number; }
    /// "http://127.0.0.1:PORT" and the path.
    [[nodiscard]] QString url(const QString& path = {}) const;
    /// Where a peer takes its connections from.
    [[nodiscard]] QTcpServer& server() { return m_server; }

private:
    bool reserve(quint16 number);

    QTcpServer m_server;
    QTcpSocket m_reservation;
    QUdpSocket m_claim;
    quint16 m_number = 0;
};

class PortBook {
public:
    /// Reserves the ports that an earlier run wrote to the file.
    explicit PortBook(QString file);

    /// Reserved at the first mention of its name.
    [[nodiscard]] Port& operator[](const QString& name);

    void save() const;

private:
    QString m_file;
    std::map<QString, Port> m_ports;
};

} // namespace vanu::sandbox
