/*
 * Draws the shifts screen from the state of the shift controller and starts or ends the shift
 * through it. The screen keeps no copy of that state: each change signalled by the controller
 * clears the content and builds it anew. Buttons ask for a staff PIN before they act on the shift,
 * the drawer, the reports or the settings. Ending a shift first passes through a loop that lasts
 * until nobody is clocked in or the user gives up.
 */
#include "screens/shifts/shifts.h"

#include "base/clock.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/routes.h"
#include "screens/shared/sign_out.h"
#include "screens/shared/staff_gate.h"
#include "screens/shifts/shift_dialogs.h"
#include "services/links/global_state_controller.h"
#include "services/printing/print_controller.h"
#include "services/shifts/shift_controller.h"
#include "services/tables/table_prefs.h"
#include "store/identity.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/digital_clock.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/progress.h"

#include <QMouseEvent>

namespace vanu {
namespace {

using ui::Icon;

/// The clock, which opens the settings when held.
class HeldClock : public QAbstractButton {
public:
    explicit HeldClock(ui::Action held) : m_held(std::move(held))
    {
        // The button has no text of its own, so it is given a name that assistive tools can read.
        setAccessibleName("Clock");
        setLayout(ui::row({new ui::DigitalClock(ui::text::title)}));
    }

protected:
    // QAbstractButton leaves painting to its subclasses, so an override is required. It draws
    // nothing because the clock inside paints itself.
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override
    {
        QAbstractButton::mousePressEvent(event);
        // The action runs when the time is up, while the button is still held, and not on release.
        m_timer.startOnce(ui::longPressTime, [this] {
            if (ui::View* view = ui::View::of(this))
                view->launch(m_held);
        });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release before the time is up cancels the hold, so a short tap opens nothing.
        m_timer.stop();
        QAbstractButton::mouseReleaseEvent(event);
    }

private:
    ui::Action m_held;
    Timer m_timer;
};

Task<bool> staffPin(QString permission = {})
{
    return UiUtil::validateLockScreenPin(
        {.permission = permission, .force = true, .signOut = true});
}

Task<> openSettings()
{
    // The route is checked first, so nobody is asked for a PIN when there are no settings to open.
    if (navigator().offers<SettingsRoute>()
        && co_await UiUtil::validateLockScreenPin({.permission = permissions::settings}))
        co_await navigator().push(SettingsRoute{});
}

Task<> openReport(std::optional<qint64> start)
{
    // The report runs from the given start to the moment the PIN was accepted, since the end time
    // is read only after the wait.
    if (co_await UiUtil::validateLockScreenPin({.permission = permissions::terminalReport}))
        co_await navigator().push(
            TerminalReportRoute{.startTime = start, .endTime = nowInMicroseconds()});
}

Task<> openDrawer()
{
    if (co_await staffPin(permissions::openDrawer))
        Registry::find<PrintController>().openDrawer(true);
}

/// Signing out erases the store, so it takes the settings' permission, and it sends first.
Task<> signOut()
{
    if (co_await UiUtil::validateLockScreenPin({.permission = permissions::settings}))
        co_await confirmAndSignOut();
}

bool offersTimeSheet()
{
    // Either is enough: the module permission for this terminal or the local preference.
    const auto& state = Registry::find<GlobalStateController>();
    return utils::modulePermission(state, "ENABLE_TIMESHEET", utils::PermissionScope::thisTerminal)
           || Pref::get(prefs::showTimeSheet);
}

} // namespace

Shifts::Shifts() : m_controller(Registry::find<ShiftController>()), m_content(ui::column({}))
{
    setLayout(m_content);
    // Connected before the first build, so that each later change of the shift is drawn.
    connect(&m_controller, &ShiftController::changed, this, [this] { build(); });
    build();
}

void Shifts::opened()
{
    launch([this] { return m_controller.checkShiftStatus(); });
}

// Back from the settings, where this terminal may have become the main one or shifts may have
// been switched off, and where a start on the main terminal may have been heard meanwhile.
void Shifts::revealed()
{
    build();
    m_controller.releaseWhenFree();
}

void Shifts::build()
{
    ui::clear(*m_content);
    // While the controller is loading, a spinner takes the place of the whole screen, so no button
    // can act on a state that is not yet known.
    if (m_controller.isLoading()) {
        ui::append(*m_content, ui::stretch());
        ui::append(*m_content, ui::aligned(new ui::Spinner, Qt::AlignCenter));
        ui::append(*m_content, ui::stretch());
        return;
    }
    const bool open = m_controller.isShiftStarted();
    std::vector<ui::Item> bar;
    // The arrow closes the screen itself: the back key is refused here.
    if (open)
        bar.push_back(ui::iconButton(Icon::ArrowBack, "Back", [this] { close(); }));
    const std::optional<qint64> start = m_controller.shiftStartTime();
    constexpr int logoSize = 70;
    bar.push_back(ui::logo(logoSize));
    bar.push_back(ui::stretch());
    bar.push_back(new HeldClock(&openSettings));
    bar.push_back(ui::stretch());
    // The start is captured by value when the bar is built. A new start reaches the button through
    // the rebuild that follows a change.
    bar.push_back(
        ui::iconButton(Icon::Assessment, "Terminal Report", [start] { return openReport(start); }));
    bar.push_back(ui::iconButton(Icon::ListAlt, "Cash-ups",
                                 [] { return navigator().push(CashUpListingRoute{}); }));
    bar.push_back(ui::iconButton(Icon::PointOfSale, "Open Drawer", &openDrawer));
    bar.push_back(ui::iconButton(Icon::PowerSettingsNew, "Sign Out", &signOut));
    auto* appBar = new ui::AppBar(bar);
    appBar->setFixedHeight(logoSize + 2 * ui::gap); // the logo whole, not cut by a usual bar
    ui::append(*m_content, appBar);

    std::vector<ui::Item> centre{ui::stretch()};
    // Shift times are in microseconds and the clock here gives milliseconds, hence the division: a
    // start of 5000000 is compared as 5000.
    const auto ago = [](qint64 microseconds) {
        return relativeTime(Clock::nowMs() - microseconds / 1000) + " ago";
    };
    // At most one of these two lines is shown, as the first needs an open shift and the second a
    // closed one. Neither appears when the time it would show is missing.
    if (open && start)
        centre.push_back(
            ui::label("Shift started @ " + ago(*start), ui::text::headline, Qt::AlignCenter));
    if (!open && m_controller.shiftEndTime())
        centre.push_back(ui::label("Shift Ended @ " + ago(*m_controller.shiftEndTime()),
                                   ui::text::headline, Qt::AlignCenter));
    // Only the main terminal gets a button to start or end the shift. The others are told what to
    // wait for, which depends on whether a shift is open.
    if (!utils::isThisMainTerminal()) {
        centre.push_back(ui::label(QString("Please ") + (open ? "End" : "Start")
                                       + " the Shift from main Terminal to Continue",
                                   ui::text::title, Qt::AlignCenter));
    } else if (open) {
        centre.push_back(ui::aligned(
            ui::button({.text = "End Shift", .style = ui::ButtonStyle::Danger, .height = 64},
                       [this]() -> Task<> {
                           // The attendance check comes between the PIN and the end of the shift,
                           // and it is the check that calls endShift. Starting has no such step.
                           if (co_await staffPin())
                               co_await checkCheckIn();
                       }),
            Qt::AlignCenter));
    } else {
        centre.push_back(ui::aligned(
            ui::button({.text = "Start Shift", .style = ui::ButtonStyle::Primary, .height = 64},
                       [this]() -> Task<> {
                           if (co_await staffPin())
                               co_await m_controller.startShift();
                       }),
            Qt::AlignCenter));
    }
    centre.push_back(ui::stretch());
    ui::append(*m_content, ui::grow(ui::group(ui::column(centre, {.between = 24}))));

    std::vector<ui::Item> bottom{ui::stretch()};
    // Both conditions must hold: the time sheet is switched on, and the navigator has a screen to
    // show for it.
    if (offersTimeSheet() && navigator().offers<AttendanceRoute>())
        bottom.push_back(ui::button({.text = "Clock In/Clock Out", .icon = Icon::PunchClock},
                                    [] { return navigator().push(AttendanceRoute{}); }));
    bottom.push_back(ui::iconButton(Icon::Refresh, "Refresh",
                                    [this] { return m_controller.checkShiftStatus(); }));
    bottom.push_back(ui::stretch());
    ui::append(*m_content, ui::row(bottom, {.around = 16}));
}

Task<> Shifts::checkCheckIn()
{
    const std::optional<qint64> start = m_controller.shiftStartTime();
    // Attendance is looked up for the local day on which the shift started, not for today. A shift
    // opened on Monday at 18:00 and ended on Tuesday at 01:00 still checks Monday's records.
    // Without a start time the day is that of the epoch.
    const QDate day = QDateTime::fromMSecsSinceEpoch(start.value_or(0) / 1000).date();
    // Each round reads the attendance afresh, so clock-outs entered in the dialog count in the
    // next one. The loop ends when no one is left, when the read fails or when the user gives up.
    for (;;) {
        std::vector<AttendanceObject> stillIn;
        try {
            stillIn = Registry::find<DatabaseController>().attendance().getAllStaffAttendance(day);
        } catch (const std::exception&) {
            // A failed read leaves the loop and goes on to end the shift, so staff records that
            // cannot be read do not hold it open.
            break;
        }
        std::erase_if(stillIn, [](const AttendanceObject& record) {
            return record.checkOutTime.has_value();
        });
        if (stillIn.empty())
            break;
        // A dialog closed without an answer is not true either, so it keeps the shift open just as
        // Cancel does.
        if (co_await navigator().show<StaffForceClockout>(stillIn, day) != true)
            co_return;
    }
    co_await m_controller.endShift();
}

} // namespace vanu
