// What a table's tile says about its open tickets.
#pragma once

#include "base/clock.h"
#include "model/table_data_model.h"

namespace vanu {

struct TableSummary {
    bool occupied = false;
    int guests = 0;
    /// What the tickets come to with their percentages, as a kiosk order with its coupon: what
    /// the table is charged.
    double amount = 0;
    /// Since the first ticket was made.
    std::chrono::minutes elapsed{0};
    /// The table has waited longer than its alert time.
    bool alert = false;

    /// As of now.
    [[nodiscard]] static TableSummary of(const TableDataModel& model);

    /// "01:05", "125:00".
    [[nodiscard]] QString elapsedText() const;
};

} // namespace vanu
