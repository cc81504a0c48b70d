/*
 * Posts card transactions to the service as forms and reads the result from its JSON replies. A
 * purchase runs asynchronously: the first reply names an address, which is polled until the
 * transaction completes, its time stamp grows too old or the overall limit passes. The query for
 * the last transaction needs one request and no polling. Only a purchase changes the stored
 * receipt.
 */
#include "services/payment/smart_connect_controller.h"

#include "base/completer.h"
#include "base/json.h"
#include "base/money.h"
#include "config/deployment.h"
#include "config/rest_path.h"
#include "protocol/http/http_client.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/payment_prompts.h"
#include "services/payment/payment_texts.h"

namespace vanu {
namespace {

constexpr Milliseconds requestLimit = 30s;
constexpr Milliseconds pollPause = 2s;
/// For a service whose time stamps never age, as when this terminal's clock is behind.
constexpr Milliseconds pollLimit = 5min;
constexpr std::chrono::seconds oldestTransaction = 90s;
constexpr int okStatus = 200;

// A body that does not parse becomes empty JSON, so it is treated like a reply that lacks the
// fields.
Json bodyOf(const HttpResponse& response)
{
    return parseJson(response.body).value_or(Json());
}

std::optional<QString> resultOf(const HttpResponse& response)
{
    if (response.status != okStatus)
        return std::nullopt;
    return valueAs<QString>(member(member(bodyOf(response), "data"), "TransactionResult"));
}

Task<HttpResponse> postTransaction(QString registerId, UrlQuery fields)
{
    // `fields` is this coroutine's own copy, so adding the register's fields in front leaves the
    // caller's list alone.
    fields.insert(fields.begin(), {{"POSRegisterID", registerId},
                                   {"POSVendorName", "vanu pos vendor1"},
                                   {"POSBusinessName", Pref::get(prefs::userName, "vanu pos")}});
    return HttpClient::send({
        .method = "POST",
        .url = Deployment::current().smartConnectService + "POS/Transaction",
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = queryText(fields).toUtf8(),
        .idleTimeout = requestLimit,
    });
}

bool isWorthWaitingFor(const Json& state)
{
    // The stamp is eight digits of day, then the time, read as UTC: 093000 is 09:30:00. An age of
    // 90 seconds still waits, 91 does not. A missing or malformed stamp ends the wait, while one
    // ahead of this clock has a negative age and counts as young.
    const QString stamp = textOf(member(state, "transactionTimeStamp"));
    const QDate day = QDate::fromString(stamp.left(8), "yyyyMMdd");
    const QTime time = QTime::fromString(stamp.mid(8), "HHmmss");
    return day.isValid() && time.isValid()
           && QDateTime(day, time, Qt::UTC).secsTo(Clock::now()) <= oldestTransaction.count();
}

/// The reply that completed the transaction.
Task<std::optional<HttpResponse>> polling(QString url)
{
    // Serves as a deadline flag, hence the empty callback. It is looked at between polls, so a
    // request already under way is not cut short by it.
    Timer limit;
    limit.startOnce(pollLimit, [] {});
    while (limit.isActive()) {
        HttpResponse response =
            co_await HttpClient::send({.url = url, .idleTimeout = requestLimit});
        const Json state = bodyOf(response);
        // Tested before the age, so a completed transaction counts however old its stamp is.
        if (member(state, "transactionStatus") == "COMPLETED")
            co_return response;
        if (!isWorthWaitingFor(state))
            break;
        co_await delay(pollPause);
    }
    co_return std::nullopt;
}

} // namespace

Task<std::optional<QString>> SmartConnectController::initialiseTransaction(double amount,
                                                                           bool customerFacing)
{
    const auto waiting = m_prompts.showCardWaiting(
        customerFacing ? "Please follow the eftpos machine to finish the payment"
                       : paymentText::initiating,
        customerFacing);
    // The amount goes out in whole cents: 12.50 is sent as 1250.
    const Json started =
        bodyOf(co_await postTransaction(Pref::get(prefs::smartConnectRegisterId),
                                        {{"TransactionType", "Card.Purchase"},
                                         {"TransactionMode", "ASYNC"},
                                         {"AmountTotal", QString::number(toCents(amount))}}));
    const auto url = valueAs<QString>(member(member(started, "data"), "PollingUrl"));
    // Cleared before the early returns below, so that a failed purchase does not leave the
    // previous one's receipt behind.
    m_receipt.clear();
    if (!url)
        co_return std::nullopt;
    const std::optional<HttpResponse> completed = co_await polling(*url);
    // Nothing here means that the outcome is unknown, not that the card was refused.
    if (!completed)
        co_return std::nullopt;
    m_receipt =
        valueAs<QString>(member(member(bodyOf(*completed), "data"), "Receipt")).value_or("");
    co_return resultOf(*completed);
}

Task<std::optional<QString>> SmartConnectController::lastTransaction()
{
    const auto waiting = m_prompts.showCardWaiting(
        "Please wait while we check result for incomplete  transaction", false);
    // Leaves `m_receipt` as it is, so `receipt()` does not belong to the result given here.
    co_return resultOf(co_await postTransaction(Pref::get(prefs::smartConnectRegisterId, "0"),
                                                {{"TransactionType", "Journal.GetTransResult"}}));
}

} // namespace vanu
