// The paths of the back office's REST calls, spelt as the back office spells them.
#pragma once

#include "base/money.h"
#include "config/rest_path.h"

namespace vanu::Constants {

// Gives each REST call one named constant, so that its path is written in a single place. Most
// entries hold only a path; the last four also name Config::vanuNode as their base. That getter is
// passed uncalled, which keeps the constants constexpr although the address depends on the flavour
// at run time. Names and paths often differ in wording, so match a call to the back office by its
// path.
inline constexpr const char* CURRENCY = currencySymbol;
inline constexpr RestPath END_POINT_V2{""};

// Account, terminal and token.
inline constexpr RestPath LOGIN_API{"login"};
inline constexpr RestPath TERMINAL_API{"terminal"};
// A path of its own, not "terminal" with a parameter.
inline constexpr RestPath ALL_TERMINAL{"getallterminal"};
inline constexpr RestPath VERIFYTOKEN{"verify_token"};
// The path says "store" where the constant says "reinitiate"; a search of server logs needs
// "store_token".
inline constexpr RestPath REINITIATE_TOKEN{"store_token"};
inline constexpr RestPath PING_ME{"ping_me"};
// Another pair whose words differ: the counter is requested under "atomic_lock".
inline constexpr RestPath GET_COUNTER{"atomic_lock"};

// Menu and set-up, which only come down.
inline constexpr RestPath CATEGORY_API{"category"};
inline constexpr RestPath SUBCATEGORY_API{"subcategory"};
inline constexpr RestPath CATEGORY_AVAILABILITY{"cat_availability"};
inline constexpr RestPath FOOD_MENU_API{"product"};
inline constexpr RestPath PRODUCTSIZE_API{"productsize"};
// Singular and plural follow no rule, as "pricetag" beside "productpricetags" shows, so a path
// cannot be worked out from its neighbour.
inline constexpr RestPath PRICETAG_API{"pricetag"};
inline constexpr RestPath PRODUCTPRICETAG_API{"productpricetags"};
inline constexpr RestPath MODIFIER_API{"modifiers"};
inline constexpr RestPath MODIFIER_CATEGORY_API{"modifierscategory"};
inline constexpr RestPath PRODUCT_MODIFIER_API{"productmodifiersmapping"};
// Separate from "productmodifiersmapping" above. Its capitals matter, since the path part of a URL
// is case-sensitive.
inline constexpr RestPath PRO_MOD_MAP_NEW{"ProductModcatMappings"};
inline constexpr RestPath PRODUCT_TAG{"product_tags_mobile"};
inline constexpr RestPath FILES_API{"files_get"};
inline constexpr RestPath QUICK_NOTE{"quicknote"};
// Some combo paths end in "_app" and others, like this one, do not; the ending is part of the path
// and cannot be added or dropped for uniformity.
inline constexpr RestPath DOWN_SYNC_COMBO_CORE{"get_combos"};
inline constexpr RestPath DOWN_SYNC_COMBO_CATEGORY{"get_combo_cat_app"};
inline constexpr RestPath DOWN_SYNC_COMBO_PROD{"get_combo_prod_map"};
inline constexpr RestPath DOWN_SYNC_COMBO_PRODUCT_MAPPING{"product_combo_mapping_app"};
inline constexpr RestPath COMBO_GROUP_GET{"combogroups_get_app"};
inline constexpr RestPath COMBO_GROUP_PRODUCTS_GET{"combogroup_product_mapping_get_app"};
inline constexpr RestPath PROMO_API{"get_promotion_app"};
inline constexpr RestPath PROMOS_RULES_API{"get_promotion_rules_app"};
inline constexpr RestPath STAFFS_API{"staff"};
inline constexpr RestPath ROLE_SYNC{"role"};
inline constexpr RestPath DISCOUNT_SYNC{"discount"};
inline constexpr RestPath VOID_REASON_API{"voidreason"};
inline constexpr RestPath PAYMENTTYPE_API{"paymenttype"};
inline constexpr RestPath TABLES_API{"table"};
inline constexpr RestPath TABLEGROUP_API{"tablegroup"};

// Sales records and settings: GET brings them down, POST sends them up.
inline constexpr RestPath TICKET_UP_SYNC{"ticket"};
inline constexpr RestPath ORDER_UP_SYNC{"orders"};
inline constexpr RestPath ORDERMODIFIER_UP_SYNC{"ordermodifier"};
inline constexpr RestPath PAYMENTRECORD_API{"paymentrecord"};
inline constexpr RestPath CUSTOMER_UP_SYNC{"customers"};
inline constexpr RestPath ATTENDANCE_API{"attendance"};
inline constexpr RestPath PRINTER_SYNC{"printer"};
inline constexpr RestPath PREF_UP_SYNC{"pref"};

// Other sync calls.
inline constexpr RestPath DRAWER_UP_SYNC{"drawer"};
// Products go up by this path and come down by "product"; categories and modifiers are split in
// the same way.
inline constexpr RestPath PRODUCT_UP_SYNC{"product_insert"};
inline constexpr RestPath CATEGORY_UP_SYNC{"category_insert"};
inline constexpr RestPath MODIFIERS_UP_SYNC{"modifiers_insert"};
// Differs from "ticket" only by its ending, so the two constants are easily confused.
inline constexpr RestPath TICKET_UP_SYNC_SINGLE{"ticket_one"};
inline constexpr RestPath ALL_DOWN_SYNC{"all_down_sync"};
inline constexpr RestPath TICKETS_RELOAD{"ticketsreload"};
inline constexpr RestPath SINGLE_PRODUCT{"product_one"};
inline constexpr RestPath SINGLE_MODIFIER{"modifiers_one"};
inline constexpr RestPath SYNC_REFRESH{"forcepush"};

// Shifts and cash-up.
inline constexpr RestPath GET_SHIFT_STATUS{"get_shop_checkout"};
// Unlike the sales records, shift status has one path for reading and another for writing.
inline constexpr RestPath POST_SHIFT_STATUS{"create_shop_checkout"};
inline constexpr RestPath CASH_UP{"add_cash_up"};
inline constexpr RestPath GET_LAST_N_CASHUP{"cashup_listing"};

// Online orders and table bookings.
inline constexpr RestPath POST_ONLINE_ORDER{"get_online_list"};
inline constexpr RestPath PENDING_ORDER_COUNT{"get_pending_order_count"};
inline constexpr RestPath POST_ONLINE_ORDER_STATUS{"update_online_status"};
// Mixed case within the path: "online" stays lower and "Metadata" is raised, here and in the
// update below.
inline constexpr RestPath FETCH_ONLINE_ORDER_STATE{"getonlineMetadata"};
inline constexpr RestPath UPDATE_ONLINE_ORDER_STATE{"updateonlineMetadata"};
inline constexpr RestPath ORDER_READY{"mark_as_ready"};
inline constexpr RestPath MARK_ORDER_STATUS_CHANGE{"outfor"};
// Not the same call as "getonlineMetadata" above, despite the similar names.
inline constexpr RestPath ONLINE_STATUS{"getonlinestatus"};
inline constexpr RestPath ONLINE_STATUS_SET{"setonlinestatus"};
inline constexpr RestPath GET_TABLE_BOOKINGS{"getTableBookings"};
inline constexpr RestPath ACCEPT_OR_REJECT_TABLE_BOOKING{"acceptOrRejectTableBooking"};
inline constexpr RestPath STRIPE_PAYMENT_STATUS{"stripe_order_status_check"};

// Kiosk, customers and payments.
inline constexpr RestPath COUPON_SYNC{"get_coupons_kiosk"};
inline constexpr RestPath KIOSK_BUFFER_TIME{"kiosk_buffer_time"};
inline constexpr RestPath SELF_KIOSK_IMAGES{"kiosk_images"};
// The constant and the path are spelt differently; only the path is sent, so renaming the constant
// is harmless while changing the text alters the request.
inline constexpr RestPath CUSTOMER_AGGRAGATE{"get_customer_aggargate"};
inline constexpr RestPath RAZORPAY{"razorpay_pos"};
inline constexpr RestPath IMAGE_UPLOAD{"uploads3"};

// The second service. It is sent the doubled slash that the leading ones make.
inline constexpr RestPath SINGLE_ORDER{"customer/get_order_single", Config::vanuNode};
inline constexpr RestPath GET_UPLOADED_MAGE{"/customer/getcustomerdisplayimage", Config::vanuNode};
inline constexpr RestPath ADD_UPLOAD_MAGE{"/customer/customerdisplayim", Config::vanuNode};
// The closing slash belongs to the path, and no other path here has one. The constant's name
// contains a lower-case "l", so a case-sensitive search for "DELETE" misses it.
inline constexpr RestPath DElETE_UPLOADED_MAGE{"/customer/deletecustomerdisplayim/",
                                               Config::vanuNode};

} // namespace vanu::Constants
