// Clocking in and out: one record for each member of staff and working day.
#pragma once

#include "model/attendance_object.h"

#include <functional>

namespace vanu {

class DatabaseController;

namespace breakTypes {
inline constexpr char paid[] = "paid";
inline constexpr char unpaid[] = "unpaid";
/// The gap between a clock-out and a second clock-in.
inline constexpr char multiCheckIn[] = "multiCheckIn";
} // namespace breakTypes

/// Every change is relayed and sent up. One for an unknown `attendanceId` does nothing, and one to
/// a break list that is damaged throws Error.
class AttendanceAccess {
public:
    explicit AttendanceAccess(DatabaseController& db) : m_db(db) {}

    /// The working day is that of the open shift, which may have begun yesterday.
    AttendanceObject checkinStaff(qint64 staffId, QDate workingDay);
    void secondCheckin(const QString& attendanceId);
    void logBreakIn(const QString& attendanceId, const QString& breakType);
    /// Ends every open break, and sums the unpaid ones anew.
    void logBreakOut(const QString& attendanceId);
    void checkout(const QString& attendanceId);
    void forceCheckout(const QString& attendanceId, const QDateTime& moment);

    [[nodiscard]] std::optional<AttendanceObject> getCurrentDayLastCheck(qint64 staffId, QDate day);
    /// Today's.
    [[nodiscard]] std::vector<AttendanceObject> getStaffAttendance(qint64 staffId);
    [[nodiscard]] std::vector<AttendanceObject> getStaffAttendance(qint64 staffId, QDate day);
    [[nodiscard]] std::vector<AttendanceObject> getAllStaffAttendance(QDate day);
    [[nodiscard]] std::optional<AttendanceObject> getAttendance(const QString& attendanceId,
                                                                QDate day);

private:
    void change(const QString& attendanceId, const std::function<void(AttendanceObject&)>& edit);
    void storeAndRelay(AttendanceObject& day);

    DatabaseController& m_db;
};

} // namespace vanu
