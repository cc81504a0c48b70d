// Repeated readings of one quantity, and the stopwatch that takes them.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace vanu::bench {

using Stopwatch = std::chrono::steady_clock;

[[nodiscard]] inline double inMilliseconds(std::chrono::nanoseconds duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

template <typename Work>
[[nodiscard]] double millisecondsOf(Work work)
{
    const Stopwatch::time_point start = Stopwatch::now();
    work();
    return inMilliseconds(Stopwatch::now() - start);
}

class Samples {
public:
    void add(double reading)
    {
        // Each reading goes in at its sorted place, so percentile can index straight in.
        m_sorted.insert(std::ranges::upper_bound(m_sorted, reading), reading);
    }

    /// By nearest rank.
    [[nodiscard]] double percentile(int percent) const
    {
        // Rounds the rank up before making it an index: for 21 readings at 50 percent, (1050 + 99)
        // / 100 is 11, hence index 10. With no readings, or 0 percent, the index wraps round and
        // at() throws.
        return m_sorted.at((m_sorted.size() * percent + 99) / 100 - 1);
    }
    [[nodiscard]] double median() const { return percentile(50); }

private:
    std::vector<double> m_sorted;
};

} // namespace vanu::bench
