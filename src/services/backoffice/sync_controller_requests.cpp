// The single questions and commands. The table syncs are in sync_controller.cpp.
#include "base/log.h"
#include "config/constants.h"
#include "config/deployment.h"
#include "model/order_object.h"
#include "services/backoffice/network_util.h"
#include "services/backoffice/sync_controller.h"
#include "store/identity.h"
#include "store/pref_keys.h"

namespace vanu {
namespace {

using NetworkUtil::Reply;
using JsonRequest = Task<std::optional<Json>>;

// The paths used only by the requests below. Paths named through Constants are declared elsewhere.
constexpr RestPath vouchersOfCustomer{"vouchers/get"};
constexpr RestPath voucherByCode{"vouchers/get/code"};
constexpr RestPath voucherClaim{"vouchers/claim"};
constexpr RestPath voucherCreation{"vouchers/create"};
constexpr RestPath invoiceEmail{"email_invoice"};
constexpr RestPath kioskTheme{"superAdmin/get_kiosk_theme", Config::vanuNode};
constexpr RestPath permissions{"permissionRoute/get", Config::vanuNode};
constexpr RestPath messageAcknowledgement{"permissionRoute/message_acknowledge", Config::vanuNode};

/// What `read` makes of the reply. Nothing when none came or `read` throws.
template <typename Read>
Task<std::optional<std::invoke_result_t<Read, const Json&>>> readReply(JsonRequest request,
                                                                       Read read)
{
    // Set only once `read` has returned, so a list that fails halfway gives nothing rather than
    // the part read so far.
    std::optional<std::invoke_result_t<Read, const Json&>> result;
    // The wait stands inside the try as well, so a request that throws ends like a reply that
    // cannot be read: logged, and nothing returned.
    try {
        if (const std::optional<Json> reply = co_await request)
            result = read(*reply);
    } catch (const std::exception& error) {
        qCWarning(logNetwork).noquote() << messageOf(error);
    }
    co_return result;
}

// Not a coroutine: `path` is used up in building the URL before this returns. As a coroutine it
// would hold the reference across the wait. A missing or unreadable record ends as nothing,
// through readReply.
template <typename Record>
Task<std::optional<Record>> getRecord(const RestPath& path, qint64 id)
{
    return readReply(NetworkUtil::get(path.url({{"id", QString::number(id)}})),
                     [](const Json& reply) { return fromJson<Record>(member(reply, "data")); });
}

/// Posts a command whose reply says nothing but whether it was carried out.
Task<bool> command(QString url, Json body)
{
    // The caller gets a bare bool, so it cannot tell a refusal from a reply that never came.
    co_return NetworkUtil::isAcceptance(
        co_await NetworkUtil::postForResponse(url, std::move(body)));
}

// There is deliberately no try here: what the request or the strict reading throws passes to
// whoever awaits getVouchers or getVoucherViaCode, as both promise.
Task<ListVouchers> getVoucherList(QString url)
{
    co_return ListVouchers::fromJson(co_await NetworkUtil::fetch(url));
}

// Built anew for each request, so it carries the account that is current when the request is made.
UrlQuery accountQuery()
{
    return {{"res_id", QString::number(UiUtil::getUser())}};
}

} // namespace

Task<std::optional<Json>> SyncController::reInintToken()
{
    // A sign-out or another login during the wait changes it, and must not be undone.
    const QString oldToken = Pref::get(prefs::token);
    // This is the first of two waits. The token read above is kept across both, to be compared
    // with the stored one at the end.
    std::optional<Json> reply = co_await NetworkUtil::get(
        Constants::REINITIATE_TOKEN.url({{"user_id", Pref::get(prefs::userId)}}));
    // Without a reply the stored token stays as it was.
    if (!reply)
        co_return reply;
    // The result is dropped, so a failure reported through it does not stop the renewal. It is
    // still awaited, which gives a sign-out a second chance to come in between; the comparison
    // below must therefore stay after it.
    co_await NetworkUtil::get(Constants::VERIFYTOKEN.url());

    // A "data" that cannot be taken as a string becomes an empty one, so it is turned away by the
    // same test as an empty token.
    const QString token = valueAs<QString>(member(*reply, "data")).value_or(QString());
    // If "A" was stored at the start and a sign-out has since cleared it, the stored value no
    // longer equals "A" and the new token is dropped. Keep any co_await out of the steps from here
    // to Pref::set, or the token could change after it was compared.
    if (token.isEmpty() || Pref::get(prefs::token) != oldToken) {
        qCWarning(logNetwork) << "The token was not renewed";
        co_return std::optional<Json>();
    }
    Pref::set(prefs::token, token);
    co_return reply;
}

Task<std::optional<std::vector<TerminalObject>>> SyncController::getAllTerminals()
{
    // An empty list means that the back office answered without a true status; callers must keep
    // that apart from nothing, which also covers records that made the reading throw.
    return readReply(NetworkUtil::post(Constants::ALL_TERMINAL.url(), {{"data", ""}}),
                     [](const Json& reply) {
                         return member(reply, "status") == true
                                    ? listFromJson<TerminalObject>(member(reply, "data"))
                                    : std::vector<TerminalObject>();
                     });
}

Task<bool> SyncController::syncRefresh()
{
    return command(Constants::SYNC_REFRESH.url(), {{"data", "FORCEPUSH"}});
}

Task<std::optional<Json>> SyncController::getpermissions()
{
    return NetworkUtil::get(permissions.url(accountQuery()));
}

Task<bool> SyncController::acknowledged()
{
    // Unlike `command`, this looks only at whether a reply was returned, not at what it says.
    co_return (co_await NetworkUtil::get(messageAcknowledgement.url(accountQuery()))).has_value();
}

Task<std::optional<Json>> SyncController::getConfigurationData(qint64 accountId)
{
    return NetworkUtil::get(kioskTheme.url({{"res_id", QString::number(accountId)}}));
}

Task<std::optional<Json>> SyncController::getLastCashups()
{
    return NetworkUtil::get(Constants::GET_LAST_N_CASHUP.url());
}

Task<std::optional<qint64>> SyncController::getCounterLock()
{
    // The short time-out is passed for this request alone.
    const std::optional<Json> reply = co_await NetworkUtil::get(Constants::GET_COUNTER.url(), 1s);
    // The number is the whole reply, not a "data" member: a reply of 57 gives 57. No reply and a
    // reply that is no number both give nothing, so the caller needs one fallback for both.
    co_return reply ? valueAs<qint64>(*reply) : std::nullopt;
}

Task<std::optional<ProductObject>> SyncController::singleProduct(qint64 id)
{
    return getRecord<ProductObject>(Constants::SINGLE_PRODUCT, id);
}

Task<std::optional<ModifiersObject>> SyncController::singleModifier(qint64 id)
{
    return getRecord<ModifiersObject>(Constants::SINGLE_MODIFIER, id);
}

Task<ListVouchers> SyncController::getVouchers(QString customerId)
{
    return getVoucherList(vouchersOfCustomer.url({{"cus_id", customerId}}));
}

Task<ListVouchers> SyncController::getVoucherViaCode(QString code)
{
    return getVoucherList(voucherByCode.url({{"voucher_code", code}}));
}

Task<HttpResponse> SyncController::claimVoucher(Json body)
{
    // The response is handed over unjudged, so the caller has to check that it arrived and was
    // accepted.
    return NetworkUtil::postForResponse(voucherClaim.url(), std::move(body), Reply::Confidential);
}

Task<VoucherCreation> SyncController::createVouchers(QString code,
                                                     std::optional<QString> customerId,
                                                     QString paymentRecordId, double value)
{
    using Outcome = VoucherCreation::Outcome;
    const Json body{{"voucherCode", code},
                    {"value", value},
                    {"cusId", customerId},
                    {"paymentId", paymentRecordId}};
    const HttpResponse response =
        co_await NetworkUtil::postForResponse(voucherCreation.url(), body, Reply::Confidential);
    // The default outcome is NoReply: the request may have been carried out although its answer
    // was lost.
    if (!response.arrived())
        co_return {};
    // Tested only after arrived(), so that Refused is reported only when the back office has
    // really answered.
    if (!NetworkUtil::isAcceptance(response))
        co_return {.outcome = Outcome::Refused};
    try {
        // Text that is not JSON becomes a null value, which the strict reading rejects by
        // throwing, so it ends in the same handler as a missing field.
        co_return {.outcome = Outcome::Created,
                   .reply = CreateVouchers::fromJson(parseJson(response.text()).value_or(Json()))};
    } catch (const std::exception& error) {
        // Accepted, but unreadable: whether a voucher was made is not known.
        qCWarning(logNetwork).noquote() << "The new voucher cannot be read:" << messageOf(error);
        // NoReply rather than Refused, so the caller does not take it that no voucher exists. It
        // may repeat the request with the same code and payment.
        co_return {};
    }
}

Task<std::optional<std::vector<OrderObject>>> SyncController::fetchLinesOf(QString ticketId)
{
    return readReply(
        NetworkUtil::tryFetch(Constants::TICKETS_RELOAD.url({{"ticket_id", ticketId}})),
        [](const Json& reply) {
            const JsonReader reader(reply, "RefreshTicket");
            // Read only to insist that it is there: without it the reader throws and the caller
            // gets nothing, instead of taking some other JSON for a ticket's lines. Its value is
            // not used.
            std::ignore = reader.required<bool>("status");
            return listFromJson<OrderObject>(reader.list("orders"));
        });
}

Task<std::optional<CouponRoot>> SyncController::getCoupons()
{
    return readReply(NetworkUtil::tryFetch(Constants::COUPON_SYNC.url()), CouponRoot::fromJson);
}

Task<std::optional<Json>> SyncController::getCustomerData(QString customerId)
{
    return NetworkUtil::post(Constants::CUSTOMER_AGGRAGATE.url(), {{"cus_id", customerId}});
}

Task<bool> SyncController::shareTicketsToEmail(Json body)
{
    return command(invoiceEmail.url(), std::move(body));
}

Task<std::optional<KioskImages>> SyncController::kioskImages()
{
    return readReply(NetworkUtil::get(Constants::SELF_KIOSK_IMAGES.url()), [](const Json& reply) {
        // Read first, so that an error page cannot replace the copy that the kiosk falls back on.
        KioskImages images = KioskImages::fromJson(reply);
        // Keeps the reply's own JSON rather than one rebuilt from `images`, so fields that
        // KioskImages does not read are kept too.
        Pref::set(prefs::kioskImages, jsonText(reply));
        return images;
    });
}

Task<std::optional<Json>> SyncController::getTableBookings(QString status)
{
    return NetworkUtil::get(Constants::GET_TABLE_BOOKINGS.url({{"status", status}}));
}

Task<bool> SyncController::acceptOrRejectTableBooking(QString reservationId, QString status)
{
    return command(Constants::ACCEPT_OR_REJECT_TABLE_BOOKING.url(),
                   {{"reservation_id", reservationId}, {"status", status}});
}

Task<bool> SyncController::markOrderAsTakeOut(QString ticketId)
{
    return command(Constants::MARK_ORDER_STATUS_CHANGE.url(), {{"order_id", ticketId}});
}

Task<std::optional<Json>> SyncController::razorpayInit(Json body)
{
    return NetworkUtil::post(Constants::RAZORPAY.url(), std::move(body));
}

// Goes to the address of the deployment's razorService, whereas razorpayInit uses a path from
// Constants.
Task<std::optional<Json>> SyncController::checkPayment(QString orderId)
{
    try {
        // The id becomes part of the path, so it is encoded to keep a character such as "?" from
        // changing the URL's meaning.
        co_return std::optional<Json>(co_await NetworkUtil::getRazor(
            Deployment::current().razorService + "v1/orders/" + percentEncoded(orderId)));
    } catch (const std::exception& error) {
        qCWarning(logNetwork).noquote() << messageOf(error);
    }
    // An empty optional, which callers can tell from one that holds a null Json.
    co_return std::optional<Json>();
}

} // namespace vanu
