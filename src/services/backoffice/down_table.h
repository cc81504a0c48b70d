// The tables that come down from the back office, and what sets each apart.
#pragma once

#include "base/task.h"
#include "config/rest_path.h"
#include "services/backoffice/envelope.h"

#include <functional>

namespace vanu {

class DatabaseController;

enum class DownTable {
    Tables,
    Categories,
    SubCategories,
    Staff,
    Products,
    Modifiers,
    ModifierCategories,
    ProductModifiers,
    VoidReasons,
    PriceTags,
    TableGroups,
    Tickets,
    Orders,
    OrderModifiers,
    Customers,
    ProductPriceTags,
    DirectModifiers,
    PaymentTypes,
    PaymentRecords,
    ProductModifierCategories,
    Printers,
    Sizes,
    Preferences,
    Discounts,
    Roles,
    Promotions,
    PromotionRules,
    Combos,
    ComboProducts,
    ComboGroups,
    ComboGroupProducts,
    ComboCategories,
    QuickNotes,
    ProductCombos,
    CategoryAvailability,
    ExcludedModifiers,
    ProductTags,
    Files,
    DataExclusions,
    Surcharges,
    CustomerPromotions,
    Attendance,
};

} // namespace vanu
