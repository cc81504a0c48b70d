// Units that two tills take off one line while neither has heard of the other's: both stand on
// both tills, whatever order the copies come in.
#include "customers/two_tills.h"

namespace vanu::test {
namespace {

/// How the two tills' changes reach each other: which till's relay is handed over first, and
/// whether each one's records come in the order they were made or the newest first.
struct Arrival {
    const char* name;
    bool firstTillFirst;
    bool newestFirst;
};

const Arrival arrivals[] = {
    {"ThisTillsFirstNewestFirst", true, true},
    {"ThisTillsFirstInOrder", true, false},
    {"TheOthersFirstNewestFirst", false, true},
    {"TheOthersFirstInOrder", false, false},
};

class UnitsOnTwoTills : public TwoTills, public testing::WithParamInterface<Arrival> {
protected:
    UnitsOnTwoTills()
    {
        // Two burgers and a cake, 32.40, on both tills; the fixture's own ticket is left out.
        earlierTicket = ticketId;
        ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
        deliverAll();
    }

    [[nodiscard]] static OrderObject burgers(DatabaseController& store, const QString& ticketId)
    {
        return store.box<OrderObject>()
            .query()
            .equal(&OrderObject::ticketId, ticketId)
            .equal(&OrderObject::tempRate, 12.0)
            .first()
            .value();
    }
    void voidABurger(DatabaseController& store)
    {
        store.lines().voidUnits(burgers(store, ticketId).orderId, 1, "Cold");
    }
    void splitABurgerOff(DatabaseController& store)
    {
        const OrderModel line = store.cartLines().fromStored(burgers(store, ticketId));
        finish(store.tickets().splitBill(ticketId, {{line, 1}}));
    }
    void deliver(HeldRelay& relay, DatabaseController& to)
    {
        if (GetParam().newestFirst)
            return deliverBackwards(relay, to);
        for (const auto& [type, data] : std::exchange(relay.held, {}))
            to.relay().receive(type, data);
    }
    void deliverBoth()
    {
        clock.advance(2s);
        const auto toFirstTill = [&] { asSecond([&] { deliver(toFirst, db); }); };
        if (GetParam().firstTillFirst) {
            deliver(toSecond, second);
            toFirstTill();
        } else {
            toFirstTill();
            deliver(toSecond, second);
        }
    }
    /// What the ticket and those split off it still ask, as this store has them.
    [[nodiscard]] qint64 askedCents(DatabaseController& store) const
    {
        qint64 asked = 0;
        for (const TicketsObject& ticket : store.box<TicketsObject>().all()) {
            if (ticket.ticketId != earlierTicket)
                asked += store.payments().dueCents(ticket);
        }
        return asked;
    }
    void expectOnBothTills(qint64 asked)
    {
        EXPECT_EQ(askedCents(db), asked) << "on this till";
        EXPECT_EQ(askedCents(second), asked) << "on the other";
        EXPECT_EQ(burgers(db, ticketId).productCount, 0) << "both burgers are off the line";
        EXPECT_EQ(burgers(second, ticketId).productCount, 0);
    }

    QString earlierTicket;
};

TEST_P(UnitsOnTwoTills, ABurgerVoidedHereAndTheOtherSplitOffThereBothStand)
{
    voidABurger(db);
    asSecond([&] { splitABurgerOff(second); });
    deliverBoth();
    // The cake here and the burger split off there.
    expectOnBothTills(2040);
}

TEST_P(UnitsOnTwoTills, ABurgerSplitOffOnEachTillBothStand)
{
    splitABurgerOff(db);
    asSecond([&] { splitABurgerOff(second); });
    deliverBoth();
    expectOnBothTills(3240);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, UnitsOnTwoTills, testing::ValuesIn(arrivals),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vanu::test
