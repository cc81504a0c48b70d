#include "bare_store.h"
#include "child.h"
#include "measures.h"
#include "samples.h"
#include "services/backoffice/sync_controller.h"
#include "till.h"

#include <QEventLoop>

namespace vanu::bench {
namespace {

struct Pair {
    Samples ours;
    Samples floor;

    [[nodiscard]] Reading medians() const { return {ours.median(), floor.median()}; }
    [[nodiscard]] double ratio() const { return ours.median() / floor.median(); }
};

template <typename Ours, typename Floor>
Pair inTurn(int rounds, Ours ours, Floor floor)
{
    Pair pair;
    for (int round = 0; round < rounds; ++round) {
        pair.ours.add(ours());
        pair.floor.add(floor());
    }
    return pair;
}

template <typename Ours>
Pair againstRepaint(int rounds, Ours ours)
{
    BareWindow bare;
    return inTurn(rounds, ours, [&] { return bare.repaintMilliseconds(); });
}

QString noted(const QString& what, double milliseconds)
{
    return QString("%1 %2 ms").arg(what).arg(milliseconds, 0, 'f', 2);
}

double timeProductSync()
{
    Till::db().box<ProductObject>().removeAll();
    Pref::set(TextPref{rowOf(DownTable::Products).timeKey}, "0");
    test::settle();
    const double milliseconds = millisecondsOf([] {
        const Task<SyncOutcome> run =
            Registry::find<SyncController>().downSync(DownTable::Products);
        while (!run.isReady())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    require(Till::db().box<ProductObject>().query().count() == bigShopSize.products,
            "The products were not stored");
    return milliseconds;
}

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
    till.startOrder("Table 9", 29);
    sample("tap", [&] { return till.timeProductTap(); });
}

} // namespace

Reading openOrdering(Shops& shops)
{
    Till till(shops.big.folder());
    const Pair pair = againstRepaint(101, [&] { return till.timeOpeningTable(); });
    return {pair.ours.median(), pair.floor.median(), noted("slowest", pair.ours.percentile(100))};
}

Reading tapToPaint(Shops& shops)
{
    Till till(shops.big.folder());
    till.startOrder("Table 9", 29);
    const Pair pair = againstRepaint(1000, [&] { return till.timeProductTap(); });
    return {pair.ours.percentile(99), pair.floor.median(), noted("median", pair.ours.median())};
}

Reading search(Shops& shops)
{
    Till till(shops.big.folder());
    till.startOrder("Table 9", 0);
    BareWindow bare;
    const QString pattern = "Special NNNN";
    std::vector<Samples> keystrokes(pattern.size());
    Samples floor;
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
    const auto slowest = std::ranges::max_element(keystrokes, {}, &Samples::median);
    return {slowest->median(), floor.median(),
            "at \"" + pattern.left(slowest - keystrokes.begin() + 1) + '"'};
}

Reading sendTicket(Shops& shops)
{
    Till till(shops.big.folder());
    std::ignore = till.timeSend();
    const QString storeFile = Till::db().store().database().path();
    const Json tickets = lastRows(storeFile, "TicketsObject", 1);
    const Json lines = lastRows(storeFile, "OrderObject", 10);

    BareStore bare(shops.big.folder() + "/bare_tickets.sqlite");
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

Reading downSync(Shops& shops)
{
    const Till till(shops.big.folder());
    sandbox::BackOffice& office = shops.big.backOffice();
    const Json products = office.rows("product");
    const QString stamp = SyncController::getLastSyncTime(rowOf(DownTable::Products).timeKey);
    const auto reply =
        sandbox::Reply::json({{"status", true}, {"data", products}, {"lastUpdatedTime", stamp}});
    office.route("GET", "product", [reply](const sandbox::Request&) { return reply; });

    BareStore bare(shops.big.folder() + "/bare_products.sqlite");
    const auto timeBareSync = [&] {
        bare.makeTable("products", products.front());
        return millisecondsOf([&] {
            const Json parsed = parseJson(reply.body).value();
            bare.commit({{"products", &parsed["data"]}});
        });
    };
    return inTurn(21, timeProductSync, timeBareSync).medians();
}

Reading growth(Shops& shops)
{
    std::map<QString, Pair> pairs;
    for (int round = 0; round < 9; ++round) {
        sampleEverydayActions(shops.big, pairs, &Pair::ours);
        sampleEverydayActions(shops.cafe, pairs, &Pair::floor);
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
