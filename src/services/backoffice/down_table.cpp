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
#include "services/backoffice/skipped_records.h"

#include <algorithm>
#include <array>

namespace vanu {
namespace {

using enum EnvelopeKind;

template <typename Record>
class BatchSink final : public RecordSink {
public:
    BatchSink(DatabaseController& db, SkippedRecords& skipped, std::size_t batchSize)
        : m_db(db), m_skipped(skipped), m_batchSize(batchSize)
    {}

    void add(const Json& item) override
    {
        ++m_received;
        // One product that cannot be read would otherwise leave a new terminal without a menu.
        if constexpr (std::same_as<Record, ProductObject>) {
            const QString id = jsonText(member(item, "id"));
            try {
                m_batch.push_back(fromJson<Record>(item));
            } catch (const JsonError& error) {
                m_skipped.skip("Product", id, messageOf(error));
                return;
            }
            m_skipped.arrived("Product", id);
        } else {
            m_batch.push_back(fromJson<Record>(item));
        }
        if (m_batch.size() >= m_batchSize)
            flush();
    }

    void flush() override
    {
        constexpr bool comesWhole = std::same_as<Record, CategoryAvailability>;
        // An empty reply of a table that comes down whole still empties it.
        if (m_batch.empty() && !(comesWhole && !m_flushed))
            return;
        if constexpr (std::same_as<Record, TicketsObject>) {
            for (TicketsObject& ticket :
                 m_db.downSync().writeUnlessLocked(std::exchange(m_batch, {})))
                m_locked.push_back(std::move(ticket));
        } else if constexpr (comesWhole) {
            m_db.downSync().write(std::exchange(m_batch, {}), m_flushed
                                                                  ? DownSyncWriter::Batch::Later
                                                                  : DownSyncWriter::Batch::First);
        } else {
            m_db.downSync().write(std::exchange(m_batch, {}));
        }
        m_flushed = true;
    }

    Task<> finish() override
    {
        if constexpr (std::same_as<Record, TicketsObject>)
            co_await m_db.downSync().writeIfAgreed(std::exchange(m_locked, {}));
        co_return;
    }

private:
    DatabaseController& m_db;
    SkippedRecords& m_skipped;
    const std::size_t m_batchSize;
    std::vector<Record> m_batch;
    bool m_flushed = false;
    std::vector<TicketsObject> m_locked;
};

template <typename Record>
std::unique_ptr<RecordSink> sink(DatabaseController& db, SkippedRecords& skipped,
                                 std::size_t batchSize)
{
    return std::make_unique<BatchSink<Record>>(db, skipped, batchSize);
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
    {DownTable::Tables, Constants::TABLES_API, "TABLE_TIME", sink<TableModelObject>,
     OptionalStatusAndTime},
    {DownTable::Categories, Constants::CATEGORY_API, "CATEGORY_TIME", sink<CategoryObject>},
    {DownTable::SubCategories, Constants::SUBCATEGORY_API, "SUBCATEGORY_TIME",
     sink<SubCategoryObject>},
    {DownTable::Staff, Constants::STAFFS_API, "STAFF_TIME", sink<StaffObject>},
    {DownTable::Products, Constants::FOOD_MENU_API, "PRODUCT_TIME", sink<ProductObject>,
     OptionalStatusAndTime},
    {DownTable::Modifiers, Constants::MODIFIER_API, "MODIFIER_TIME", sink<ModifiersObject>},
    {DownTable::ModifierCategories, Constants::MODIFIER_CATEGORY_API, "MODIFIERCATEGORY_TIME",
     sink<ModifierCategoryObject>},
    {DownTable::ProductModifiers, Constants::PRODUCT_MODIFIER_API, "PRODUCTMODIFIER_TIME",
     sink<ProductModifierObject>},
    {DownTable::VoidReasons, Constants::VOID_REASON_API, "VOIDREASON_TIME", sink<VoidReasonObject>},
    {DownTable::PriceTags, Constants::PRICETAG_API, "PRICETAG_TIME", sink<PriceTagObject>},
    {DownTable::TableGroups, Constants::TABLEGROUP_API, "TABLEGROUP_TIME", sink<TableGroupObject>},
    {DownTable::Tickets, Constants::TICKET_UP_SYNC, "TICKET_TIME", sink<TicketsObject>, Strict,
     "terminal_id"},
    {DownTable::Orders, Constants::ORDER_UP_SYNC, "ORDER_TIME", sink<OrderObject>, Strict,
     "terminal_id"},
    {DownTable::OrderModifiers, Constants::ORDERMODIFIER_UP_SYNC, "ORDERMODIFIER_TIME",
     sink<OrderModifierObject>},
    {DownTable::Customers, Constants::CUSTOMER_UP_SYNC, "CUSTOMER_TIME", sink<CustomerObject>},
    {DownTable::ProductPriceTags, Constants::PRODUCTPRICETAG_API, "PRODUCTPRICETAG_TIME",
     sink<ProductPriceTagObject>},
    {DownTable::DirectModifiers,
     {"modifier_map_to_products_getapp"},
     "PRODUC_MODIFIER_DIRECT_MAPPING_TIME",
     sink<ProductModifierDirectMappingObject>},
    {DownTable::PaymentTypes, Constants::PAYMENTTYPE_API, "PAYMENTTYPE_TIME",
     sink<PaymentTypeObject>},
    {DownTable::PaymentRecords, Constants::PAYMENTRECORD_API, "PAYMENTRECORD_TIME",
     sink<PaymentRecordObject>},
    {DownTable::ProductModifierCategories, Constants::PRO_MOD_MAP_NEW, "MODCATNEW_TIME",
     sink<ProModiCatObject>},
    {DownTable::Printers, Constants::PRINTER_SYNC, "PRINTER_TIME", sink<PrinterObject>, Unchecked,
     "terminalId"},
    {DownTable::Sizes, Constants::PRODUCTSIZE_API, "PRODUCTSIZE_TIME", sink<SizesObject>},
    {DownTable::Discounts, Constants::DISCOUNT_SYNC, "DISCOUNT_TIME", sink<DiscountObject>},
    {DownTable::Roles, Constants::ROLE_SYNC, "ROLE_TIME", sink<RolesObject>},
    {DownTable::Promotions, Constants::PROMO_API, "PROMO_TIME", sink<PromotionsObject>,
     UntypedTime},
    {DownTable::PromotionRules, Constants::PROMOS_RULES_API, "PROMOS_RULES_TIME",
     sink<PromotionRulesObject>, UntypedTime},
    {DownTable::Combos, Constants::DOWN_SYNC_COMBO_CORE, "COMBO_CORE_TIME", sink<ComboObject>},
    {DownTable::ComboProducts, Constants::DOWN_SYNC_COMBO_PROD, "COMBO_PROD_TIME",
     sink<ComboProductMappingObject>},
    {DownTable::ComboGroups, Constants::COMBO_GROUP_GET, "COMBO_GROUP_TIME", sink<ComboGroupObject>,
     AllOptional},
    {DownTable::ComboGroupProducts, Constants::COMBO_GROUP_PRODUCTS_GET,
     "COMBO_GROUP_PRODUCTS_TIME", sink<ComboGroupProductObject>},
    {DownTable::ComboCategories, Constants::DOWN_SYNC_COMBO_CATEGORY,
     "COMBO_CATEGORY_GROUPING_TIME", sink<ComboCategoryGroupingObject>, OnlyWithData},
    {DownTable::QuickNotes, Constants::QUICK_NOTE, "QUIKNOTE_TIME", sink<QuickNoteRoot>},
    {DownTable::ProductCombos, Constants::DOWN_SYNC_COMBO_PRODUCT_MAPPING,
     "PRODUCT_COMBO_MAPPING_TIME", sink<ProductsComboObject>},
    {DownTable::CategoryAvailability, Constants::CATEGORY_AVAILABILITY,
     "CATEGORY_AVAILABILITY_TIME", sink<CategoryAvailability>},
    {DownTable::ExcludedModifiers,
     {"get_productsize_excluded"},
     "EXLCUDED_SIZE_TIME",
     sink<SizeExcludedModifiersObject>},
    {DownTable::ProductTags, Constants::PRODUCT_TAG, "PRODUCT_TAG_TIME", sink<ProductTagObject>,
     UntypedTime},
    {DownTable::Files, Constants::FILES_API, "FILES_TIME", sink<FilesObject>},
    {DownTable::DataExclusions,
     {"dataexclusions"},
     "DATA_EXCLUSION_TIME",
     sink<DataExlusionObject>},
    {DownTable::Surcharges,
     {"get_surcharge_mobile"},
     "SURCHARGE_TIME",
     sink<SurchargeObject>,
     AllOptional},
    {DownTable::CustomerPromotions,
     {"down-sync-customer-promotion", customerPromotionBase},
     "CUSTOMER_PROMO_TIME",
     sink<CustomerPromotions>,
     AllOptional},
    {DownTable::Attendance, Constants::ATTENDANCE_API, "ATTENDACE_TIME", sink<AttendanceObject>},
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
