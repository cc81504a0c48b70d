// The preferences that several areas read. A key of one area is declared in that area.
#pragma once

#include "store/pref.h"

namespace vanu::prefs {

// Account, terminal and staff
inline constexpr BoolPref userLogged{"USER_LOGGED"};
inline constexpr TextPref token{"TOKEN"};
inline constexpr TextPref userId{"USER_ID", "0"};
inline constexpr TextPref userData{"USER_DATA"};
inline constexpr TextPref userName{"USER_NAME"};
inline constexpr TextPref mainTerminal{"MAIN_TERMINAL", "0"};
inline constexpr BoolPref markAsMainTerminal{"MARK_AS_MAIN_TERMINAL"};
inline constexpr BoolPref firstLogin{"FIRST_LOGIN", true};
inline constexpr BoolPref terminalLogged{"TERMINAL_LOGGED"};
inline constexpr TextPref terminalId{"TERMINAL_ID", "0"};
inline constexpr TextPref terminalData{"TERMINAL_DATA"};
// The back office keeps the settings under their keys, so misspelt ones must stay.
inline constexpr TextPref terminalName{"termoinal_name"};
inline constexpr TextPref terminalShortCode{"terminal_short_code"};
inline constexpr TextPref staffId{"STAFF_ID", "0"};
inline constexpr TextPref selectedFlavor{"SELECTED_FLAVOR", "VANU"};

// Sync, training and terminal links
inline constexpr BoolPref localSync{"LOCAL_SYNC"};
inline constexpr BoolPref trainingMode{"TRAINING_MODE"};
inline constexpr TextPref syncDuration{"SYNC_DURATION", "5"};
inline constexpr BoolPref prefDown{"PREFDOWN"};
inline constexpr TextPref prefCheckSum{"prefCheckSum_TIME"};
inline constexpr TextPref lastUpdated{"LAST_UPDATED", "0"};
inline constexpr TextPref manualIp{"MANUAL_IP"};
inline constexpr TextPref subPosPort{"SUB_POS_PORT", "4999"};
inline constexpr TextPref subIps{"SUB_IPS_NEW"};
inline constexpr TextPref cashUpSkipTerminals{"CASHUP_SKIP_TERMINALS"};
inline constexpr TextPref selectedExclusionTerminals{"SELECTED_EXCLUSION_TERMINALS"};
/// The shop's terminals as the back office last listed them, as JSON.
inline constexpr TextPref shopTerminals{"SHOP_TERMINALS"};

// Ticket creation and the menu
inline constexpr BoolPref centralShortId{"CENTRAL_SHORT_ID"};
inline constexpr BoolPref canProcessZeroOrder{"CAN_PROCESS_ZERO_ORDER", true};
inline constexpr BoolPref disableTableCover{"DISABLE_TABLE_COVER", true};
inline constexpr BoolPref altTableOption{"alt_table_option"};
inline constexpr BoolPref pinEnable{"PIN_ENABLE"};
inline constexpr TextPref sizesToHide{"SIZES_TO_HIDE"};
inline constexpr TextPref dineInCategories{"DINE-IN_CATEGORY", "[]"};
inline constexpr TextPref barCategories{"BAR_CATEGORY", "[]"};
inline constexpr TextPref takeoutCategories{"TAKEOUT_CATEGORY", "[]"};
inline constexpr TextPref deliveryCategories{"DELIVERY_CATEGORY", "[]"};

// Payment
inline constexpr TextPref paymentType{"PAYMENT_TYPE", "CASH"};
inline constexpr BoolPref eftposEnable{"EFTPOSENABLE", true};
inline constexpr TextPref cardServiceKey{"KEY"};
inline constexpr BoolPref allowVoidInPaidTicket{"ALLOW_VOID_IN_PAID_TICKET"};
inline constexpr BoolPref autoPrintReceipt{"AUTO_PRINT_RECEIPT"};
inline constexpr BoolPref surchargeEnable{"SURCHARGE_ENABLE"};
inline constexpr BoolPref variableTax{"VARIABLE_TAX"};
inline constexpr TextPref taxPercent{"TAX_PERCENT", "15"};

// The card payment in progress, from which start-up resumes an interrupted one
inline constexpr TextPref paymentStatus{"PAYMENT_STATUS", "COMPLETED"};
inline constexpr TextPref paymentIncompleteId{"PAYMENT_INCOMPLETE_ID"};
inline constexpr TextPref paymentPaid{"PAID", "0"};
inline constexpr TextPref paymentPaying{"PAYING", "0"};
inline constexpr TextPref paymentBalance{"BALANCE", "0"};
inline constexpr TextPref paymentInvoiceNo{"INVOICE_NO"};
inline constexpr TextPref paymentBackEnd{"TYPE"};
inline constexpr TextPref paymentController{"CONTROLLER"};
inline constexpr TextPref paymentCashOut{"PAYMENT_CASH_OUT"};
inline constexpr TextPref paymentEarlierCards{"PAYMENT_EARLIER_CARDS", "0"};

// Modes, devices and appearance
inline constexpr BoolPref isSelfKiosk{"IS_SELF_KIOS"};
inline constexpr TextPref kioskImages{"KIOSK_IMAGES"};
/// The main terminal hears of a kiosk order once it is paid, at the kiosk or later at a till.
inline constexpr BoolPref newOrderOnKioskNotification{"NEW_ORDER_ON_KIOSK_NOTIFICATION"};
inline constexpr BoolPref scale{"SCALE"};
inline constexpr BoolPref customerDisplay{"CUSTOMER_DISPLAY"};
inline constexpr TextPref customerDisplayId{"CUS_DIS_ID"};
inline constexpr TextPref printerRelay{"PRINTER_RELAY", "NONE"};
inline constexpr BoolPref containsChinese{"CONTAINS_CHINEESE"};
inline constexpr BoolPref autoLogout{"AUTO_LOGOUT"};
inline constexpr BoolPref darkTheme{"DARK_THEME", true};

} // namespace vanu::prefs
