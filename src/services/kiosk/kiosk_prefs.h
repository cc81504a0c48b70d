// The kiosk's own settings, as the kiosk settings page writes them.
#pragma once

#include "store/pref.h"

namespace vanu::prefs {

/// Product ids joined by ",", in the order they were added. Empty entries are kept.
inline constexpr TextPref kioskSelectedProducts{"KIOSK_SELECTED_PRODUCTS"};

// The idle return and the order-placed screen.
inline constexpr BoolPref autoBackNavSelfKiosk{"AUTO_BACK_NAV_SELFKIOSK", true};
inline constexpr TextPref autoBackNavDuration{"AUTO_BACK_NAV_SELFKIOSK_DURATION", "60"};
inline constexpr TextPref selfKioskLineOne{"SELF_KIOSK_LINE_ONE", "Thank You ! "};
inline constexpr TextPref selfKioskLineTwo{"SELF_KIOSK_LINE_TWO_TEXT", "Your Order Has Been"};
inline constexpr TextPref selfKioskLineThree{"SELF_KIOSK_LINE_THREE_TEXT", "Successfully Placed"};

// The tiles.
inline constexpr BoolPref kioskTitleInThreeLines{"KIOSK_PRODUCT_TITLE_IN_THREE_LINE"};
inline constexpr BoolPref showKioskPrices{"SHOW_PRODUCT_PRICING_KIOSK", true};
inline constexpr TextPref kioskCategoryHeight{"KIOSK_CATEGORY_HEIGHT", "60"};
inline constexpr BoolPref customiseButtonInKiosk{"CUSTOMISE_BUTTON_IN_KIOSK_PRODUCTS"};

// Starting an order.
inline constexpr BoolPref pagerOnKiosk{"PAGER_ON_KIOSK"};

// Checkout.
inline constexpr BoolPref eftposOnKiosk{"EFTPOS_ON_KIOSK", true};
inline constexpr BoolPref payAtCounter{"PAY_AT_COUNTER"};
inline constexpr TextPref disclaimerBody{"DISCAILMER_BODY"};
inline constexpr BoolPref kioskBufferTimeUsage{"KIOSK_BUFFER_TIME_USAGE"};
inline constexpr TextPref kioskBufferTime{"KIOSK_BUFFER_TIM", "0"};
inline constexpr TextPref kioskBufferFetchedAt{"KIOSK_LAST_BUFFER_TIME_FETCHED_TIMESTAMP", "0"};

} // namespace vanu::prefs
