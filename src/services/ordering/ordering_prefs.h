// The settings of order entry.
#pragma once

#include "store/pref_keys.h"

namespace vanu::prefs {

// Item entry
inline constexpr BoolPref mergeOrder{"MERGE_ORDER"};
inline constexpr BoolPref autoModifier{"AUTO_MODIFIER"};
// Has an effect in OrderSession::modifierValidation only while autoModifier is on as well.
inline constexpr BoolPref modifierValidation{"MODIFIER_VALIDATION"};
inline constexpr BoolPref modifierForceSelection{"MODIFIER_FORCE_SELECTION"};
inline constexpr BoolPref autoPriceTagPopup{"AUTO_PRICE_TAG_POPUP"};
inline constexpr BoolPref scaleLabelBarcodes{"CAS_BARCODE"};

// Ticket actions
inline constexpr BoolPref voidReasonMandatory{"VOID_REASON_MANDATORY"};
// When on, confirmFastPay asks before it accepts; when off, cash that covers the order is accepted
// without a question.
inline constexpr BoolPref alertOnFastCash{"ALERT_ON_FASTCASH"};
/// Also the end of one key for each order type: "takeoutPAGER_ON_POS".
inline constexpr BoolPref pagerOnPos{"PAGER_ON_POS"};

// What the screen offers
inline constexpr BoolPref fastCash{"FAST_CASH"};
inline constexpr BoolPref showPromoCheck{"SHOW_PROMO_CHECK"};
inline constexpr BoolPref comboVisibility{"COMBO_VISIBILITY"};
inline constexpr BoolPref showLogoutButton{"SHOW_LOGOUT_BUTTON"};
inline constexpr BoolPref displayPosName{"DISPLAY_POS_NAME"};

// The menu's layout
inline constexpr TextPref modifierColumns{"MODIFIER_COLUMNS", "5"};
// The sizes in this group are numbers held as text, so a default is written as text too and a
// reader has to convert it.
inline constexpr TextPref categoryNameSize{"CATEGORY_NAME", "16"};
inline constexpr TextPref categoryButtonHeight{"CATEGORY_BUTTON_HEIGHT", "100"};
// The only switch here that is given a value of its own; the others name just their key.
inline constexpr BoolPref gridStyleCategory{"GRIDSTYLECATEGORY", true};
inline constexpr BoolPref subCategoryTwoLine{"SUB_CATEGORY_TWO_LINE"};
// The key text is what a stored setting is found by, so it has to stay letter for letter, as do
// the keys of the two heights below.
inline constexpr BoolPref enlargedSubCategory{"ENLARDED_SUB_CATEGORY"};
inline constexpr TextPref subCategorySingleHeight{"ENLARDED_SUB_CATEGORY_SINGLE_HEIGHT", "70"};
inline constexpr TextPref subCategoryDoubleHeight{"ENLARDED_SUB_CATEGORY_DOUBLE_HEIGHT", "100"};
inline constexpr BoolPref hideSubCategoryAll{"HIDE_SUBCATEGORY_ALL"};

} // namespace vanu::prefs
