// The count of a drawer by notes and coins, and the cash-up record that is posted for it at the
// start and at the end of a shift.
#pragma once

#include "base/json.h"
#include "base/typed_entry.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace vanu {

struct Denomination {
    /// After the currency sign for notes, alone for coins.
    const char* label;
    /// In cents.
    int cents;
    bool note;
    /// Its key in "cashmap".
    const char* mapKey;
    /// Its key among the float page's texts, after the currency sign for notes.
    const char* textKey;
};

inline constexpr int denominationCount = 10;
extern const std::array<Denomination, denominationCount> denominations;

/// The texts of the ten counts, as typed.
using Counts = std::array<QString, denominationCount>;

namespace cashUpTypes {
inline constexpr char start[] = "START_SHIFT";
inline constexpr char end[] = "END_SHIFT";
} // namespace cashUpTypes

/// An amount typed as a float, or a count of a record already posted: empty or unreadable counts
/// as 0, and fractions are allowed.
[[nodiscard]] double countOf(const QString& text);
/// How the count of one row is read: a whole number of notes or coins, empty for none.
[[nodiscard]] EntryBounds countBounds(const Denomination& denomination);
/// Why the counts cannot be saved, naming the first row that is no count; empty when they can.
[[nodiscard]] QString problemWithCounts(const Counts& counts);
/// The money of one row, unrounded; 0 while its count is no count.
[[nodiscard]] double amountOf(const Denomination& denomination, const QString& count);
[[nodiscard]] QString rowLabel(const Denomination& denomination);
[[nodiscard]] QString rowTextKey(const Denomination& denomination);
/// "$200.00" on the float page, "200.00" at the end of a shift.
[[nodiscard]] QString rowAmount(const Denomination& denomination, const QString& count,
                                bool withSymbol);
/// The unrounded sum of the rows.
[[nodiscard]] double countedSum(const Counts& counts);
/// The sum of the rows as each shows it, to the cent.
[[nodiscard]] double shownSum(const Counts& counts);

/// "cashmap": "count" holds the money and "value" the count as typed.
[[nodiscard]] Json cashMap(const Counts& counts, bool withSymbol);

/// "2024-03-05 17:42:09.123".
[[nodiscard]] QString recordDateText(const QDateTime& moment);

struct CashUpHeader {
    qint64 terminalId = 0;
    QString staffId;
    QDateTime savedAt;
};

/// `changedTexts` holds the texts that changed since the page opened, in the order of their first
/// change; it is left out while empty.
[[nodiscard]] Json startShiftRecord(const CashUpHeader& header, const Counts& counts,
                                    const Json& changedTexts);

struct PaymentTypeCount {
    QString name;
    double entered = 0;
    double actual = 0;
};

struct EndShiftCount {
    Counts counts;
    double floatMoney = 0;
    /// The counted terminal's takings in cash.
    double expectedCash = 0;
    /// The cash that staff put into the counted terminal's drawer, or took out of it, outside a
    /// sale: the drawer holds it as it holds the takings.
    double terminalCashIn = 0;
    double terminalCashOut = 0;
    QString varianceReason;
    qint64 startTime = 0;
    qint64 endTime = 0;
    QString terminalName;
    int totalTickets = 0;
    double totalVoids = 0;
    /// Of every terminal, as the record reports them.
    double cashIn = 0;
    double cashOut = 0;
    std::vector<PaymentTypeCount> paymentTypes;
    std::optional<qint64> shiftId;
};

/// Counted less float, less expected, less what was put in and plus what was taken out, to the
/// cent.
[[nodiscard]] double varianceOf(const EndShiftCount& count);

[[nodiscard]] Json endShiftRecord(const CashUpHeader& header, const EndShiftCount& count);

} // namespace vanu
