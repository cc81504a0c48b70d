/*
 * Two dialogs that each answer with a bool. The first swaps between two pairs of buttons as its
 * toggle changes, and only one of the four buttons answers false. The second lists attendance
 * records and lets a clock-out time be entered for those that lack one; its rows are rebuilt from
 * the database after each entry, so they show what was stored. Neither dialog ends a shift itself:
 * the caller acts on the answer.
 */
#include "screens/shifts/shift_dialogs.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/month_calendar.h"
#include "ui/panel.h"
#include "ui/time_picker.h"

namespace vanu {
namespace {

QString staffName(qint64 staffId)
{
    const std::optional<StaffObject> staff =
        Registry::find<DatabaseController>().staff().getStaffById(staffId);
    // An id with no staff record gives an empty name, and the row is still shown.
    return staff ? staff->name : QString();
}

} // namespace

VoidUnpaidOnEndShift::VoidUnpaidOnEndShift()
    : ui::DialogOf<bool>({.title = "Void Unpaid Tickets", .width = 560}),
      m_endWithUnpaid(new ui::Toggle("End Shift With Unpaid Tickets", false))
{
    addContent(ui::paragraph("You have unpaid tickets please clear before you end the shift? \n"
                             " Would you like to void all unpaid tickets?"));
    addContent(m_endWithUnpaid);
    connect(m_endWithUnpaid, &QAbstractButton::toggled, this, [this] { showButtons(); });
    // The shift does not end on this path either: the tickets are voided first, and the answer is
    // then true, which stops the end. The user has to ask for the end of the shift again.
    m_plain.push_back(
        addButton({.text = "Yes", .style = ui::ButtonStyle::Danger}, [this]() -> Task<> {
            std::ignore =
                co_await Registry::find<DatabaseController>().tickets().voidAllUnpaidTickets();
            finish(true);
        }));
    m_plain.push_back(
        addButton({.text = "No", .style = ui::ButtonStyle::Success}, [this] { finish(true); }));
    // The only button that lets the end of the shift go on. It is shown only while the toggle is
    // ticked, so leaving tickets unpaid takes two deliberate steps.
    m_ticked.push_back(addButton({.text = "Proceed With Unpaid", .style = ui::ButtonStyle::Danger},
                                 [this] { finish(false); }));
    m_ticked.push_back(
        addButton({.text = "Cancel", .style = ui::ButtonStyle::Success}, [this] { finish(true); }));
    // Both pairs have been added by now, so one must be hidden before the dialog is first seen.
    showButtons();
}

void VoidUnpaidOnEndShift::showButtons()
{
    const bool ticked = m_endWithUnpaid->isChecked();
    for (ui::Button* button : m_plain)
        button->setVisible(!ticked);
    for (ui::Button* button : m_ticked)
        button->setVisible(ticked);
}

StaffForceClockout::StaffForceClockout(std::vector<AttendanceObject> records, QDate day)
    : ui::DialogOf<bool>({.title = "Please Clock-out all staffs to continue", .width = 760}),
      m_records(std::move(records)),
      m_day(day),
      m_rows(ui::column({}))
{
    addContent(ui::row({ui::grow(ui::label("Staff Name", ui::text::muted)),
                        ui::grow(ui::label("Clock-in Time", ui::text::muted)),
                        ui::grow(ui::label("Clock-out Time", ui::text::muted, Qt::AlignCenter))}));
    addContent(ui::divider());
    addContent(m_rows);
    addButton({.text = "Cancel", .style = ui::ButtonStyle::Danger}, [this] { finish(false); });
    // Proceed does not check that everyone is clocked out. It only answers true, and the caller
    // reads the attendance again and shows a new dialog if someone is still in.
    addButton({.text = "Proceed", .style = ui::ButtonStyle::Success}, [this] { finish(true); });
    showRows();
}

void StaffForceClockout::showRows()
{
    // The old rows go first, since this also runs after each clock-out and would otherwise add a
    // second set below them.
    ui::clear(*m_rows);
    AttendanceAccess& attendance = Registry::find<DatabaseController>().attendance();
    for (const AttendanceObject& record : m_records) {
        ui::Item checkout = nullptr;
        // The records held here are those the dialog was opened with, so a clock-out made since is
        // found only by asking the database again.
        const std::optional<AttendanceObject> now =
            attendance.getAttendance(record.attendanceId, m_day);
        if (now && now->checkOutTime) {
            checkout = ui::label(dateText(*now->checkOutTime, "dd-MM-yyyy hh:mm aa"),
                                 ui::text::body, Qt::AlignCenter);
        } else {
            // The name includes the staff member, because the buttons of all rows carry the same
            // text.
            ui::Button* select =
                ui::button({.text = "Select Clock-out Time",
                            .style = ui::ButtonStyle::Flat,
                            .name = "Select Clock-out Time for " + staffName(record.staffId)},
                           [this, record] { return checkoutTimeSelecter(record); });
            checkout = select;
        }
        ui::append(
            *m_rows,
            ui::row({ui::grow(ui::label(staffName(record.staffId))),
                     ui::grow(ui::label(dateText(record.checkInTime, "dd-MM-yyyy hh:mm aa"))),
                     ui::grow(checkout)}));
        ui::append(*m_rows, ui::divider());
    }
}

// The record is taken by value, so the coroutine keeps its own copy while it waits for the pickers
// and the questions. Giving up at any step returns before anything is stored.
Task<> StaffForceClockout::checkoutTimeSelecter(AttendanceObject record)
{
    const std::optional<QDate> day = co_await ui::pickDate(
        "Clock-out",
        {.first = {2000, 1, 1}, .last = {2100, 1, 1}, .selected = Clock::now().date()});
    if (!day)
        co_return;
    const QTime now = Clock::now().time();
    const std::optional<QTime> time =
        co_await ui::pickTime("Clock-out", QTime(now.hour(), now.minute()));
    if (!time)
        co_return;
    const QDateTime moment(*day, *time);
    // Both sides are milliseconds since the epoch. Equal times pass: a clock-in at 09:00:00
    // accepts a clock-out at 09:00, but one at 09:00:30 refuses it, since the picked time starts
    // its minute.
    if (moment.toMSecsSinceEpoch() < record.checkInTime) {
        co_await utils::alertAlert("The clock-out time is before the clock-in time.");
        co_return;
    }
    const QString name = staffName(record.staffId);
    if (!co_await AlertBox::confirmAlert("Would you like to perform Clock-out for " + name + " @ "
                                             + dateText(moment, "dd-MM-yyyy hh:mm:aa") + " ",
                                         "Alert"))
        co_return;
    Registry::find<DatabaseController>().attendance().forceCheckout(record.attendanceId, moment);
    // Draws the rows again, so that this one shows the stored time in place of its button.
    showRows();
}

} // namespace vanu
