/*
 * Puts a fixed list of preferences back to "0" in one batch. The keys must be spelled exactly as
 * they are stored, odd spellings such as "ATTENDACE_TIME" included: a corrected spelling would set
 * another preference and leave the real stamp as it was.
 */
#include "store/sync_stamps.h"

#include "store/pref.h"

namespace vanu {
namespace {

// Listed by name, because some settings end in "_TIME" too.
constexpr const char* stampKeys[] = {"ATTENDACE_TIME",
                                     "CATEGORY_AVAILABILITY_TIME",
                                     "CATEGORY_TIME",
                                     "COMBO_CATEGARY_TIME",
                                     "COMBO_CATEGORY_GROUPING_TIME",
                                     "COMBO_CORE_TIME",
                                     "COMBO_GROUP_PRODUCTS_TIME",
                                     "COMBO_GROUP_TIME",
                                     "COMBO_PROD_TIME",
                                     "CUSTOMER_PROMO_TIME",
                                     "CUSTOMER_TIME",
                                     "DATA_EXCLUSION_TIME",
                                     "DISCOUNT_TIME",
                                     "EXLCUDED_SIZE_TIME",
                                     "FILES_TIME",
                                     "MODCATNEW_TIME",
                                     "MODIFIERCATEGORY_TIME",
                                     "MODIFIER_TIME",
                                     "ORDERMODIFIER_TIME",
                                     "ORDER_TIME",
                                     "PAYMENTRECORD_TIME",
                                     "PAYMENTTYPE_TIME",
                                     "PREFERENCE_TIME",
                                     "PREF_TIME",
                                     "PRICETAG_TIME",
                                     "PRINTER_TIME",
                                     "PRODUCTMODIFIER_TIME",
                                     "PRODUCTPRICETAG_TIME",
                                     "PRODUCTSIZE_TIME",
                                     "PRODUCT_COMBO_MAPPING_TIME",
                                     "PRODUCT_TAG_TIME",
                                     "PRODUCT_TIME",
                                     "PRODUC_MODIFIER_DIRECT_MAPPING_TIME",
                                     "PROMOS_RULES_TIME",
                                     "PROMO_TIME",
                                     "QUIKNOTE_TIME",
                                     "ROLE_TIME",
                                     "STAFF_TIME",
                                     "SUBCATEGORY_TIME",
                                     "SURCHARGE_TIME",
                                     "TABLEGROUP_TIME",
                                     "TABLE_TIME",
                                     "TICKET_TIME",
                                     "VOIDREASON_TIME"};

} // namespace

// A stamp for a new table has to be added to the list by hand; until then it keeps its moment
// through a reset, and that table is not asked for in full. The function itself touches no
// records, only preferences.
void resetDownSyncStamps()
{
    std::vector<PrefChange> changes;
    // The value is the text "0" and not a number, two kinds that PreferenceController keeps in
    // different columns and compares as different values.
    for (const char* key : stampKeys)
        changes.emplace_back(TextPref{key}, "0");
    // One call carries the whole list. Where it ends in PreferenceController::apply, stamps
    // already at "0" are dropped there, and the others are saved in one transaction, so that a
    // failed write does not leave half of them reset.
    Pref::setAll(changes);
}

} // namespace vanu
