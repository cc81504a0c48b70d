/*
 * Carries the requests about online orders to the back office and to the node that serves Uber
 * orders, and turns the replies into values for the callers. Posts that accept or reject an order
 * share one retry path, which brings up a dialog when the first attempt fails. Most reads give an
 * empty optional when there is no answer, so callers must handle that case. The reading of the
 * typed ready time stands at the end and sends nothing.
 */
#include "services/online_orders/online_order_requests.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/number_text.h"
#include "config/constants.h"
#include "services/backoffice/network_util.h"

namespace vanu {
namespace {

constexpr RestPath processingOrders{"get_all_processing_online_orders_for_pos"};
constexpr RestPath retryPaymentStatus{"retry_online_order_payment_status_check"};
constexpr RestPath forcePush{"force_push_order"};
// The two Uber paths name their own host, Config::vanuNode; the paths above leave it at the
// default.
constexpr RestPath uberAccept{"uber/acceptOrder", Config::vanuNode};
constexpr RestPath uberReject{"uber/rejectOrder", Config::vanuNode};

// Both parameters are taken by value because the coroutine may still need them after the caller's
// temporaries are gone.
Task<bool> posted(QString url, Json body)
{
    const HttpResponse response = co_await NetworkUtil::postForResponse(url, std::move(body));
    co_return response.isSuccess();
}

} // namespace

OnlineOrderRequests::OnlineOrderRequests(Prompts& prompts, OnlineOrderPrompts& onlinePrompts)
    : m_prompts(prompts), m_onlinePrompts(onlinePrompts)
{}

Task<std::vector<online::OnlineOrderObject>>
OnlineOrderRequests::onlineOrder(QString status, QString from, QString to)
{
    const Json reply = co_await NetworkUtil::fetch(Constants::POST_ONLINE_ORDER.url(
        {{"status", status}, {"from_date", from}, {"to_date", to}}));
    // Unlike onlineOrderMeta, this does not catch a parsing error; on the way through the pending
    // check, handlePendingCount does.
    co_return online::OnlineOrderNew::fromJson(reply).data;
}

Task<bool> OnlineOrderRequests::acceptRejectOnlineOrder(QString status, QString orderId,
                                                        QString responseText, QString shortId)
{
    const qint64 start = Clock::nowMs();
    const Json body{{"order_id", orderId},
                    {"status", status},
                    {"response_text", responseText},
                    {"short_id", shortId}};
    // The lambda holds a copy of the body, so each retry posts exactly what the first attempt did.
    const bool done = co_await postWithRetry(
        orderId, [body] { return posted(Constants::POST_ONLINE_ORDER_STATUS.url(), body); });
    // Whole seconds, rounded down (2,700 ms logs 2), and including the time the retry dialog stood
    // open.
    qCDebug(logNetwork) << "Diffrence =" << (Clock::nowMs() - start) / 1000;
    // Emitted on failure as well, and only after the retry dialog has closed. The Uber calls do
    // not emit it.
    emit statusPosted();
    co_return done;
}

Task<bool> OnlineOrderRequests::acceptUber(QString orderId, QString shortId)
{
    // Never read, only held: it lives until the coroutine ends, and so through any retries.
    const Waiting waiting = m_prompts.showLoadingDialog("Accepting uber order");
    const QString url = uberAccept.url({{"orderId", orderId}});
    const Json body{{"reason", "Accept"}, {"short_id", shortId}};
    co_return co_await postWithRetry(orderId, [url, body] { return posted(url, body); });
}

Task<bool> OnlineOrderRequests::rejectUber(QString orderId, QString reason)
{
    const Waiting waiting = m_prompts.showLoadingDialog("Rejecting uber order");
    const QString url = uberReject.url({{"orderId", orderId}});
    // "reason" names the action here, so the reason given for the rejection travels as "details".
    const Json body{{"reason", "Reject"}, {"details", reason}};
    co_return co_await postWithRetry(orderId, [url, body] { return posted(url, body); });
}

// Posts once without asking, and shows the dialog only if that fails. Each "Ok" posts again, and
// the last attempt decides: fail, fail, success gives true, while dismissing after a failure gives
// false.
Task<bool> OnlineOrderRequests::postWithRetry(QString orderId, std::function<Task<bool>()> post)
{
    if (co_await post())
        co_return true;
    qCWarning(logNetwork) << "No reply to the status of online order" << orderId;
    bool done = false;
    // `done` is captured by reference, which holds only because the dialog is awaited here and
    // this frame outlives the callback. A dialog that was not awaited would leave the reference
    // dangling.
    co_await m_onlinePrompts.showAcceptingFailed(orderId, [post, &done]() -> Task<bool> {
        done = co_await post();
        co_return done;
    });
    co_return done;
}

Task<std::optional<Json>> OnlineOrderRequests::getPendingOrderCount()
{
    return NetworkUtil::tryFetch(Constants::PENDING_ORDER_COUNT.url());
}

Task<std::optional<online::Data>> OnlineOrderRequests::onlineOrderMeta()
{
    const std::optional<Json> reply =
        co_await NetworkUtil::tryFetch(Constants::FETCH_ONLINE_ORDER_STATE.url());
    if (!reply)
        co_return std::nullopt;
    try {
        co_return online::OnlineOrderMeta::fromJson(*reply).data;
    } catch (const JsonError& error) {
        // A reply that cannot be parsed is logged and then counts as no reply; exceptions other
        // than JsonError go on to the caller.
        qCWarning(logNetwork).noquote() << messageOf(error);
    }
    co_return std::nullopt;
}

Task<bool> OnlineOrderRequests::updateOnlineOrderMeta(Json settings)
{
    const HttpResponse response =
        co_await NetworkUtil::postForResponse(Constants::UPDATE_ONLINE_ORDER_STATE.url(), settings);
    // Judged by isAcceptance, whereas the status posts go by isSuccess.
    co_return NetworkUtil::isAcceptance(response);
}

Task<std::optional<Json>> OnlineOrderRequests::getSingleOrder(QString orderId)
{
    // The reply carries the shop's keys, so only the id is logged.
    qCDebug(logNetwork) << "Fetching online order" << orderId;
    return NetworkUtil::tryFetch(Constants::SINGLE_ORDER.url({{"order_id", orderId}}));
}

Task<std::optional<Json>> OnlineOrderRequests::getAllOnlineOrdersInProcessing()
{
    return NetworkUtil::tryFetch(processingOrders.url());
}

Task<std::optional<Json>> OnlineOrderRequests::sendOrderReadyPush(QString orderId)
{
    std::optional<Json> reply =
        co_await NetworkUtil::post(Constants::ORDER_READY.url(), {{"order_id", orderId}});
    // There is no retry dialog on this path; a missing reply is logged and handed back as an empty
    // optional.
    qCInfo(logNetwork) << "Marked as ready:" << orderId << (reply ? "answered" : "no reply");
    co_return reply;
}

Task<std::optional<Json>> OnlineOrderRequests::retryPaymentCheck(QString orderId)
{
    return NetworkUtil::tryFetch(retryPaymentStatus.url({{"order_id", orderId}}));
}

Task<std::optional<Json>> OnlineOrderRequests::forcePushOrder(QString orderId)
{
    // This path takes the order under "id", the payment checks under "order_id".
    return NetworkUtil::tryFetch(forcePush.url({{"id", orderId}}));
}

Task<std::optional<Json>> OnlineOrderRequests::recheckStripePaymentStatus(QString orderId)
{
    return NetworkUtil::tryFetch(Constants::STRIPE_PAYMENT_STATUS.url({{"order_id", orderId}}));
}

Task<std::optional<bool>> OnlineOrderRequests::getOnlineStatus()
{
    const std::optional<Json> reply =
        co_await NetworkUtil::tryFetch(Constants::ONLINE_STATUS.url());
    const std::optional<qint64> enabled =
        reply ? valueAs<qint64>(member(*reply, "enabled")) : std::nullopt;
    // Three outcomes: 0 gives false, another number gives true, and a missing reply or field gives
    // nothing, so that unknown is not mistaken for off.
    co_return enabled ? std::optional(*enabled != 0) : std::nullopt;
}

Task<bool> OnlineOrderRequests::setOnlineStatus(bool enabled)
{
    // Sent as 1 or 0, the numeric form that getOnlineStatus reads back.
    const HttpResponse response = co_await NetworkUtil::postForResponse(
        Constants::ONLINE_STATUS_SET.url(), {{"enabled", enabled ? 1 : 0}});
    co_return NetworkUtil::isAcceptance(response);
}

} // namespace vanu

namespace vanu {

std::optional<AcceptResult> readyTimeFromText(const QString& text, const QDateTime& opened)
{
    // An empty field gives no result at all, unlike unreadable text, which gives a result without
    // a time.
    if (text.isEmpty())
        return std::nullopt;
    // "20 minutes" becomes "20" and gives the opening time plus 1,200 s; "soon" is no number and
    // leaves the time absent. The 60LL keeps the product in 64 bits: 40,000,000 minutes would
    // overflow an int.
    const std::optional<int> minutes = parseInt(QString(text).remove("minutes").trimmed());
    return AcceptResult{.time = minutes ? std::optional(opened.addSecs(*minutes * 60LL))
                                        : std::nullopt};
}

} // namespace vanu
