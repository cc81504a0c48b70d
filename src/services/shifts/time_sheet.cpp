/*
 * Turns attendance records into seconds worked and lays the day's sheet out for a printer.
 * summarise adds up secondsOf for the records of one person, and timeSheetTotals does this for
 * each member of staff with the same nowMs, so open records are measured to one common moment.
 * Clock times are in milliseconds, durations and deductions in seconds.
 */
#include "services/shifts/time_sheet.h"

#include "base/date_text.h"
#include "base/json.h"
#include "data/attendance_access.h"
#include "services/printing/printer_commands.h"

namespace vanu {
namespace {

qint64 secondsBetween(qint64 fromMs, qint64 toMs)
{
    return (toMs - fromMs) / 1000;
}

// Missing, unreadable or non-array text becomes an empty array, so callers can loop over it
// without a test.
Json breaksOf(const AttendanceObject& record)
{
    const std::optional<Json> breaks =
        record.breaks ? parseJson(record.breaks->toUtf8()) : std::nullopt;
    return breaks && breaks->is_array() ? *breaks : Json::array();
}

/// The gaps between a clock-out and a second clock-in, which are not worked time.
qint64 secondsAway(const Json& breaks)
{
    qint64 seconds = 0;
    for (const Json& entry : breaks) {
        const Json& start = member(entry, "breakStart");
        const Json& end = member(entry, "breakEnd");
        // A gap counts only with both ends known; one still open is passed over.
        if (member(entry, "type") == breakTypes::multiCheckIn && start.is_number()
            && end.is_number())
            seconds += secondsBetween(start.get<qint64>(), end.get<qint64>());
    }
    return seconds;
}

// Returns the seconds and sets the break flags in the summary on the way. From 09:00 to 17:00 is
// 28800 seconds; with a total_break of 1800 and an hour away, 23400 remain.
qint64 secondsOf(const AttendanceObject& record, qint64 nowMs, Resolved& summary)
{
    const Json breaks = breaksOf(record);
    const qint64 deducted = record.total_break.value_or(0) + secondsAway(breaks);
    if (record.checkOutTime)
        return secondsBetween(record.checkInTime, *record.checkOutTime) - deducted;
    // Calling back() on an empty array is undefined, hence the guard.
    if (!breaks.empty()) {
        const Json& last = breaks.back();
        // A missing "breakEnd" key marks the break as open. An unpaid one stops the clock at its
        // start: in at 09:00, on break at 12:00, and at 12:20 the result is still three hours less
        // deductions. A paid one sets its flag and the time runs on.
        if (!last.contains("breakEnd") && member(last, "breakStart").is_number()) {
            if (member(last, "type") == breakTypes::unpaid) {
                summary.onBreak = true;
                return secondsBetween(record.checkInTime, last["breakStart"].get<qint64>())
                       - deducted;
            }
            if (member(last, "type") == breakTypes::paid)
                summary.paidBreak = true;
        }
    }
    return secondsBetween(record.checkInTime, nowMs) - deducted;
}

} // namespace

// Records must be in time order, as the last one decides between "In" and "Out".
Resolved summarise(const std::vector<AttendanceObject>& records, qint64 nowMs)
{
    Resolved summary;
    if (records.empty())
        return summary;
    const bool out = records.back().checkOutTime.has_value();
    summary.status = out ? "Out" : "In";
    for (const AttendanceObject& record : records) {
        // Once the person is out, an older record that was never closed is skipped; otherwise it
        // would be counted up to now.
        if (!out || record.checkOutTime)
            summary.totalDuration += secondsOf(record, nowMs, summary);
    }
    return summary;
}

QString printDuration(qint64 seconds)
{
    // 3725 seconds are 1 hour; 62 whole minutes less 60 leave 2; 3725 less 62 * 60 leaves 5.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 - hours * 60;
    const qint64 rest = seconds - (seconds / 60) * 60;
    const auto two = [](qint64 value) { return QString("%1").arg(value, 2, 10, QChar('0')); };
    return two(hours) + ":" + two(minutes) + ":" + two(rest);
}

std::vector<TimeSheetLine>
timeSheetTotals(const std::vector<StaffObject>& staff,
                const std::function<std::vector<AttendanceObject>(qint64)>& recordsOf, qint64 nowMs)
{
    std::vector<TimeSheetLine> lines;
    for (const StaffObject& member : staff) {
        // The sheet pays what the tile shows: no unpaid break, no time away between two clock-ins.
        lines.push_back(
            {member.id, member.name, summarise(recordsOf(member.id), nowMs).totalDuration});
    }
    return lines;
}

QByteArray timeSheetLayout(const PrinterObject& printer, const std::vector<TimeSheetLine>& lines,
                           QDate today)
{
    const escpos::Size size = fontSize(printer);
    escpos::Generator printout = newPrintout();
    printout.text("Timesheet", {.bold = true, .align = escpos::Align::Centre, .size = size});
    printRule(printout);
    printout.text("Date " + dateText(today.startOfDay(), "dd MMM, yyyy"),
                  {.bold = true, .size = size});
    printout.emptyLines(1);
    for (const TimeSheetLine& line : lines)
        printout.row(
            {{6, line.name, {.size = size}}, {6, printDuration(line.seconds), {.size = size}}});
    printRule(printout);
    printout.feed(2);
    printout.cut();
    return printout.bytes();
}

} // namespace vanu
