/*
 * Turns each HTTP request into a Request, records it, and answers it through the first fault or
 * route that fits, searching from the latest added. `receive` is the one way in: it normalises the
 * path, logs, and lets `takeFault` decide whether `dispatch` runs the handler and what becomes of
 * its reply. Handlers never touch the socket; they call a Respond, which writes the response by
 * hand and does nothing once the connection is gone. Held replies are closures in `m_held` that
 * wait for `release`.
 */
#include "sandbox/http_service.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace vanu::sandbox {
namespace {

Request copyOf(const QHttpServerRequest& received)
{
    // The enum's key is "Get", while routes and faults are compared with "GET".
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(
        static_cast<int>(received.method()));
    Request request{.method = method.toUpper(),
                    .path = received.url().path(),
                    .query = received.query(),
                    .body = received.body()};
    for (const auto& [name, value] : received.headers())
        request.headers.insert(name.toLower(), value);
    return request;
}

/// The piece that begins at `start` now, and the rest later.
void writePieces(QPointer<QTcpSocket> connection, QByteArray body, std::vector<qsizetype> cuts,
                 qsizetype start)
{
    if (!connection || !connection->isOpen())
        return;
    // `cuts` must be in ascending order. With cuts {4, 20} and a body of 10 bytes, the pieces are
    // 0 to 4 and 4 to 10: a cut past the end is capped, and one at 0 is passed over, so no piece
    // is empty.
    const auto next = std::ranges::upper_bound(cuts, start);
    const qsizetype end = next == cuts.end() ? body.size() : std::min(*next, body.size());
    connection->write(body.mid(start, end - start));
    connection->flush();
    if (end < body.size()) {
        // With the connection as its context, the timer is dropped if the socket is deleted first.
        QTimer::singleShot(0, connection, [=] { writePieces(connection, body, cuts, end); });
    }
}

// Qt's own responder must not outlive its connection, and a held reply may.
HttpService::Respond responderFor(QPointer<QTcpSocket> connection)
{
    return [connection](const Reply& reply) {
        if (!connection || !connection->isOpen())
            return;
        // Status 0 is no HTTP status; it marks the reply made by `hangUp`.
        if (reply.status == Reply::hangUp().status)
            return connection->abort();
        // The length is that of the whole body even when it goes out in pieces, so the client
        // knows to wait for the rest.
        connection->write("HTTP/1.1 " + QByteArray::number(reply.status)
                          + (reply.status < 300 ? " OK" : " Error")
                          + "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: "
                          + QByteArray::number(reply.body.size()) + "\r\n\r\n");
        if (reply.cuts.empty()) {
            // Apart, so that a long body is queued as it is and not copied.
            connection->write(reply.body);
            return;
        }
        writePieces(connection, reply.body, reply.cuts, 0);
    };
}

bool fits(const QString& pattern, const QString& path)
{
    // "ticket*" fits "ticket", "ticket/5" and also "tickets"; without the star only the exact path
    // fits.
    return pattern.endsWith('*') ? path.startsWith(pattern.chopped(1)) : path == pattern;
}

} // namespace

class HttpService::Server final : public QAbstractHttpServer {
public:
    explicit Server(HttpService& service) : m_service(service) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* connection) override
    {
        runReportingErrors([&] { m_service.receive(copyOf(request), connection); });
        // True tells Qt that the request is taken, so it leaves the connection to the responder,
        // which may answer much later.
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket* connection) override
    {
        connection->disconnectFromHost();
    }

    HttpService& m_service;
};

HttpService::HttpService(const QString& name, PortBook& ports, RequestLog& log)
    : m_name(name), m_port(ports[name]), m_log(log), m_server(std::make_unique<Server>(*this))
{
    // Has to come before `bind`, which expects a server that is already listening.
    m_port.open();
    m_server->bind(&m_port.server());
    m_port.server().setParent(nullptr); // Binding takes it over, but it is the port's.
}

HttpService::~HttpService()
{
    m_port.close();
}

void HttpService::route(const QByteArray& method, const QString& path, Handler handler)
{
    // Answers before the handler returns, so an exception from it reaches the catch in `dispatch`
    // and becomes a 400.
    routeSlow(method, path,
              [handler = std::move(handler)](const Request& request, const Respond& respond) {
                  respond(handler(request));
              });
}

void HttpService::routeSlow(const QByteArray& method, const QString& path, SlowHandler handler)
{
    m_routes.push_back({method, path, std::move(handler)});
}

void HttpService::takeDown()
{
    // These replies are discarded, not sent: a `release` after `bringUp` does not bring them back.
    m_held.clear();
    m_port.close();
}

void HttpService::release()
{
    // Empties the member before sending, so a reply that gets held meanwhile waits for the next
    // `release` and cannot disturb this loop.
    for (const auto& send : std::exchange(m_held, {}))
        send();
}

void HttpService::heal()
{
    m_faults.clear();
    release();
}

std::vector<Request> HttpService::requests(const QByteArray& method, const QString& path) const
{
    std::vector<Request> found;
    std::ranges::copy_if(m_requests, std::back_inserter(found), [&](const Request& request) {
        return request.method == method && fits(path, request.path);
    });
    return found;
}

QString HttpService::routedPath(const QString& path) const
{
    // Drops the slashes at both ends: "/ticket/" becomes "ticket".
    return path.section('/', 0, -1, QString::SectionSkipEmpty);
}

void HttpService::receive(Request request, QTcpSocket* connection)
{
    request.path = routedPath(request.path);
    // Recorded ahead of faults and admission, so refused and dropped requests count too, under
    // their routed path.
    m_requests.push_back(request);
    m_log.append(m_name, request);

    const Respond respond = responderFor(connection);
    const std::optional<Fault> fault = takeFault(request);
    if (!fault)
        return dispatch(request, respond);

    switch (fault->kind) {
    case Fault::Hold:
        // The handler runs now and only its answer is kept, copied into the closure. A slow
        // handler's reply joins `m_held` when it comes, not before.
        return dispatch(request, [this, respond](const Reply& reply) {
            m_held.emplace_back([respond, reply] { respond(reply); });
        });
    case Fault::Drop:
        // Runs the handler for its effects alone; whatever it answers is thrown away.
        dispatch(request, [](const Reply&) {});
        return connection->abort();
    case Fault::Fail:
        return respond(fault->reply);
    case Fault::Garble:
        return respond({.body = R"({"status":true,"data":[{"id":<br /><b>Warning</b>)"});
    }
}

void HttpService::dispatch(const Request& request, const Respond& respond)
{
    // Comes before the search for a route, so a request that is not admitted gets 401 even for an
    // unknown path.
    if (!admits(request))
        return respond(Reply::refusal(401, "Unauthenticated."));
    const auto route = std::find_if(m_routes.rbegin(), m_routes.rend(), [&](const Route& route) {
        return route.method == request.method && fits(route.path, request.path);
    });
    if (route == m_routes.rend())
        return respond(Reply::refusal(404, "Not Found"));

    try {
        // The request lives only until `receive` returns, so a handler that answers later must
        // copy what it needs from it.
        SlowHandler(route->handler)(request, respond); // A copy: it may add routes.
    } catch (const std::exception& error) {
        respond(Reply::refusal(400, messageOf(error)));
    }
}

std::optional<Fault> HttpService::takeFault(const Request& request)
{
    const auto fault = std::find_if(m_faults.rbegin(), m_faults.rend(), [&](const Fault& fault) {
        return fault.times > 0 && (fault.method.isEmpty() || fault.method == request.method)
               && (fault.path.isEmpty() || fits(fault.path, request.path));
    });
    if (fault == m_faults.rend())
        return std::nullopt;
    // A fault with `times` 2 applies to two requests; after that it stays in the list but is
    // passed over, and an older one that fits takes effect.
    --fault->times;
    return *fault;
}

} // namespace vanu::sandbox
