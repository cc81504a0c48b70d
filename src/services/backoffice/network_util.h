// The REST client: the standard headers, JSON in and out, and failures as plain results.
#pragma once

#include "base/json.h"
#include "config/rest_path.h"
#include "protocol/http/http_client.h"

#include <optional>

namespace vanu {

/// The server stayed silent until the request's time ran out.
class TimeoutError : public Error {
public:
    using Error::Error;
};

/// Nothing is kept between requests, retried or shown to the user. Logs and crash reports get an
/// address without its query, and never a header or a request's body.
namespace NetworkUtil {

/// The JSON content type, and the bearer token when one is stored.
[[nodiscard]] HttpHeaders getHeader();

/// The decoded reply, or its text when it is not declared as JSON. Throws Error when no reply
/// arrives, when its status is not 2xx, and when its JSON is malformed.
[[nodiscard]] Task<Json> fetch(QString url, Milliseconds timeout = HttpRequest::defaultTimeout);
/// `fetch` in two steps, for a reply too long to hold decoded: the reply, which throws as `fetch`
/// does when none arrives or its status is not 2xx, and then `decode`.
[[nodiscard]] Task<HttpResponse> fetchReply(QString url);
/// Hands over the named lists item by item as it reads them (`HttpResponse::json`). Throws
/// Error when the JSON is malformed; a reply not declared as JSON gives its text.
[[nodiscard]] Json decode(const QString& url, const HttpResponse& response,
                          const JsonListItems& items);
/// Like `fetch`, but a failure goes to the crash reporter and gives nothing.
[[nodiscard]] Task<std::optional<Json>> get(QString url,
                                            Milliseconds timeout = HttpRequest::defaultTimeout);
/// Like `get`, but a failure is only logged.
[[nodiscard]] Task<std::optional<Json>> tryFetch(QString url);
/// Like `fetch`, with the payment gateway's key pair in place of the bearer token.
[[nodiscard]] Task<Json> getRazor(QString url);

/// Whether a refusal may be logged word for word. One that could echo a secret may not.
enum class Reply { Loggable, Confidential };

/// The decoded reply whatever its status. Nothing when none arrives or it is not JSON.
[[nodiscard]] Task<std::optional<Json>> post(QString url, Json body, Reply reply = Reply::Loggable);
/// Like `post`, for a caller that judges the status too.
[[nodiscard]] Task<HttpResponse> postForResponse(QString url, Json body,
                                                 Reply reply = Reply::Loggable);
/// A 2xx reply that is empty, or is JSON whose "status" is not false.
[[nodiscard]] bool isAcceptance(const HttpResponse& response);
/// Asks the QR payment provider whether a payment is complete. Results as for `post`.
[[nodiscard]] Task<std::optional<Json>> postFormData(UrlQuery fields);

/// The reply's text whatever its status. Throws Error when none arrives.
[[nodiscard]] Task<QString> deleteRequest(QString url, Json body);
/// Posts one file as a form field, with no further headers. Nothing unless a 2xx JSON reply
/// arrives.
[[nodiscard]] Task<std::optional<Json>> uploadFile(QString url, QByteArray field, QString fileName,
                                                   QByteArray bytes);
/// Posts to the local payment-terminal driver. Throws Error when no reply arrives.
[[nodiscard]] Task<HttpResponse> sendToDriver(QString url, Json body);

} // namespace NetworkUtil

} // namespace vanu
