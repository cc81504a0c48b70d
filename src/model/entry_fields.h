// The bounds of every field of the till where a person types an amount, a percent or a count,
// declared once for the screen that asks and for the rule that applies what was typed.
#pragma once

#include "base/typed_entry.h"

namespace vanu::entryFields {

// Adjustments of a ticket or a line. Saving an empty field takes the adjustment off.
inline const EntryBounds discount{
    .field = "Discount", .kind = EntryKind::Percent, .blankIsZero = true};
inline const EntryBounds surcharge{
    .field = "Surcharge", .kind = EntryKind::Percent, .blankIsZero = true};
inline const EntryBounds gratuity{
    .field = "Gratuity", .kind = EntryKind::Percent, .blankIsZero = true};

/// What the shop's prices hold.
inline const EntryBounds tax{.field = "Tax", .kind = EntryKind::Percent};

// A line.
inline const EntryBounds price{.field = "Price"};
inline const EntryBounds quantity{.field = "Quantity", .kind = EntryKind::Quantity};
inline const EntryBounds guests{.field = "Guests", .kind = EntryKind::Count};

/// Of a product's shelf label.
inline const EntryBounds labelCopies{.field = "Copies", .kind = EntryKind::Count, .zero = false};

// Money taken or handed over.
inline const EntryBounds tendered{.field = "Tendered Amount"};
/// Left empty, there is none.
inline const EntryBounds cashOut{.field = "Cash out", .blankIsZero = true};
/// An equal share of what is due.
inline const EntryBounds splitCount{
    .field = "Split count", .kind = EntryKind::Count, .zero = false};
// Money put on an account, or paid for a voucher or an amount of the customer's choosing: 0
// would be a record of nothing.
inline const EntryBounds credit{.field = "Amount", .zero = false};
inline const EntryBounds sale{.field = "Tendered Amount", .zero = false};

// The drawer.
inline const EntryBounds cashInOrOut{.field = "Amount"};
inline const EntryBounds drawerFloat{.field = "Float Money", .blankIsZero = true};
/// The sum of the notes and coins counted.
inline const EntryBounds countedCash{.field = "Total Cash"};

} // namespace vanu::entryFields
