// The preferences of online orders.
#pragma once

#include "store/pref.h"

namespace vanu::prefs {

inline constexpr BoolPref autoAcceptOrder{"AUTO_ACCEPT_ORDER"};
inline constexpr BoolPref autoAcceptTableOrder{"AUTO_ACCEPT_TABLE_ORDER"};
/// The event handler opens the new-order dialog unless it is off; the poll's reminder, only when
/// it is on. Each reader passes its own default.
inline constexpr BoolPref showElapsedOnlineOrderDialog{"SHOW_ELAPSED_ONLINE_ORDER_DIALOG", true};
/// The back office spells this key so.
inline constexpr BoolPref onlineOrderPendingAlert{"ONLINE_ORDER_PEDING_ALERT", true};
inline constexpr BoolPref onlineOrderAcceptPrompt{"ONLINE_ORDER_ACCEPT_PROMPT"};
inline constexpr BoolPref reverseOrderSorting{"REVERSE_ORDER_SORTING"};
inline constexpr BoolPref onlineOrderStatusControl{"ONLINE_ORDER_STATUS_CONTROL"};
inline constexpr BoolPref kioskBufferTimeUsage{"KIOSK_BUFFER_TIME_USAGE"};

} // namespace vanu::prefs
