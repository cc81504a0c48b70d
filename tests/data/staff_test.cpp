/*
 * Checks how a PIN leads to a member of staff and their permissions, and how a working day is kept
 * as one attendance record. Its breaks are a JSON list held as text, which each break, checkout
 * and second check-in reads, extends and writes back. The tests move the clock by hand, so the
 * lengths are exact.
 */
#include "support/data_fixture.h"

#include <QDirIterator>

namespace vanu::test {
namespace {

class StaffTest : public DataFixture {
protected:
    // Meant for tests that keep a single day; at() throws if there is none.
    AttendanceObject stored() { return db.box<AttendanceObject>().all().at(0); }

    AttendanceAccess& attendance = db.attendance();
};

TEST_F(StaffTest, APinFindsTheFirstLiveMemberAndIsNotStored)
{
    // Long enough to be told from any other bytes of the file.
    constexpr qint64 pin = 0x4142434445464748;
    // All three share the PIN. The first is deleted, and of the other two the lower id wins,
    // although it is written last.
    db.downSync().write(std::vector<StaffObject>{{.id = 1, .pin = pin, .isDelete = 1},
                                                 {.id = 3, .pin = pin},
                                                 {.id = 2, .pin = pin, .role = "9"}});
    db.downSync().write(std::vector<RolesObject>{
        {.id = 9,
         .permissions =
             R"([{"title": "Void", "value": true}, {"title": "Refund", "value": false}])"}});
    // Replaces the preferences object, so the PIN has to be found without anything the old one
    // held in memory.
    preferences.emplace(folders);

    const StaffObject member = db.staff().getCurrentUser(pin).value();
    EXPECT_EQ(member.id, 2);
    EXPECT_FALSE(db.staff().getCurrentUser(0));
    EXPECT_TRUE(db.staff().roleOf(member).value().grants("Void"));
    EXPECT_FALSE(db.staff().roleOf(member).value().grants("Refund"));

    // The bytes of the PIN spell "ABCDEFGH", and SQLite writes integers with the highest byte
    // first, so a stored PIN would show up as this text.
    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("ABCDEFGH"));
    }
}

TEST_F(StaffTest, ADayCountsOnlyItsUnpaidBreaks)
{
    const QDate yesterday(2026, 3, 9);
    const qint64 start = Clock::nowMs();
    const QString id = attendance.checkinStaff(4, yesterday).attendanceId;
    attendance.logBreakIn(id, breakTypes::unpaid);
    // The unpaid break lasts 959.9 seconds and counts as 959 whole ones. With the paid tenth of a
    // second below it would reach 960, so a total of 959 shows that the paid break stays out.
    clock.advance(959'900ms);
    attendance.logBreakOut(id);
    attendance.logBreakIn(id, breakTypes::paid);
    clock.advance(100ms);
    attendance.logBreakOut(id);
    attendance.checkout(id);
    clock.advance(40s);
    attendance.secondCheckin(id);

    const AttendanceObject day = attendance.getCurrentDayLastCheck(4, yesterday).value();
    EXPECT_EQ(day.total_break, 959);
    EXPECT_FALSE(day.checkOutTime);
    // The time between checkout and second check-in becomes an entry too, without a breakDiff. The
    // comparison is of text, so the order of the keys counts.
    const Json breaks{{{"breakStart", start},
                       {"type", "unpaid"},
                       {"breakEnd", start + 959'900},
                       {"breakDiff", 959}},
                      {{"breakStart", start + 959'900},
                       {"type", "paid"},
                       {"breakEnd", start + 960'000},
                       {"breakDiff", 0}},
                      {{"breakStart", start + 960'000},
                       {"breakEnd", start + 1'000'000},
                       {"type", "multiCheckIn"}}};
    EXPECT_EQ(day.breaks, jsonText(breaks));
    EXPECT_TRUE(attendance.getStaffAttendance(4).empty());
    QSet<QString> relayed;
    for (const SyncEnsure& row : db.sideStore().getUnSyncedModels({"127.0.0.1"}))
        relayed << row.typeId;
    EXPECT_EQ(relayed, QSet{id}) << "one record for the day";

    attendance.forceCheckout(id, QDateTime(yesterday, QTime(17, 30)));
    EXPECT_EQ(stored().notes, "force checkout by manager @ 2026-03-09 17:30:00.000");
}

TEST_F(StaffTest, ADayReceivedWithoutBreaksTakesOneButADamagedListIsRefused)
{
    db.box<AttendanceObject>().put({.id = 1, .attendanceId = "a", .isSync = 1, .breaks = "null"});
    attendance.logBreakIn("a", breakTypes::paid);
    EXPECT_EQ(toJson(stored())["breaks"].size(), 1u);
    EXPECT_EQ(stored().isSync, 0);

    // The same id replaces the row. The list cannot be parsed, and the error must come before
    // anything is written, so the damaged text stays as it was.
    db.box<AttendanceObject>().put({.id = 1, .attendanceId = "a", .breaks = "[{"});
    EXPECT_THROW(attendance.logBreakIn("a", breakTypes::paid), Error);
    EXPECT_EQ(stored().breaks, "[{");
}

} // namespace
} // namespace vanu::test
