// The tables of the full sync cycle, in order, with the progress notice that follows each.
#pragma once

#include "services/backoffice/down_table.h"

#include <array>

namespace vanu {

// The notice and the percentage are emitted after the table's request has ended, so they stay in
// view while the next table is fetched.
struct CycleStep {
    DownTable table;
    const char* notice;
    int percent;
};

// Sync::fetchAllTables walks this array from front to back, so the order here is the order of the
// requests. The percentages are fixed numbers and not worked out from the position: a new step
// needs one between those of its neighbours, as 35 lies between 34 and 36. The last entry ends the
// progress, whatever its percentage, because the loop compares the address of the step with that
// of back(); it must therefore go on taking the steps by reference. The length follows from the
// list.
inline constexpr auto cycleSteps = std::to_array<CycleStep>({
    {DownTable::Tables, "Tables...", 12},
    {DownTable::Categories, "Category...", 14},
    {DownTable::SubCategories, "Subcategory...", 16},
    {DownTable::Staff, "Staffs...", 18},
    {DownTable::Products, "Products...", 20},
    {DownTable::Modifiers, "Modifiers...", 22},
    {DownTable::ModifierCategories, "Modifiers...", 24},
    {DownTable::ProductModifiers, "Modifiers...", 26},
    {DownTable::VoidReasons, "Void Reasons...", 28},
    {DownTable::PriceTags, "PriceTag...", 30},
    {DownTable::TableGroups, "Table Group...", 32},
    {DownTable::Tickets, "Tickets...", 34},
    {DownTable::Orders, "Orders...", 35},
    {DownTable::OrderModifiers, "Orders...", 36},
    {DownTable::Customers, "Customers...", 38},
    {DownTable::ProductPriceTags, "modifiers Direct...", 40},
    {DownTable::DirectModifiers, "PriceTag...", 42},
    {DownTable::PaymentTypes, "Payment Type...", 44},
    {DownTable::PaymentRecords, "Payment Record...", 46},
    {DownTable::ProductModifierCategories, "Modifiers Record...", 48},
    {DownTable::Printers, "Printer...", 50},
    {DownTable::Sizes, "Product Size...", 52},
    {DownTable::Preferences, "Preferences...", 56},
    {DownTable::Discounts, "Discount...", 58},
    {DownTable::Roles, "Promos...", 60},
    {DownTable::Promotions, "Rules...", 62},
    {DownTable::PromotionRules, "Combo...", 64},
    {DownTable::Combos, "Combo Products...", 66},
    {DownTable::ComboProducts, "Combo groups...", 68},
    {DownTable::ComboGroups, "Combo maping...", 70},
    {DownTable::ComboGroupProducts, "Combo category...", 72},
    {DownTable::ComboCategories, "quick notes...", 74},
    {DownTable::QuickNotes, "Combos.", 76},
    {DownTable::ProductCombos, "Combos..", 78},
    {DownTable::CategoryAvailability, "Combos..", 80},
    {DownTable::ExcludedModifiers, "ProductTags..", 82},
    {DownTable::ProductTags, "Data exclusions ...", 84},
    {DownTable::Files, "Files...", 88},
    {DownTable::DataExclusions, "Surchagres...", 92},
    {DownTable::Surcharges, "Customer Promotions...", 96},
    {DownTable::CustomerPromotions, "Complete..", 100},
});

} // namespace vanu
