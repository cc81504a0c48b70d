// The rows of screens beyond the till's ordering: the report, the kitchen display, the kiosk and
// the settings' search.

#include "pairs.h"
#include "services/kitchen_display/kds_controller.h"
#include "till.h"
#include "ui/navigator.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace vanu::bench {
namespace {

constexpr int cardsOpen = 40;

/// Ticket count, sales and payments by name, of one day, as the terminal report sums them.
double millisecondsOfBareReport(const SQLite::Database& store, const Period& day)
{
    return millisecondsOf([&] {
        SQLite::Statement tickets(store, "SELECT ticketStatus, count(*), sum(subtotal),"
                                         " sum(discount), sum(surcharge), sum(guest)"
                                         " FROM TicketsObject WHERE payAt >= ? AND payAt < ?"
                                         " GROUP BY ticketStatus");
        // Without a GROUP BY this gives one row even on a day without voids; its sum is then NULL,
        // which reads as 0.
        SQLite::Statement voids(store, "SELECT count(*), sum(productCount * tempRate)"
                                       " FROM OrderObject JOIN TicketsObject USING (ticketId)"
                                       " WHERE payAt >= ? AND payAt < ? AND voidItem = 1");
        SQLite::Statement payments(store, "SELECT name, sum(amount) FROM PaymentRecordObject"
                                          " WHERE date >= ? AND date < ? GROUP BY name");
        double sum = 0;
        // Column 1, counting from 0, is the ticket count in the first query and an amount in the
        // others. Their total means nothing by itself: it has the loop read a value from every row
        // and gives the check below something to test.
        for (SQLite::Statement* query : {&tickets, &voids, &payments}) {
            query->bind(1, static_cast<std::int64_t>(day.start.toMSecsSinceEpoch()));
            query->bind(2, static_cast<std::int64_t>(day.end.toMSecsSinceEpoch()));
            while (query->executeStep())
                sum += query->getColumn(1).getDouble();
        }
        require(sum > 0, "The store holds no sale of today");
    });
}

/// A ticket of five lines that the till has sent, as the relay hands over what arrives together.
void arriveFromTill(const QString& ticketId, const TicketsObject& like,
                    const std::vector<OrderObject>& lines)
{
    PeerRelay& relay = Till::db().relay();
    // The pattern is a ticket of the same store, so whatever identifies it is replaced before the
    // copy is sent.
    TicketsObject ticket = like;
    ticket.id = 0;
    ticket.ticketId = ticketId;
    ticket.transId = ticketId;
    ticket.shortId = '#' + ticketId;
    ticket.ticketStatus = ticketStatuses::unpaid;
    ticket.writeKds = {};
    ticket.createAt = ticket.updateAt = Clock::nowMs();
    std::vector<ReceivedRecord> burst{*relay.read(relayTypes::ticket, toJson(ticket))};
    // Each line is a copy, which leaves the pattern as it was for the next ticket. Numbers start
    // at 1: the lines of KD41 become KD41-1, KD41-2 and so on.
    for (int number = 0; OrderObject line : lines) {
        line.id = 0;
        line.ticketId = ticketId;
        line.orderId = line.transId = ticketId + '-' + QString::number(++number);
        line.updateAt = Clock::nowMs();
        burst.push_back(*relay.read(relayTypes::order, toJson(line)));
    }
    relay.storeReceived(burst);
}

} // namespace

// Times the tap on Terminal Report until its figures show, against the same day's sums queried
// straight from the store. The Till has to come first, since its database gives the path of that
// store.
Reading report(Shop& shop)
{
    Till till(shop.folder());
    const SQLite::Database store(Till::db().store().database().path().toStdString());
    const QDateTime today = Clock::now().date().startOfDay();
    const Period day{today, today.addDays(1)};
    const auto timeReport = [&] {
        till.screen.tap("More");
        // Looked up before the stopwatch starts, so that the search for the entry is not timed.
        const QPoint entry = till.screen.placeOf("Terminal Report");
        const double milliseconds = millisecondsToPainted([&] {
            till.screen.tapAt(entry);
            // The page counts as open once its ticket count is there and is not 0; a page shown
            // before its figures would otherwise end the wait too soon.
            require(test::waitUntil([&] {
                        const QString text = till.screen.text();
                        return isOn(TerminalReportRoute::name) && text.contains("Ticket Count\n")
                               && !text.contains("Ticket Count\n0\n");
                    }),
                    "The report did not open");
        });
        till.screen.tap("Back");
        return milliseconds;
    };
    return inTurn(21, timeReport, [&] { return millisecondsOfBareReport(store, day); }).medians();
}

// Times a ticket's arrival on a display that holds 40 others. Each round completes the ticket it
// sent, so the next one meets 40 open cards again.
Reading kitchenDisplay(Shop& shop)
{
    const Terminal display{.name = "Courtyard",
                           .folder = "kitchen",
                           .flavour = "KDS",
                           .landing = KitchenDisplayRoute::name};
    Till kitchen(shop.folder(), display);
    auto& kds = Registry::find<KdsController>();
    // The sales of the last hours are done; the kitchen has 40 open.
    while (!kds.pendingTickets().empty()) {
        // Walks a copy, since completing a ticket may change the very list that pendingTickets()
        // gives.
        for (const KdsTicket& held : std::vector(kds.pendingTickets()))
            kds.changeTicketStatus("COMPLETED", held.ticketId());
        test::settle();
    }
    const TicketsObject like = Till::db().box<TicketsObject>().query().first().value();
    const std::vector<OrderObject> lines =
        Till::db().box<OrderObject>().query().equal(&OrderObject::ticketId, like.ticketId).find();
    for (int card = 1; card <= cardsOpen; ++card)
        arriveFromTill(QString("KD%1").arg(card), like, lines);
    test::settle();
    require(std::ssize(kds.pendingTickets()) == cardsOpen, "The display does not hold 40 cards");

    int sent = cardsOpen;
    const Pair pair = againstRepaint(101, [&] {
        const QString ticketId = QString("KD%1").arg(++sent);
        const double milliseconds =
            millisecondsToPainted([&] { arriveFromTill(ticketId, like, lines); });
        require(kds.ticket(ticketId).has_value(), "The card did not come");
        kds.changeTicketStatus("COMPLETED", ticketId);
        test::settle();
        return milliseconds;
    });
    return {pair.ours.median(), pair.floor.median(), noted("slowest", pair.ours.percentile(100))};
}

Reading kioskMenu(Shop& shop)
{
    const Terminal kiosk{.name = "Kiosk", .folder = "kiosk", .landing = KioskRoute::name};
    Till till(shop.folder(), kiosk);
    till.screen.resize(1080, 1920);
    till.screen.tapAt({540, 1500});
    till.screen.tap("TAKE OUT");
    till.screen.tapKeys("7");
    till.screen.tap("Continue");
    require(till.screen.shows("View My Orders"), "The kiosk's menu did not open");
    const QStringList categories{"Coffee", "Bakery"};
    int round = 0;
    const Pair pair = againstRepaint(101, [&] {
        // Incrementing first makes the order Bakery, Coffee, Bakery, so each round taps the
        // category that the last one did not. Tapping the open one again might paint nothing,
        // which millisecondsToPainted refuses.
        const QPoint category = till.screen.placeOf(categories[++round % 2]);
        return millisecondsToPainted([&] { till.screen.tapAt(category); });
    });
    return {pair.ours.median(), pair.floor.median(), noted("slowest", pair.ours.percentile(100))};
}

Reading settingsSearch(Shop& shop)
{
    Till till(shop.folder());
    std::ignore = navigator().push(SettingsSearchRoute{});
    require(test::waitUntil([] { return isOn(SettingsSearchRoute::name); }),
            "The search of the settings did not open");
    BareWindow bare;
    const QString query = "printer";
    // One set of readings for each letter, since the text searched for grows: index 0 holds the
    // times for "p", index 6 those for "printer".
    std::vector<Samples> keystrokes(query.size());
    Samples floor;
    for (int round = 0; round < 31; ++round) {
        // Emptied before each round, or the letters would add to the last round's query.
        till.screen.fill("Search", {});
        for (int index = 0; index < query.size(); ++index) {
            keystrokes[index].add(till.timeKeystroke(query[index]));
            // Taken right after each keystroke, so that both sides are measured under like
            // conditions; 31 rounds of seven letters give 217 readings.
            floor.add(bare.repaintMilliseconds());
        }
        require(!till.screen.text("Settings found").isEmpty(), "The search found nothing");
    }
    // Picks the letter with the highest median, the first of them on a tie. If that is index 2,
    // the note reads: at "pri".
    const auto slowest = std::ranges::max_element(keystrokes, {}, &Samples::median);
    return {slowest->median(), floor.median(),
            "at \"" + query.left(slowest - keystrokes.begin() + 1) + '"'};
}

} // namespace vanu::bench
