/*
 * Keeps the one list of the shop's tables and finds entries in it by name. allTables() hands out
 * the whole array as a span, while tableInfo() searches it from the top and throws when no name
 * matches. Both give views into the same constant array, not copies, so their results stay valid
 * for the whole run.
 */
#include "sandbox/table_list.h"

#include "base/error_report.h"

#include <algorithm>

namespace vanu::sandbox {
namespace {

// Positional entries fill name, key and postPath in that order, and whatever is left out takes the
// defaults of TableInfo. So {"staff"} has the key "id", no postPath and is fetched, while
// {"category", "cat_id", "category_insert"} sets all three texts. Entries that change a later
// member use designators, which must keep the order of declaration.
constexpr TableInfo tables[] = {
    // The menu.
    {"category", "cat_id", "category_insert"},
    {"subcategory", "sub_id"},
    {"cat_availability"},
    {"product", "id", "product_insert"},
    {"productsize"},
    {"pricetag"},
    {"productpricetags"},
    {"product_tags_mobile"},
    {"modifiers", "id", "modifiers_insert"},
    {"modifierscategory", "modicat_id"},
    {"productmodifiersmapping"},
    {"ProductModcatMappings"},
    {"modifier_map_to_products_getapp"},
    {"get_productsize_excluded"},
    {"files_get"},
    {"dataexclusions"},
    {"quicknote"},

    // Combos and promotions.
    {"get_combos", "combo_id"},
    {"get_combo_cat_app"},
    {"get_combo_prod_map"},
    {"combogroups_get_app"},
    {"combogroup_product_mapping_get_app"},
    {"product_combo_mapping_app"},
    {"get_promotion_app"},
    {"get_promotion_rules_app"},
    {"down-sync-customer-promotion"},

    // The set-up.
    {"staff"},
    {"role"},
    {"discount"},
    {"voidreason"},
    {"paymenttype"},
    {"get_surcharge_mobile"},
    {"table"},
    {"tablegroup"},
    {.name = "printer", .postPath = "printer", .ownerKey = "terminalId"},

    // What terminals make.
    {"ticket", "ticket_id", "ticket"},
    {"orders", "order_id", "orders"},
    {"ordermodifier", "ordermodifier_id", "ordermodifier"},
    {"paymentrecord", "record_id", "paymentrecord"},
    {"customers", "customer_id", "customers"},
    {"attendance", "attendanceId", "attendance"},
    {.name = "drawer", .key = "drawer_id", .postPath = "drawer", .isFetched = false},

    // Reached through requests of their own.
    {.name = "account", .isFetched = false},
    {.name = "token", .key = "token", .isFetched = false},
    {.name = "terminal", .isFetched = false},
    {.name = "counter", .key = "name", .isFetched = false},
    {.name = "pref", .key = "key", .isFetched = false},
    {.name = "terminal_pref", .key = "terminal_id", .isFetched = false},
    {.name = "bookings", .key = "reservation_id", .isFetched = false},
    {.name = "permissions", .key = "key", .isFetched = false},
    {.name = "configuration", .key = "key", .isFetched = false},

    // Shifts and the counts of their drawers.
    {.name = "shop_checkout", .isFetched = false},
    {.name = "cash_up", .isFetched = false},
    // The kiosk's coupons, fetched whole; and vouchers, reached through vouchers/.
    {"get_coupons_kiosk"},
    {.name = "vouchers", .key = "voucher_code", .isFetched = false},
    {.name = "kiosk_images", .isFetched = false},
};

} // namespace

std::span<const TableInfo> allTables()
{
    return tables;
}

const TableInfo& tableInfo(const QString& name)
{
    // The match is exact, case included: "productmodcatmappings" does not find
    // "ProductModcatMappings". The first match wins, so a second entry of the same name would
    // never be reached.
    const auto* found = std::ranges::find_if(
        tables, [&](const TableInfo& table) { return name == QLatin1String(table.name); });
    // An unmatched search gives the end of the array, which must not be dereferenced.
    if (found == std::end(tables))
        throw Error("The shop has no table named " + name);
    return *found;
}

} // namespace vanu::sandbox
