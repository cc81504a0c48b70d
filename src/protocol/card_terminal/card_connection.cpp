#include "protocol/card_terminal/card_connection.h"

#include "base/error_report.h"
#include "base/number_text.h"

#include <QNetworkProxy>

#include <utility>

namespace vanu {
namespace {

constexpr Milliseconds connectLimit = 30s;
constexpr Milliseconds overallLimit = 120s;
constexpr Milliseconds silentPeriod = 2s;
constexpr Milliseconds pauseWhileInProgress = 1s;
constexpr int mostSilentPeriods = 10;
constexpr char inProgressCode[] = "??";

} // namespace

Task<bool> CardConnection::open(CardTerminalAddress address)
{
    const std::optional<int> port = parseInt(address.port);
    if (!port || !std::in_range<quint16>(*port))
        co_return false;

    const Completer<bool> opened;
    const QObject whileOpening;
    QObject::connect(&m_socket, &QTcpSocket::connected, &whileOpening,
                     [opened] { opened.complete(true); });
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &whileOpening,
                     [opened] { opened.complete(false); });
    m_socket.setProxy(QNetworkProxy::NoProxy);
    m_socket.connectToHost(address.host.trimmed(), static_cast<quint16>(*port));
    co_return co_await opened.waitAtMost(connectLimit, false);
}

Task<PaymentStatus> CardConnection::run(CardRequest request)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        co_return PaymentStatus::HOST_UNAVAILABLE;

    const QObject whileRunning;
    QObject::connect(&m_socket, &QTcpSocket::readyRead, &whileRunning, [this] { readReplies(); });
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &whileRunning,
                     [this] { handleLostLink(); });

    m_statusRequest = PaymentUtil::makeTransactionRequest(
        {.command = CardCommand::Status, .transactionId = request.transactionId});
    m_transactionId = request.transactionId.toLatin1();
    if (request.command != CardCommand::Status)
        m_socket.write(PaymentUtil::makeTransactionRequest(request));
    askForStatus();
    watchForSilence();
    co_return co_await m_result.waitAtMost(overallLimit, PaymentStatus::NO_RESPONSE);
}

void CardConnection::askForStatus()
{
    if (!m_result.isCompleted())
        m_socket.write(m_statusRequest);
}

void CardConnection::watchForSilence()
{
    m_silenceTimer.startRepeating(silentPeriod, [this] {
        askForStatus();
        if (++m_silentPeriods >= mostSilentPeriods)
            m_result.complete(PaymentStatus::NO_RESPONSE);
    });
}

void CardConnection::readReplies()
{
    m_reader.append(m_socket.readAll());
    while (const std::optional<QByteArray> payload = m_reader.takePayload()) {
        watchForSilence();
        const std::optional<QByteArray> code = responseCodeOf(*payload);
        if (code == inProgressCode)
            m_nextQuestion.startOnce(pauseWhileInProgress, [this] { askForStatus(); });
        else if (code && transactionIdOf(*payload) != m_transactionId)
            m_result.complete(PaymentStatus::NO_RESPONSE);
        else if (code)
            m_result.complete(paymentStatusOf(*code));
    }
}

void CardConnection::handleLostLink()
{
    // A terminal may hang up right behind its final answer.
    if (m_socket.bytesAvailable() > 0)
        readReplies();
    if (m_result.isCompleted())
        return;
    reportError("Payment Util Socket: " + m_socket.errorString());
    m_result.complete(PaymentStatus::NO_RESPONSE);
}

} // namespace vanu
