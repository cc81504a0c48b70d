// The tables that come down from the back office, and what sets each apart.
#pragma once

#include "base/task.h"
#include "config/rest_path.h"
#include "services/backoffice/envelope.h"

#include <memory>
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

class SkippedRecords;

/// Takes one table's records as its reply is read, and stores them a batch at a time, so that a
/// reply of any length is never held as records whole. Use it within one transaction, and call
/// `finish` once that is committed.
class RecordSink {
public:
    virtual ~RecordSink() = default;

    /// Throws JsonError for a record that cannot be read, unless its table leaves such records
    /// out.
    virtual void add(const Json& item) = 0;
    /// Stores what is not stored yet.
    virtual void flush() = 0;
    /// What waits for the commit: the ticket on the payment screen is stored only if staff agree.
    virtual Task<> finish() = 0;

    /// How many items came, readable or not.
    [[nodiscard]] std::size_t received() const { return m_received; }

protected:
    std::size_t m_received = 0;
};

/// Enough records a batch that a transaction's cost is spread thin, and few enough to hold.
constexpr std::size_t defaultBatchSize = 1000;

using SinkMaker = std::unique_ptr<RecordSink> (*)(DatabaseController& db, SkippedRecords& skipped,
                                                  std::size_t batchSize);

struct DownTableRow {
    DownTable table;
    RestPath path;
    /// The preference that holds the "lastUpdatedTime" of the last stored reply.
    const char* timeKey;
    /// Null for the preferences, which are no list.
    SinkMaker sink;
    EnvelopeKind envelope = EnvelopeKind::Strict;
    /// The name under which the request carries the terminal's id, if it does.
    const char* terminalKey = nullptr;
};

[[nodiscard]] std::span<const DownTableRow> downTables();
[[nodiscard]] const DownTableRow& rowOf(DownTable table);

} // namespace vanu
