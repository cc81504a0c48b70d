/*
 * Records clock-ins, breaks and clock-outs. checkinStaff creates a record; the other writers go
 * through change, which finds it by id, edits a copy and passes it to storeAndRelay. The breaks
 * sit in the record as JSON text: a list of entries with a type, a start and, once ended, an end
 * in milliseconds. Edits set isSync to 0, and the lookups find records by the day text that
 * check-in wrote.
 */
#include "data/attendance_access.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "store/identity.h"

namespace vanu {
namespace {

constexpr char startKey[] = "breakStart";
constexpr char endKey[] = "breakEnd";

// Check-in and the day queries share this text; in another format, days already stored would no
// longer be found.
QString dayText(QDate day)
{
    return day.toString(Qt::ISODate);
}

Query<AttendanceObject> onDay(DatabaseController& db, QDate day)
{
    return db.box<AttendanceObject>().query().equal(&AttendanceObject::currentDate, dayText(day));
}

Json breaksOf(const AttendanceObject& day)
{
    const std::optional<Json> breaks = day.breaks ? parseJson(*day.breaks) : std::optional(Json());
    // Throwing here, before change stores anything, keeps a damaged list from being replaced by a
    // new one.
    if (!breaks || !(breaks->is_null() || breaks->is_array()))
        throw Error("The breaks of attendance " + day.attendanceId + " are not a list");
    return breaks->is_null() ? Json::array() : *breaks;
}

void addBreak(AttendanceObject& day, Json entry)
{
    Json breaks = breaksOf(day);
    breaks.push_back(std::move(entry));
    day.breaks = jsonText(breaks);
    day.isSync = 0;
}

void endBreaks(AttendanceObject& day, qint64 now)
{
    Json breaks = breaksOf(day);
    qint64 unpaidSeconds = 0;
    for (Json& entry : breaks) {
        const std::optional<qint64> start = valueAs<qint64>(member(entry, startKey));
        const std::optional<qint64> end = valueAs<qint64>(member(entry, endKey));
        if (!start)
            continue;
        // Whole seconds, the rest dropped: a break of 900,500 ms counts as 900. A break that has
        // ended is measured to its own end, not to now.
        const qint64 seconds = (end.value_or(now) - *start) / 1000;
        if (!end) {
            entry[endKey] = now;
            entry["breakDiff"] = seconds;
        }
        if (member(entry, "type") == breakTypes::unpaid)
            unpaidSeconds += seconds;
    }
    day.breaks = jsonText(breaks);
    // Assigned, not added to, so a second call does not count a break twice.
    day.total_break = unpaidSeconds;
    day.isSync = 0;
}

} // namespace

AttendanceObject AttendanceAccess::checkinStaff(qint64 staffId, QDate workingDay)
{
    // Read once, so that checkInTime and updateAt agree. currentDate comes from workingDay and may
    // be an earlier date.
    const qint64 now = Clock::nowMs();
    AttendanceObject day{
        .attendanceId = newTransId(),
        .currentDate = dayText(workingDay),
        .checkInTime = now,
        .userId = Author::current().userId,
        .staffId = staffId,
        .updateAt = now,
        .isSync = 0,
        .total_break = 0,
        .terminal_id = utils::getCurrentTerminal(),
    };
    storeAndRelay(day);
    return day;
}

void AttendanceAccess::secondCheckin(const QString& attendanceId)
{
    change(attendanceId, [](AttendanceObject& day) {
        // Clocking out at 14:00 and in again at 17:00 leaves a closed break from 14:00 to 17:00,
        // which total_break does not count. Its start is read from checkOutTime, so the reset must
        // come after.
        addBreak(day, {{startKey, day.checkOutTime},
                       {endKey, Clock::nowMs()},
                       {"type", breakTypes::multiCheckIn}});
        day.checkOutTime.reset();
    });
}

void AttendanceAccess::logBreakIn(const QString& attendanceId, const QString& breakType)
{
    change(attendanceId, [&](AttendanceObject& day) {
        addBreak(day, {{startKey, Clock::nowMs()}, {"type", breakType}});
    });
}

void AttendanceAccess::logBreakOut(const QString& attendanceId)
{
    change(attendanceId, [](AttendanceObject& day) {
        // With no break list nothing is edited, but change still stores and relays the record.
        if (day.breaks)
            endBreaks(day, Clock::nowMs());
    });
}

void AttendanceAccess::checkout(const QString& attendanceId)
{
    change(attendanceId, [](AttendanceObject& day) {
        day.checkOutTime = Clock::nowMs();
        day.isSync = 0;
    });
}

void AttendanceAccess::forceCheckout(const QString& attendanceId, const QDateTime& moment)
{
    change(attendanceId, [&](AttendanceObject& day) {
        day.notes = "force checkout by manager @ " + timestampText(moment);
        day.checkOutTime = moment.toMSecsSinceEpoch();
        day.isSync = 0;
    });
}

std::optional<AttendanceObject> AttendanceAccess::getCurrentDayLastCheck(qint64 staffId, QDate day)
{
    return onDay(m_db, day).equal(&AttendanceObject::staffId, staffId).first();
}

std::vector<AttendanceObject> AttendanceAccess::getStaffAttendance(qint64 staffId)
{
    return getStaffAttendance(staffId, Clock::now().date());
}

std::vector<AttendanceObject> AttendanceAccess::getStaffAttendance(qint64 staffId, QDate day)
{
    return onDay(m_db, day).equal(&AttendanceObject::staffId, staffId).find();
}

std::vector<AttendanceObject> AttendanceAccess::getAllStaffAttendance(QDate day)
{
    return onDay(m_db, day).find();
}

std::optional<AttendanceObject> AttendanceAccess::getAttendance(const QString& attendanceId,
                                                                QDate day)
{
    // Both the id and the day must match, where change goes by the id alone.
    return onDay(m_db, day).equal(&AttendanceObject::attendanceId, attendanceId).first();
}

void AttendanceAccess::change(const QString& attendanceId,
                              const std::function<void(AttendanceObject&)>& edit)
{
    if (auto day =
            m_db.box<AttendanceObject>().findBy(&AttendanceObject::attendanceId, attendanceId)) {
        edit(*day);
        storeAndRelay(*day);
    }
}

void AttendanceAccess::storeAndRelay(AttendanceObject& day)
{
    m_db.transaction([&] {
        // The relay is given the id and not the record, so the put comes first.
        m_db.box<AttendanceObject>().put(day);
        m_db.relay().relayAttendenceToOtherPos(day.attendanceId);
    });
}

} // namespace vanu
