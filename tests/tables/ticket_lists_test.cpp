/*
 * Drives the ticket lists through the rendered screen, then checks what the store, the printers,
 * the back office and the other tills end up with. Tickets mostly go straight into the store
 * through the base fixture, so a test starts at the list and not at the counter. Taps then act on
 * the list, and its state is read back as screen text. Changes made on another terminal come in
 * through the relay or a down sync while the list is open. The test with two tills plays the other
 * one itself, over a real socket.
 */
#include "config/config.h"
#include "config/deployment.h"
#include "protocol/terminal_link/tcp.h"
#include "services/links/global_state_controller.h"
#include "services/links/relay_command.h"
#include "services/sync/sync.h"
#include "store/pref_keys.h"
#include "tables_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTcpSocket>

namespace vanu::test {
namespace {

class TicketLists : public TablesFixture {
protected:
    // Runs before the test body, so the orders that a test places reach a till that is already
    // open.
    TicketLists() { openTill(); }

    /// The short ids, from the top.
    QString listed()
    {
        // A change in the store may still be on its way to the screen, so the text is read only
        // once things have settled.
        settle();
        // A card's text has several lines, such as "#3", its type, its time and its price. Keeping
        // the lines with a "#" leaves the short ids, so three cards give "#3 #2 #1".
        return screen.text("Tickets").split('\n').filter("#").join(' ');
    }

    testing::AssertionResult detailIs(const QString& ticketId)
    {
        // The closing line break ends the number: without it, asking for ticket 70 would also
        // match "#701".
        return screen.shows("Invoice : \n #" + ticketId + '\n');
    }

    // Takes the caption with its amount, so the tap also proves the sum on offer. The PIN comes
    // before the confirmation, and the payment method last. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    void refund(const QString& button)
    {
        screen.tap(button);
        unlock();
        screen.tap("Confirm");
        screen.tap("Cash");
        ASSERT_TRUE(screen.shows("Success"));
        screen.tapOutside();
    }
};

TEST_F(TicketLists, OpenTicketsAreListedByTypeAndActedOn)
{
    // The recorder stands in for the payment screen: Pay is judged by the ticket that the route
    // carries, and the payment itself is then made in the store.
    RouteRecorder<PaymentRoute>::install();
    // Ages of 9, 5 and 0 minutes fix the order of the list, which has the newest on top: #3 #2 #1.
    order({.ticketId = "1", .items = {{longBlack, 2}, {croissant, 1}}, .tableId = 4, .age = 9min});
    order({.ticketId = "2", .type = orderTypes::takeout, .age = 5min});
    order({.ticketId = "3", .type = orderTypes::onlineTakeAway});
    screen.tap("Orders");
    EXPECT_EQ(listed(), "#3 #2 #1");
    EXPECT_TRUE(screen.has("#3\nOnline take away\n09:41\n$4.80"));
    screen.tap("#1");
    EXPECT_TRUE(screen.shows("Table 4 , \n2 guests"));
    screen.pictureAtEverySize("open-tickets");

    screen.tap("Print bill");
    screen.tap("Kitchen Reprint");
    // Printing ends some time after the tap, so both printers are polled. The bill's total is 2 ×
    // 4.80 + 5.00 = 14.60.
    EXPECT_TRUE(runUntil([&] {
        return shop.receiptPrinter().printouts().join("").contains("14.60")
               && !shop.kitchenPrinter().printouts().isEmpty();
    }));

    screen.tap("Pay");
    EXPECT_EQ(RouteRecorder<PaymentRoute>::last.value().ticketId, "1");
    pay("1");
    // Leaves the recorder's page. Ticket 1 has been paid meanwhile, so it is off the list, and the
    // detail falls back to the top ticket, #3.
    screen.press(Qt::Key_Escape);
    EXPECT_EQ(listed(), "#3 #2");
    EXPECT_TRUE(detailIs("3"));

    screen.tap("PICKUP");
    EXPECT_EQ(listed(), "#2");
    screen.tap("ONLINE ORDER");
    EXPECT_EQ(listed(), "#3");
    screen.longPress("#3");
    screen.picture("order-state");
    screen.tap("Ready");
    EXPECT_TRUE(screen.shows("$4.80\nready"));
    // The new state must also reach the back office, and in exactly one request.
    EXPECT_TRUE(runUntil([&] { return shop.backOffice().requests("POST", "outfor").size() == 1; }));
    screen.tap("BAR");
    EXPECT_TRUE(screen.shows("No open tickets"));
    // With no ticket in the chosen type there is nothing to act on, so the buttons of the detail
    // go too.
    EXPECT_FALSE(screen.offers("Pay"));
}

// Goes through the till's own screens from seating to payment. A second coffee takes the reopened
// ticket from $4.80 to $9.60, and paying it must free the table as well as move the ticket to the
// paid list.
TEST_F(TicketLists, ASeatedTableIsReopenedAndPaidFromTheList)
{
    screen.tap("Table 4");
    screen.tapKeys("3");
    screen.tap("Ok");
    screen.tap("Long Black", "Products");
    screen.tap("Send");
    ASSERT_TRUE(screen.shows("Table 4\nAroha\n3 guests\n00:00\n$4.80"));

    screen.tap("Orders");
    screen.tap("Open");
    screen.tap("Long Black", "Products");
    screen.tap("Send");
    ASSERT_TRUE(screen.shows("$9.60"));
    ASSERT_TRUE(screen.shows("Table 4 , \n3 guests"));
    screen.picture("reopened-ticket");

    screen.tap("Pay");
    screen.tap("$20");
    screen.tap("Close");
    ASSERT_TRUE(screen.shows("Table 4\n0 guests"));
    screen.tap("Orders");
    screen.tap("PAID");
    EXPECT_TRUE(screen.shows("Refund $9.60"));
}

TEST_F(TicketLists, ChangesFromElsewhereShowAtOnce)
{
    order({.ticketId = "1", .tableId = 1, .age = 1min});
    order({.ticketId = "2", .tableId = 2});
    screen.tap("Orders");
    screen.tap("#1");

    // Builds a ticket of another terminal from a stored one. It gets its own ids, and a creation
    // time just after ticket 2's, which puts it on top of the list.
    TicketsObject other = stored("2");
    other.id = 0;
    other.ticketId = "3";
    other.shortId = "#3";
    other.createAt += 1;
    other.editedTerminal = sandbox::cafe::secondTerminalId;
    shop.backOffice().put("ticket", toJson(other));
    finish(Registry::find<Sync>().downSync());
    EXPECT_EQ(listed(), "#3 #2 #1");
    // A newcomer on top must not take the detail away from the ticket that was picked.
    EXPECT_TRUE(detailIs("1"));

    TicketsObject fromPeer = stored("1");
    fromPeer.ticketStatus = ticketStatuses::voided;
    // Here the picked ticket itself leaves the list, as the peer has voided it, so the detail has
    // to move on to the top one.
    db().relay().updateTicketFromLocalSync(fromPeer);
    EXPECT_EQ(listed(), "#3 #2");
    EXPECT_TRUE(detailIs("3"));
}

TEST_F(TicketLists, APaidTicketIsFoundReprintedAndRefundedInTwoSteps)
{
    const QDateTime today = Clock::now();
    // The clock goes back for ticket 701 alone, so that its order and its payment are two days
    // old. It returns to today before the other two are made.
    clock.setTime(today.addDays(-2));
    order({.ticketId = "701", .items = {{longBlack, 2}, {croissant, 1}}, .tableId = 4});
    db().tickets().updateTicketParams("701", {.adjustments = {.discount = 10}});
    pay("701");
    clock.setTime(today);
    order({.ticketId = "702", .type = orderTypes::takeout});
    db().tickets().voidTicket("702", "Changed mind");
    // Sets 703 apart from 702 in time, so that their order in the list is certain.
    clock.advance(1min);
    order({.ticketId = "703", .type = orderTypes::bar});
    pay("703");

    screen.tap("Orders");
    screen.tap("PAID");
    // The voided 702 is listed with the paid 703, though it offers no refund. Ticket 701 is older
    // than the dates that the list starts with.
    EXPECT_EQ(listed(), "#703 #702");
    screen.tap("#702");
    EXPECT_FALSE(screen.has("Refund $"));

    screen.tap("Start Date");
    screen.picture("date-picker");
    // This day lies after the end date, so the search is refused with a message, which has to be
    // closed before the next try.
    screen.tap("2026-03-11");
    screen.tap("Search");
    EXPECT_TRUE(screen.shows("start date must be lower than end date"));
    screen.tapOutside();
    screen.tap("Start Date");
    screen.tap("2026-03-08");
    screen.tap("Search");
    screen.tapOutside();
    EXPECT_EQ(listed(), "#703 #702 #701");

    screen.tap("More filters");
    screen.tap("#701");
    screen.tap("Long Black");
    screen.pictureAtEverySize("paid-tickets");
    screen.fill("Invoice number", "701");
    screen.tap("Search");
    screen.tapOutside();
    EXPECT_EQ(listed(), "#701");

    screen.tap("Reprint Receipt");
    // The total is 14.60 less the 10% discount: 13.14.
    EXPECT_TRUE(
        runUntil([&] { return shop.receiptPrinter().printouts().join("").contains("13.14"); }));

    screen.tap("Long Black");
    // One of the two coffees is picked, and the discount counts in its refund: 4.80 less 10% is
    // 4.32. The ticket stays paid as long as something is left to refund.
    refund("Refund $4.32");
    EXPECT_EQ(stored("701").ticketStatus, ticketStatuses::paid);
    // The rest is the other coffee at 4.32 and the croissant at 4.50, together 8.82. With that the
    // whole 13.14 has gone back, and the status changes.
    refund("Refund $8.82");
    EXPECT_EQ(stored("701").ticketStatus, ticketStatuses::refund);
    // The records are summed as floating-point numbers, so zero is met only within a tolerance.
    EXPECT_NEAR(db().payments().recordedAmount("701"), 0, 0.001);
    EXPECT_TRUE(screen.shows("Refund $0.00"));
    EXPECT_FALSE(screen.offers("Refund $0.00")) << "nothing is left to give back";
    screen.pictureAtEverySize("refunded-ticket");
}

TEST_F(TicketLists, WhatAnotherTerminalHasRefundedIsNotRefundedAgain)
{
    order({.ticketId = "1", .items = {{longBlack, 1}, {croissant, 1}, {orangeJuice, 1}}});
    pay("1");
    screen.tap("Orders");
    screen.tap("PAID");
    // Marks one line of the ticket as refunded, as if the news came from a peer. The index follows
    // the order of the items above: 0 is the coffee, 2 the juice.
    const auto peerRefundsLine = [](std::size_t index) {
        OrderObject line = db().lines().getOrdersByTicketId("1").at(index);
        line.refund = 1;
        db().relay().updateOrderFromLocalSync(line);
    };
    peerRefundsLine(2);
    // Of 4.80 + 5.00 + 6.50, the juice is gone, which leaves 9.80.
    EXPECT_TRUE(screen.shows("Refund $9.80"));

    screen.tap("Long Black");
    screen.tap("Refund $4.80");
    unlock();
    screen.tap("Confirm");
    // The peer is quicker: it refunds the same coffee after the confirmation here but before the
    // method is chosen. The last tap must therefore look at the line again.
    peerRefundsLine(0);
    screen.tap("Cash");
    EXPECT_TRUE(screen.shows("Cannot Refund"));
    // The one record is the payment itself; the refused refund has written none.
    EXPECT_EQ(db().payments().getPaymentRecordByTicket("1").size(), 1U);
}

TEST_F(TicketLists, ATicketThatTwoTillsRefundedApartIsMarkedOverRefunded)
{
    order({.ticketId = "1"});
    pay("1");
    screen.tap("Orders");
    screen.tap("PAID");
    refund("Refund $4.80");
    EXPECT_FALSE(screen.has("Over-refunded"));
    // The other till refunded it too while the two could not reach each other.
    PaymentRecordObject theirs = PaymentAccess::newRecord("Cash", -4.8);
    // An id of its own keeps this record apart from the refund made here. The sum is then 4.80 -
    // 4.80 - 4.80, which is 4.80 too much given back.
    theirs.recordId = "peer refund";
    theirs.terminalId = sandbox::cafe::secondTerminalId;
    theirs.ticketId = "1";
    theirs.refund = 1;
    db().relay().updatePaymentRecordFromLocalSync(theirs);
    EXPECT_TRUE(screen.shows("Over-refunded by $4.80"));
    screen.pictureAtEverySize("over-refunded-ticket");
}

/// Two tills refund the same ticket at once. The test is the other till, at 127.0.0.2: as this one
/// asks for the ticket, it asks too, a moment earlier for ticket 1 and a moment later for 2.
TEST_F(TicketLists, OfTwoTillsRefundingOneTicketAtOnceExactlyOneRefunds)
{
    // This terminal listens on its own address, so that the other till can have the same port.
    Deployment deployment = Deployment::current();
    deployment.relayBindAddress = "127.0.0.1";
    Deployment::setCurrent(deployment);
    const int port = shop.port("other till").number();
    Pref::setAll({{prefs::localSync, true},
                  {prefs::subPosPort, QString::number(port)},
                  {prefs::subIps, R"([{"ip":"127.0.0.2"}])"}});
    // The addresses were set in the preferences just above, and the controller has to take them up
    // before it can reach the other till.
    Registry::find<GlobalStateController>().reloadPeerAddresses();
    // Declared before the link, whose handler writes to it, so it is destroyed after the link.
    QStringList heard;
    Tcp otherTill;
    otherTill.listen({"127.0.0.2", port},
                     [&](const LinkDelivery& delivery) { heard << delivery.message.body; });
    // Takes messages from the front until one has the wanted event, drops those before it, and
    // returns its data. What it passes over is lost to later calls, so events must be asked for in
    // the order in which they arrive.
    const auto nextHeard = [&](const char* event) {
        Json message;
        EXPECT_TRUE(waitUntil([&] {
            while (!heard.isEmpty() && member(message, "event") != event)
                message = parseJson(heard.takeFirst().toUtf8()).value_or(Json());
            return member(message, "event") == event;
        }));
        return member(message, "data");
    };
    // Hands a message straight to the relay's command handler, with the other till's address as
    // its sender, and waits until it has been dealt with.
    const auto fromOtherTill = [](const char* event, Json data) {
        const Json body{{"event", event}, {"data", std::move(data)}, {"my_ip", "127.0.0.2"}};
        finish(Registry::find<RelayCommand>().execute(jsonBytes(body), "127.0.0.2"));
    };
    for (const char* id : {"1", "2"}) {
        order({.ticketId = id, .items = {{longBlack, 1}}});
        pay(id);
    }
    screen.tap("Orders");
    screen.tap("PAID");
    for (const bool otherFirst : {true, false}) {
        SCOPED_TRACE(otherFirst);
        const QString id = otherFirst ? "1" : "2";
        screen.tap("#" + id);
        screen.tap("Long Black");
        // Forgets what was sent earlier, so that the next request heard belongs to this round.
        heard.clear();
        screen.tap("Refund $4.80");
        unlock();
        const Json asked = nextHeard("HOLD_TICKET");
        ASSERT_EQ(valueAs<QString>(member(asked, "ticketId")), id);
        const qint64 askedAt = member(asked, "askedAt").get<qint64>();
        // The other till's request is dated from this one's. If this till asked at 1000, the other
        // asked at 999 in the first round, and wins, or at 1001 in the second, and loses.
        fromOtherTill("HOLD_TICKET", {{"ticketId", id},
                                      {"requestId", "other"},
                                      {"askedAt", askedAt + (otherFirst ? -1 : 1)}});
        // Both tills go by the same rule: each answers the other as the other answers it.
        EXPECT_EQ(member(nextHeard("HOLD_TICKET_REPLY"), "granted"), otherFirst);
        // The answer names this till's own request, and is the opposite of the one this till gave,
        // so exactly one of the two may go on.
        fromOtherTill("HOLD_TICKET_REPLY",
                      {{"requestId", member(asked, "requestId")}, {"granted", !otherFirst}});
        if (otherFirst) {
            EXPECT_TRUE(screen.shows("This ticket is being paid or refunded on another terminal. "
                                     "Try again in a moment."));
            screen.tap("Close");
            EXPECT_EQ(db().payments().getPaymentRecordByTicket(id).size(), 1U);
            EXPECT_EQ(stored(id).ticketStatus, ticketStatuses::paid);
            // The other till gives up its hold on ticket 1 before the round ends.
            fromOtherTill("RELEASE_TICKET", {{"ticketId", id}});
        } else {
            screen.tap("Confirm");
            screen.tap("Cash");
            EXPECT_TRUE(screen.shows("Success"));
            screen.tapOutside();
            EXPECT_EQ(db().payments().getPaymentRecordByTicket(id).size(), 2U);
            EXPECT_EQ(stored(id).ticketStatus, ticketStatuses::refund);
            // The winner must let go of the ticket when it is done, and tell the other till so.
            EXPECT_EQ(valueAs<QString>(member(nextHeard("RELEASE_TICKET"), "ticketId")), id);
        }
        // The ledger of the ticket is its records.
        EXPECT_NEAR(stored(id).paid, db().payments().recordedAmount(id), 0.001);
    }
}

TEST_F(TicketLists, ARetailShopSettlesACoveredTicketByRefreshing)
{
    // The flavour is static and would outlast the test, so it is put back however the test ends.
    const auto restore = qScopeGuard([] { Config::appFlavor = Config::defaultFlavor; });
    Pref::set(prefs::selectedFlavor, "VANU_RETAIL");
    start();
    unlock();
    order({.ticketId = "1", .type = orderTypes::retail, .age = 1min});
    order({.ticketId = "2", .type = orderTypes::retail});
    // Only the record is stored, without settling the ticket as a payment would. Ticket 2 is thus
    // covered but still open, until Refresh notices it.
    PaymentRecordObject record = PaymentAccess::newRecord(paymentNames::cash, 4.8);
    record.ticketId = "2";
    db().payments().insertPaymentRecord(record);

    screen.tap("Side menu");
    screen.tap("Receipts");
    EXPECT_TRUE(screen.shows("ALL\nPAID\n"));
    EXPECT_EQ(listed(), "#2 #1");
    screen.tap("Refresh");
    EXPECT_EQ(listed(), "#1");

    navigator().push(OrdersRoute{});
    EXPECT_EQ(listed(), "#2");
    EXPECT_FALSE(screen.offers("PAID"));
    EXPECT_FALSE(screen.offers("Reprint Kitchen"));
    screen.picture("retail-receipts");
}

TEST_F(TicketLists, ATicketIsSentAgainToTheOtherTerminals)
{
    // Stands in for the real sender and notes only the types of what is sent, in order.
    struct Peers : RelaySender {
        QStringList sent;
        QStringList peerAddresses() override { return {}; }
        void emitSocketDataForSlaves(const QString& type, const Json&) override { sent << type; }
        Task<> emitSocketData(RelayedCopy, QString) override { co_return; }
    } peers;
    order({.ticketId = "1"});
    // Gives the ticket a customer, so that there is one to send along.
    db().tickets().updateTicketCustomer("1", db().customers().getAllCustomer().front().customerId);
    pay("1");
    clock.advance(1s);
    screen.tap("Orders");
    screen.tap("PAID");

    Pref::set(prefs::localSync, true);
    // It listens on the port that the shop keeps for it, which no other program holds.
    QTcpSocket probe;
    probe.connectToHost("127.0.0.1", shop.port("relay").number());
    EXPECT_TRUE(probe.waitForConnected(1000));
    // Declared after the peers, so it runs before they are destroyed and the database is never
    // left with a dangling sender.
    const auto restore = qScopeGuard([real = db().relaySender()] { db().setRelaySender(real); });
    db().setRelaySender(&peers);
    screen.tap("Send to other terminals");
    clock.advance(1s);
    // The whole list is compared, so the order counts too: the ticket goes last, after its
    // customer, payment and lines.
    EXPECT_EQ(peers.sent, (QStringList{"CUSTOMER", "PAYMENT_RECORD", "ORDER", "TICKET"}));
}

TEST_F(TicketLists, TheHeaderCopiesAndMailsTheTicket)
{
    order({.ticketId = "1", .type = orderTypes::delivery});
    screen.tap("Orders");
    screen.tap("Copy ticket id");
    // The plain id is copied, without the "#" of the short one.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1");

    screen.tap("Send by e-mail");
    // The ticket has no customer yet, so there is a question to skip first.
    screen.tap("Skip");
    const CustomerObject customer = db().customers().getAllCustomer().front();
    db().tickets().updateTicketCustomer("1", customer.customerId);
    EXPECT_TRUE(screen.shows(customer.name + " - " + customer.tel));
    screen.picture("delivery-ticket");

    screen.tap("Send by e-mail");
    const auto requests = [&] { return shop.backOffice().requests("POST", "email_invoice"); };
    // Waits for the request and also for the ticket's buttons to be back, so that the count below
    // is taken once sending is over.
    ASSERT_TRUE(runUntil([&] { return !requests().empty() && screen.offers("Pay"); }));
    ASSERT_EQ(requests().size(), 1U);
    const Json invoice = requests().front().json()["data"];
    EXPECT_EQ(textOf(invoice["customer_email"]), customer.email);
    EXPECT_EQ(invoice["orders"].size(), 1U);
}

TEST_F(TicketLists, InPortraitTheDetailTakesTheListsPlace)
{
    order({.ticketId = "1", .tableId = 1});
    // Resized before the route is pushed, so the page opens in portrait, with the list alone.
    screen.resize(1080, 1920);
    navigator().push(OrdersRoute{});
    EXPECT_FALSE(screen.offers("Pay"));
    screen.picture("ticket-list-portrait");
    screen.tap("#1");
    EXPECT_TRUE(screen.offers("Pay"));
    EXPECT_FALSE(screen.offers("#1"));
    screen.tap("Back");
    screen.tap("#1");

    pay("1");
    EXPECT_TRUE(screen.shows("No open tickets"));
    // Paying closed the detail by itself: a single Back now leaves the page, where before it led
    // from the detail to the list.
    screen.tap("Back");
    EXPECT_EQ(navigator().currentRouteName(), TableRoute::name);
}

} // namespace
} // namespace vanu::test
