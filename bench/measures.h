// The rows of the benchmark, which docs/benchmark.md defines. Each takes its readings and those of
// its floor in turn, so that whatever else the machine does falls on both.
#pragma once

#include "shop.h"

namespace vanu::bench {

inline constexpr ShopSize bigShopSize{.products = 10'000, .tickets = 20'000};

struct Shops {
    Shop cafe;
    Shop big;
};

struct Reading {
    double ours = 0;
    double floor = 0;
    /// For the printed table.
    QString note;
};

// Of other processes.
[[nodiscard]] Reading coldStart(Shops& shops);
[[nodiscard]] Reading memory(Shops& shops);
[[nodiscard]] Reading memoryDrift(Shops& shops);
/// The process that `memoryDrift` watches: it makes as many sales as each line of its input says.
void sellOnRequest(const QString& shopFolder);

// Of the application in this process.
[[nodiscard]] Reading openOrdering(Shops& shops);
[[nodiscard]] Reading tapToPaint(Shops& shops);
[[nodiscard]] Reading search(Shops& shops);
[[nodiscard]] Reading sendTicket(Shops& shops);
[[nodiscard]] Reading downSync(Shops& shops);
[[nodiscard]] Reading growth(Shops& shops);

} // namespace vanu::bench
