/*
 * Turns typed text or a keypad's number into an Entry that holds either a value or a message.
 * readEntry deals with the text and passes the number to checkEntry, so both routes meet the same
 * bounds. The checks run in a fixed order, and the first that fails supplies the message.
 */
#include "base/typed_entry.h"

#include "base/money.h"
#include "base/number_text.h"

#include <QRegularExpression>

#include <cmath>

namespace vanu {
namespace {

constexpr double percentCeiling = 100;
/// No count that a till takes (guests, units) comes near this.
constexpr double countCeiling = 9999;

Entry refused(const QString& problem)
{
    return {.value = std::nullopt, .problem = problem};
}

// The field's own ceiling replaces the kind's, so a percent field with a most of 200 accepts 150.
double ceilingOf(const EntryBounds& bounds)
{
    if (bounds.most)
        return *bounds.most;
    switch (bounds.kind) {
    case EntryKind::Percent:
        return percentCeiling;
    case EntryKind::Count:
    case EntryKind::Quantity:
        return countCeiling;
    case EntryKind::Money:
        break;
    }
    return largestTillAmount;
}

} // namespace

Entry readEntry(QStringView text, const EntryBounds& bounds)
{
    // Stricter than parseDouble, which would take "1e20". "12." and ".5" match, while "+5" and a
    // lone "." do not.
    static const QRegularExpression plainNumber(R"(^-?(\d+(\.\d*)?|\.\d+)$)");
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty()) {
        // The assumed 0 can still be refused, where the bounds have zero as false.
        if (bounds.blankIsZero)
            return checkEntry(0, bounds);
        return refused(QString("%1: enter a number.").arg(bounds.field));
    }
    // Hundreds of digits match the pattern yet overflow a double; parseDouble then returns
    // nothing, and the text is refused.
    const std::optional<double> value =
        plainNumber.match(trimmed).hasMatch() ? parseDouble(trimmed) : std::nullopt;
    if (!value)
        return refused(QString("%1: \"%2\" is not a number.").arg(bounds.field, trimmed));
    return checkEntry(*value, bounds);
}

Entry checkEntry(double value, const EntryBounds& bounds)
{
    // Has to come before the ceiling: a not-a-number is never greater than it and could pass as a
    // percent.
    if (!std::isfinite(value))
        return refused(QString("%1: this is not a number.").arg(bounds.field));
    if (value < 0 && !bounds.negative)
        return refused(QString("%1 cannot be below 0.").arg(bounds.field));
    // Money that rounds to no cent would be a record of nothing as much as 0 itself.
    if (!bounds.zero && (bounds.kind == EntryKind::Money ? toCents(value) == 0 : value == 0))
        return refused(QString("%1 must be more than 0.").arg(bounds.field));
    if (bounds.kind == EntryKind::Count && value != std::trunc(value))
        return refused(QString("%1 must be a whole number.").arg(bounds.field));
    const double most = ceilingOf(bounds);
    // The till limit has its own message and half a cent of tolerance. The other ceilings compare
    // the size alone, so where negatives are allowed, -150 percent is refused just as 150 is.
    if (bounds.kind == EntryKind::Money && !bounds.most) {
        if (exceedsTillLimit(value))
            return refused(QString("%1: %2").arg(bounds.field, tillLimitText));
    } else if (std::abs(value) > most) {
        const QString limit = bounds.kind == EntryKind::Money ? moneyText(most) : compactText(most);
        const QString unit = bounds.kind == EntryKind::Percent ? " %" : "";
        return refused(QString("%1 is at most %2%3.").arg(bounds.field, limit, unit));
    }
    return {.value = value, .problem = {}};
}

} // namespace vanu
