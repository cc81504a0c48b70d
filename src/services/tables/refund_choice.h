// Which units of a settled ticket are to be refunded, and what they are worth.
#pragma once

#include "model/pricing.h"

namespace vanu {

/// Lines are named by their index. With none chosen, everything that is left is refunded.
class RefundChoice {
public:
    RefundChoice() = default;
    RefundChoice(const TicketsObject& ticket, std::vector<OrderModel> lines);

    [[nodiscard]] const std::vector<OrderModel>& lines() const { return m_lines; }

    /// Counts the line up to what is left of it, and then clears it. A line that is void or fully
    /// refunded cannot be chosen.
    void selectOrder(std::size_t index);
    [[nodiscard]] int getCount(std::size_t index) const;
    [[nodiscard]] LineSelection selection() const;

    /// With the ticket's percentages, in whole cents, and never more than is still paid.
    [[nodiscard]] double amount() const;
    /// A combo line that has units left is not chosen in full.
    [[nodiscard]] bool splitsCombo() const;

private:
    struct Chosen {
        std::size_t index;
        int units;
    };

    [[nodiscard]] double unitsRefunded(std::size_t index) const;

    std::vector<OrderModel> m_lines;
    Adjustments m_adjustments;
    double m_paid = 0;
    /// In the order of choosing.
    std::vector<Chosen> m_chosen;
};

} // namespace vanu
