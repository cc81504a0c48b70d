// The settings of the floor, its menus and the ticket lists.
#pragma once

#include "store/pref_keys.h"

namespace vanu::prefs {

/// "auto" or a number.
inline constexpr TextPref tableColumns{"TABLE_COLUMNS", "auto"};
/// Despite the key, the id of a table group.
inline constexpr TextPref lastSelectedTableGroup{"LAST_SELECTED_TABLE"};
inline constexpr BoolPref autoPickTable{"DONT_SHOW_TABLES", true};

inline constexpr BoolPref enableTable{"ENABLE_TABLE", true};
inline constexpr BoolPref enableDelivery{"ENABLE_DELIVERY", true};
inline constexpr BoolPref enableTakeout{"ENABLE_TAKEOUT", true};
inline constexpr BoolPref enableBar{"ENABLE_BAR", true};
inline constexpr BoolPref enablePickup{"ENABLE_PICKUP"};
inline constexpr BoolPref enableOnlineOrder{"ENABLE_ONLINE_ORDER"};
inline constexpr BoolPref hideDineInFromHome{"hide_dine_in_from_home"};

inline constexpr BoolPref shiftOption{"SHIFT_OPTION"};
inline constexpr BoolPref cashOutEnabled{"CASH_OUT_ENABLED"};
inline constexpr BoolPref showTableBookings{"TABLE_VISIBILITY"};
inline constexpr BoolPref showCashIn{"CASH_IN_VISIBILITY"};
inline constexpr BoolPref showTimeSheet{"TIME_SHEET_VISIBILITY"};

inline constexpr BoolPref printBillOnUnpaidScreen{"PRINT_BILL_ON_UNPAID_SCREEN", true};

} // namespace vanu::prefs
