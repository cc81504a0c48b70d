// What a person types for an amount, a percent or a count: read one way, and checked against one
// set of bounds before anything is stored or sent.
#pragma once

#include <QString>

#include <optional>

namespace vanu {

enum class EntryKind {
    /// Dollars and cents, at most `largestTillAmount`.
    Money,
    /// At most 100 unless the field says otherwise.
    Percent,
    /// A whole number, such as guests or units.
    Count,
    /// Units that may be a fraction, such as a weight, at most as many as a count.
    Quantity,
};

/// The bounds of one field. Its name begins every message about it.
struct EntryBounds {
    QString field;
    EntryKind kind = EntryKind::Money;
    /// Only where a negative value means something, as a price taken down.
    bool negative = false;
    /// False where 0 would make a record of nothing, as a top-up or a voucher.
    bool zero = true;
    /// A lower ceiling than the kind's own.
    std::optional<double> most;
    /// A field left empty reads as 0 (and is then checked as 0).
    bool blankIsZero = false;
};

/// The value, or why it was refused. A refused value is never stored, posted or sent.
struct Entry {
    std::optional<double> value;
    QString problem;

    [[nodiscard]] bool ok() const { return value.has_value(); }
    [[nodiscard]] double operator*() const { return *value; }
};

/// Reads "12", "12.5", ".5", "-3" (blanks around it aside); nothing else is a number, so "1,2,3",
/// "1e20", "$5" and "nan" are refused.
[[nodiscard]] Entry readEntry(QStringView text, const EntryBounds& bounds);
/// Checks a value that came as a number, as from a keypad or a slider.
[[nodiscard]] Entry checkEntry(double value, const EntryBounds& bounds);

} // namespace vanu
