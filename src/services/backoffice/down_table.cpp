#include "services/backoffice/down_table.h"

#include "config/constants.h"
#include "config/deployment.h"
#include "data/database_controller.h"
#include "model/attendance_object.h"
#include "model/category_availability.h"
#include "model/category_object.h"
#include "model/combo_category_grouping_object.h"
#include "model/combo_group_object.h"
#include "model/combo_group_product_object.h"
#include "model/combo_object.h"
#include "model/combo_product_mapping_object.h"
#include "model/customer_object.h"
#include "model/customer_promotions.h"
#include "model/data_exlusion_object.h"
#include "model/discount_object.h"
#include "model/files_object.h"
#include "model/modifier_category_object.h"
#include "model/modifiers_object.h"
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
#include "model/size_excluded_modifiers_object.h"
#include "model/sizes_object.h"
#include "model/staff_object.h"
#include "model/sub_category_object.h"
#include "model/surcharge_object.h"
#include "model/table_group_object.h"
#include "model/table_model_object.h"
#include "model/tickets_object.h"
#include "model/void_reason_object.h"

#include <algorithm>
#include <array>

namespace vanu {
namespace {

using enum EnvelopeKind;

template <typename Record>
RecordWriter read(const Json& list)
{
    // NOLINTNEXTLINE(*-coroutine-parameters): the database outlives every task.
    return [records = listFromJson<Record>(list)](DatabaseController& db) mutable -> Task<> {
        // Only tickets can have to wait, for an answer from staff.
        if constexpr (std::same_as<Record, TicketsObject>)
            co_await db.downSync().write(std::move(records));
        else
            db.downSync().write(std::move(records));
        co_return;
    };
}

/// The same service for every flavour, as far as the deployment names one.
QString customerPromotionBase()
{
    const Deployment& deployment = Deployment::current();
    if (!deployment.customerPromotionRest.isEmpty())
        return deployment.customerPromotionRest;
    return deployment.developmentRest.isEmpty() ? Config::endPoint() : deployment.developmentRest;
}

// The time keys are stored on every terminal, so their misspellings stay.
constexpr auto rows = std::to_array<DownTableRow>({
    {DownTable::Tables, Constants::TABLES_API, "TABLE_TIME", read<TableModelObject>,
     OptionalStatusAndTime},
    {DownTable::Categories, Constants::CATEGORY_API, "CATEGORY_TIME", read<CategoryObject>},
    {DownTable::SubCategories, Constants::SUBCATEGORY_API, "SUBCATEGORY_TIME",
     read<SubCategoryObject>},
    {DownTable::Staff, Constants::STAFFS_API, "STAFF_TIME", read<StaffObject>},
    {DownTable::Products, Constants::FOOD_MENU_API, "PRODUCT_TIME", read<ProductObject>,
     OptionalStatusAndTime},
    {DownTable::Modifiers, Constants::MODIFIER_API, "MODIFIER_TIME", read<ModifiersObject>},
    {DownTable::ModifierCategories, Constants::MODIFIER_CATEGORY_API, "MODIFIERCATEGORY_TIME",
     read<ModifierCategoryObject>},
    {DownTable::ProductModifiers, Constants::PRODUCT_MODIFIER_API, "PRODUCTMODIFIER_TIME",
     read<ProductModifierObject>},
    {DownTable::VoidReasons, Constants::VOID_REASON_API, "VOIDREASON_TIME", read<VoidReasonObject>},
    {DownTable::PriceTags, Constants::PRICETAG_API, "PRICETAG_TIME", read<PriceTagObject>},
    {DownTable::TableGroups, Constants::TABLEGROUP_API, "TABLEGROUP_TIME", read<TableGroupObject>},
    {DownTable::Tickets, Constants::TICKET_UP_SYNC, "TICKET_TIME", read<TicketsObject>, Strict,
     "terminal_id"},
    {DownTable::Orders, Constants::ORDER_UP_SYNC, "ORDER_TIME", read<OrderObject>, Strict,
     "terminal_id"},
    {DownTable::OrderModifiers, Constants::ORDERMODIFIER_UP_SYNC, "ORDERMODIFIER_TIME",
     read<OrderModifierObject>},
    {DownTable::Customers, Constants::CUSTOMER_UP_SYNC, "CUSTOMER_TIME", read<CustomerObject>},
    {DownTable::ProductPriceTags, Constants::PRODUCTPRICETAG_API, "PRODUCTPRICETAG_TIME",
     read<ProductPriceTagObject>},
    {DownTable::DirectModifiers,
     {"modifier_map_to_products_getapp"},
     "PRODUC_MODIFIER_DIRECT_MAPPING_TIME",
     read<ProductModifierDirectMappingObject>},
    {DownTable::PaymentTypes, Constants::PAYMENTTYPE_API, "PAYMENTTYPE_TIME",
     read<PaymentTypeObject>},
    {DownTable::PaymentRecords, Constants::PAYMENTRECORD_API, "PAYMENTRECORD_TIME",
     read<PaymentRecordObject>},
    {DownTable::ProductModifierCategories, Constants::PRO_MOD_MAP_NEW, "MODCATNEW_TIME",
     read<ProModiCatObject>},
    {DownTable::Printers, Constants::PRINTER_SYNC, "PRINTER_TIME", read<PrinterObject>, Unchecked,
     "terminalId"},
    {DownTable::Sizes, Constants::PRODUCTSIZE_API, "PRODUCTSIZE_TIME", read<SizesObject>},
    {DownTable::Discounts, Constants::DISCOUNT_SYNC, "DISCOUNT_TIME", read<DiscountObject>},
    {DownTable::Roles, Constants::ROLE_SYNC, "ROLE_TIME", read<RolesObject>},
    {DownTable::Promotions, Constants::PROMO_API, "PROMO_TIME", read<PromotionsObject>,
     UntypedTime},
    {DownTable::PromotionRules, Constants::PROMOS_RULES_API, "PROMOS_RULES_TIME",
     read<PromotionRulesObject>, UntypedTime},
    {DownTable::Combos, Constants::DOWN_SYNC_COMBO_CORE, "COMBO_CORE_TIME", read<ComboObject>},
    {DownTable::ComboProducts, Constants::DOWN_SYNC_COMBO_PROD, "COMBO_PROD_TIME",
     read<ComboProductMappingObject>},
    {DownTable::ComboGroups, Constants::COMBO_GROUP_GET, "COMBO_GROUP_TIME", read<ComboGroupObject>,
     AllOptional},
    {DownTable::ComboGroupProducts, Constants::COMBO_GROUP_PRODUCTS_GET,
     "COMBO_GROUP_PRODUCTS_TIME", read<ComboGroupProductObject>},
    {DownTable::ComboCategories, Constants::DOWN_SYNC_COMBO_CATEGORY,
     "COMBO_CATEGORY_GROUPING_TIME", read<ComboCategoryGroupingObject>, OnlyWithData},
    {DownTable::QuickNotes, Constants::QUICK_NOTE, "QUIKNOTE_TIME", read<QuickNoteRoot>},
    {DownTable::ProductCombos, Constants::DOWN_SYNC_COMBO_PRODUCT_MAPPING,
     "PRODUCT_COMBO_MAPPING_TIME", read<ProductsComboObject>},
    {DownTable::CategoryAvailability, Constants::CATEGORY_AVAILABILITY,
     "CATEGORY_AVAILABILITY_TIME", read<CategoryAvailability>},
    {DownTable::ExcludedModifiers,
     {"get_productsize_excluded"},
     "EXLCUDED_SIZE_TIME",
     read<SizeExcludedModifiersObject>},
    {DownTable::ProductTags, Constants::PRODUCT_TAG, "PRODUCT_TAG_TIME", read<ProductTagObject>,
     UntypedTime},
    {DownTable::Files, Constants::FILES_API, "FILES_TIME", read<FilesObject>},
    {DownTable::DataExclusions,
     {"dataexclusions"},
     "DATA_EXCLUSION_TIME",
     read<DataExlusionObject>},
    {DownTable::Surcharges,
     {"get_surcharge_mobile"},
     "SURCHARGE_TIME",
     read<SurchargeObject>,
     AllOptional},
    {DownTable::CustomerPromotions,
     {"down-sync-customer-promotion", customerPromotionBase},
     "CUSTOMER_PROMO_TIME",
     read<CustomerPromotions>,
     AllOptional},
    {DownTable::Attendance, Constants::ATTENDANCE_API, "ATTENDACE_TIME", read<AttendanceObject>},
    {DownTable::Preferences, Constants::PREF_UP_SYNC, "PREF_TIME", nullptr, Unchecked,
     "terminalId"},
});

} // namespace

std::span<const DownTableRow> downTables()
{
    return rows;
}

const DownTableRow& rowOf(DownTable table)
{
    return *std::ranges::find(rows, table, &DownTableRow::table);
}

} // namespace vanu
