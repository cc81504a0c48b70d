/*
 * Sends requests through HttpClient and settles what counts as a failure for each kind of caller.
 * Reads go through getReply, which throws unless the status is 2xx, and then through decoded,
 * which makes JSON or a plain string of the body; get and tryFetch turn those exceptions into an
 * empty result. In contrast, post and postForResponse hand back refusals too, while deleteRequest
 * and sendToDriver throw only when no reply arrives. getHeader reads the token from the
 * preferences at each call, so a new one counts from the next request on.
 */
#include "services/backoffice/network_util.h"

#include "base/log.h"
#include "config/deployment.h"
#include "store/pref_keys.h"

namespace vanu {
namespace {

constexpr char jsonType[] = "application/json";
constexpr int longestLoggedReply = 500;

/// A query can hold a voucher code.
QString withoutQuery(const QString& url)
{
    // Keeps what stands before the first question mark: "a/b?code=7" is logged as "a/b".
    return url.section('?', 0, 0);
}

[[noreturn]] void fail(const QString& url, const HttpResponse& response)
{
    const QString message = withoutQuery(url) + ": " + response.problem();
    // A timeout gets its own type because the table syncs tell TimedOut from Failed by it.
    if (response.timedOut)
        throw TimeoutError(message);
    throw Error(message);
}

Task<HttpResponse> getReply(HttpRequest request)
{
    HttpResponse response = co_await HttpClient::send(request);
    if (!response.isSuccess())
        fail(request.url, response);
    co_return response;
}

Json decoded(const QString& url, const HttpResponse& response, const JsonListItems* items)
{
    // Searching the lowered type accepts "Application/JSON; charset=utf-8" as well. For other
    // types the text becomes a JSON string, and items receives nothing.
    if (!response.contentType.toLower().contains("json"))
        return Json(response.text());
    // With items, records are handed over during this call, so some may have been taken before
    // malformed JSON is found; the caller has to be able to undo them.
    std::optional<Json> decoded = items ? response.json(*items) : response.json();
    if (!decoded)
        throw Error(withoutQuery(url) + ": The reply is not JSON");
    return *std::move(decoded);
}

Task<Json> getDecoded(HttpRequest request)
{
    co_return decoded(request.url, co_await getReply(request), nullptr);
}

Task<HttpResponse> sendOrThrow(HttpRequest request)
{
    HttpResponse response = co_await HttpClient::send(request);
    // A refusal such as 404 has arrived and is returned, where getReply would throw for it.
    if (!response.arrived())
        fail(request.url, response);
    co_return response;
}

HttpRequest jsonPost(const QString& url, const Json& body)
{
    return {
        .method = "POST", .url = url, .headers = NetworkUtil::getHeader(), .body = jsonBytes(body)};
}

} // namespace

HttpHeaders NetworkUtil::getHeader()
{
    HttpHeaders headers{{"content-type", jsonType}};
    if (const QString token = Pref::get(prefs::token); !token.isEmpty())
        headers["Authorization"] = "Bearer " + token.toUtf8();
    return headers;
}

Task<Json> NetworkUtil::fetch(QString url, Milliseconds timeout)
{
    return getDecoded({.url = std::move(url), .headers = getHeader(), .idleTimeout = timeout});
}

Task<HttpResponse> NetworkUtil::fetchReply(QString url)
{
    return getReply({.url = std::move(url), .headers = getHeader()});
}

Json NetworkUtil::decode(const QString& url, const HttpResponse& response,
                         const JsonListItems& items)
{
    return decoded(url, response, &items);
}

Task<std::optional<Json>> NetworkUtil::get(QString url, Milliseconds timeout)
{
    try {
        co_return std::optional<Json>(co_await fetch(url, timeout));
    } catch (const std::exception& error) {
        reportError("Get Request: " + messageOf(error));
    }
    co_return std::optional<Json>();
}

Task<std::optional<Json>> NetworkUtil::tryFetch(QString url)
{
    try {
        co_return std::optional<Json>(co_await fetch(url));
    } catch (const std::exception& error) {
        qCWarning(logNetwork).noquote() << "Client error:" << messageOf(error);
    }
    co_return std::optional<Json>();
}

Task<Json> NetworkUtil::getRazor(QString url)
{
    const Deployment& deployment = Deployment::current();
    HttpHeaders headers = getHeader();
    // Replaces the bearer token that getHeader may have set. Key "k" and secret "s" are joined as
    // "k:s" and go out as "Basic azpz".
    headers["Authorization"] =
        "Basic " + (deployment.razorKey + ':' + deployment.razorSecret).toUtf8().toBase64();
    return getDecoded({.url = std::move(url), .headers = headers});
}

Task<std::optional<Json>> NetworkUtil::post(QString url, Json body, Reply reply)
{
    const HttpResponse response = co_await postForResponse(url, std::move(body), reply);
    std::optional<Json> decoded = response.json();
    // postForResponse has already logged a refusal, so this warns only of a 2xx reply without
    // JSON.
    if (!decoded && response.isSuccess())
        qCWarning(logNetwork).noquote() << "Error" << withoutQuery(url) << "The reply is not JSON";
    co_return decoded;
}

Task<HttpResponse> NetworkUtil::postForResponse(QString url, Json body, Reply reply)
{
    HttpResponse response = co_await HttpClient::send(jsonPost(url, body));
    if (!response.isSuccess()) {
        const QString text = reply == Reply::Loggable ? response.text() : QString();
        qCWarning(logNetwork).noquote()
            << "Error" << withoutQuery(url) << response.problem() << text.left(longestLoggedReply);
    }
    co_return response;
}

bool NetworkUtil::isAcceptance(const HttpResponse& response)
{
    if (!response.isSuccess())
        return false;
    const std::optional<Json> reply = response.json();
    // {"status": true} and {} are accepted, {"status": false} is not; a body that is not JSON
    // passes only when it is empty.
    return reply ? member(*reply, "status") != false : response.body.isEmpty();
}

Task<std::optional<Json>> NetworkUtil::postFormData(UrlQuery fields)
{
    const HttpResponse response = co_await HttpClient::send({
        .method = "POST",
        .url = Deployment::current().qrWalletService + "api/checkPaymentComplete",
        .headers = {{"content-type", "application/x-www-form-urlencoded"}},
        .body = queryText(fields).toLatin1(),
    });
    co_return response.json();
}

Task<QString> NetworkUtil::deleteRequest(QString url, Json body)
{
    // The second service expects this very word, and no token.
    const HttpResponse response = co_await sendOrThrow({
        .method = "DELETE",
        .url = url,
        .headers = {{"content-type", jsonType}, {"Auth", "token"}},
        .body = jsonBytes(body),
    });
    co_return response.text();
}

Task<std::optional<Json>> NetworkUtil::uploadFile(QString url, QByteArray field, QString fileName,
                                                  QByteArray bytes)
{
    const MultipartForm form = multipartFile(field, fileName, bytes);
    // The content type comes from the form because it names the boundary between the parts,
    // without which the receiver cannot split the body.
    const HttpResponse response =
        co_await HttpClient::send({.method = "POST",
                                   .url = url,
                                   .headers = {{"content-type", form.contentType}},
                                   .body = form.body});
    if (!response.isSuccess()) {
        qCWarning(logNetwork) << "An upload failed:" << response.problem();
        co_return std::nullopt;
    }
    co_return parseJson(response.body);
}

Task<HttpResponse> NetworkUtil::sendToDriver(QString url, Json body)
{
    return sendOrThrow(jsonPost(url, body));
}

} // namespace vanu
