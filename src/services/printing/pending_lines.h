// The order lines that are on their way to a printer, but not yet marked as printed.
#pragma once

#include "model/order_model.h"

#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace vanu {

/// Keeps a second request from making the kitchen cook the same food again.
class PendingLines {
public:
    /// The lines are pending until its last copy is destroyed.
    using Hold = std::shared_ptr<void>;

    [[nodiscard]] Hold hold(const QString& printerType, const std::vector<OrderModel>& lines);

    /// A line that has been voided since is news to the kitchen, and so not pending.
    [[nodiscard]] bool contains(const QString& printerType, const OrderModel& line) const;

private:
    using Key = std::tuple<QString, std::optional<QString>, bool>;

    std::multiset<Key> m_keys;
};

} // namespace vanu
