#include "base/completer.h"
#include "data/edit_stamp.h"
#include "store/database.h"
#include "support/data_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays both the staff at the till and the source of short numbers. The prompts finish at once
// with whatever the fields hold, while the counter stays pending until a test completes it. A
// field left unset acts as a question that got no answer.
struct ScriptedNeighbours : TicketPrompts, ShortIdCounter {
    Task<std::optional<CustomerObject>> askCustomer(QString) override
    {
        // Deducing an optional from an optional copies it instead of nesting it, so an unset
        // customer reaches the caller as an empty answer.
        co_return std::optional(customer);
    }
    Task<std::optional<qint64>> askTable() override { co_return std::optional(table); }
    Task<std::optional<int>> askGuests() override { co_return std::optional(4); }
    Task<> showRefusal(QString message) override
    {
        refusals << message;
        co_return;
    }
    Task<std::optional<bool>> askOkOrCancel(QString) override { co_return std::optional(answer); }
    // Not a coroutine: it hands out the completer's own task, so a creation that needs a central
    // number waits until the test calls complete().
    Task<std::optional<qint64>> getCounterLock() override { return counter.wait(); }

    std::optional<CustomerObject> customer;
    std::optional<qint64> table;
    std::optional<bool> answer;
    Completer<std::optional<qint64>> counter;
    QStringList refusals;
};

class TicketCreationTest : public DataFixture {
protected:
    TicketCreationTest()
    {
        Pref::set(prefs::terminalId, "7");
        db.setTicketPrompts(&staff);
        db.setShortIdCounter(&staff);
    }

    // The subtotal equals the single line's price. Tests that create several tickets at one moment
    // pass different prices to keep clear of the double-tap check.
    NewTicket cart(const QString& orderType, double price = 5)
    {
        return {.orders = {cartLine("Latte", price)},
                .subtotal = price,
                .ticketType = orderType,
                .terminalId = 7};
    }
    std::optional<QString> create(const NewTicket& draft)
    {
        return finish(db.tickets().createTicket(draft));
    }

    ScriptedNeighbours staff;
};

// The total traces as 5 + 1 × 0.8 + 2 × 0.5 = 6.8 for the latte, plus 3 for the second line, which
// makes 9.8.
TEST_F(TicketCreationTest, StoresTheCartAsOneBatchAndAnnouncesItOnce)
{
    Pref::set(prefs::terminalShortCode, "B");
    NewTicket draft = cart(orderTypes::takeout);
    draft.prefix = "kiosk";
    draft.orders[0].modifiers = {{.id = 1, .quantity = 1, .name = "Oat", .price = 0.8},
                                 {.id = 2, .quantity = 2, .name = "Shot", .price = 0.5}};
    draft.orders[0].promoId = "9";
    draft.orders.push_back({.count = 1, .tempRate = 3, .menu = {.id = 404}});
    // The slot counts the stored lines at the moment of the signal. A single entry of 2 proves
    // both that one signal was sent and that it came after both lines were written.
    std::vector<std::size_t> linesAtSignal;
    QObject::connect(&db, &DatabaseController::ticketsChanged,
                     [&] { linesAtSignal.push_back(db.box<OrderObject>().all().size()); });

    const QString ticketId = create(draft).value();

    EXPECT_THAT(ticketId.toStdString(), testing::MatchesRegex("kiosk7[0-9]{13}"));
    EXPECT_THAT(linesAtSignal, ElementsAre(2));
    const TicketsObject ticket = storedTicket(ticketId);
    EXPECT_TRUE(ticket.isSync == 0 && ticket.isOpen() && ticket.payAt == Clock::nowMs());
    EXPECT_EQ(ticket.shortId, "#B1");

    const std::vector<OrderModel> lines = db.tickets().getTicketLines(ticketId);
    ASSERT_EQ(lines.size(), 2U) << "a line whose product is not stored still counts";
    EXPECT_DOUBLE_EQ(subtotalOf(lines), 9.8);
    EXPECT_EQ(lines[0].batch, lines[1].batch);
    EXPECT_EQ(lines[0].promoId, "9");
    // Keys within a batch differ in their last digit and follow the order of writing: the second
    // modifier's ends in 2 and the next line's in 3.
    EXPECT_EQ(lines[0].modifiers[1].ordermodifierId, lines[0].id->chopped(1) + '2');
    EXPECT_EQ(lines[1].id, lines[0].id->chopped(1) + '3');
}

// The same cart passes again once a second has gone by. Online orders are told apart by the id
// they bring, so equal values are accepted and a repeated id is refused without a message.
TEST_F(TicketCreationTest, RefusesADoubleTapButNotTwoOnlineOrdersOfOneValue)
{
    EXPECT_TRUE(create(cart(orderTypes::bar)));
    EXPECT_FALSE(create(cart(orderTypes::bar)));
    clock.advance(1s);
    EXPECT_TRUE(create(cart(orderTypes::bar)));

    Pref::set(prefs::centralShortId, true);
    std::vector<Task<std::optional<QString>>> arrivals;
    // All three calls are made before the counter answers, so the second web1 can arrive while the
    // first is still unfinished. It must not add a second line to that ticket.
    for (const char* id : {"web1", "web2", "web1"}) {
        NewTicket draft = cart(orderTypes::onlineOrder);
        draft.ticketId = id;
        arrivals.push_back(db.tickets().createTicket(draft));
    }
    staff.counter.complete(58);
    EXPECT_EQ(finish(std::move(arrivals[0])), "web1");
    EXPECT_EQ(finish(std::move(arrivals[1])), "web2");
    EXPECT_FALSE(finish(std::move(arrivals[2])));
    EXPECT_EQ(db.tickets().getTicketLines("web1").size(), 1U);
    EXPECT_EQ(storedTicket("web1").shortId, "#58");
    EXPECT_THAT(prompts.shown, IsEmpty());
}

TEST_F(TicketCreationTest, FallsBackToItsOwnNumberWithoutTheBackOffice)
{
    Pref::set(prefs::centralShortId, true);
    // Completed before anyone waits, so the later call finds the empty result ready. With no short
    // code set, the local number follows the # directly, unlike #B1 above.
    staff.counter.complete(std::nullopt);
    EXPECT_EQ(finish(db.tickets().getShortId()), "#1");
}

TEST_F(TicketCreationTest, InsistsOnTheMandatoryCustomerDetails)
{
    for (const char* detail : {"", "Name", "Address", "Telephone"})
        Pref::setPrefBool(QString("delivery_CUSTOMER_INFO_MANDATORY") + detail, true);
    // The checks run in the order name, address, telephone, and the first failure decides the
    // message. A customer without a name counts as none selected. An address stored as empty text
    // is refused, whereas one that was never set passes, so the last case gets as far as the
    // telephone.
    const std::pair<std::optional<CustomerObject>, const char*> refused[] = {
        {std::nullopt, "Please select customer to forward"},
        {CustomerObject{.tel = "021"}, "Please select customer to forward"},
        {CustomerObject{.name = "Mia", .addressLine1 = ""}, "Please add Customer Address forward"},
        {CustomerObject{.name = "Mia"}, "Please add Customer Telephone forward"},
    };
    for (const auto& [customer, message] : refused) {
        staff.customer = customer;
        EXPECT_FALSE(create(cart(orderTypes::delivery)));
        // Taking the messages out empties the list, so each round sees just its own.
        EXPECT_THAT(std::exchange(prompts.shown, {}), ElementsAre(message));
    }
    // The same cart value was refused four times above, and those refusals do not count as a first
    // tap.
    staff.customer = {.customerId = "c", .tel = "021", .name = "Mia"};
    EXPECT_EQ(storedTicket(create(cart(orderTypes::delivery)).value()).customerId, "c");
}

TEST_F(TicketCreationTest, RefusesZeroValuesExceptOnline)
{
    Pref::set(prefs::canProcessZeroOrder, false);
    NewTicket withFreeItem = cart(orderTypes::bar);
    withFreeItem.orders.push_back(cartLine("Water", 0));

    // In doubles, 3 × 1.10 − 3.30 leaves a remainder of about 4e-16, which must still be treated
    // as zero.
    EXPECT_FALSE(create(cart(orderTypes::bar, 3 * 1.10 - 3.30)));
    // The subtotal is still 5 here, so it is the free line and not the total that causes the
    // refusal.
    EXPECT_FALSE(finish(db.tickets().checkNewTicket(withFreeItem)));
    EXPECT_THAT(staff.refusals, ElementsAre("Sorry we cant process zero value order cart",
                                            "Sorry we cant process orders with zero value item"));
    EXPECT_TRUE(create(cart(orderTypes::onlineDelivery, 0)));
}

// Without a table a dining order fails. The guest count stays at 1 until table covers are enabled,
// and then the scripted answer of 4 is stored.
TEST_F(TicketCreationTest, AsksForTheTableAndTheGuests)
{
    EXPECT_FALSE(create(cart(orderTypes::dining, 1)));
    EXPECT_THAT(prompts.shown, ElementsAre("Something went wrong"));

    staff.table = 12;
    EXPECT_EQ(storedTicket(create(cart(orderTypes::dining, 2)).value()).guest, 1);
    Pref::set(prefs::disableTableCover, false);
    const TicketsObject seated = storedTicket(create(cart(orderTypes::dining, 3)).value());
    EXPECT_TRUE(seated.tableId == 12 && seated.guest == 4);
}

// An unanswered question gives an empty result, but a plain no gives true just as a yes does.
// Callers therefore can't read true as proof that anything was voided.
TEST_F(TicketCreationTest, TheEndOfShiftVoidNeedsAnOk)
{
    const QString ticketId = sendTicket({cartLine("Latte", 5)});
    EXPECT_EQ(finish(db.tickets().voidAllUnpaidTickets()), std::nullopt);
    staff.answer = false;
    EXPECT_EQ(finish(db.tickets().voidAllUnpaidTickets()), true);
    EXPECT_TRUE(storedTicket(ticketId).isOpen());

    staff.answer = true;
    EXPECT_EQ(finish(db.tickets().voidAllUnpaidTickets()), true);
    EXPECT_EQ(storedTicket(ticketId).voidReason, "end shift trigger");
    EXPECT_TRUE(db.tickets().getTicketLines(ticketId)[0].isVoid());
    EXPECT_THAT(prompts.shown, ElementsAre("All tickets are force void"));

    // A ticket that has taken money stays for a refund, and the message says so.
    const QString partPaid = sendTicket({cartLine("Latte", 5)});
    db.payments().insertPaymentRecord(
        {.recordId = "part", .name = "Cash", .amount = 2, .ticketId = partPaid});
    sendTicket({cartLine("Flat white", 5)});
    sendTicket({cartLine("Mocha", 5)});
    prompts.shown.clear();
    EXPECT_EQ(finish(db.tickets().voidAllUnpaidTickets()), true);
    EXPECT_TRUE(storedTicket(partPaid).isOpen());
    ASSERT_EQ(prompts.shown.size(), 1U);
    EXPECT_EQ(prompts.shown[0].toStdString(),
              "2 tickets voided. Kept, as they have taken money: #"
                  + storedTicket(partPaid).shortId.value_or("").toStdString()
                  + ". Refund them, or end the shift with unpaid tickets.");
}

TEST_F(TicketCreationTest, ANewKeyAfterARestartLiesPastEveryStoredKeyEvenWithTheClockSetBack)
{
    const qint64 soldAt = Clock::nowMs();
    NewTicket kiosk = cart(orderTypes::takeout);
    kiosk.prefix = "kiosk";
    const QString kioskTicket = create(kiosk).value();
    const QString ticket = create(cart(orderTypes::takeout, 7)).value();
    // A ticket key is the terminal number followed by 13 digits of milliseconds, so mid(1) strips
    // the 7 and leaves the time.
    const qint64 newest = newestStoredKeyMs(db.store().database());
    EXPECT_GE(newest, soldAt);
    EXPECT_GE(newest, ticket.mid(1).toLongLong()) << "its lines' keys were made after it";

    // A key of another shape, or of a far future, is no reason to move on.
    db.box<CustomerObject>().put(CustomerObject{.customerId = "web-77", .terminalId = 7});
    db.box<CustomerObject>().put(CustomerObject{.customerId = "79999999999999", .terminalId = 7});
    EXPECT_EQ(newestStoredKeyMs(db.store().database()), newest);

    // Nor do the copies that another terminal sent since, however many came.
    db.transaction([&] {
        // These stamps lie about a minute before the sale, so they could change the answer only by
        // standing in the way of this terminal's own keys.
        for (int copy = 0; copy < 600; ++copy)
            db.box<OrderObject>().put(OrderObject{
                .orderId = "8" + QString::number(soldAt - 60'000 + copy), .terminalId = 8});
    });
    EXPECT_EQ(newestStoredKeyMs(db.store().database()), newest);

    clock.setTime(Clock::now().addSecs(-3600));
    // The floor has to be set before the next creation. With the clock an hour back, a key taken
    // from the time alone would fall below the stored ones.
    Clock::keepUniqueAbove(newest);
    const QString next = create(cart(orderTypes::takeout, 9)).value();
    EXPECT_GT(next.mid(1).toLongLong(), ticket.mid(1).toLongLong());
    EXPECT_NE(next, kioskTicket);
}

} // namespace
} // namespace vanu::test
