// Readings of ours and of the floor, taken in turn.
#pragma once

#include "child.h"
#include "measures.h"
#include "samples.h"

namespace vanu::bench {

struct Pair {
    Samples ours;
    Samples floor;

    // Each side's median is taken on its own, so the two may come from different rounds.
    [[nodiscard]] Reading medians() const { return {ours.median(), floor.median()}; }
    [[nodiscard]] double ratio() const { return ours.median() / floor.median(); }
};

template <typename Ours, typename Floor>
[[nodiscard]] Pair inTurn(int rounds, Ours ours, Floor floor)
{
    Pair pair;
    for (int round = 0; round < rounds; ++round) {
        pair.ours.add(ours());
        pair.floor.add(floor());
    }
    return pair;
}

template <typename Ours>
[[nodiscard]] Pair againstRepaint(int rounds, Ours ours)
{
    // Started once, ahead of the rounds, and kept until they end, so no reading includes the
    // window's start.
    BareWindow bare;
    return inTurn(rounds, ours, [&] { return bare.repaintMilliseconds(); });
}

[[nodiscard]] inline QString noted(const QString& what, double milliseconds)
{
    // Two decimals: "tap" and 1.234 give "tap 1.23 ms".
    return QString("%1 %2 ms").arg(what).arg(milliseconds, 0, 'f', 2);
}

} // namespace vanu::bench
