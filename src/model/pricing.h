// What lines and tickets cost. Nothing here rounds: compare and show the results in whole cents.
#pragma once

#include "model/order_model.h"
#include "model/tickets_object.h"

namespace vanu {

/// Unit price times count, less the line's discount, plus the note price and the modifiers, neither
/// of which is multiplied by the count.
[[nodiscard]] double lineAmount(const OrderModel& line);
/// For some of the line's units: the whole note price, and their share of the modifiers.
[[nodiscard]] double lineAmount(const OrderModel& line, double units);
/// Only the product's part of `lineAmount`.
[[nodiscard]] double discountedPrice(const OrderModel& line);

/// All the lines, void ones included.
[[nodiscard]] double getTotal(const std::vector<OrderModel>& lines);
[[nodiscard]] double getVoidTotal(const std::vector<OrderModel>& lines);
/// The lines that are not void.
[[nodiscard]] double subtotalOf(const std::vector<OrderModel>& lines);
/// The lines that are not void, less their returned units: what a ticket's total is worked out
/// over.
[[nodiscard]] double keptSubtotalOf(const std::vector<OrderModel>& lines);
[[nodiscard]] double selectionAmount(const LineSelection& selection);
/// Whether two readings of a ticket's lines agree on their amounts, voids and refunds.
[[nodiscard]] bool areWorthTheSame(const std::vector<OrderModel>& earlier,
                                   const std::vector<OrderModel>& later);

/// A ticket's percentages, each of them of the subtotal.
struct Adjustments {
    double surcharge = 0;
    double discount = 0;
    double gratuity = 0;
};

[[nodiscard]] Adjustments adjustmentsOf(const TicketsObject& ticket);
/// What the customer pays.
[[nodiscard]] double ticketTotal(double subtotal, const Adjustments& adjustments);

/// Gives each combo line the discounted price of all the lines of its combo together.
void setComboCombinedPrices(std::vector<OrderModel>& lines);

namespace utils {
/// The total that lists show. Void lines count only on a void ticket.
[[nodiscard]] double ticketPrice(const TicketsObject& ticket, const std::vector<OrderModel>& lines,
                                 bool withoutAdjustments = false);
} // namespace utils

} // namespace vanu
