#include "services/links/relay_command.h"

#include "base/log.h"
#include "base/screen_first.h"
#include "data/database_controller.h"
#include "data/database_helper.h"
#include "services/links/global_state_controller.h"
#include "services/links/own_address.h"
#include "services/links/peer_list.h"
#include "services/links/relay_events.h"
#include "store/pref_keys.h"

#include <QHostAddress>
#include <QPointer>

namespace vanu {
namespace {

void logRefusal(const QString& sender, const Error& error)
{
    qCWarning(logLinks).noquote() << "Refused a message from" << sender << messageOf(error);
}

/// Where to answer a message that gives `named` as its sender's address: there when that is a
/// listed terminal, else where the message came from. A stranger would otherwise have this
/// terminal call any address it likes.
QString answerAddress(const QString& named, const QString& sender)
{
    return isTrustedPeer(named) ? named : sender;
}

} // namespace

Task<> RelayCommand::execute(QByteArray body, QString sender)
{
    // To the second is all that the time of the last frame says; a write for each frame of a
    // peer's queue would wait for the disk each time, and even once a second that wait would
    // hold up the tap that comes meanwhile.
    const qint64 now = Clock::nowMs();
    if (now - m_lastUpdatedStored >= std::chrono::milliseconds(lastUpdatedStep).count()) {
        Pref::setWithoutWaiting(prefs::lastUpdated, QString::number(now));
        m_lastUpdatedStored = now;
    }
    try {
        co_await apply(std::move(body), sender);
    } catch (const JsonError& error) {
        logRefusal(sender, error);
    } catch (const RefusedRecord& error) {
        logRefusal(sender, error);
    }
}

Task<> RelayCommand::apply(QByteArray body, QString sender)
{
    Json message = parseJson(body).value_or(Json());
    const JsonReader reader(message, "Relay message");
    const QString event = reader.optional<QString>("event").value_or("");

    if (event == relayEvents::ping) {
        co_await answerPing(reader.required<QString>("data"), sender);
    } else if (event == relayEvents::pingReply) {
        qCDebug(logLinks) << "reply ping";
        // A reply stands for the terminal that it names only when it comes from there.
        const QString address = reader.required<QString>("data");
        if (QHostAddress(address) == QHostAddress(sender))
            DatabaseHelper::firePingReply(address, reader.optional<QString>("name").value_or(""));
        else
            qCWarning(logLinks) << "Dropped a ping reply from" << sender << "for" << address;
    } else if (isTrustedPeer(sender)) {
        // Copying the message would cost a good part of reading it.
        co_await applyFromPeer(event, std::move(message), sender);
    } else {
        qCWarning(logLinks) << "Dropped a message from" << sender << "which is no listed terminal";
    }
}

Task<> RelayCommand::applyFromPeer(QString event, Json message, QString sender)
{
    const JsonReader reader(message, "Relay message");
    // Every field is read before anything changes, so that a message refused for a bad field
    // leaves no trace.
    const std::optional<QString> senderAddress = reader.optional<QString>("my_ip");
    if (event == relayEvents::holdTicket || event == relayEvents::holdTicketReply
        || event == relayEvents::releaseTicket) {
        const JsonReader hold(reader["data"], "Ticket hold");
        if (event == relayEvents::holdTicket) {
            const GlobalStateController::HoldRequest request{
                .ticketId = hold.required<QString>("ticketId"),
                .peer = sender,
                .askedAt = hold.optional<qint64>("askedAt").value_or(0),
                .askerAddress = senderAddress.value_or(sender),
                .renewal = hold["renewal"] == true};
            const QString requestId = hold.required<QString>("requestId");
            // The answer goes to the terminal that asked, at the address it asked from.
            const bool granted = m_state.grantHold(request);
            co_await reply(sender, {{"event", relayEvents::holdTicketReply},
                                    {"data", {{"requestId", requestId}, {"granted", granted}}},
                                    {"my_ip", Utils::staticGetIpAddress()}});
        } else if (event == relayEvents::holdTicketReply) {
            m_state.holdAnswered(hold.required<QString>("requestId"), hold["granted"] == true);
        } else {
            m_state.releasePeerHold(hold.required<QString>("ticketId"), sender);
        }
    } else if (event == relayEvents::acknowledge) {
        qCDebug(logLinks) << "ACKNOWLEDGE received";
        m_db.relay().updateModel(reader.required<QString>("type"),
                                 reader.required<QString>("typeId"),
                                 reader.required<QString>("data"), reader.optional<qint64>("copy"));
    } else if (event == relayEvents::print) {
        print(reader["data"]);
    } else if (std::optional<ReceivedRecord> record = m_db.relay().read(event, reader["data"])) {
        co_await store(*std::move(record), answerAddress(senderAddress.value_or(""), sender),
                       reader.optional<qint64>("copy"));
    }
}

void RelayCommand::print(const Json& request)
{
    const JsonReader reader(request, "Print request");
    if (reader["TYPE"] == "KITCHEN") {
        emit kitchenPrintRequested(reader.required<QString>("TICKET_ID"),
                                   reader["reprintKot"] == true, reader["fromOnlineOrder"] == true);
    } else if (reader["TYPE"] == "RECEIPT") {
        if (const auto ticket = m_db.tickets().getTicketById(reader.required<QString>("TICKET_ID")))
            emit receiptPrintRequested(*ticket);
    }
}

Task<> RelayCommand::store(ReceivedRecord record, QString answerTo, std::optional<qint64> copy)
{
    const Completer<> stored;
    m_arrivals.push_back({std::move(record), std::move(answerTo), copy, stored});
    // A ticket's lines and modifiers come one message after another. While a queue is being
    // stored, its next slice is due anyway.
    if (m_arrivals.size() == 1)
        m_burstTimer.startOnce(burstWindow, [this] { storeArrivals(); });
    co_await stored.wait();
}

void RelayCommand::storeArrivals()
{
    // A slice would hold up the frame that a tap waits for.
    if (screenFirst::awaitingFrame()) {
        m_burstTimer.startOnce(1ms, [this] { storeArrivals(); });
        return;
    }
    const auto end =
        m_arrivals.begin()
        + static_cast<std::ptrdiff_t>(std::min(m_arrivals.size(), mostInOneTransaction));
    const std::vector<Arrival> arrivals(std::make_move_iterator(m_arrivals.begin()),
                                        std::make_move_iterator(end));
    m_arrivals.erase(m_arrivals.begin(), end);
    if (!m_arrivals.empty())
        m_burstTimer.startOnce(0ms, [this] { storeArrivals(); });
    std::vector<ReceivedRecord> records;
    for (const Arrival& arrival : arrivals)
        records.push_back(arrival.record);
    std::vector<bool> stored(arrivals.size(), false);
    try {
        m_db.store().database().transactionWithoutFlush(
            [&] { stored = m_db.relay().storeReceived(records); });
    } catch (...) {
        stored.assign(arrivals.size(), false);
        reportCurrentException();
    }
    if (std::ranges::find(stored, true) != stored.end())
        DatabaseHelper::fireDatabaseEvent(DatabaseHelper::Event::TableChanged);
    noteAcknowledgements(arrivals, stored);
    // The slices are put on the disk for good at the end of a queue, or after a while, and only
    // then acknowledged: a peer forgets no record that a power cut could still take from here.
    const qint64 now = Clock::nowMs();
    if (m_arrivals.empty()
        || now - m_lastFlush >= std::chrono::milliseconds(mostUnflushed).count()) {
        m_lastFlush = now;
        acknowledge();
    }
    // Those stored are done with here, whenever the disk has them: ending them all at once as
    // a flush comes would hold a tap up for hundreds of them.
    for (const Arrival& arrival : arrivals)
        arrival.stored.complete();
}

void RelayCommand::noteAcknowledgements(const std::vector<Arrival>& arrivals,
                                        const std::vector<bool>& stored)
{
    const QString own = Utils::staticGetIpAddress();
    for (std::size_t index = 0; index < arrivals.size(); ++index) {
        const ReceivedRecord& record = arrivals[index].record;
        if (!stored[index])
            continue;
        Json body{{"event", relayEvents::acknowledge},
                  {"data", own},
                  {"type", record.type},
                  {"typeId", record.key}};
        if (arrivals[index].copy)
            body["copy"] = *arrivals[index].copy;
        m_acknowledgements[arrivals[index].answerTo].push_back(std::move(body));
    }
}

void RelayCommand::acknowledge()
{
    // The store flushes on a thread of its own, so that neither the slices nor a tap wait for
    // the disk meanwhile.
    m_db.store().database().flushInBackground(
        [self = QPointer(this), noted = std::exchange(m_acknowledgements, {})](bool flushed) {
            if (!self)
                return;
            for (const auto& [address, bodies] : noted) {
                if (flushed) {
                    for (const Json& body : bodies)
                        self->m_flushed.emplace_back(address, body);
                } else {
                    std::vector<Json>& waiting = self->m_acknowledgements[address];
                    waiting.insert(waiting.end(), bodies.begin(), bodies.end());
                }
            }
            if (!flushed) {
                // The end of a queue brings no slice after it, and the peer would wait for its
                // re-send.
                self->m_flushAgain.startOnce(mostUnflushed, [command = self.data()] {
                    if (!command->m_acknowledgements.empty())
                        command->acknowledge();
                });
            } else if (!self->m_acknowledgementsQueued) {
                self->writeAcknowledgements();
            }
        });
}

void RelayCommand::writeAcknowledgements()
{
    std::map<QString, std::vector<Json>> turn;
    for (std::size_t written = 0; written < mostAcknowledgedInOneTurn && !m_flushed.empty();
         ++written) {
        auto& [address, body] = m_flushed.front();
        turn[address].push_back(std::move(body));
        m_flushed.pop_front();
    }
    for (const auto& [address, bodies] : turn)
        launch([this, address, bodies] { return replyAll(address, bodies); });
    m_acknowledgementsQueued = !m_flushed.empty();
    if (m_acknowledgementsQueued) {
        QMetaObject::invokeMethod(
            this, [this] { runReportingErrors([this] { writeAcknowledgements(); }); },
            Qt::QueuedConnection);
    }
}

Task<> RelayCommand::answerPing(QString named, QString sender)
{
    co_await reply(answerAddress(named, sender), {{"event", relayEvents::pingReply},
                                                  {"data", Utils::staticGetIpAddress()},
                                                  {"name", Pref::get(prefs::terminalName)}});
}

Task<> RelayCommand::reply(QString address, Json body)
{
    return replyAll(std::move(address), std::vector<Json>(1, std::move(body)));
}

Task<> RelayCommand::replyAll(QString address, std::vector<Json> bodies)
{
    try {
        co_await m_state.sendAllDirectly(address, std::move(bodies));
    } catch (const Error& error) {
        qCWarning(logLinks).noquote() << messageOf(error);
    }
}

} // namespace vanu
