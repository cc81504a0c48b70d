// The base of every stand-in that speaks HTTP: routes, a record of requests, and faults to order.
#pragma once

#include "sandbox/http_message.h"
#include "sandbox/port.h"
#include "sandbox/request_log.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace vanu::sandbox {

struct Fault {
    enum Kind {
        Hold,   ///< The request takes effect, and its reply waits for `release`.
        Drop,   ///< The request takes effect, and the connection is cut in place of a reply.
        Fail,   ///< The request has no effect, and is answered with `reply`.
        Garble, ///< The request has no effect, and is answered with status 200 and broken JSON.
    };

    Kind kind = Fail;
    /// Empty for any.
    QByteArray method;
    /// Empty for any.
    QString path;
    /// A client may repeat a GET by itself when its connection is cut, which counts here too.
    int times = std::numeric_limits<int>::max();
    Reply reply = Reply::refusal(500, "Server Error");
};

class HttpService {
public:
    using Handler = std::function<Reply(const Request&)>;
    /// Harmless once the client has gone.
    using Respond = std::function<void(const Reply&)>;
    using SlowHandler = std::function<void(const Request&, Respond)>;

    /// Opens the port of that name.
    HttpService(const QString& name, PortBook& ports, RequestLog& log);
    virtual ~HttpService();

    /// A path that ends in "*" stands for all that begin so. The latest route wins, so a test can
    /// replace one. A handler that throws answers 400.
    void route(const QByteArray& method, const QString& path, Handler handler);
    /// For a handler that answers later.
    void routeSlow(const QByteArray& method, const QString& path, SlowHandler handler);

    [[nodiscard]] QString url(const QString& path = {}) const { return m_port.url(path); }
    /// Refuses connections until `bringUp`, which listens on the same port again.
    void takeDown();
    void bringUp() { m_port.open(); }

    /// The latest fault that fits a request applies to it.
    void inject(Fault fault) { m_faults.push_back(std::move(fault)); }
    /// Sends the held replies; the faults stay.
    void release();
    /// Ends all faults and sends the held replies.
    void heal();
    [[nodiscard]] std::size_t heldReplies() const { return m_held.size(); }

    /// Everything received since the start or `forgetRequests`, faults or not, in order.
    [[nodiscard]] const std::vector<Request>& requests() const { return m_requests; }
    [[nodiscard]] std::vector<Request> requests(const QByteArray& method,
                                                const QString& path) const;
    void forgetRequests() { m_requests.clear(); }

protected:
    /// The part of an address's path that routes are matched against.
    [[nodiscard]] virtual QString routedPath(const QString& path) const;
    /// A request that is not admitted is answered with status 401.
    [[nodiscard]] virtual bool admits(const Request&) const { return true; }

private:
    class Server;
    struct Route {
        QByteArray method;
        QString path;
        SlowHandler handler;
    };

    void receive(Request request, QTcpSocket* connection);
    void dispatch(const Request& request, const Respond& respond);
    [[nodiscard]] std::optional<Fault> takeFault(const Request& request);

    QString m_name;
    Port& m_port;
    RequestLog& m_log;
    std::unique_ptr<Server> m_server;
    std::vector<Route> m_routes;
    std::vector<Fault> m_faults;
    std::vector<std::function<void()>> m_held;
    std::vector<Request> m_requests;
};

} // namespace vanu::sandbox
