// The rows of the benchmark, which docs/benchmark.md defines. Each takes its readings and those of
// its floor in turn, so that whatever else the machine does falls on both.
#pragma once

#include "shop.h"

#include <optional>

namespace vanu::bench {

/// The shops of one run, each made when a row first needs it.
class Shops {
public:
    explicit Shops(QString folder) : m_folder(std::move(folder)) {}

    [[nodiscard]] Shop& cafe() { return made(m_cafe, {.name = "cafe"}); }
    /// About 1,430 products a category.
    [[nodiscard]] Shop& big()
    {
        return made(m_big, {.name = "big", .products = 10'000, .tickets = 20'000});
    }
    /// About 1,000 products a category.
    [[nodiscard]] Shop& huge()
    {
        return made(m_huge,
                    {.name = "huge", .products = 300'000, .categories = 300, .tickets = 100'000});
    }

private:
    Shop& made(std::optional<Shop>& shop, const ShopSize& size)
    {
        if (!shop)
            shop.emplace(m_folder + '/' + size.name, size);
        return *shop;
    }

    QString m_folder;
    std::optional<Shop> m_cafe;
    std::optional<Shop> m_big;
    std::optional<Shop> m_huge;
};

struct Reading {
    double ours = 0;
    double floor = 0;
    /// For the printed table.
    QString note;
};

// Of other processes.
[[nodiscard]] Reading coldStart(Shop& shop);
[[nodiscard]] Reading memory(Shop& shop);
[[nodiscard]] Reading memoryDrift(Shop& shop);
/// The process that `memoryDrift` watches: it makes as many sales as each line of its input says.
void sellOnRequest(const QString& shopFolder);

// Of the application in this process.
[[nodiscard]] Reading openOrdering(Shop& shop);
[[nodiscard]] Reading tapToPaint(Shop& shop);
[[nodiscard]] Reading search(Shop& shop);
[[nodiscard]] Reading sendTicket(Shop& shop);
[[nodiscard]] Reading downSync(Shop& shop);
/// The largest rise of this process's resident size while the products come down, against the
/// size of the reply.
[[nodiscard]] Reading downSyncMemory(Shop& shop);
[[nodiscard]] Reading growth(Shop& shop, Shop& cafe);
[[nodiscard]] Reading report(Shop& shop);
[[nodiscard]] Reading kitchenDisplay(Shop& shop);
[[nodiscard]] Reading kioskMenu(Shop& shop);
[[nodiscard]] Reading settingsSearch(Shop& shop);
/// A peer's queue of relayed records taken while the till is tapped.
[[nodiscard]] Reading relayQueue(Shop& shop);
/// The taps' 99th percentile while re-send rounds read the delivery queue, against a repaint.
[[nodiscard]] Reading tapsDuringResend(Shop& shop);

} // namespace vanu::bench
