// Two tills over stores of their own, the relay between them held back until a test hands it
// over, in any order.
#pragma once

#include "data/edit_stamp.h"
#include "payment/payment_fixture.h"

namespace vanu::test {

/// The relay to one peer, held back until the test delivers it.
class HeldRelay : public RelaySender {
public:
    QStringList peerAddresses() override { return {"127.0.0.2"}; }
    void emitSocketDataForSlaves(const QString& event, const Json& data) override
    {
        held.emplace_back(event, data);
    }
    Task<> emitSocketData(RelayedCopy, QString) override { co_return; }

    std::vector<std::pair<QString, Json>> held;
};

/// `db` is the first till, `second` the other.
class TwoTills : public PaymentFixture {
protected:
    static constexpr qint64 secondTerminal = 2;

    TwoTills()
    {
        Pref::set(prefs::localSync, true);
        ownTerminal = Author::current().terminalId;
        db.setRelaySender(&toSecond);
        asSecond([&] { second.initialiseDbs(Folders::under(folder.filePath("second"))); });
        second.setRelaySender(&toFirst);
    }

    void asSecond(const std::function<void()>& action)
    {
        Pref::set(prefs::terminalId, QString::number(secondTerminal));
        const auto back =
            qScopeGuard([&] { Pref::set(prefs::terminalId, QString::number(ownTerminal)); });
        action();
    }
    /// Hands over the held records to the other terminal, the newest first.
    void deliverBackwards(HeldRelay& relay, DatabaseController& to)
    {
        while (!relay.held.empty()) {
            const auto [type, data] = relay.held.back();
            relay.held.pop_back();
            to.relay().receive(type, data);
        }
    }
    void deliverAll()
    {
        clock.advance(2s);
        deliverBackwards(toSecond, second);
        asSecond([&] { deliverBackwards(toFirst, db); });
    }

    [[nodiscard]] static qint64 creditCents(DatabaseController& store, const QString& customerId)
    {
        return toCents(store.customers().getCustomerById(customerId).value().credit);
    }
    /// A ticket of one line, stored on the second terminal.
    QString sellOnSecond(double price)
    {
        std::optional<QString> id;
        asSecond([&] {
            const OrderModel line{.count = 1, .tempRate = price, .menu = {.id = 1, .name = "Pie"}};
            id = finish(second.tickets().createTicket({.orders = {line},
                                                       .subtotal = price,
                                                       .ticketType = orderTypes::takeout,
                                                       .terminalId = secondTerminal,
                                                       .ticketId = newRecordKey(secondTerminal)}));
        });
        return id.value();
    }

    HeldRelay toSecond;
    HeldRelay toFirst;
    qint64 ownTerminal = 0;
    ScriptedPrompts secondPrompts;
    DatabaseController second{secondPrompts};
};

} // namespace vanu::test
