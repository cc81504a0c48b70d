// The tables that come down from the back office, and what sets each apart.
#pragma once

#include "base/task.h"
#include "config/rest_path.h"
#include "services/backoffice/envelope.h"

#include <functional>
#include <span>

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

/// Holds records that have been read, and stores them in one transaction. Keep it until that ends.
using RecordWriter = std::function<Task<>(DatabaseController&)>;

struct DownTableRow {
    DownTable table;
    RestPath path;
    /// The preference that holds the "lastUpdatedTime" of the last stored reply.
    const char* timeKey;
    /// One unreadable record throws JsonError. Null for the preferences, which are no list.
    RecordWriter (*read)(const Json& list);
    EnvelopeKind envelope = EnvelopeKind::Strict;
    /// The name under which the request carries the terminal's id, if it does.
    const char* terminalKey = nullptr;
};

[[nodiscard]] std::span<const DownTableRow> downTables();
[[nodiscard]] const DownTableRow& rowOf(DownTable table);

} // namespace vanu
