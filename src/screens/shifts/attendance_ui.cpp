/*
 * Shows each staff member's attendance for one day as a tile, and lets members clock in and out
 * and log breaks from it. Opening checks the shift, takes the working day from it, fills the tiles
 * and starts a refresh every second; painting reads the attendance store afresh, so the tiles
 * follow what is stored. A tap asks for a PIN and then offers the step that fits the member's
 * latest record for the day on show. Closing stops both timers.
 */
#include "screens/shifts/attendance_ui.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/lock_screen.h"
#include "services/printing/print_controller.h"
#include "services/shifts/shift_controller.h"
#include "services/shifts/time_sheet.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/loading.h"
#include "ui/month_calendar.h"
#include "ui/navigator.h"
#include "ui/painting.h"

namespace vanu {
namespace {

using ui::Icon;
using ui::Tone;

constexpr int tilesPerRow = 5;

AttendanceAccess& attendance()
{
    return Registry::find<DatabaseController>().attendance();
}

/// The first break that has begun and not ended.
bool hasOpenBreak(const AttendanceObject& record)
{
    const std::optional<Json> breaks =
        record.breaks ? parseJson(record.breaks->toUtf8()) : std::nullopt;
    // Missing, unreadable or non-list breaks count as no open break, so a tap then leads to the
    // break and clock-out choice.
    if (!breaks || !breaks->is_array())
        return false;
    return std::ranges::any_of(*breaks, [](const Json& entry) {
        // A "breakEnd" key ends the break whatever its value, and an entry without a numeric
        // "breakStart" has not begun.
        return !entry.contains("breakEnd") && member(entry, "breakStart").is_number();
    });
}

void paintTile(QPainter& painter, const StaffObject& member, QDate day, const ui::Cell& cell)
{
    ui::paintCard(painter, cell);
    const Resolved summary =
        summarise(attendance().getStaffAttendance(member.id, day), Clock::nowMs());
    const QRect area = cell.area.adjusted(ui::padding, ui::padding, -ui::padding, -ui::padding);
    ui::drawIcon(painter, {area.topLeft(), QSize(24, 24)}, Icon::Person, Tone::Muted);
    const QRect line(area.left(), area.top() + 28, area.width(), 28);
    QString mark;
    Icon icon = Icon::Circle;
    Tone tone = summary.status == "In" ? Tone::Success : Tone::Danger;
    // A break takes precedence over the status, so the pause mark replaces the circle even for
    // someone who is "In".
    if (summary.onBreak) {
        icon = Icon::Pause;
        tone = Tone::Muted;
    }
    if (summary.paidBreak)
        mark = " Paid Break";
    else if (summary.onBreak)
        mark = " Unpaid Break";
    constexpr ui::TextStyle nameStyle{20, QFont::DemiBold};
    int markWidth = mark.isEmpty() ? 0 : ui::textWidth(mark, ui::text::caption);
    // A narrow tile keeps the whole name and puts the break's mark beneath it.
    const bool markBelow =
        markWidth > 0 && ui::textWidth(member.name, nameStyle) + markWidth + 28 > line.width();
    // The 28 is the 24-wide status icon and a gap of 4. On a line of 200, a name of 110 and a mark
    // of 80 need 218, so the mark moves down and the name gets 172; a name of 90 needs 198 and
    // shares the line.
    QRect markLine = line.adjusted(line.width() - markWidth, 0, 0, 0);
    if (markBelow) {
        markLine = line.translated(0, 22).adjusted(line.width() - markWidth, 0, 0, 0);
        // The mark no longer takes room on the name's line, so the name and icon can use its full
        // width.
        markWidth = 0;
    }
    ui::drawText(painter, line.adjusted(0, 0, -(markWidth + 28), 0), member.name, nameStyle);
    ui::drawIcon(painter, {line.right() - markWidth - 24, line.top(), 24, 28}, icon, tone, 20);
    if (!mark.isEmpty())
        ui::drawText(painter, markLine, mark, ui::text::caption);
    const int restTop = markBelow ? markLine.bottom() : line.bottom();
    const QRect rest(area.left(), restTop, area.width(), area.bottom() - restTop);
    ui::drawText(painter, rest, printDuration(summary.totalDuration), {28, QFont::Bold},
                 Qt::AlignCenter);
}

QString describeTile(const StaffObject& member, QDate day)
{
    // Worked out just as paintTile does it; the two must stay in step for the words to match the
    // picture.
    const Resolved summary =
        summarise(attendance().getStaffAttendance(member.id, day), Clock::nowMs());
    QStringList lines{member.name, summary.status, printDuration(summary.totalDuration)};
    if (summary.paidBreak)
        lines << "Paid Break";
    else if (summary.onBreak)
        lines << "Unpaid Break";
    return lines.join('\n');
}

} // namespace

// The tile callbacks read m_day when called, so changing it and refreshing is enough to move the
// tiles to another day.
AttendanceUI::AttendanceUI()
    : m_day(Clock::now().date()),
      m_dayButton(ui::button({.icon = Icon::CalendarMonth, .style = ui::ButtonStyle::Flat}, {})),
      m_tiles(new ui::ListOf<StaffObject>(
          {.name = "Staff",
           .emptyText = "No staff",
           .itemHeight = 150,
           .columns = tilesPerRow,
           .spacing = 20},
          {[this](const StaffObject& member) { return describeTile(member, m_day); },
           [this](QPainter& painter, const StaffObject& member, const ui::Cell& cell) {
               paintTile(painter, member, m_day, cell);
           }}))
{
    m_dayButton->setLongPressAction([this] { return pickDay(); });
    m_tiles->onTap([this](StaffObject member, int) { return act(member); });
    auto* print = ui::iconButton(Icon::Print, "Print", [this] { return printl(); });
    setLayout(ui::column({new ui::AppBar("Time-Sheet", {m_dayButton, print, ui::space(20)}),
                          ui::column({ui::grow(m_tiles)}, {.around = 20})},
                         {.between = 0}));
    showDay();
}

void AttendanceUI::opened()
{
    // The screen leaves by itself after ten minutes, and takes nothing else with it.
    m_lifetime.startOnce(600s, [this] { close(); });
    launch([this] { return loadData(); });
}

void AttendanceUI::closed()
{
    m_refresh.stop();
    m_lifetime.stop();
}

Task<> AttendanceUI::loadData()
{
    auto& shifts = Registry::find<ShiftController>();
    {
        // The inner scope ends the loading notice as soon as the shift check is done or has
        // thrown.
        const Waiting waiting = utils::showLoadingDialog();
        co_await shifts.checkShiftStatus();
    }
    // Read after the shift check, and replaces the calendar date that the constructor put in.
    m_day = shifts.workingDay();
    showDay();
    m_tiles->setItems(Registry::find<DatabaseController>().staff().getAllStaffs());
    m_refresh.startRepeating(1s, [this] { m_tiles->refresh(); });
}

void AttendanceUI::showDay()
{
    m_dayButton->setText(dateText(m_day.startOfDay(), "dd-MM-yyyy"));
    m_dayButton->setAccessibleName("Day " + dateText(m_day.startOfDay(), "dd-MM-yyyy"));
    m_tiles->refresh();
}

Task<> AttendanceUI::pickDay()
{
    const std::optional<QDate> day = co_await ui::pickDate(
        "Day", {.first = {2000, 1, 1}, .last = {2100, 1, 1}, .selected = Clock::now().date()});
    // Cancelling keeps the day. A new one also governs taps, as act() looks up records and clocks
    // in against m_day.
    if (day) {
        m_day = *day;
        showDay();
    }
}

// Takes its own copy of the member, since the list may be refilled while the prompts are awaited.
Task<> AttendanceUI::act(StaffObject member)
{
    const std::optional<StaffObject> who = co_await navigator().show<LockScreen>(LockRequest{});
    if (!who)
        co_return;
    // The PIN must be the tapped member's own; anyone else's is refused, whatever their role.
    if (who->id != member.id) {
        co_await utils::alertAlert("Please Authorise using your pin");
        co_return;
    }
    // A failure to read or write the day ends the tap; the next tick draws what is stored.
    const std::optional<AttendanceObject> record =
        attendance().getCurrentDayLastCheck(member.id, m_day);
    // The order matters: no record means a first clock-in, a clocked-out one a further clock-in
    // even if a break was left open, and only after that do breaks count.
    if (!record) {
        if (co_await AlertBox::confirmAlert("Would you like to Clockin?"))
            attendance().checkinStaff(member.id, m_day);
    } else if (record->checkOutTime) {
        if (co_await AlertBox::confirmAlert("Would you like to Clockin again?"))
            attendance().secondCheckin(record->attendanceId);
    } else if (hasOpenBreak(*record)) {
        if (co_await AlertBox::breakEndAlert("Would you like to end Break") == "break")
            attendance().logBreakOut(record->attendanceId);
    } else {
        const QString choice = co_await AlertBox::breakAlert("Choose Option");
        if (choice == "break") {
            const QString type =
                co_await AlertBox::breakOptions("Would you like Paid/Unpaid Break");
            // An answer other than "cancel" is passed on as the break's type.
            if (type == "cancel")
                co_return;
            attendance().logBreakIn(record->attendanceId, type);
        } else if (choice == "clockout") {
            if (co_await AlertBox::confirmAlert("Do you want to Clockout"))
                attendance().checkout(record->attendanceId);
        }
    }
    m_tiles->refresh();
}

Task<> AttendanceUI::printl()
{
    auto& db = Registry::find<DatabaseController>();
    const std::vector<StaffObject> staff = db.staff().getAllStaffs();
    m_tiles->setItems(staff);
    const std::vector<PrinterObject> printers = db.setUp().loadPrinterByType(printerTypes::receipt);
    // Without a receipt printer the tap ends here silently, though the tiles have been refilled.
    if (printers.empty())
        co_return;
    // No day is passed here, unlike for the tiles, so the day on show does not affect the totals.
    const std::vector<TimeSheetLine> lines = timeSheetTotals(
        staff, [&db](qint64 id) { return db.attendance().getStaffAttendance(id); }, Clock::nowMs());
    Registry::find<PrintController>().reportPrint(
        timeSheetLayout(printers.front(), lines, Clock::now().date()), true);
}

} // namespace vanu
