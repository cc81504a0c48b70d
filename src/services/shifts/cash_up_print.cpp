/*
 * Turns one cash-up record into the bytes of a printout. `cashUpLayout` first checks the record's
 * shape, then writes the rows from top to bottom into one generator, with `pair` and `printCounts`
 * serving both kinds of record. Values are printed as the record holds them, and only the shift
 * times are converted.
 */
#include "services/shifts/cash_up_print.h"

#include "base/date_text.h"
#include "base/log.h"
#include "services/printing/printer_commands.h"
#include "services/shifts/cash_up_record.h"
#include "store/identity.h"

namespace vanu {
namespace {

using escpos::Align;

const escpos::Style heading{.bold = true, .align = Align::Centre};

// The widths of a row add up to 12 throughout: 6 + 6 here, 3 + 3 + 6 for the counts and four times
// 3 for the payment types.
void pair(escpos::Generator& printout, const QString& label, const QString& value)
{
    printout.row({{6, label}, {6, value}});
}

// The record holds microseconds and Qt wants milliseconds: 1700000000000000 becomes 1700000000000.
// A missing or textual time throws, which `optionalRow` turns into a left-out row.
QString shiftTime(const Json& value)
{
    if (!value.is_number_integer())
        throw Error("A shift time is not a whole number");
    return dateText(QDateTime::fromMSecsSinceEpoch(value.get<qint64>() / 1000),
                    "dd-MM-yyyy hh:mm EE");
}

void printCounts(escpos::Generator& printout, const Json& data)
{
    const Json& map = member(data, "cashmap");
    // Without the map the section keeps its heading and has no rows.
    if (!map.is_object())
        return;
    for (const auto& [key, entry] : map.items()) {
        if (!entry.is_object())
            break;
        // "value" is the number of pieces and "count" their money, so two notes of 100 print as
        // "100", " x 2" and "200.00".
        printout.row({{3, QString::fromStdString(key)},
                      {3, " x " + textOf(member(entry, "value"))},
                      {6, textOf(member(entry, "count"))}});
    }
}

/// A row that cannot be read is left out, and the rest printed.
template <typename Build>
void optionalRow(Build build)
{
    // The callers' `shiftTime` runs before `pair` adds anything, so a failure there leaves no
    // half-written row behind.
    try {
        build();
    } catch (const std::exception& failure) {
        qCWarning(logPrinting) << "A cash-up row is left out:" << failure.what();
    }
}

} // namespace

std::optional<QByteArray> cashUpLayout(const Json& row)
{
    const Json& data = member(row, "data");
    if (!data.is_object())
        return std::nullopt;
    // Any other type, or none, is laid out as the end of a shift.
    const bool isFloat = member(row, "cash_up_type") == cashUpTypes::start;
    const Json& types = member(data, "paymentTypes");
    const Json& others = member(data, "OtherPaymentTypes");
    // These checks come before the first row, so a record is either laid out to its end or
    // refused. A float needs no payment types.
    if (!isFloat) {
        if (!types.is_array() || !others.is_object())
            return std::nullopt;
        // Each name must have its object, because the payment rows below look it up with `[]` on a
        // constant `Json`, which does not check for a missing key.
        for (const Json& name : types) {
            if (!member(others, textOf(name).toStdString()).is_object())
                return std::nullopt;
        }
    }

    escpos::Generator printout = newPrintout();
    printout.setGlobalFont(escpos::Font::B);
    printout.setStyle({.size = {1, 2}});
    printout.rule(u'*');
    pair(printout, "Terminal Name", textOf(member(row, "terminal_name")));
    if (isFloat) {
        printout.text("CASH", heading);
        printCounts(printout, data);
        pair(printout, "Total Float Cash", textOf(member(row, "total_cost")));
    } else {
        qCDebug(logPrinting) << "CashUpPrint" << jsonText(row);
        const auto field = [&](const char* key) { return textOf(member(data, key)); };
        optionalRow([&] { pair(printout, "Start Time", shiftTime(member(data, "start_time"))); });
        optionalRow([&] { pair(printout, "End Time", shiftTime(member(data, "end_time"))); });
        pair(printout, "Total Tickets", field("Total Tickets"));
        pair(printout, "Net Tickets", field("Net Tickets"));
        pair(printout, "Total Refund", field("Total Refund"));
        printout.text("CASH", heading);
        printCounts(printout, data);
        printout.emptyLines(1);
        pair(printout, "Counted Sum", field("TotalCash"));
        pair(printout, "Float", field("FloatMoney"));
        pair(printout, "Actual Sum", field("ActualCash"));
        pair(printout, "Expected Cash", field("ExpctedCash"));
        pair(printout, "Cash Variance", field("Variance"));
        pair(printout, "Variance Reason", field("variance_reason"));
        printout.text("Other Payment Types", heading);
        printout.row({{3, "Type"}, {3, "Actual"}, {3, "Entered"}, {3, "Diffrence"}});
        for (const Json& name : types) {
            const Json& entry = others[textOf(name).toStdString()];
            // The keys are spelt as `endShiftRecord` writes them; a corrected spelling here would
            // no longer find the values.
            printout.row({{3, textOf(name)},
                          {3, textOf(member(entry, "actual"))},
                          {3, textOf(member(entry, "enterted"))},
                          {3, textOf(member(entry, "diffrence"))}});
        }
    }
    printRule(printout);
    printout.feed(2);
    printout.cut();
    printout.reset();
    return printout.bytes();
}

} // namespace vanu
