// Worked time from attendance records: the summary of a tile, the day's time sheet and its print.
#pragma once

#include "model/attendance_object.h"
#include "model/printer_object.h"
#include "model/staff_object.h"

#include <QByteArray>

#include <vector>

namespace vanu {

struct Resolved {
    qint64 totalDuration = 0;
    /// An unpaid break is open: the time stands still.
    bool onBreak = false;
    bool paidBreak = false;
    /// "In" while the day's last record has no clock-out.
    QString status = "Out";
};

/// Seconds worked on a day: clock-in to clock-out (or now) less the ended unpaid breaks and the
/// gaps between a clock-out and the next clock-in.
[[nodiscard]] Resolved summarise(const std::vector<AttendanceObject>& records, qint64 nowMs);

/// "01:02:05"; hours take more digits past 99.
[[nodiscard]] QString printDuration(qint64 seconds);

struct TimeSheetLine {
    qint64 staffId = 0;
    QString name;
    qint64 seconds = 0;
};

/// One line per member of staff, in their order: today's worked time as `summarise` gives it.
[[nodiscard]] std::vector<TimeSheetLine>
timeSheetTotals(const std::vector<StaffObject>& staff,
                const std::function<std::vector<AttendanceObject>(qint64)>& recordsOf,
                qint64 nowMs);

[[nodiscard]] QByteArray timeSheetLayout(const PrinterObject& printer,
                                         const std::vector<TimeSheetLine>& lines, QDate today);

} // namespace vanu
