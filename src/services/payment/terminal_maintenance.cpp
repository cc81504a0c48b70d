/*
 * Looks after card terminals outside a sale. The logon writes its frame straight to the terminal's
 * socket, the settlement sends its frame as JSON through an HTTP relay, and pairing registers this
 * till with the Smart Connect service. Pairing stores the register id that later Smart Connect
 * transactions send, so it has to succeed before them.
 */
#include "services/payment/terminal_maintenance.h"

#include "base/completer.h"
#include "base/json.h"
#include "base/log.h"
#include "base/number_text.h"
#include "config/deployment.h"
#include "config/rest_path.h"
#include "platform/uuid.h"
#include "protocol/http/http_client.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/payment_util.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUrl>

#include <utility>

namespace vanu {
namespace {

constexpr Milliseconds connectLimit = 30s;
constexpr Milliseconds logonLinger = 5s;
constexpr Milliseconds settlementLimit = 60s;
constexpr Milliseconds pairingLimit = 30s;
constexpr int okStatus = 200;

Json byteList(const QByteArray& bytes)
{
    Json list = Json::array();
    // `char` may be signed, so without the cast a byte of 0xFF could be listed as -1 instead of
    // 255.
    for (const char byte : bytes)
        list.push_back(static_cast<quint8>(byte));
    return list;
}

} // namespace

Task<PaymentStatus> PaymentUtil::verifoneLogon(CardTerminalAddress address, QString transactionId)
{
    // The range is checked before the cast below, which would turn 70000 into port 4464.
    const std::optional<int> port = parseInt(address.port);
    if (!port || !std::in_range<quint16>(*port))
        co_return PaymentStatus::PAYMENT_FAILED;

    QTcpSocket socket;
    const Completer<bool> opened;
    // Context of both connections. It is declared after the socket and so destroyed before it,
    // which cuts the handlers off before the socket goes.
    const QObject whileOpening;
    QObject::connect(&socket, &QTcpSocket::connected, &whileOpening,
                     [opened] { opened.complete(true); });
    // Ends the wait at once on a refused connection, instead of after the full limit.
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &whileOpening,
                     [opened] { opened.complete(false); });
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(address.host.trimmed(), static_cast<quint16>(*port));
    if (!co_await opened.waitAtMost(connectLimit, false))
        co_return PaymentStatus::PAYMENT_FAILED;

    // `write` only queues the bytes, and the event loop sends them during the delay, so closing at
    // once could cut the frame off. No reply is read: success means that the connection opened and
    // the frame was handed over.
    socket.write(
        makeTransactionRequest({.command = CardCommand::Logon, .transactionId = transactionId}));
    co_await delay(logonLinger);
    socket.close();
    co_return PaymentStatus::PAYMENT_SUCCESS;
}

Task<PaymentStatus> PaymentUtil::printSettlement()
{
    const QString address = Pref::get(prefs::cardTerminalIp);
    const QString port = Pref::get(prefs::cardTerminalPort);
    const QByteArray frame = makeTransactionRequest(
        {.command = CardCommand::Settlement, .transactionId = newTransactionId()});
    const Json body{{"ip", address}, {"port", port}, {"request", byteList(frame)}};
    const HttpResponse response = co_await HttpClient::send({
        .method = "POST",
        .url = Deployment::current().cardTerminalRelay + "paycheck",
        .headers = {{"content-type", "application/json"}},
        .body = jsonBytes(body),
        .idleTimeout = settlementLimit,
    });
    // The HTTP outcome alone decides; the body of the reply is not examined.
    if (!response.isSuccess()) {
        qCWarning(logPayment) << "The settlement failed:" << response.problem();
        co_return PaymentStatus::PAYMENT_FAILED;
    }
    co_return PaymentStatus::PAYMENT_SUCCESS;
}

Task<PairingOutcome> pairTerminal(QString pairingKey)
{
    // Each attempt uses a new id, which is stored only once the service has answered 200. A failed
    // attempt therefore leaves the id of an earlier pairing in place.
    const QString registerId = uuidV1();
    const UrlQuery fields{{"POSRegisterID", registerId},
                          {"POSRegisterName", "vanu pos"},
                          {"POSVendorName", "vanu pos vendor1"},
                          {"POSBusinessName", Pref::get(prefs::userName, "vanu pos")}};
    // The key is typed by staff, so it is encoded: a "/" or "&" must not change the request.
    const QString key = QString::fromLatin1(QUrl::toPercentEncoding(pairingKey));
    const HttpResponse response = co_await HttpClient::send({
        .method = "PUT",
        .url = Deployment::current().smartConnectService + "POS/Pairing/" + key,
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = queryText(fields).toUtf8(),
        .idleTimeout = pairingLimit,
    });
    if (response.status == okStatus) {
        Pref::set(prefs::smartConnectRegisterId, registerId);
        co_return PairingOutcome{.paired = true};
    }
    // A refusal by the service is shown in its own words; when no response arrived, the
    // transport's problem is given instead.
    co_return PairingOutcome{.message = response.arrived() ? response.text() : response.problem()};
}

} // namespace vanu
