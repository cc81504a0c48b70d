#include "sandbox/payments/smart_connect_service.h"

#include "base/random.h"

#include <QUrl>

namespace vanu::sandbox {
namespace {

constexpr char service[] = "Smart Connect";

const char* resultOf(const Transaction& transaction)
{
    if (transaction.isCharged())
        return "OK-ACCEPTED";
    if (transaction.script.outcome == PaymentScript::Busy)
        return "OK-UNAVAILABLE";
    return transaction.script.outcome == PaymentScript::Cancel ? "CANCELLED" : "OK-DECLINED";
}

Reply stateOf(const Transaction* transaction)
{
    if (!transaction)
        return Reply::json({{"data", {{"TransactionResult", "FAILED"}}}});
    if (transaction->script.outcome == PaymentScript::Garble)
        return {.body = R"({"transactionStatus":"COMPL)"};

    const QDateTime start = QDateTime::fromMSecsSinceEpoch(transaction->startedAt, Qt::UTC);
    Json state{{"transactionStatus", transaction->decided ? "COMPLETED" : "PENDING"},
               {"transactionTimeStamp", start.toString("yyyyMMddHHmmss")},
               {"data", Json::object()}};
    if (transaction->decided) {
        state["data"]["TransactionResult"] = resultOf(*transaction);
        state["data"]["Receipt"] = QString("CARD PURCHASE\nAMOUNT %1.%2\n%3")
                                       .arg(transaction->cents / 100)
                                       .arg(transaction->cents % 100, 2, 10, QChar('0'))
                                       .arg(resultOf(*transaction))
                                       .toStdString();
    }
    return Reply::json(state);
}

} // namespace

SmartConnectService::SmartConnectService(PortBook& ports, RequestLog& log, Acquirer& acquirer)
    : HttpService("smartConnect", ports, log), m_acquirer(acquirer)
{
    route("POST", "POS/Transaction", [this](const Request& request) { return answer(request); });
    route("PUT", "POS/Pairing/*", [this](const Request& request) { return pair(request); });
    route("GET", "POS/Transaction/*", [this](const Request& request) {
        return stateOf(m_acquirer.latest(service, request.path.section('/', -1)));
    });
}

Reply SmartConnectService::answer(const Request& request)
{
    const QString type = request.formValue("TransactionType");
    if (type == "Journal.GetTransResult")
        return stateOf(m_acquirer.latest(service));
    const qint64 cents = request.formValue("AmountTotal").toLongLong();
    const QString registerId = request.formValue("POSRegisterID");
    if (type != "Card.Purchase" || cents <= 0 || registerId.isEmpty())
        return Reply::refusal(400, "Bad Request");
    if (!m_pairedRegister.isEmpty() && registerId != m_pairedRegister)
        return Reply::refusal(401, "This register is not paired");

    Transaction& started = m_acquirer.begin(
        {.service = service, .reference = UiUtil::getRandomString(), .cents = cents});
    if (takeLinkDrop(started))
        return Reply::hangUp();
    return Reply::json({{"data", {{"PollingUrl", url("/POS/Transaction/" + started.reference)}}}});
}

Reply SmartConnectService::pair(const Request& request)
{
    const QByteArray encoded = request.path.section("POS/Pairing/", 1).toUtf8();
    const QString registerId = request.formValue("POSRegisterID");
    if (QUrl::fromPercentEncoding(encoded) != pairingKey || registerId.isEmpty())
        return Reply::refusal(400, "The pairing key is not valid");
    m_pairedRegister = registerId;
    return {.contentType = "text/plain", .body = "Paired"};
}

} // namespace vanu::sandbox
