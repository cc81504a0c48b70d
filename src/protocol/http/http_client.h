// The program's one HTTP client.
#pragma once

#include "base/clock.h"
#include "base/json.h"
#include "base/task.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace vanu {

using HttpHeaders = std::map<QByteArray, QByteArray>;

struct HttpRequest {
    static constexpr Milliseconds defaultTimeout = 60s;

    QByteArray method = "GET";
    /// Values in it are already percent-encoded.
    QString url;
    HttpHeaders headers;
    QByteArray body;
    /// The request fails after this long without a byte in either direction.
    Milliseconds idleTimeout = defaultTimeout;
    /// A longer reply is dropped as it arrives; the back office's whole menu fits well within.
    qint64 largestReply = 128 * 1024 * 1024;
};

struct HttpResponse {
    /// 0 unless a whole reply arrived.
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    /// Why no whole reply arrived. It holds no path, query or header, so it is fit to log or show.
    QString transportError;
    bool timedOut = false;
    /// False only when the server cannot have acted on the request, so that it is safe to repeat.
    bool mayHaveBeenSent = false;

    [[nodiscard]] bool arrived() const { return status != 0; }
    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
    /// The body in the charset that the reply declares, or else in UTF-8.
    [[nodiscard]] QString text() const;
    /// The body read as JSON, from its bytes where they are UTF-8; nothing when it is not JSON.
    [[nodiscard]] std::optional<Json> json() const;
    /// The same, with the named lists handed over item by item and left empty.
    [[nodiscard]] std::optional<Json> json(const JsonListItems& items) const;
    /// The transport error, or "HTTP status 500".
    [[nodiscard]] QString problem() const;
};

/// A form of one file, as "multipart/form-data" with its boundary: the body and its content type.
struct MultipartForm {
    QByteArray body;
    QByteArray contentType;
};
[[nodiscard]] MultipartForm multipartFile(const QByteArray& field, const QString& fileName,
                                          const QByteArray& bytes);

namespace HttpClient {

/// Failures are in the result, never thrown. Each request has a connection of its own and keeps
/// no cookies, and a body is never sent twice. Certificates are checked against the system's roots
/// and the deployment's extra root. Loopback addresses bypass any proxy.
[[nodiscard]] Task<HttpResponse> send(HttpRequest request);

/// The requests of this thread that Qt's network thread has not yet sent, nor given up on. Until
/// it has, nothing of them shows in the event loop or the sockets: a test that runs the clock on
/// once all is quiet waits for them.
[[nodiscard]] int requestsNotYetSent();

} // namespace HttpClient

} // namespace vanu
