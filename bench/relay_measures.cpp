// The relay row: a peer's queue of records taken while the till is tapped, against a bare server
// that speaks the same frames and stores each record with one insert.

#include "bare_store.h"
#include "data/database_controller.h"
#include "measures.h"
#include "pairs.h"
#include "protocol/terminal_link/message.h"
#include "services/links/relay_events.h"
#include "store/pref_keys.h"
#include "support/manual_clock.h"
#include "till.h"

#include <QAbstractEventDispatcher>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace vanu::bench {
namespace {

constexpr int recordsInQueue = 20'000;
constexpr char tillAddress[] = "127.0.0.1";
constexpr char peerAddress[] = "127.0.0.2";
/// A tap comes this long after the last was painted, while the queue is taken.
constexpr auto tapInterval = std::chrono::milliseconds(50);

/// A blocking socket of the system's, closed with this object.
class Socket {
public:
    explicit Socket(int descriptor = ::socket(AF_INET, SOCK_STREAM, 0)) : m_descriptor(descriptor)
    {
        require(m_descriptor >= 0, "No socket");
    }
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    ~Socket()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    [[nodiscard]] int descriptor() const { return m_descriptor; }

    static sockaddr_in addressOf(const char* address, int port)
    {
        sockaddr_in point{};
        point.sin_family = AF_INET;
        point.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, address, &point.sin_addr);
        return point;
    }

    void bindTo(const char* address, int port) const
    {
        const int yes = 1;
        ::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        const sockaddr_in point = addressOf(address, port);
        require(::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&point), sizeof point) == 0,
                QString("Cannot bind %1:%2").arg(address).arg(port));
    }

    void listenAt(const char* address, int port) const
    {
        bindTo(address, port);
        require(::listen(m_descriptor, 64) == 0, "Cannot listen");
    }

    void connectTo(const char* from, const char* address, int port) const
    {
        bindTo(from, 0);
        const sockaddr_in point = addressOf(address, port);
        require(::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&point), sizeof point)
                    == 0,
                QString("Cannot reach %1:%2").arg(address).arg(port));
    }

    void writeAll(const QByteArray& bytes) const
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t written = ::write(m_descriptor, bytes.constData() + done,
                                            static_cast<size_t>(bytes.size() - done));
            require(written > 0, "Cannot write");
            done += written;
        }
    }

    /// Empty once the other side has closed.
    [[nodiscard]] QByteArray readSome() const
    {
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        const ssize_t read = ::read(m_descriptor, bytes.data(), static_cast<size_t>(bytes.size()));
        bytes.truncate(std::max<ssize_t>(read, 0));
        return bytes;
    }

private:
    int m_descriptor;
};

int freePort()
{
    const Socket probe;
    probe.bindTo(tillAddress, 0);
    sockaddr_in point{};
    socklen_t length = sizeof point;
    ::getsockname(probe.descriptor(), reinterpret_cast<sockaddr*>(&point), &length);
    return ntohs(point.sin_port);
}

/// Reads frames from the connections that come to a listening socket, on a thread of its own,
/// until `stop` or until it has handed `expected` messages to `take`.
void serve(const Socket& listener, const std::function<void(std::vector<Message>&)>& take,
           const std::atomic<bool>& stop)
{
    std::vector<pollfd> watched{{listener.descriptor(), POLLIN, 0}};
    std::vector<Socket> connections;
    std::map<int, PendingFrame> frames;
    while (!stop) {
        if (::poll(watched.data(), watched.size(), 20) <= 0)
            continue;
        for (std::size_t index = 1; index < watched.size(); ++index) {
            if (!(watched[index].revents & (POLLIN | POLLHUP)))
                continue;
            const Socket& connection = connections[index - 1];
            const QByteArray bytes = connection.readSome();
            std::vector<Message> messages;
            PendingFrame& frame = frames[connection.descriptor()];
            for (auto message = frame.append(bytes); message; message = frame.append({}))
                messages.push_back(*std::move(message));
            if (!messages.empty())
                take(messages);
            if (bytes.isEmpty())
                watched[index].fd = -1;
        }
        if (watched.front().revents & POLLIN) {
            connections.emplace_back(::accept(listener.descriptor(), nullptr, nullptr));
            watched.push_back({connections.back().descriptor(), POLLIN, 0});
        }
    }
}

/// The peer with the queue: it sends every record on one connection, as fast as the other side
/// takes them, and counts the acknowledgements that come back.
class QueuedPeer {
public:
    explicit QueuedPeer(int port) : m_port(port) { m_listener.listenAt(peerAddress, port); }

    /// Starts sending. `finished` holds once every record is acknowledged.
    void start(QByteArray frames, int records)
    {
        m_acknowledged = 0;
        m_records = records;
        m_stop = false;
        m_started = Stopwatch::now();
        m_listening = std::jthread([this] {
            serve(
                m_listener,
                [this](std::vector<Message>& messages) {
                    for (const Message& message : messages) {
                        if (message.body.contains(relayEvents::acknowledge)
                            && ++m_acknowledged == m_records / 4)
                            m_quarter = Stopwatch::now();
                    }
                    if (m_acknowledged >= m_records) {
                        m_finishedAt = Stopwatch::now();
                        m_stop = true;
                    }
                },
                m_stop);
        });
        m_sending = std::jthread([this, frames = std::move(frames)] {
            const Socket connection;
            connection.connectTo(peerAddress, tillAddress, m_port);
            connection.writeAll(frames);
            // The other side reads to the end before it lets go.
            while (!m_stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
    }

    [[nodiscard]] bool finished() const { return m_stop; }
    void join()
    {
        m_listening.join();
        m_sending.join();
    }
    [[nodiscard]] double milliseconds() const { return inMilliseconds(m_finishedAt - m_started); }
    /// Records a second in the first quarter, and in the other three.
    [[nodiscard]] std::pair<double, double> rates() const
    {
        const double first = inMilliseconds(m_quarter - m_started) / 1000;
        const double rest = inMilliseconds(m_finishedAt - m_quarter) / 1000;
        return {m_records / 4 / first, (m_records - m_records / 4) / rest};
    }

private:
    int m_port;
    Socket m_listener;
    int m_records = 0;
    std::atomic<int> m_acknowledged = 0;
    std::atomic<bool> m_stop = false;
    Stopwatch::time_point m_started;
    Stopwatch::time_point m_quarter;
    Stopwatch::time_point m_finishedAt;
    std::jthread m_listening;
    std::jthread m_sending;
};

/// A server as bare as the frames allow: each read's records are stored with one insert apiece,
/// in one commit, and acknowledged on one connection.
class BareRelayServer {
public:
    BareRelayServer(const QString& file, int port) : m_store(file), m_port(port)
    {
        m_store.makeTable("records", {{"type", ""}, {"key", ""}, {"body", ""}});
        m_listener.listenAt(tillAddress, port);
    }

    void start()
    {
        m_stop = false;
        m_serving = std::jthread([this] {
            const Socket answers;
            answers.connectTo(tillAddress, peerAddress, m_port);
            serve(
                m_listener, [&](std::vector<Message>& messages) { take(messages, answers); },
                m_stop);
        });
    }
    void stop()
    {
        m_stop = true;
        m_serving.join();
    }

private:
    void take(std::vector<Message>& messages, const Socket& answers)
    {
        Json rows = Json::array();
        QByteArray acknowledgements;
        for (const Message& message : messages) {
            const Json body = parseJson(message.body.toUtf8()).value();
            const std::string type = body.at("event").get<std::string>();
            const std::string key = keyOf(type, body.at("data"));
            rows.push_back({{"type", type}, {"key", key}, {"body", body.at("data").dump()}});
            const Json answer{{"event", relayEvents::acknowledge},
                              {"data", tillAddress},
                              {"type", type},
                              {"typeId", key}};
            acknowledgements += Message::fromBody(jsonText(answer)).frame();
        }
        m_store.commit({{"records", &rows}});
        answers.writeAll(acknowledgements);
    }

    static std::string keyOf(const std::string& type, const Json& data)
    {
        static const std::map<std::string, std::string> keys{
            {relayTypes::ticket, "ticket_id"},
            {relayTypes::order, "order_id"},
            {relayTypes::paymentRecord, "record_id"}};
        return data.at(keys.at(type)).get<std::string>();
    }

    BareStore m_store;
    int m_port;
    Socket m_listener;
    std::atomic<bool> m_stop = false;
    std::jthread m_serving;
};

/// The shop's sales of one round as a peer would relay them: each ticket, its lines and its
/// payments, under new ids.
QByteArray queueOfRecords(int round)
{
    DatabaseController& db = Till::db();
    const std::vector<TicketsObject> tickets = db.box<TicketsObject>().query().find();
    QByteArray frames;
    int records = 0;
    const auto add = [&](const char* type, const Json& data) {
        const Json body{{"event", type}, {"data", data}, {"my_ip", peerAddress}};
        frames += Message::fromBody(jsonText(body)).frame();
        ++records;
    };
    for (std::size_t sale = 0; records < recordsInQueue; ++sale) {
        TicketsObject ticket = tickets.at(sale % tickets.size());
        const QString original = ticket.ticketId;
        const QString id = QString("Q%1-%2").arg(round).arg(sale);
        ticket.id = 0;
        ticket.ticketId = id;
        ticket.transId = id;
        add(relayTypes::ticket, toJson(ticket));
        for (OrderObject line :
             db.box<OrderObject>().query().equal(&OrderObject::ticketId, original).find()) {
            line.id = 0;
            line.ticketId = id;
            line.orderId = id + QString("-") + line.orderId;
            line.transId = line.orderId;
            add(relayTypes::order, toJson(line));
        }
        for (PaymentRecordObject payment : db.box<PaymentRecordObject>()
                                               .query()
                                               .equal(&PaymentRecordObject::ticketId, original)
                                               .find()) {
            payment.id = 0;
            payment.ticketId = id;
            payment.recordId = id + '-' + payment.recordId;
            add(relayTypes::paymentRecord, toJson(payment));
        }
    }
    return frames;
}

int recordsIn(const QByteArray& frames)
{
    int count = 0;
    PendingFrame frame;
    for (auto message = frame.append(frames); message; message = frame.append({}))
        ++count;
    return count;
}

} // namespace

Reading relayQueue(Shop& shop)
{
    Till till(shop.folder());
    auto& clock = dynamic_cast<test::ManualClock&>(Clock::current());
    const int port = freePort();
    const int barePort = freePort();
    Pref::setAll({{prefs::subPosPort, QString::number(port)},
                  {prefs::subIps, QString(R"([{"ip":"%1"}])").arg(peerAddress)},
                  {prefs::localSync, true}});
    till.startOrder("Table 9", 29);
    const std::pair<QPoint, QPoint> places = till.productTapPlaces();
    QueuedPeer peer(port);
    BareWindow bare;
    Samples repaints;
    Samples taps;
    Pair pair;
    std::pair<double, double> rates;
    for (int round = 0; round < 3; ++round) {
        const QByteArray frames = queueOfRecords(round);
        const int records = recordsIn(frames);
        // The system's clock, so that the relay's timers fire as they would, amid the taps:
        // the manual one handles every event that is due whenever it moves.
        Clock::replace(nullptr);
        peer.start(frames, records);
        Stopwatch::time_point nextTap = Stopwatch::now() + tapInterval;
        while (!peer.finished()) {
            if (Stopwatch::now() >= nextTap) {
                // A tap that came while the loop was busy waited from when it came.
                taps.add(till.timeProductTapFrom(places, nextTap));
                nextTap = Stopwatch::now() + tapInterval;
            } else if (!QAbstractEventDispatcher::instance()->processEvents(
                           QEventLoop::AllEvents)) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
        peer.join();
        Clock::replace(&clock);
        require(Till::db().tickets().getTicketById(QString("Q%1-0").arg(round)).has_value(),
                "The queue was not stored");
        pair.ours.add(peer.milliseconds());
        if (round == 0)
            rates = peer.rates();

        BareRelayServer server(shop.folder() + "/bare_relay.sqlite", barePort);
        QueuedPeer barePeer(barePort);
        server.start();
        barePeer.start(frames, records);
        while (!barePeer.finished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        barePeer.join();
        server.stop();
        pair.floor.add(barePeer.milliseconds());
        for (int repaint = 0; repaint < 11; ++repaint)
            repaints.add(bare.repaintMilliseconds());
    }
    const double tapRatio = taps.percentile(99) / repaints.median();
    return {pair.ours.median(), pair.floor.median(),
            QString("tap p99 %1 ms, %2 of a repaint (at most 4); %3 a second in the first quarter, "
                    "%4 after")
                .arg(taps.percentile(99), 0, 'f', 2)
                .arg(tapRatio, 0, 'f', 2)
                .arg(rates.first, 0, 'f', 0)
                .arg(rates.second, 0, 'f', 0)};
}

Reading tapsDuringResend(Shop& shop)
{
    constexpr int tapsTaken = 300;
    Till till(shop.folder());
    auto& clock = dynamic_cast<test::ManualClock&>(Clock::current());
    // A listed peer that nothing answers: the few records of a round fail at once.
    Pref::setAll({{prefs::subPosPort, QString::number(freePort())},
                  {prefs::subIps, QString(R"([{"ip":"%1"}])").arg(peerAddress)},
                  {prefs::localSync, true}});
    // The shop's days of sales as a peer that heard them all leaves them, but for the oldest,
    // which each round takes again, and so reads the whole queue after it.
    Database& queue = Till::db().sideStore().store().database();
    queue.execute("UPDATE SyncEnsure SET done = 1, ips = json_array('" + std::string(peerAddress)
                  + "')");
    const auto leaveOldestUnacknowledged = [&] {
        queue.execute("UPDATE SyncEnsure SET done = 0, ips = '[]', attemptCount = 0"
                      " WHERE id = (SELECT min(id) FROM SyncEnsure)");
    };
    Statement counted = queue.prepare("SELECT count(*) FROM SyncEnsure");
    require(counted.step(), "No delivery queue");
    const qint64 rows = counted.integer(0);
    till.startOrder("Table 9", 29);
    const std::pair<QPoint, QPoint> places = till.productTapPlaces();
    BareWindow bare;
    Samples taps;
    int tapped = 0;
    int rounds = 0;
    // The system's clock, so that the round's waits end as they would amid the taps.
    Clock::replace(nullptr);
    while (tapped < tapsTaken) {
        leaveOldestUnacknowledged();
        const Task<> round = Till::db().relay().resendUnacknowledged();
        ++rounds;
        Stopwatch::time_point nextTap = Stopwatch::now() + tapInterval;
        while (!round.isReady()) {
            if (Stopwatch::now() >= nextTap) {
                // A tap that came while the loop was busy waited from when it came.
                taps.add(till.timeProductTapFrom(places, nextTap));
                ++tapped;
                nextTap = Stopwatch::now() + tapInterval;
            } else if (!QAbstractEventDispatcher::instance()->processEvents(
                           QEventLoop::AllEvents)) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
    }
    Clock::replace(&clock);
    Samples repaints;
    for (int repaint = 0; repaint < 101; ++repaint)
        repaints.add(bare.repaintMilliseconds());
    return {taps.percentile(99), repaints.median(),
            QString("median %1 ms; %2 taps over %3 rounds, each through %4 rows")
                .arg(taps.median(), 0, 'f', 2)
                .arg(tapped)
                .arg(rounds)
                .arg(rows)};
}

} // namespace vanu::bench
