// The states of a ticket, as they are stored and sent.
#pragma once

#include <QStringList>

#include <optional>

namespace vanu {

namespace ticketStatuses {
inline constexpr char unpaid[] = "UNPAID";
/// Open, and on a payment screen.
inline constexpr char hold[] = "HOLD";
inline constexpr char paid[] = "PAID";
inline constexpr char forceClose[] = "FORCE_CLOSE";
inline constexpr char voided[] = "VOID";
inline constexpr char refund[] = "REFUND";
inline constexpr char merged[] = "MERGED";
/// Put on the customer's account.
inline constexpr char later[] = "LATER";
inline constexpr char tab[] = "TAB";
} // namespace ticketStatuses

/// How far the kitchen is with an online order (`TicketsObject::order_state`).
namespace orderStates {
inline constexpr char ready[] = "ready";
inline constexpr char completed[] = "completed";
} // namespace orderStates

[[nodiscard]] inline QStringList openStatuses()
{
    return {ticketStatuses::unpaid, ticketStatuses::hold};
}

[[nodiscard]] inline bool isOpenStatus(const std::optional<QString>& status)
{
    return status == ticketStatuses::unpaid || status == ticketStatuses::hold;
}

} // namespace vanu
