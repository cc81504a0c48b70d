// The {"status", "data", "lastUpdatedTime"} wrapper around every table that comes down.
#pragma once

#include "base/json.h"

#include <optional>
#include <vector>

namespace vanu {

/// The back office is stricter with some tables than with others. Unless the kind says otherwise,
/// records that come without a usable time are stored, and the table's old time stays.
enum class EnvelopeKind {
    /// All three members are required.
    Strict,
    /// The time may be anything, or missing.
    UntypedTime,
    /// Only the list is required; the status and the time are of their kinds when present.
    OptionalStatusAndTime,
    /// Only the list is looked at.
    Unchecked,
    /// Nothing is required, and a missing time counts as "0".
    AllOptional,
    /// Nothing is required, and a reply without a list changes nothing.
    OnlyWithData,
};

/// A view into a reply. Its status is checked for form but never acted on, as false can mean
/// "nothing new".
struct Envelope {
    /// The list of records, or null.
    const Json* data = nullptr;
    std::optional<QString> lastUpdatedTime;

    /// Throws JsonError.
    [[nodiscard]] static Envelope fromJson(const Json& reply, EnvelopeKind kind);
    static Envelope fromJson(Json&&, EnvelopeKind) = delete;
};

/// The items of a list, each read by its type's own `fromJson`.
template <typename Item>
[[nodiscard]] std::vector<Item> readEach(const Json& list)
{
    std::vector<Item> items;
    for (const Json& item : list)
        items.push_back(Item::fromJson(item));
    return items;
}

} // namespace vanu
