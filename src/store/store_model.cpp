/*
 * Fixes which record types make up each store, as lists that applyModel turns into tables and
 * indexes. The lists hold pointers to the type descriptions and do not own them. Adding a type is
 * enough to have its table created at the next applyModel.
 */
#include "store/store_model.h"

#include "model/attendance_object.h"
#include "model/cash_in_record_object.h"
#include "model/category_availability.h"
#include "model/category_object.h"
#include "model/combo_category_grouping_object.h"
#include "model/combo_category_object.h"
#include "model/combo_group_object.h"
#include "model/combo_group_product_object.h"
#include "model/combo_object.h"
#include "model/combo_product_mapping_object.h"
#include "model/customer_object.h"
#include "model/customer_promotions.h"
#include "model/data_exlusion_object.h"
#include "model/discount_object.h"
#include "model/drawer_object.h"
#include "model/files_object.h"
#include "model/folded_credit_object.h"
#include "model/kot_display_object.h"
#include "model/modifier_category_object.h"
#include "model/modifiers_object.h"
#include "model/money_attempt_object.h"
#include "model/order_modifier_object.h"
#include "model/order_object.h"
#include "model/payment_record_object.h"
#include "model/payment_type_object.h"
#include "model/price_tag_object.h"
#include "model/printer_object.h"
#include "model/pro_modi_cat_object.h"
#include "model/product_modifier_direct_mapping_object.h"
#include "model/product_modifier_object.h"
#include "model/product_object.h"
#include "model/product_price_tag_object.h"
#include "model/product_tag_object.h"
#include "model/products_combo_object.h"
#include "model/promotion_rules_object.h"
#include "model/promotions_object.h"
#include "model/quick_note_root.h"
#include "model/roles_object.h"
#include "model/self_kiosk_image.h"
#include "model/size_excluded_modifiers_object.h"
#include "model/sizes_object.h"
#include "model/staff_object.h"
#include "model/sub_category_object.h"
#include "model/surcharge_object.h"
#include "model/sync_ensure.h"
#include "model/table_group_object.h"
#include "model/table_model_object.h"
#include "model/tickets_object.h"
#include "model/void_reason_object.h"

namespace vanu {

// Removing a type, or moving it to the other list, makes applyModel refuse any database that has
// its properties recorded, since nothing takes them out of the recorded model. Position in the
// list does not matter for matching, which goes by entity id and property id. These pairs must be
// unique within a list: if a type stood here twice, its second turn would find its fields missing
// and insert model rows whose primary key exists already.
StoreModel getStoreModel()
{
    return modelOf<
        ProductObject, OrderObject, CategoryObject, SubCategoryObject, TableModelObject,
        TableGroupObject, VoidReasonObject, DiscountObject, RolesObject, ModifiersObject,
        SizesObject, PaymentTypeObject, PriceTagObject, PrinterObject, PaymentRecordObject,
        AttendanceObject, DrawerObject, ProductPriceTagObject, ModifierCategoryObject,
        OrderModifierObject, ProductModifierObject, ProModiCatObject, ComboObject,
        ComboCategoryObject, ComboProductMappingObject, KotDisplayObject, PromotionsObject,
        PromotionRulesObject, ComboGroupObject, ComboGroupProductObject,
        ComboCategoryGroupingObject, SelfKioskImage, QuickNoteRoot, CategoryAvailability,
        ProductTagObject, StaffObject, CashInRecordObject, ProductModifierDirectMappingObject,
        SizeExcludedModifiersObject, DataExlusionObject, CustomerObject, TicketsObject, FilesObject,
        ProductsComboObject, MoneyAttemptObject, FoldedCreditObject, PendingDelivery>();
}

// Applied to a database of its own, because a database made from the other list would be refused
// for the properties this one lacks.
StoreModel getSideStoreModel()
{
    return modelOf<SyncEnsure, SurchargeObject, CustomerPromotions>();
}

} // namespace vanu
