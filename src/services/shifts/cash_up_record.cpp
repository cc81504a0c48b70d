/*
 * Turns the typed counts of a drawer into money and builds the JSON records of a shift's start and
 * end. Each count is read through `countBounds`, by `amountOf` for its money and by
 * `problemWithCounts` for the message to staff. The sums, the variance and the "cashmap" all rest
 * on `amountOf`, which takes an unreadable count as 0, so the counts need checking with
 * `problemWithCounts` before a record is built.
 */
#include "services/shifts/cash_up_record.h"

#include "base/date_text.h"
#include "base/money.h"
#include "base/number_text.h"
#include "config/config.h"

namespace vanu {

// A row's position is its index in `Counts`, so reordering the rows changes what each typed count
// means. `note` is true for 2 and 1 as well: it chooses the currency sign and the whole-unit
// arithmetic, and such a row needs `cents` to be a multiple of 100.
const std::array<Denomination, denominationCount> denominations{{
    {" 100", 10000, true, "100$", "100"},
    {" 50", 5000, true, "50$", "50"},
    {" 20", 2000, true, "20$", "20"},
    {" 10", 1000, true, "10$", "10"},
    {" 5", 500, true, "5$", "5"},
    {" 2", 200, true, "2$", "2"},
    {" 1", 100, true, "1$", "1"},
    {"50c", 50, false, ".50$", "50c"},
    {"20c", 20, false, ".20$", "20c"},
    {"10c", 10, false, ".10$", "10c"},
}};

double countOf(const QString& text)
{
    return parseDouble(text).value_or(0);
}

EntryBounds countBounds(const Denomination& denomination)
{
    return {.field = "The count of " + rowLabel(denomination).trimmed(),
            .kind = EntryKind::Count,
            .blankIsZero = true};
}

QString problemWithCounts(const Counts& counts)
{
    // Only the first problem is reported, so staff correct the rows one at a time from the top.
    for (int row = 0; row < denominationCount; ++row) {
        const Entry count = readEntry(counts[row], countBounds(denominations[row]));
        if (!count.ok())
            return count.problem;
    }
    return {};
}

double amountOf(const Denomination& denomination, const QString& count)
{
    const double units = readEntry(count, countBounds(denomination)).value.value_or(0);
    // The integer division is exact for these rows: three of 5000 cents give 3 * 50 = 150. Coins
    // go through 0.01 instead, since 20 / 100 would be 0 in integers.
    if (denomination.note)
        return units * (denomination.cents / 100);
    return units * denomination.cents * 0.01;
}

QString rowLabel(const Denomination& denomination)
{
    return denomination.note ? Config::currency() + denomination.label
                             : QString(denomination.label);
}

QString rowTextKey(const Denomination& denomination)
{
    return denomination.note ? Config::currency() + denomination.textKey
                             : QString(denomination.textKey);
}

QString rowAmount(const Denomination& denomination, const QString& count, bool withSymbol)
{
    const QString amount = amountText(amountOf(denomination, count));
    return withSymbol ? Config::currency() + amount : amount;
}

double countedSum(const Counts& counts)
{
    double sum = 0;
    for (int row = 0; row < denominationCount; ++row)
        sum += amountOf(denominations[row], counts[row]);
    return sum;
}

double shownSum(const Counts& counts)
{
    // Adding whole cents keeps binary fractions from piling up: three 20c and two 5s are 60 + 1000
    // = 1060 cents, so 10.60.
    qint64 cents = 0;
    for (int row = 0; row < denominationCount; ++row)
        cents += toCents(amountOf(denominations[row], counts[row]));
    return fromCents(cents);
}

Json cashMap(const Counts& counts, bool withSymbol)
{
    Json map = Json::object();
    // Every denomination gets an entry, also one left blank: its "value" is then the empty text
    // and its "count" a zero amount.
    for (int row = 0; row < denominationCount; ++row) {
        map[denominations[row].mapKey] = {
            {"count", rowAmount(denominations[row], counts[row], withSymbol)},
            {"value", counts[row]}};
    }
    return map;
}

QString recordDateText(const QDateTime& moment)
{
    return dateText(moment, "yyyy-MM-dd HH:mm:ss.SSS");
}

Json startShiftRecord(const CashUpHeader& header, const Counts& counts, const Json& changedTexts)
{
    Json data = Json::object();
    // An empty object, an empty array and null all count as empty here, and "Cash" is then absent
    // from the record.
    if (!changedTexts.empty())
        data["Cash"] = changedTexts;
    data["cashmap"] = cashMap(counts, true);
    data["Type"] = "Start Shift";
    return {{"terminal_id", header.terminalId},       {"staff_id", header.staffId},
            {"date", recordDateText(header.savedAt)}, {"data", data},
            {"total_cost", countedSum(counts)},       {"cash_up_type", cashUpTypes::start}};
}

// Negative when the drawer is short: 520 counted, float 200, expected 300, 50 put in and 20 taken
// out give 520 - 200 - 300 - 50 + 20 = -10. The parts are rounded before they are combined, and
// the result once more to drop what binary subtraction leaves.
double varianceOf(const EndShiftCount& count)
{
    return roundToCents(shownSum(count.counts) - roundToCents(count.floatMoney)
                        - roundToCents(count.expectedCash) - roundToCents(count.terminalCashIn)
                        + roundToCents(count.terminalCashOut));
}

Json endShiftRecord(const CashUpHeader& header, const EndShiftCount& count)
{
    // "TotalCash", "ActualCash" and "total_cost" share this sum. "ActualCash" takes off only the
    // float, so 520 less 200 is 320, and cash that staff put in is still part of it; "Variance"
    // removes that too.
    const double total = shownSum(count.counts);
    // The times are in microseconds. They are divided only for the date texts, while "start_time"
    // and "end_time" keep the full values, which `cashUpLayout` divides itself.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(count.startTime / 1000);
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(count.endTime / 1000);
    // Both start as empty containers and not as null, because `cashUpLayout` refuses an
    // end-of-shift record without an object and an array here, even when there are no payment
    // types.
    Json others = Json::object();
    Json names = Json::array();
    for (const PaymentTypeCount& type : count.paymentTypes) {
        const double entered = roundToCents(type.entered);
        // The difference is positive when staff entered too little: actual 120.50 and entered
        // 100.00 give 20.50. Entries are keyed by name, so two types of the same name would share
        // the later one's figures.
        others[type.name.toStdString()] = {{"enterted", entered},
                                           {"actual", type.actual},
                                           {"diffrence", roundToCents(type.actual - entered)}};
        // The array carries the order of the payment types for the printout, which walks it and
        // looks each name up in `others`.
        names.push_back(type.name);
    }
    // The back office reads these keys as they are spelt.
    const Json data{{"cashmap", cashMap(count.counts, false)},
                    {"TotalCash", total},
                    {"ActualCash", roundToCents(total - count.floatMoney)},
                    {"FloatMoney", count.floatMoney},
                    {"ExpctedCash", count.expectedCash},
                    {"Variance", varianceOf(count)},
                    {"type", cashUpTypes::end},
                    {"variance_reason", count.varianceReason},
                    {"start_time", count.startTime},
                    {"end_time", count.endTime},
                    {"terminal_id", header.terminalId},
                    {"Type", "End Shift"},
                    {"Date", dateText(header.savedAt, "dd MM yy")},
                    {"Start Date", dateText(start, "dd - MM - yy")},
                    {"Start Time", dateText(start, "hh : mm aa")},
                    {"End Date", dateText(end, "dd - MM - yy")},
                    {"End Time", dateText(end, "hh : mm aa")},
                    {"Terminal Name", count.terminalName},
                    {"Total Tickets", QString::number(count.totalTickets)},
                    {"Total Voids", decimalText(count.totalVoids)},
                    {"Total Refund", "0"},
                    {"Net Tickets", decimalText(count.totalTickets - count.totalVoids)},
                    {"Cash In", count.cashIn},
                    {"Cash Out", count.cashOut},
                    {"OtherPaymentTypes", others},
                    {"paymentTypes", names},
                    {"Version", "V2"}};
    // Without a shift id the key is still there, with null as its value.
    return {{"terminal_id", header.terminalId},
            {"staff_id", header.staffId},
            {"date", recordDateText(header.savedAt)},
            {"data", data},
            {"total_cost", total},
            {"cash_up_type", cashUpTypes::end},
            {"shift_id", count.shiftId ? Json(*count.shiftId) : Json()}};
}

} // namespace vanu
