// The receiving side of the relay: applies what the shop's other terminals send.
#pragma once

#include "base/completer.h"
#include "base/json.h"
#include "data/peer_relay.h"
#include "model/tickets_object.h"
#include "protocol/terminal_link/link_messenger.h"

#include <QObject>

namespace vanu {

class DatabaseController;
class GlobalStateController;

/// The one command of the link between terminals. Only the listed terminals are heard, but for a
/// ping, which is answered for anyone, and a ping's reply, which is taken only from the terminal
/// that it names. An answer goes to the address that the message gives for its sender when that
/// is a listed terminal, else where the message came from. A message that is refused is a line in
/// the log.
class RelayCommand : public QObject, public Command {
    Q_OBJECT

public:
    /// Records that arrive within this time of the first are stored in one transaction.
    static constexpr Milliseconds burstWindow = 50ms;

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
        Completer<bool> stored;
    };

    [[nodiscard]] Task<> apply(QByteArray body, QString sender);
    [[nodiscard]] Task<> applyFromPeer(QString event, Json message, QString sender);
    void print(const Json& request);
    /// True once the record is stored with those that arrived with it.
    [[nodiscard]] Task<bool> store(ReceivedRecord record);
    void storeArrivals();
    [[nodiscard]] Task<> answerPing(QString named, QString sender);
    /// A reply that cannot be sent is logged: the sender asks again, or sends again.
    [[nodiscard]] Task<> reply(QString address, Json body);

    DatabaseController& m_db;
    GlobalStateController& m_state;
    std::vector<Arrival> m_arrivals;
    Timer m_burstTimer;
};

} // namespace vanu
