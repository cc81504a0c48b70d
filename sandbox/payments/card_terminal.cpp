#include "sandbox/payments/card_terminal.h"

namespace vanu::sandbox {
namespace {

constexpr char service[] = "card terminal";
constexpr int headerSize = 4;

QByteArray framed(const QByteArray& payload)
{
    char check = 0;
    for (const char byte : payload)
        check = static_cast<char>(check ^ byte);
    return QByteArray("V2") + static_cast<char>(payload.size() >> 8)
           + static_cast<char>(payload.size()) + payload + check;
}

/// What a command asks of the bank, if anything.
std::optional<Transaction> transactionIn(const QByteArrayList& fields)
{
    const QByteArray& command = fields[0];
    const qint64 first = fields.value(3).toLongLong();
    Transaction transaction{.service = service, .reference = fields.value(1)};
    if (command == "PR" || command == "PC") {
        transaction.cents = first;
        transaction.cashOutCents = fields.value(4).toLongLong();
    } else if (command == "CO") {
        transaction.cashOutCents = first;
    } else if (command == "RF") {
        transaction.cents = -first;
    } else {
        return std::nullopt;
    }
    return transaction;
}

QByteArray codeOf(const Transaction* transaction)
{
    if (!transaction)
        return "25"; // No such record.
    if (!transaction->decided)
        return "??";
    switch (transaction->script.outcome) {
    case PaymentScript::ApproveWithSignature:
        return "09";
    case PaymentScript::Decline:
        return "55";
    case PaymentScript::Busy:
        return "BB";
    case PaymentScript::Cancel:
        return "CC";
    case PaymentScript::Settle:
        return "90";
    default:
        return "00";
    }
}

} // namespace

CardTerminal::CardTerminal(Port& port, Acquirer& acquirer) : m_port(port), m_acquirer(acquirer)
{
    QObject::connect(&m_port.server(), &QTcpServer::newConnection, &m_connections,
                     [this] { accept(); });
    switchOn();
}

void CardTerminal::accept()
{
    while (QTcpSocket* connection = m_port.server().nextPendingConnection()) {
        QObject::connect(connection, &QTcpSocket::readyRead, &m_connections,
                         [=, this] { runReportingErrors([&] { read(*connection); }); });
        QObject::connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
    }
}

void CardTerminal::read(QTcpSocket& connection)
{
    while (connection.isOpen() && connection.bytesAvailable() >= headerSize) {
        const QByteArray header = connection.peek(headerSize);
        const int length = static_cast<quint8>(header[2]) << 8 | static_cast<quint8>(header[3]);
        if (connection.bytesAvailable() <= headerSize + length)
            return;
        const QByteArray frame = connection.read(headerSize + length + 1);
        if (const QByteArray payload = frame.mid(headerSize, length); framed(payload) == frame)
            answer(payload, connection);
    }
}

void CardTerminal::answer(const QByteArray& payload, QTcpSocket& connection)
{
    const QByteArrayList fields = payload.split(',');
    const QByteArray id = fields.value(1);
    const auto reply = [&](const QByteArray& code, const QByteArray& about) {
        connection.write(framed(fields[0].left(2).toLower() + ',' + about + ",0," + code));
    };

    if (fields[0] == "RS?") {
        const Transaction* transaction = m_acquirer.latest(service, id);
        if (transaction && transaction->script.outcome == PaymentScript::Garble)
            connection.write("\xff\x13" + framed("r#\x07" + id));
        else if (transaction && transaction->script.answersForAnother && transaction->decided)
            reply(codeOf(transaction), "8" + id);
        else
            reply(codeOf(transaction), id);
        return;
    }
    m_commands << payload;
    if (const std::optional<Transaction> transaction = transactionIn(fields)) {
        if (takeLinkDrop(m_acquirer.begin(*transaction)))
            connection.abort();
    } else {
        reply(fields[0] == "SC" ? "90" : "00", id);
    }
}

} // namespace vanu::sandbox
