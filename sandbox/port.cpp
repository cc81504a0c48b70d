#include "sandbox/port.h"

#include "sandbox/json_file.h"

#include <QFile>
#include <QNetworkProxy>

#include <random>

namespace vanu::sandbox {

namespace {

/// A port below the range from which the system picks the local ports of outgoing connections,
/// so that no connection from another loopback address can take it while it is closed: peers
/// listen on 127.0.0.2 and beyond on the number reserved here on 127.0.0.1.
quint16 outsideTheEphemeralRange()
{
    constexpr int lowest = 20000;
    constexpr int count = 12000;
    static std::mt19937 random(std::random_device{}());
    return static_cast<quint16>(lowest + std::uniform_int_distribution(0, count - 1)(random));
}

} // namespace

Port::Port(quint16 preferred)
{
    m_reservation.setProxy(QNetworkProxy::NoProxy);
    const bool isFree = preferred != 0 && m_server.listen(QHostAddress::LocalHost, preferred);
    m_server.close();
    bool reserved = isFree && reserve(preferred);
    for (int attempt = 0; !reserved && attempt < 200; ++attempt) {
        const quint16 number = outsideTheEphemeralRange();
        // Free on the addresses that the peers take too.
        QTcpServer probe;
        reserved = probe.listen(QHostAddress("127.0.0.2"), number) && (probe.close(), true)
                   && reserve(number);
    }
    if (!reserved) {
        // The system's choice, when the claims of others leave none here.
        m_claim.abort();
        if (!reserve(0))
            throw Error("No free loopback port: " + m_reservation.errorString());
    }
    m_number = m_reservation.localPort();
}

// The reservation stays while the port is open too, so no other process can ever slip in. It
// lets this process's listeners share the port, and so would let another process's reservation
// share it too; the claim on the same number for datagrams, which nothing here uses, is
// exclusive, and settles which process has it.
bool Port::reserve(quint16 number)
{
    if (m_claim.state() != QAbstractSocket::BoundState && number != 0
        && !m_claim.bind(QHostAddress(QHostAddress::LocalHost), number,
                         QAbstractSocket::DontShareAddress))
        return false;
    if (m_reservation.state() == QAbstractSocket::BoundState
        || m_reservation.bind(QHostAddress(QHostAddress::LocalHost), number,
                              QAbstractSocket::ReuseAddressHint))
        return true;
    m_claim.abort();
    return false;
}

void Port::open()
{
    if (isOpen())
        return;
    if (!m_server.listen(QHostAddress::LocalHost, m_number)) {
        // Not every system lets a listener share the port with its reservation.
        m_reservation.abort();
        if (!m_server.listen(QHostAddress::LocalHost, m_number))
            throw Error(
                QString("Cannot open port %1: %2").arg(m_number).arg(m_server.errorString()));
    }
}

void Port::close()
{
    if (!isOpen())
        return;
    m_server.close();
    reserve(m_number);
    for (QTcpSocket* connection : m_server.findChildren<QTcpSocket*>())
        connection->abort();
}

QString Port::url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(m_number) + path;
}

PortBook::PortBook(QString file) : m_file(std::move(file))
{
    if (!QFile::exists(m_file))
        return;
    const Json earlier = readJsonFile(m_file);
    for (const auto& [name, number] : earlier.items())
        m_ports.try_emplace(QString::fromStdString(name), valueAs<int>(number).value_or(0));
}

Port& PortBook::operator[](const QString& name)
{
    return m_ports.try_emplace(name).first->second;
}

void PortBook::save() const
{
    Json numbers = Json::object();
    for (const auto& [name, port] : m_ports)
        numbers[name.toStdString()] = port.number();
    writeJsonFile(m_file, numbers);
}

} // namespace vanu::sandbox
