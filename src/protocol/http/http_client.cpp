/*
 * Sends one HTTP request and reports either a whole reply or why there is none. send() checks the
 * address, builds an Exchange, which starts the request at once, and awaits its response().
 * Signals of the network reply collect the body and restart an idle timer; m_ended completes when
 * the reply finishes or the timer runs out, and response() then tells the two apart.
 * mayHaveBeenSent tells the caller whether the server may have acted on a request that failed, so
 * that it is not simply repeated.
 */
#include "protocol/http/http_client.h"

#include "base/completer.h"
#include "config/deployment.h"
#include "protocol/http/trusted_roots.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace vanu {
namespace {

/// A request body that cannot be rewound. Qt silently repeats a request whose connection closes
/// before the reply, which could charge a card twice; it gives up when it cannot rewind the body.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes))
    {
        open(ReadOnly | Unbuffered);
    }

    [[nodiscard]] bool wasRead() const { return m_wasRead; }

    qint64 size() const override { return m_bytes.size(); }
    // Rewinding is allowed until the first read, when there is nothing to repeat yet.
    bool reset() override { return !m_wasRead; }

private:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 count = std::min(most, size() - pos());
        std::copy_n(m_bytes.constData() + pos(), count, data);
        // Marks that Qt took bytes, not that the server got them, so mayHaveBeenSent() errs
        // towards a request that went out.
        m_wasRead = true;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray m_bytes;
    bool m_wasRead = false;
};

QNetworkRequest networkRequest(const QUrl& url, const HttpRequest& request)
{
    QNetworkRequest result(url);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect to another host would take the credentials along.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::SameOriginRedirectPolicy);
    if (url.scheme() == "https")
        result.setSslConfiguration(trustedTlsConfiguration());
    return result;
}

// Shared by all exchanges. Each adds one when it starts and takes it back once, at the first of
// request sent, reply finished or exchange destroyed. It is a plain int, so exchanges belong on
// one thread.
int notYetSent = 0;

/// One request in flight. Destroying it drops the connection.
class Exchange {
public:
    Exchange(const QUrl& url, const HttpRequest& request)
        : m_idleTimeout(request.idleTimeout),
          m_largestReply(request.largestReply),
          m_body(request.body)
    {
        // A proxy would look for a loopback address on its own machine.
        if (isLoopback(url))
            m_manager.setProxy(QNetworkProxy::NoProxy);
        m_reply.reset(m_manager.sendCustomRequest(networkRequest(url, request), request.method,
                                                  hasBody() ? &m_body : nullptr));

        const auto on = [this](auto signal, auto action) {
            QObject::connect(m_reply.get(), signal, &m_listener, action);
        };
        ++notYetSent;
        on(&QNetworkReply::requestSent, [this] { markSent(); });
        on(&QNetworkReply::uploadProgress, [this] { restartIdleTimer(); });
        // The announced length is checked before memory is reserved, so a huge Content-Length ends
        // the exchange instead of claiming that much memory.
        on(&QNetworkReply::metaDataChanged, [this] {
            restartIdleTimer();
            const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
            refuseBeyond(length.isValid() ? length.toLongLong() : 0);
            if (length.isValid() && !m_tooLarge)
                m_received.reserve(length.toLongLong());
        });
        // Taken as it comes, so that a long reply is never held twice.
        on(&QNetworkReply::readyRead, [this] {
            restartIdleTimer();
            m_received += m_reply->readAll();
            refuseBeyond(m_received.size());
        });
        on(&QNetworkReply::finished, [this] {
            leaveUnsent();
            m_ended.complete();
        });
        // Started here so that it covers connecting too. The limit is on silence, not on the whole
        // exchange: with 10 seconds, a reply that brings some bytes every 9 seconds goes on.
        restartIdleTimer();
    }
    ~Exchange() { leaveUnsent(); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    [[nodiscard]] Task<HttpResponse> response()
    {
        co_await m_ended.wait();
        // Still unfinished means that the idle timer completed m_ended.
        if (!m_reply->isFinished()) {
            co_return HttpResponse{.transportError = "The server did not answer in time",
                                   .timedOut = true,
                                   .mayHaveBeenSent = mayHaveBeenSent()};
        }
        // Tested before wholeReplyArrived(), because abort() leaves an error that would otherwise
        // be reported as a broken connection.
        if (m_tooLarge) {
            co_return HttpResponse{.transportError = "The reply was too large to take",
                                   .mayHaveBeenSent = true};
        }
        if (!wholeReplyArrived()) {
            co_return HttpResponse{.transportError = transportError(),
                                   .mayHaveBeenSent = mayHaveBeenSent()};
        }
        co_return HttpResponse{.status = status(),
                               .contentType = m_reply->rawHeader("Content-Type"),
                               .body = takeBody(),
                               .mayHaveBeenSent = true};
    }

private:
    void markSent()
    {
        leaveUnsent();
        m_requestSent = true;
    }
    // May be called repeatedly; only the first call lowers the counter.
    void leaveUnsent()
    {
        if (!std::exchange(m_leftUnsent, true))
            --notYetSent;
    }

    QByteArray takeBody()
    {
        // Picks up what arrived after the last readyRead was handled.
        m_received += m_reply->readAll();
        return std::exchange(m_received, {});
    }

    void restartIdleTimer()
    {
        m_idleTimer.startOnce(m_idleTimeout, [this] { m_ended.complete(); });
    }

    void refuseBeyond(qint64 replyBytes)
    {
        // A reply of exactly the largest size is taken. The second test keeps a reply that was
        // already given up from being aborted again.
        if (replyBytes <= m_largestReply || m_tooLarge)
            return;
        // Set before abort(), which makes the reply finish, so that the handlers already find the
        // reason.
        m_tooLarge = true;
        m_reply->abort();
    }

    bool hasBody() const { return m_body.size() > 0; }

    int status() const
    {
        return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    bool wholeReplyArrived() const
    {
        // Qt counts an error status as an error too; those are numbered after the network's own.
        const QNetworkReply::NetworkError error = m_reply->error();
        // A 404 has ContentNotFoundError, beyond the limit, and counts as a whole reply. A
        // connection lost halfway has RemoteHostClosedError, below it, and does not, even with
        // status 200. ProtocolFailure is numbered among the later ones and needs its own test.
        const bool cutShort =
            error == QNetworkReply::ProtocolFailure
            || (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied);
        return status() != 0 && !cutShort;
    }

    QString transportError() const
    {
        const QNetworkReply::NetworkError error = m_reply->error();
        // In these cases Qt's own text would mislead: it may report no error, or speak of a body
        // that could not be sent again when in fact the connection closed.
        if (error == QNetworkReply::NoError || error == QNetworkReply::ContentReSendError
            || status() != 0)
            return "The connection ended before a whole reply arrived";
        return m_reply->errorString();
    }

    // With a body, reading it is the sign. Without one, only the three errors that come before a
    // request can leave count as not sent, so a request without a body that times out is reported
    // as possibly sent.
    bool mayHaveBeenSent() const
    {
        if (hasBody())
            return m_body.wasRead();
        const QNetworkReply::NetworkError error = m_reply->error();
        const bool neverConnected = error == QNetworkReply::ConnectionRefusedError
                                    || error == QNetworkReply::HostNotFoundError
                                    || error == QNetworkReply::SslHandshakeFailedError;
        return m_requestSent || !neverConnected;
    }

    Milliseconds m_idleTimeout;
    qint64 m_largestReply;
    bool m_tooLarge = false;
    OneShotBody m_body;
    QByteArray m_received;
    QNetworkAccessManager m_manager;
    // Declared after the body and the manager and so destroyed before them: the reply reads from
    // the one and is a child of the other.
    std::unique_ptr<QNetworkReply> m_reply;
    Completer<> m_ended;
    Timer m_idleTimer;
    bool m_requestSent = false;
    bool m_leftUnsent = false;
    /// Last, so that the signals of a reply that is being destroyed reach nothing.
    QObject m_listener;
};

// "text/xml; charset=ISO-8859-1" gives Latin1. A missing charset, or one Qt does not know, gives
// nothing, which the callers treat as UTF-8.
std::optional<QStringConverter::Encoding> declaredEncoding(const QByteArray& contentType)
{
    static const QRegularExpression charset(R"(charset="?([\w-]+))",
                                            QRegularExpression::CaseInsensitiveOption);
    const QByteArray name = charset.match(QString::fromLatin1(contentType)).captured(1).toLatin1();
    return QStringConverter::encodingForName(name.constData());
}

} // namespace

QString HttpResponse::text() const
{
    return QStringDecoder(declaredEncoding(contentType).value_or(QStringConverter::Utf8))
        .decode(body);
}

std::optional<Json> HttpResponse::json() const
{
    // Bytes that are not UTF-8 are read as the decoder reads them, with replacement characters.
    const auto encoding = declaredEncoding(contentType);
    if (!encoding || encoding == QStringConverter::Utf8) {
        // Parsing the bytes directly saves decoding them; only when that fails is the decoded text
        // tried.
        if (std::optional<Json> value = parseJson(body))
            return value;
    }
    return parseJson(text());
}

std::optional<Json> HttpResponse::json(const JsonListItems& items) const
{
    // Checked first, as items handed over cannot be taken back.
    const auto encoding = declaredEncoding(contentType);
    // Chooses one of the two ways beforehand, so that parseJson() runs once and no item is handed
    // over twice.
    if ((!encoding || encoding == QStringConverter::Utf8) && body.isValidUtf8())
        return parseJson(body, items);
    return parseJson(text(), items);
}

QString HttpResponse::problem() const
{
    return arrived() ? QString("HTTP status %1").arg(status) : transportError;
}

int HttpClient::requestsNotYetSent()
{
    return notYetSent;
}

Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    const QUrl url(request.url);
    if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        co_return HttpResponse{.transportError =
                                   "The deployment file gives no address for this service"};
    }
    // Lives as long as this coroutine, so the connection is dropped once the response has been
    // taken, also after a timeout.
    Exchange exchange(url, request);
    co_return co_await exchange.response();
}

MultipartForm multipartFile(const QByteArray& field, const QString& fileName,
                            const QByteArray& bytes)
{
    // A boundary that the file cannot hold: it is checked against the bytes.
    QByteArray boundary = "----vanu" + QByteArray::number(Clock::nowMs());
    // Ends at the latest when the boundary has grown longer than the file.
    while (bytes.contains(boundary))
        boundary += 'x';
    QString safeName = fileName;
    // A quote would end the file name early and a line break would begin a new header line.
    safeName.remove('"').remove('\r').remove('\n');
    QByteArray body = "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + field + "\"; filename=\""
            + safeName.toUtf8() + "\"\r\n";
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += bytes;
    // The line break before the closing boundary belongs to the boundary, so the file arrives
    // without extra bytes.
    body += "\r\n--" + boundary + "--\r\n";
    return {body, "multipart/form-data; boundary=" + boundary};
}

} // namespace vanu
