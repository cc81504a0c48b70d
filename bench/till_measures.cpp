/*
 * Measures a running till in this process and sets each result beside a floor: a bare repaint, a
 * bare store's commit, the size of the reply, or the same action in another shop. Each measure
 * starts a Till on the shop's folder first, because the database and settings it then uses are
 * those of the running terminal. Product syncs run through the real event loop, against a reply
 * made beforehand so that building it stays out of the time.
 */
#include "bare_store.h"
#include "child.h"
#include "measures.h"
#include "pairs.h"
#include "samples.h"
#include "services/backoffice/sync_controller.h"
#include "till.h"

#include <QEventLoop>

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace vanu::bench {
namespace {

// Emptying the table and setting its stamp to "0" makes the sync start from nothing, so that each
// round stores the whole menu. Whatever the emptying set off is settled before the clock starts.
double timeProductSync(int products)
{
    Till::db().box<ProductObject>().removeAll();
    Pref::set(TextPref{rowOf(DownTable::Products).timeKey}, "0");
    test::settle();
    const double milliseconds = millisecondsOf([] {
        const Task<SyncOutcome> run =
            Registry::find<SyncController>().downSync(DownTable::Products);
        // The task goes on in this thread's event loop, so events have to be handled while
        // waiting. WaitForMoreEvents sleeps between them instead of spinning.
        while (!run.isReady())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    require(Till::db().box<ProductObject>().query().count() == products,
            "The products were not stored");
    return milliseconds;
}

/// The back office serves the whole menu from a reply made once.
sandbox::Reply readyMadeProducts(Shop& shop)
{
    sandbox::BackOffice& office = shop.backOffice();
    const QString stamp = SyncController::getLastSyncTime(rowOf(DownTable::Products).timeKey);
    auto reply = sandbox::Reply::json(
        {{"status", true}, {"data", office.rows("product")}, {"lastUpdatedTime", stamp}});
    office.route("GET", "product", [reply](const sandbox::Request&) { return reply; });
    return reply;
}

/// Watches this process's resident size from a thread of its own while it lives.
class ResidentPeak {
public:
    // The peak starts from the same reading as the start, so the rise is never below zero.
    ResidentPeak() : m_start(residentBytes()), m_peak(m_start)
    {
        m_watcher = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                m_peak = std::max(m_peak.load(), residentBytes());
                std::this_thread::sleep_for(1ms);
            }
        });
    }

    // Call it once, as joining the same thread again would throw. After the join the peak no
    // longer changes.
    [[nodiscard]] double riseMegabytes()
    {
        m_watcher.request_stop();
        m_watcher.join();
        return static_cast<double>(m_peak - m_start) / (1 << 20);
    }

private:
    static qint64 residentBytes()
    {
        std::ifstream statm("/proc/self/statm");
        qint64 size = 0;
        qint64 resident = 0;
        // The kernel counts in pages, and the resident size is the second field; the first is read
        // only to get past it.
        statm >> size >> resident;
        return resident * sysconf(_SC_PAGESIZE);
    }

    qint64 m_start;
    std::atomic<qint64> m_peak;
    // Declared last so that it is destroyed first: its destructor stops and joins the thread while
    // m_peak still exists.
    std::jthread m_watcher;
};

/// Adds readings of the everyday actions to one side of each pair.
void sampleEverydayActions(const Shop& shop, std::map<QString, Pair>& pairs, Samples Pair::* side)
{
    Till till(shop.folder());
    const auto sample = [&](const char* name, const std::function<double()>& action) {
        for (int round = 0; round < 15; ++round)
            (pairs[name].*side).add(action());
    };
    sample("send", [&] { return till.timeSend(); });
    sample("floor reload", [&] { return till.timeFloorReload(); });
    sample("poll", [&] { return till.timeIdlePoll(); });
    // The actions on the floor have to be over by now, as this leaves the floor for the order in
    // which taps are timed.
    till.startOrder("Table 9", 29);
    sample("tap", [&] { return till.timeProductTap(); });
}

} // namespace

Reading openOrdering(Shop& shop)
{
    Till till(shop.folder());
    const Pair pair = againstRepaint(101, [&] { return till.timeOpeningTable(); });
    return {pair.ours.median(), pair.floor.median(), noted("slowest", pair.ours.percentile(100))};
}

Reading tapToPaint(Shop& shop)
{
    Till till(shop.folder());
    till.startOrder("Table 9", 29);
    const Pair pair = againstRepaint(1000, [&] { return till.timeProductTap(); });
    return {pair.ours.percentile(99), pair.floor.median(), noted("median", pair.ours.median())};
}

Reading search(Shop& shop)
{
    Till till(shop.folder());
    till.startOrder("Table 9", 0);
    BareWindow bare;
    const QString pattern = "Special NNNN";
    std::vector<Samples> keystrokes(pattern.size());
    Samples floor;
    // The numbers run from 1000 to 1000 + 287 * 30 = 9610, so each name has the pattern's twelve
    // characters. A number of five digits would index past the end of keystrokes.
    for (int round = 0; round < 31; ++round) {
        // The word matches nearly the whole menu. The number brings tiles not painted before.
        const QString name = QString("Special %1").arg(1000 + 287 * round);
        till.screen.fill("Search or scan", {});
        for (int index = 0; index < name.size(); ++index) {
            keystrokes[index].add(till.timeKeystroke(name[index]));
            floor.add(bare.repaintMilliseconds());
        }
        require(till.screen.offers(name, "Products"), "The search did not find " + name);
    }
    // The note shows what had been typed by then: index 8 gives "Special N".
    const auto slowest = std::ranges::max_element(keystrokes, {}, &Samples::median);
    return {slowest->median(), floor.median(),
            "at \"" + pattern.left(slowest - keystrokes.begin() + 1) + '"'};
}

Reading sendTicket(Shop& shop)
{
    Till till(shop.folder());
    // The first send is not timed. It leaves a ticket with ten lines in the store for lastRows to
    // copy.
    std::ignore = till.timeSend();
    const QString storeFile = Till::db().store().database().path();
    const Json tickets = lastRows(storeFile, "TicketsObject", 1);
    const Json lines = lastRows(storeFile, "OrderObject", 10);

    BareStore bare(shop.folder() + "/bare_tickets.sqlite");
    bare.makeTable("tickets", tickets.front());
    bare.makeTable("lines", lines.front());
    const auto commit = [&] { bare.commit({{"tickets", &tickets}, {"lines", &lines}}); };
    // A new log file grows with each commit, which costs more than a log in use does.
    for (int round = 0; round < 1000; ++round)
        commit();
    return inTurn(
               201, [&] { return till.timeSend(); }, [&] { return millisecondsOf(commit); })
        .medians();
}

Reading downSync(Shop& shop)
{
    const Till till(shop.folder());
    const sandbox::Reply reply = readyMadeProducts(shop);
    const Json products = shop.backOffice().rows("product");
    BareStore bare(shop.folder() + "/bare_products.sqlite");
    const auto timeBareSync = [&] {
        bare.makeTable("products", products.front());
        // The table is made before this clock starts, but parsing is timed, because the till has
        // to parse the same reply.
        return millisecondsOf([&] {
            const Json parsed = parseJson(reply.body).value();
            bare.commit({{"products", &parsed["data"]}});
        });
    };
    const int rounds = shop.size().products > 100'000 ? 5 : 21;
    return inTurn(
               rounds, [&] { return timeProductSync(shop.size().products); }, timeBareSync)
        .medians();
}

Reading downSyncMemory(Shop& shop)
{
    const Till till(shop.folder());
    const sandbox::Reply reply = readyMadeProducts(shop);
    // Gives freed heap back to the system. Otherwise the sync could fill pages that are already
    // resident, and the rise would come out too small.
    malloc_trim(0);
    ResidentPeak peak;
    std::ignore = timeProductSync(shop.size().products);
    return {peak.riseMegabytes(), static_cast<double>(reply.body.size()) / (1 << 20)};
}

Reading growth(Shop& shop, Shop& cafe)
{
    std::map<QString, Pair> pairs;
    // The two shops take turns, so that a slow spell of the machine falls on both. Each side gets
    // 9 * 15 = 135 readings of an action.
    for (int round = 0; round < 9; ++round) {
        sampleEverydayActions(shop, pairs, &Pair::ours);
        sampleEverydayActions(cafe, pairs, &Pair::floor);
    }
    QStringList ratios;
    for (const auto& [name, pair] : pairs)
        ratios << QString("%1 %2").arg(name).arg(pair.ratio(), 0, 'f', 2);
    const auto all = pairs | std::views::values;
    Reading worst = std::ranges::max(all, {}, &Pair::ratio).medians();
    worst.note = ratios.join(", ");
    return worst;
}

} // namespace vanu::bench
