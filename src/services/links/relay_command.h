// The receiving side of the relay: applies what the shop's other terminals send.
#pragma once

#include "base/json.h"
#include "model/tickets_object.h"
#include "protocol/terminal_link/link_messenger.h"

#include <QObject>

namespace vanu {

class DatabaseController;
class GlobalStateController;

class MyCommandL : public QObject, public Command {
    Q_OBJECT

public:
    MyCommandL(DatabaseController& db, GlobalStateController& state) : m_db(db), m_state(state) {}

    QString name() const override { return relayCommandName; }
    /// Throws when the message cannot be read or stored; its sender then gets no acknowledgement.
    Task<> execute(QByteArray body, QString sender) override;

signals:
    // Whoever prints these must not relay them on.
    void kitchenPrintRequested(const QString& ticketId, bool reprintKot, bool fromOnlineOrder);
    void receiptPrintRequested(const vanu::TicketsObject& ticket);

private:
    [[nodiscard]] Task<> applyFromPeer(QString event, Json message, QString sender);
    void print(const Json& request);
    [[nodiscard]] Task<> replyBack(QString address, QString type, QString id);
    [[nodiscard]] Task<> answerPing(QString address);

    DatabaseController& m_db;
    GlobalStateController& m_state;
};

} // namespace vanu
