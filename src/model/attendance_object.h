// One staff member's working day, keyed by `attendanceId`.
#pragma once

#include "model/record.h"

namespace vanu {

struct AttendanceObject {
    qint64 id = 0;
    QString attendanceId;
    /// "yyyy-MM-dd".
    QString currentDate;
    qint64 checkInTime = 0;
    std::optional<qint64> checkOutTime;
    qint64 userId = 0;
    qint64 staffId = 0;
    qint64 updateAt = 0;
    int isSync = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    /// The unpaid breaks, in seconds.
    std::optional<qint64> total_break;
    /// The text of a JSON list, or "null" for a day that was received without one.
    std::optional<QString> breaks;
    qint64 terminal_id = 0;
    std::optional<QString> notes;
    qint64 revision = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
