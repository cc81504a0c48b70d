// The receiving side of the relay: applies what the shop's other terminals send.
#pragma once

#include "base/completer.h"
#include "base/json.h"
#include "base/task_owner.h"
#include "data/peer_relay.h"
#include "model/tickets_object.h"
#include "protocol/terminal_link/link_messenger.h"

#include <QObject>

#include <deque>
#include <map>

namespace vanu {

class DatabaseController;
class GlobalStateController;

/// The one command of the link between terminals. Only the listed terminals are heard, but for a
/// ping, which is answered for anyone, and a ping's reply, which is taken only from the terminal
/// that it names. An answer goes to the address that the message gives for its sender when that
/// is a listed terminal, else where the message came from. A message that is refused is a line in
/// the log.
class RelayCommand : public QObject, public Command, private TaskOwner {
    Q_OBJECT

public:
    /// Records that arrive within this time of the first are stored in one transaction.
    static constexpr Milliseconds burstWindow = 50ms;
    /// But no more than these: a peer's queue that comes at once is stored a slice at a time,
    /// with a turn of the event loop between, so that taps are answered meanwhile.
    static constexpr std::size_t mostInOneTransaction = 32;
    /// A slice of a queue is stored without waiting for the disk, but what is stored is put on
    /// the disk for good at least this often, and at the queue's end; records are acknowledged
    /// only then.
    static constexpr Milliseconds mostUnflushed = 25ms;
    /// Acknowledgements written in one turn of the event loop: a flush after a busy while
    /// acknowledges hundreds, which would hold a tap up.
    static constexpr std::size_t mostAcknowledgedInOneTurn = 32;
    /// "LAST_UPDATED" is stored again once it is this old.
    static constexpr Milliseconds lastUpdatedStep = 1s;

    RelayCommand(DatabaseController& db, GlobalStateController& state) : m_db(db), m_state(state) {}

    QString name() const override { return relayCommandName; }
    /// A record is acknowledged once it is stored. Throws only when this terminal fails.
    Task<> execute(QByteArray body, QString sender) override;

signals:
    // Whoever prints these must not relay them on.
    void kitchenPrintRequested(const QString& ticketId, bool reprintKot, bool fromOnlineOrder);
    void receiptPrintRequested(const vanu::TicketsObject& ticket);

private:
    struct Arrival {
        ReceivedRecord record;
        /// Where its acknowledgement goes.
        QString answerTo;
        /// The sender's name for this copy, which its acknowledgement echoes.
        std::optional<qint64> copy;
        Completer<> stored;
    };

    [[nodiscard]] Task<> apply(QByteArray body, QString sender);
    [[nodiscard]] Task<> applyFromPeer(QString event, Json message, QString sender);
    void print(const Json& request);
    /// Ends once the record is stored with those that arrived with it, or left out, and its
    /// acknowledgement is on its way.
    [[nodiscard]] Task<> store(ReceivedRecord record, QString answerTo, std::optional<qint64> copy);
    void storeArrivals();
    void noteAcknowledgements(const std::vector<Arrival>& arrivals,
                              const std::vector<bool>& stored);
    /// Once what was noted is on the disk for good, it is acknowledged. Those that a failed flush
    /// leaves are flushed again a while later, as no slice may come to do so.
    void acknowledge();
    /// A few dozen of the flushed acknowledgements, in the order stored, one write to each peer;
    /// the rest on the next turn.
    void writeAcknowledgements();
    [[nodiscard]] Task<> answerPing(QString named, QString sender);
    /// A reply that cannot be sent is logged: the sender asks again, or sends again.
    [[nodiscard]] Task<> reply(QString address, Json body);
    [[nodiscard]] Task<> replyAll(QString address, std::vector<Json> bodies);

    DatabaseController& m_db;
    GlobalStateController& m_state;
    std::deque<Arrival> m_arrivals;
    qint64 m_lastUpdatedStored = 0;
    qint64 m_lastFlush = 0;
    /// Of the slices stored since the last flush, by the address that each goes to.
    std::map<QString, std::vector<Json>> m_acknowledgements;
    /// Flushed, and waiting for their turn to be written, with the address that each goes to.
    std::deque<std::pair<QString, Json>> m_flushed;
    Timer m_burstTimer;
    Timer m_flushAgain;
    bool m_acknowledgementsQueued = false;
};

} // namespace vanu
