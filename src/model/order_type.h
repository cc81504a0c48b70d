// The kinds of order (`TicketsObject::ticketType`), as they are stored and sent.
#pragma once

#include <QString>

namespace vanu {

namespace orderTypes {
inline constexpr char dining[] = "dining";
inline constexpr char takeout[] = "takeout";
inline constexpr char delivery[] = "delivery";
inline constexpr char bar[] = "bar";
inline constexpr char retail[] = "retail";
inline constexpr char pickup[] = "PICKUP";
inline constexpr char onlineDelivery[] = "ONLINE_DELIVERY";
inline constexpr char onlineTakeAway[] = "ONLINE_TAKE_AWAY";
inline constexpr char onlineOrder[] = "ONLINE_ORDER";
inline constexpr char onlineOrderNew[] = "ONLINE_ORDER_NEW";
inline constexpr char onlinePickup[] = "ONLINE_PICKUP";
inline constexpr char kioskDineIn[] = "kiosk_dine_in";
inline constexpr char kioskTakeout[] = "kiosk_takeout";
} // namespace orderTypes

/// Also true for online types that this terminal does not know by name.
[[nodiscard]] inline bool isOnlineOrderType(const QString& type)
{
    return type.contains("online", Qt::CaseInsensitive);
}

} // namespace vanu
