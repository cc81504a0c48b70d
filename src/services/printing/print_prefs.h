// The preferences of printing and of the cash drawer. Misspelt keys are the back office's.
#pragma once

#include "store/pref.h"

namespace vanu::prefs {

// Routing and delivery
inline constexpr BoolPref relayPrintToSubPos{"RELAY_PRINT_TO_SUB_POS"};
// Despite its key, the value is used as the name of the event that carries relayed bytes.
inline constexpr TextPref printerRelayEvent{"PRINTER_RELAY_IP", "NONE"};
// While this is off, online orders go to the printers of the order role.
inline constexpr BoolPref printOnlineOrderOnKitchenPrinter{"PRINT_ONLINE_ORDER_ON_KITCHEN_PRINTER"};
// While this is off, a voided ticket is kept from the kitchen printers, even as a reprint.
inline constexpr BoolPref printVoidOrder{"PRINT_VOID_ORDER"};
// Covers the receipts of both card terminals, and also the check that the receipt printer answers.
inline constexpr BoolPref printCardReceipt{"smart_pay_receipt"};

// All layouts
inline constexpr TextPref paperCutCommand{"PAPER_CUT_COMMAND"};
inline constexpr TextPref ruleLength{"HR_LENGTH"};
inline constexpr BoolPref printShortId{"print_short_id", true};
inline constexpr TextPref pagerLabel{"PAGER_ON_KIOSK_LABEL", "Pager"};
inline constexpr TextPref kioskBufferLabel{"KIOSK_BUFFER_LABEL", "Aprox Ready Time@"};

// Shelf labels: "Large", "Medium", "Small" or "NONE"
inline constexpr TextPref labelPrintSize{"LABEL_PRINT_SIZE", "NONE"};

// Receipts
inline constexpr BoolPref bigOrderPrint{"BIG_ORDER_PRINT"};
inline constexpr BoolPref veryBigOrderPrint{"VERY_BIG_ORDER_PRINT"};
inline constexpr BoolPref ultraBigOrderPrint{"ULTRA_BIG_ORDER_PRINT"};

// Kitchen tickets
inline constexpr BoolPref kitchenPrintPrices{"KITCHENPRINTCASH"};
inline constexpr BoolPref shortNameInKitchenPrint{"SHORT_NAME_IN_KITCHENPRINT"};
inline constexpr TextPref printLetterFormat{"PRINT_LETTER_FORMAT", "NONE"};
inline constexpr BoolPref paymentStatusInKitchenPrint{"PAYMENT_STATUS_IN_KIOSK_PRINT"};
inline constexpr BoolPref groupCategory{"GROUP_CATEGORY"};
inline constexpr BoolPref centreCategoryName{"CENTER_ALIGN_CATEGORY_NAME"};
inline constexpr TextPref categoryRuleCharacter{"HR_CHARACHTER", "-"};
inline constexpr BoolPref kitchenPrintInCategoryOrder{"KITCHEN_PRINT_IN_CATEGORY_ORDER", true};
inline constexpr BoolPref subCategoryPrint{"SUB_CATEGORY_PRINT"};
inline constexpr BoolPref gapAfterProduct{"GAP_AFTER_PRODUCT_PRINT_IN_GROUP"};
inline constexpr BoolPref noFooterSpacing{"NO_FOOTER_SPACING"};

// The cash drawer. The defaults of its address and port are the deployment's.
inline constexpr BoolPref drawerViaReceiptPrinter{"CASH_DRAWER_VIA_RECEIPT_PRINTER"};
// An address that is set but blank turns the network drawer off.
inline constexpr TextPref drawerIp{"DRAWER_IP"};
inline constexpr TextPref drawerPort{"DRAWER_PORT"};
// This and the next three keep the network drawer from being kicked, but `drawerViaReceiptPrinter`
// is tested before them.
inline constexpr BoolPref builtInDrawer{"DRAWER_TYPE"};
inline constexpr BoolPref iminDrawer{"IMIN_CASH"};
inline constexpr BoolPref iminDrawerV2{"IMIN_CASH_V2"};
// Also picks the message that staff see, ahead of the other three.
inline constexpr BoolPref usbDrawer{"DRAWER_USB"};

} // namespace vanu::prefs
