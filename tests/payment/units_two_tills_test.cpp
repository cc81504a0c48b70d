// Units that two tills take off one line while neither has heard of the other's, and the shares of
// its modifier that go with them: both stand on both tills, whatever order the copies come in.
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

/// The two burgers, with what was picked for the pair of them: a share of one modifier goes by
/// price, as one slice of cheese for two, and of another by quantity, as two rashers of bacon.
struct Burgers {
    const char* name;
    std::vector<ModifierModel> modifiers;
    qint64 modifierCents;
};

const Burgers burgerKinds[] = {
    {"Plain", {}, 0},
    {"WithCheese", {{.id = 1, .quantity = 1, .name = "Cheese", .price = 1.5}}, 150},
    {"WithBacon", {{.id = 2, .quantity = 2, .name = "Bacon", .price = 1}}, 200},
};

class UnitsOnTwoTills : public TwoTills,
                        public testing::WithParamInterface<std::tuple<Arrival, Burgers>> {
protected:
    UnitsOnTwoTills()
    {
        // Two burgers and a cake, 32.40 and the modifiers, on both tills; the fixture's own
        // ticket is left out.
        earlierTicket = ticketId;
        OrderModel burgers = cartLine("Burger", 12, 2);
        burgers.modifiers = kind().modifiers;
        ticketId = sendTicket({burgers, cartLine("Cake", 8.4)});
        deliverAll();
    }

    [[nodiscard]] static const Arrival& arrival() { return std::get<Arrival>(GetParam()); }
    [[nodiscard]] static const Burgers& kind() { return std::get<Burgers>(GetParam()); }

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
        if (arrival().newestFirst)
            return deliverBackwards(relay, to);
        for (const auto& [type, data] : std::exchange(relay.held, {}))
            to.relay().receive(type, data);
    }
    void deliverBoth()
    {
        clock.advance(2s);
        const auto toFirstTill = [&] { asSecond([&] { deliver(toFirst, db); }); };
        if (arrival().firstTillFirst) {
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
        for (DatabaseController* store : {&db, &second}) {
            const OrderModel line = store->cartLines().fromStored(burgers(*store, ticketId));
            EXPECT_EQ(toCents(lineAmount(line)), 0) << "no modifier money is left on the line";
        }
    }

    /// Paid in full here, then both burgers handed back and their price given back.
    void returnBothBurgers()
    {
        const TicketsObject ticket = db.tickets().getTicketById(ticketId).value();
        pay("Cash", amountText(fromCents(db.payments().dueCents(ticket))));
        const OrderModel bought = db.cartLines().fromStored(burgers(db, ticketId));
        db.payments().refundTickets(
            {.ticketId = ticketId, .selected = {{bought, 2}}, .amount = 24, .paymentName = "Cash"});
    }
    /// The burgers' line there: its count and its units back.
    [[nodiscard]] std::pair<double, int> returned(DatabaseController& store) const
    {
        const OrderObject line = burgers(store, ticketId);
        return {line.productCount, line.refund.value_or(0)};
    }

    QString earlierTicket;
};

TEST_P(UnitsOnTwoTills, ABurgerVoidedHereAndTheOtherSplitOffThereBothStand)
{
    voidABurger(db);
    asSecond([&] { splitABurgerOff(second); });
    deliverBoth();
    // The cake here and the burger split off there, with its share of the modifiers.
    expectOnBothTills(2040 + kind().modifierCents / 2);
}

TEST_P(UnitsOnTwoTills, ABurgerSplitOffOnEachTillBothStand)
{
    splitABurgerOff(db);
    asSecond([&] { splitABurgerOff(second); });
    deliverBoth();
    expectOnBothTills(3240 + kind().modifierCents);
}

TEST_P(UnitsOnTwoTills, UnitsReturnedStayWithinTheLineAndAlikeOnBothTills)
{
    returnBothBurgers();
    // A burger handed back is then voided as a line of its own: one burger is left on the line,
    // and it cannot have more units back than that.
    voidABurger(db);
    EXPECT_EQ(returned(db), std::pair(1.0, 1));
    deliverBoth();
    // The other till gives back the rest, the whole ticket: it hands back no burger twice.
    asSecond([&] {
        second.payments().refundTickets(
            {.ticketId = ticketId,
             .amount = fromCents(second.payments().takenCents(ticketId)),
             .paymentName = "Cash"});
    });
    deliverBoth();
    EXPECT_EQ(returned(db), std::pair(1.0, 1)) << "on this till";
    EXPECT_EQ(returned(second), std::pair(1.0, 1)) << "on the other";
}

TEST_P(UnitsOnTwoTills, BurgersReturnedHereWhileTheOtherTillSplitsOneOffKeepNoMoreBackThanTheLine)
{
    returnBothBurgers();
    asSecond([&] { splitABurgerOff(second); });
    deliverBoth();
    EXPECT_EQ(returned(db), std::pair(1.0, 1)) << "on this till";
    EXPECT_EQ(returned(second), std::pair(1.0, 1)) << "on the other";
}

INSTANTIATE_TEST_SUITE_P(Arrivals, UnitsOnTwoTills,
                         testing::Combine(testing::ValuesIn(arrivals),
                                          testing::ValuesIn(burgerKinds)),
                         [](const auto& info) {
                             return std::string(std::get<Arrival>(info.param).name)
                                    + std::get<Burgers>(info.param).name;
                         });

} // namespace
} // namespace vanu::test
