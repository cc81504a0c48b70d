#include "sandbox/payments/smart_connect_service.h"

#include "base/random.h"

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
    if (transaction->decided)
        state["data"]["TransactionResult"] = resultOf(*transaction);
    return Reply::json(state);
}

} // namespace

SmartConnectService::SmartConnectService(PortBook& ports, RequestLog& log, Acquirer& acquirer)
    : HttpService("smartConnect", ports, log), m_acquirer(acquirer)
{
    route("POST", "POS/Transaction", [this](const Request& request) { return answer(request); });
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
    if (type != "Card.Purchase" || cents <= 0 || request.formValue("POSRegisterID").isEmpty())
        return Reply::refusal(400, "Bad Request");

    Transaction& started = m_acquirer.begin(
        {.service = service, .reference = UiUtil::getRandomString(), .cents = cents});
    if (takeLinkDrop(started))
        return Reply::hangUp();
    return Reply::json({{"data", {{"PollingUrl", url("/POS/Transaction/" + started.reference)}}}});
}

} // namespace vanu::sandbox
