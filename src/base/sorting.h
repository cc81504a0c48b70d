// A stable sort. GCC 12's std::stable_sort calls a deprecated function, which Clang reports.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace vanu {

/// Ascending by key, which is taken once for each item. Items with equal keys keep their order.
template <typename T, typename KeyOf>
[[nodiscard]] std::vector<T> sortedBy(std::vector<T> items, KeyOf keyOf)
{
    using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf&, const T&>>;
    std::vector<std::pair<Key, std::size_t>> order;
    order.reserve(items.size());
    for (const T& item : items)
        order.emplace_back(std::invoke(keyOf, item), order.size());
    std::sort(order.begin(), order.end());

    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& [key, index] : order)
        sorted.push_back(std::move(items[index]));
    return sorted;
}

} // namespace vanu
