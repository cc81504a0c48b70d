/*
 * Measures programs in processes of their own, by time to first frame or resident memory.
 * coldStart and memory set the terminal against a bare window; memoryDrift sets one process
 * against its earlier self. For that it runs this program again with --sell, where sellOnRequest
 * answers each number with a line once the sales are made.
 */
#include "child.h"
#include "config/config.h"
#include "measures.h"
#include "samples.h"
#include "till.h"

#include <QTest>

#include <iostream>

namespace vanu::bench {

Reading coldStart(Shop& shop)
{
    Samples ours;
    Samples floor;
    for (int round = 0; round < 31; ++round) {
        // The bare window is a temporary, gone before the terminal starts, so the two never run
        // together.
        floor.add(BareWindow().millisecondsToFirstFrame());
        const ProbedWindow terminal("vanu", Till::arguments(shop.folder()));
        require(terminal.firstFrameShowed(Config::splashText()), "The first frame was no splash");
        ours.add(terminal.millisecondsToFirstFrame());
    }
    return {ours.median(), floor.median()};
}

Reading memory(Shop& shop)
{
    ProbedWindow terminal("vanu", Till::arguments(shop.folder()));
    for (const QChar key : QString(sandbox::cafe::managerPin))
        terminal.tap(key);
    terminal.tap("Table 9");
    terminal.tap("Long Black");
    QTest::qWait(2000); // For the sync that follows the PIN, and whatever it brings.
    return {terminal.residentMegabytes(), BareWindow().residentMegabytes()};
}

Reading memoryDrift(Shop& shop)
{
    // Counted before the child exists, so the check below covers its sales.
    const std::size_t paymentsBefore = shop.backOffice().count("paymentrecord");
    Child seller(QCoreApplication::applicationFilePath(), {"--sell", shop.folder()});
    const auto afterSelling = [&](int sales) {
        std::ignore = seller.ask(QString::number(sales));
        return seller.residentMegabytes();
    };
    const double early = afterSelling(100);
    // Adds to the first 100, so this reading comes after 1,000 sales in all.
    const double late = afterSelling(900);
    require(shop.backOffice().count("paymentrecord") == paymentsBefore + 1000,
            "The back office does not hold every sale");
    return {late, early};
}

void sellOnRequest(const QString& shopFolder)
{
    Till till(shopFolder);
    // Ends when the parent closes its input; endl flushes the answer the parent is waiting for.
    for (int sales = 0; std::cin >> sales; std::cout << "sold" << std::endl) {
        for (int sale = 0; sale < sales; ++sale) {
            till.startOrder("Table 9", 1 + sale % 3);
            till.screen.tap("$20");
            till.screen.tap("Close");
            till.catchUp();
        }
    }
}

} // namespace vanu::bench
