/*
 * Checks the screens around a shift one situation at a time: the terminal report, waiting for
 * another till to start the shift, failed requests, leaving the page, and the time sheet. Most
 * tests set preferences or a shift row in the simulated back office, open the till, and then cause
 * a change by tapping, sending an event or moving the clock. A shift event carries no shift data
 * in these tests; it makes the till fetch the row, so the row is put in place before the event is
 * sent. The last two tests call the time sheet functions directly, without a till.
 */
#include "model/ticket_status.h"
#include "screens/shared/routes.h"
#include "services/links/event_controller.h"
#include "services/shifts/shift_controller.h"
#include "services/shifts/time_sheet.h"
#include "services/tables/table_prefs.h"
#include "store/identity.h"
#include "support/app_fixture.h"
#include "ui/navigator.h"
#include "ui/view.h"

#include <QAbstractButton>
#include <QLabel>

namespace vanu::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Leaves opening the till to each test, because the preferences and the shift row must be there
// before it opens and differ from test to test.
class ShiftScreens : public AppFixture {
protected:
    /// The front counter is the practice shop's main terminal; here it waits as the others do.
    void waitAsAnotherTill() { shop.backOffice().setPreference("MARK_AS_MAIN_TERMINAL", false); }

    // Types the manager's PIN unless told otherwise; another PIN is passed to see an entry
    // refused.
    void enterPin(const char* pin = sandbox::cafe::managerPin)
    {
        ASSERT_TRUE(screen.shows("Enter your PIN"));
        screen.tapKeys(pin);
    }

    void openTimeSheet()
    {
        // Goes through the menu only when the time sheet is not on screen yet, so tapTile can be
        // called repeatedly without leaving the page.
        if (!screen.has("Time-Sheet")) {
            screen.tap("More");
            screen.tap("Time Sheet");
        }
        ASSERT_TRUE(screen.shows("Time-Sheet"));
    }

    // An empty answer leaves the dialog that follows the PIN open for the test to handle.
    void tapTile(const QString& name, const QString& answer = {})
    {
        openTimeSheet();
        screen.tap(name);
        enterPin();
        if (!answer.isEmpty())
            screen.tap(answer);
    }

    // Returns everything printed so far as one text. It waits only for the first printout, so it
    // suits tests that print once.
    std::string printout()
    {
        EXPECT_TRUE(runUntil([&] { return !shop.receiptPrinter().printouts().isEmpty(); }));
        const std::string paper = shop.receiptPrinter().printouts().join('\n').toStdString();
        if (qEnvironmentVariableIsSet("VANU_PICTURES"))
            qInfo().noquote() << QString::fromStdString(paper);
        return paper;
    }
};

TEST_F(ShiftScreens, TheReportShowsAndPrintsTheDay)
{
    openTill();
    const qint64 now = Clock::nowMs();
    db().tickets().addTicket({.ticketId = "r1",
                              .terminalId = 11,
                              .ticketStatus = QString(ticketStatuses::paid),
                              .subtotal = 42.5,
                              .paid = 42.5,
                              .payAt = now});
    db().payments().insertPaymentRecord(
        {.recordId = "11-r1", .name = "Cash", .amount = 42.5, .terminalId = 11, .date = now});
    // A refund is a payment with a negative amount and the refund mark. With the sale it gives
    // gross 42.50, refunds 12.50 and net 42.50 - 12.50 = 30.00.
    db().payments().insertPaymentRecord({.recordId = "11-r2",
                                         .name = "Cash",
                                         .amount = -12.5,
                                         .terminalId = 11,
                                         .date = now,
                                         .refund = 1});
    screen.tap("More");
    screen.tap("Terminal Report");
    ASSERT_TRUE(screen.shows("***Terminal Report***"));
    ASSERT_TRUE(screen.shows("Gross Sales\n$42.50"));
    // The screen shows the refund without its sign, while the paper checked below carries it as
    // -12.50.
    EXPECT_TRUE(screen.shows("Refunds\n$12.50"));
    EXPECT_TRUE(screen.shows("Net sales\n$30.00"));
    EXPECT_TRUE(screen.shows("Refund count\n1"));
    // This terminal sold nothing in the test and still has to appear, on screen and on paper.
    EXPECT_TRUE(screen.shows("Courtyard"));
    screen.pictureAtEverySize("terminal-report");
    screen.tap("Print");
    const std::string paper = printout();
    EXPECT_THAT(paper, HasSubstr("Terminal Report"));
    EXPECT_THAT(paper, HasSubstr("-12.50"));
    EXPECT_THAT(paper, HasSubstr("Terminal Name Courtyard"));
}

TEST_F(ShiftScreens, TheReportOpensOnTheKeptTerminalListAndAsksForItOnceShown)
{
    openTill();
    // Opening the till may already have asked for the list, so later requests are counted from
    // here.
    const std::size_t before = shop.backOffice().requests("POST", "getallterminal").size();
    const auto asked = [&] {
        return shop.backOffice().requests("POST", "getallterminal").size() - before;
    };
    screen.tap("More");
    screen.tap("Terminal Report");
    ASSERT_TRUE(screen.shows("Courtyard"));
    EXPECT_EQ(asked(), 1U) << "a terminal that never had the list waits for it";
    screen.tap("Back");

    // The fault is set before the second visit: whatever the report shows now can come only from
    // the list kept by the first.
    shop.backOffice().inject({.kind = sandbox::Fault::Fail, .path = "getallterminal"});
    screen.tap("More");
    screen.tap("Terminal Report");
    ASSERT_TRUE(screen.shows("Courtyard"));
    EXPECT_TRUE(screen.shows("Ticket Count\n0"));
    // Still 1 before the clock moves, which shows that the page opened without asking. The second
    // request follows once the clock has advanced.
    EXPECT_EQ(asked(), 1U) << "the kept list serves at once";
    clock.advance(1s);
    ASSERT_TRUE(runUntil([&] { return asked() == 2U; }));
    EXPECT_TRUE(screen.shows("Courtyard")) << "a list that cannot be fetched leaves the one kept";
}

TEST_F(ShiftScreens, AnOpenShiftKeepsSellingAfterARestartWithTheBackOfficeDown)
{
    shop.backOffice().setPreference("SHIFT_OPTION", true);
    // The start is in microseconds, hence milliseconds times 1000, and a null end marks the shift
    // as open.
    shop.backOffice().put(
        "shop_checkout",
        {{"id", 7}, {"start_shift", Clock::nowMs() * 1000}, {"end_shift", nullptr}});
    openTill();
    ASSERT_TRUE(runUntil([] { return Registry::find<ShiftController>().isShiftStarted(); }));
    EXPECT_FALSE(navigator().contains(ShiftsRoute::name));

    stop();
    // Taken down between stop and start, so the restarted till can know the shift only from what
    // it stored itself.
    shop.backOffice().takeDown();
    start();
    unlock();
    ASSERT_TRUE(screen.shows("Take Away"));
    // Gives the failing check time to run its course; a failure must not be taken for a closed
    // shift and bring the shifts page up.
    clock.advance(30s);
    EXPECT_FALSE(navigator().contains(ShiftsRoute::name));
    EXPECT_TRUE(Registry::find<ShiftController>().isShiftStarted());
    EXPECT_EQ(Registry::find<ShiftController>().shiftId(), 7);
    // The failed check has to leave a report naming its path. QChar(10) is the line feed between
    // reports.
    EXPECT_TRUE(takeCrashReports().join(QChar(10)).contains("get_shop_checkout"));
}

TEST_F(ShiftScreens, AnotherTerminalsStartReleasesTheWaitingTerminal)
{
    shop.backOffice().setPreference("SHIFT_OPTION", true);
    waitAsAnotherTill();
    openTill();
    ASSERT_TRUE(screen.shows("Please Start the Shift from main Terminal to Continue"));
    EXPECT_FALSE(screen.has("Start Shift"));
    screen.picture("shifts-waiting");
    // An event sent before the connection stands would reach nobody, and the wait below would run
    // out.
    ASSERT_TRUE(runUntil([] { return Registry::find<EventController>().isConnected(); }));
    // The row goes in before the event, because the till reacts by fetching it and would otherwise
    // still find no open shift.
    shop.backOffice().put(
        "shop_checkout",
        {{"id", 3}, {"start_shift", Clock::nowMs() * 1000}, {"end_shift", nullptr}});
    shop.eventServer().send("207_shift_", "SHIFT_UPDATE");
    ASSERT_TRUE(runUntil([] { return !navigator().contains(ShiftsRoute::name); }));
    EXPECT_TRUE(Registry::find<ShiftController>().isShiftStarted());
}

TEST_F(ShiftScreens, AWaitingTerminalGoesOnOnceAShiftStartsOrShiftsAreSwitchedOff)
{
    shop.backOffice().setPreference("SHIFT_OPTION", true);
    waitAsAnotherTill();
    openTill();
    ASSERT_TRUE(screen.shows("Please Start the Shift from main Terminal to Continue"));
    ASSERT_TRUE(runUntil([] { return Registry::find<EventController>().isConnected(); }));
    // Not the opposite of released: with the settings lying over the shifts page the current route
    // is another one, but the page is still on the stack, so neither holds.
    const auto held = [] { return navigator().currentRouteName() == ShiftsRoute::name; };
    const auto released = [] { return !navigator().contains(ShiftsRoute::name); };
    // Puts the shop's shift in place without telling the till. Calling it again with the same id
    // and false ends that shift.
    const auto shift = [&](qint64 id, bool open) {
        shop.backOffice().put("shop_checkout",
                              {{"id", id},
                               {"start_shift", Clock::nowMs() * 1000},
                               {"end_shift", open ? Json() : Json(Clock::nowMs() * 1000)}});
    };
    // Sends the event and waits until a check newer than those already logged has been made and
    // handled. The request alone is not enough, since it is logged before its reply has been dealt
    // with.
    const auto told = [&] {
        const std::size_t checks = shop.backOffice().requests("GET", "get_shop_checkout").size();
        shop.eventServer().send("207_shift_", "SHIFT_UPDATE");
        return runUntil([&] {
            return shop.backOffice().requests("GET", "get_shop_checkout").size() > checks
                   && !Registry::find<ShiftController>().isLoading();
        });
    };

    // The main terminal starts the shift while this one is in its settings.
    screen.longPress("Clock");
    enterPin();
    ASSERT_TRUE(screen.shows("Advanced Settings"));
    shift(3, true);
    ASSERT_TRUE(told());
    // Closing the settings must not uncover the waiting page again, as the shift began while they
    // were open.
    screen.tap("Back");
    EXPECT_TRUE(runUntil(released));

    // A start that this terminal was not told of, found by the refresh.
    shift(3, false);
    ASSERT_TRUE(told());
    // The end of a shift brings the waiting page back, which the next step needs as its starting
    // point.
    ASSERT_TRUE(runUntil(held));
    shift(4, true);
    // No event was sent for shift 4, so this tap is the only thing in the test that can make the
    // till look.
    screen.tap("Refresh");
    EXPECT_TRUE(runUntil(released));

    // Shifts switched off where the page's clock leads.
    shift(4, false);
    ASSERT_TRUE(told());
    ASSERT_TRUE(runUntil(held));
    ASSERT_TRUE(screen.shows("Shift Ended @ a moment ago"));
    for (const auto& [width, height] : {std::pair{1366, 768}, {1024, 768}}) {
        screen.resize(width, height);
        EXPECT_TRUE(screen.layoutFaults().isEmpty())
            << screen.layoutFaults().join('\n').toStdString();
        screen.picture(QString("shifts-waiting-after-a-shift-%1x%2").arg(width).arg(height));
    }
    screen.longPress("Clock");
    enterPin();
    screen.tap("Advanced Settings");
    screen.tapKeys(sandbox::cafe::serviceCode);
    screen.tap("Enable Shift");
    screen.tap("Ok");
    // Waits for the preference itself to change before leaving, so that the pages beneath are
    // uncovered with shifts already off.
    ASSERT_TRUE(runUntil([] { return !Pref::get(prefs::shiftOption); }));
    // Two steps back: out of the advanced settings, then out of the settings.
    screen.tap("Back");
    screen.tap("Back");
    EXPECT_TRUE(runUntil(released));
    EXPECT_TRUE(screen.shows("More"));
}

TEST_F(ShiftScreens, AWaitingTerminalMadeTheMainOneInItsSettingsStartsTheShift)
{
    shop.backOffice().setPreference("SHIFT_OPTION", true);
    waitAsAnotherTill();
    openTill();
    ASSERT_TRUE(screen.shows("Please Start the Shift from main Terminal to Continue"));
    // Holding the clock is the way to the settings while no shift is open.
    screen.longPress("Clock");
    enterPin();
    screen.tap("Advanced Settings");
    screen.tapKeys(sandbox::cafe::serviceCode);
    screen.tap("Make This Main Terminal for shift");
    screen.tap("Ok");
    // The role must have changed before the page is uncovered, because the page decides by it
    // whether to offer the start or the waiting text.
    ASSERT_TRUE(runUntil([] { return utils::isThisMainTerminal(); }));
    screen.tap("Back");
    screen.tap("Back");
    // Unlike switching shifts off, becoming the main terminal does not release the page: no shift
    // is open yet, so it stays and now offers to start one.
    ASSERT_EQ(navigator().currentRouteName(), ShiftsRoute::name);
    EXPECT_TRUE(screen.shows("Start Shift"));
    EXPECT_FALSE(screen.has("from main Terminal"));
    screen.resize(1024, 768);
    screen.picture("shifts-main-terminal-small");
}

TEST_F(ShiftScreens, ALaterCheckOfAClosedShiftLeavesWhatWasOpenedFromTheShiftsScreen)
{
    shop.backOffice().setPreference("SHIFT_OPTION", true);
    shop.backOffice().setPreference("MARK_AS_MAIN_TERMINAL", true);
    openTill();
    ASSERT_TRUE(screen.shows("Start Shift"));
    ASSERT_TRUE(runUntil([] { return Registry::find<EventController>().isConnected(); }));
    screen.tap("Cash-ups");
    // Kept as a pointer so that the check at the end can tell the same view from a new one of the
    // same kind. The next line makes sure the tap really opened another page.
    const ui::View* listing = navigator().top();
    ASSERT_NE(listing->routeName(), ShiftsRoute::name);

    const std::size_t checks = shop.backOffice().requests("GET", "get_shop_checkout").size();
    shop.eventServer().send("207_shift_", "SHIFT_UPDATE");
    ASSERT_TRUE(runUntil([&] {
        return shop.backOffice().requests("GET", "get_shop_checkout").size() > checks
               && !Registry::find<ShiftController>().isLoading();
    }));
    // The check finds no open shift, which would normally bring up the shifts page. As that page
    // is already on the stack, the view above it must stay and no second copy may be added.
    EXPECT_EQ(navigator().top(), listing);
    EXPECT_EQ(std::ranges::count_if(
                  navigator().stack(),
                  [](const ui::View* view) { return view->routeName() == ShiftsRoute::name; }),
              1);
}

TEST_F(ShiftScreens, AFailedTerminalListOffersRetryAndCancel)
{
    shop.backOffice().setPreference("SHIFT_OPTION", true);
    shop.backOffice().setPreference("MARK_AS_MAIN_TERMINAL", true);
    openTill();
    shop.backOffice().inject({.kind = sandbox::Fault::Fail, .path = "getallterminal"});
    screen.tap("Start Shift");
    enterPin();
    ASSERT_TRUE(screen.shows("The shop's terminals could not be loaded."));
    screen.picture("terminal-list-failed");
    // The fault is still active, so the retry fails as well and the same choice must be offered
    // again.
    screen.tap("Retry");
    ASSERT_TRUE(screen.shows("The shop's terminals could not be loaded."));
    screen.tap("Cancel");
    // The shift is open all the same; only the floats were skipped.
    ASSERT_TRUE(runUntil([] { return Registry::find<ShiftController>().isShiftStarted(); }));
    // Cancelling skipped the counts, so no float may have been posted for any terminal.
    EXPECT_EQ(shop.backOffice().count("cash_up"), 0U);
    shop.backOffice().heal();

    screen.tap("More");
    screen.tap("Shifts");
    // A reply that arrives but cannot be read must lead to the same dialog as a request that
    // fails.
    shop.backOffice().inject({.kind = sandbox::Fault::Garble, .path = "getallterminal"});
    screen.tap("End Shift");
    enterPin();
    ASSERT_TRUE(screen.shows("The shop's terminals could not be loaded."));
    // Here cancelling gives up the whole step, unlike at the start: the shift stays open and can
    // be ended later.
    screen.tap("Cancel");
    ASSERT_TRUE(screen.shows("End Shift"));
    EXPECT_TRUE(Registry::find<ShiftController>().isShiftStarted());
    // A loading state left behind would hold up code that waits for the controller to be idle.
    EXPECT_FALSE(Registry::find<ShiftController>().isLoading());
    // The one request is the start made above, so nothing was sent for the abandoned end.
    EXPECT_EQ(shop.backOffice().requests("POST", "create_shop_checkout").size(), 1U);
}

TEST_F(ShiftScreens, TheShiftsScreenKeepsItsCentreBeneathTheEndOfShiftDialogs)
{
    shop.backOffice().setPreference("SHIFT_OPTION", true);
    shop.backOffice().setPreference("MARK_AS_MAIN_TERMINAL", true);
    shop.backOffice().put(
        "shop_checkout",
        {{"id", 7}, {"start_shift", Clock::nowMs() * 1000}, {"end_shift", nullptr}});
    openTill();
    // Writes a clock-in straight to the database, so that ending the shift stops at the clock-out
    // dialog. The result is not needed and is dropped explicitly.
    std::ignore = db().attendance().checkinStaff(1, Clock::now().date());
    screen.tap("More");
    screen.tap("Shifts");
    ASSERT_TRUE(screen.shows("End Shift"));
    // What the page beneath the top view paints: its shown labels and buttons.
    const auto beneath = [] {
        QStringList texts;
        for (ui::View* view : navigator().stack()) {
            // Takes only the shifts page, and only while Qt counts it as visible. A page hidden
            // under the dialog would yield an empty text and fail the checks below.
            if (view->routeName() != ShiftsRoute::name || !view->isVisible())
                continue;
            for (QWidget* widget : view->findChildren<QWidget*>()) {
                if (!widget->isVisible())
                    continue;
                if (auto* label = qobject_cast<QLabel*>(widget))
                    texts << label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    texts << button->text();
            }
        }
        return texts.join('\n');
    };
    screen.tap("End Shift");
    enterPin();
    ASSERT_TRUE(screen.shows("Please Clock-out all staffs to continue"));
    // The dialog's card lies over the centre of the page, so a picture shows none of it; the
    // page is whole all the same.
    EXPECT_THAT(beneath().toStdString(), HasSubstr("Shift started @ a moment ago"));
    // This text comes from the page's own button; the dialog on top is another view and is not
    // read.
    EXPECT_THAT(beneath().toStdString(), HasSubstr("End Shift"));
    screen.tap("Cancel");
    ASSERT_TRUE(screen.shows("Shift started @ a moment ago"));
    EXPECT_TRUE(screen.offers("End Shift"));
}

TEST_F(ShiftScreens, TheBackArrowLeavesAnOpenShiftButTheBackKeyDoesNot)
{
    shop.backOffice().setPreference("SHIFT_OPTION", true);
    shop.backOffice().setPreference("MARK_AS_MAIN_TERMINAL", true);
    shop.backOffice().put(
        "shop_checkout",
        {{"id", 7}, {"start_shift", Clock::nowMs() * 1000}, {"end_shift", nullptr}});
    openTill();
    screen.tap("More");
    screen.tap("Shifts");
    ASSERT_TRUE(screen.shows("End Shift"));
    // Opening the drawer asks for a PIN and must then return to the same page, which is checked
    // before the back key is tried.
    screen.tap("Open Drawer");
    enterPin();
    ASSERT_TRUE(screen.shows("End Shift"));
    // The back key is refused here, as on the pages that count the drawers.
    screen.press(Qt::Key_Escape);
    EXPECT_EQ(navigator().top()->routeName(), ShiftsRoute::name);
    screen.tap("Back");
    EXPECT_TRUE(runUntil([] { return navigator().top()->routeName() != ShiftsRoute::name; }));
    // Looks through the whole stack, because the page could have been covered by another one
    // instead of closed.
    EXPECT_FALSE(std::ranges::any_of(navigator().stack(), [](ui::View* view) {
        return view->routeName() == ShiftsRoute::name;
    }));
}

TEST_F(ShiftScreens, AttendanceCountsBreaksAndASecondClockIn)
{
    shop.backOffice().setPreference("TIME_SHEET_VISIBILITY", true);
    openTill();
    // Each dialog of a tile is read for a second before it is tapped: the times are right to the
    // minute.
    tapTile("Aroha", "Confirm");
    ASSERT_TRUE(screen.shows("Aroha\nIn"));
    clock.advance(1h);

    tapTile("Aroha", "Break");
    screen.tap("Unpaid \n Break");
    ASSERT_TRUE(screen.shows("Unpaid Break"));
    clock.advance(5min);
    // One hour was worked before the unpaid break, and the five minutes into it add nothing. The
    // text stops after the minutes, so seconds spent in dialogs do not matter.
    EXPECT_TRUE(screen.shows("Aroha\nIn\n01:00:"));
    screen.pictureAtEverySize("time-sheet-break");
    clock.advance(25min);
    tapTile("Aroha", "End Break");
    clock.advance(1h);
    tapTile("Aroha", "Break");
    screen.tap("Paid \n Break");
    clock.advance(5min);
    // Two hours worked plus five minutes of paid break: 02:05. A paid break goes on counting,
    // unlike the unpaid one.
    EXPECT_TRUE(screen.shows("Aroha\nIn\n02:05:") && screen.has("Paid Break"));
    tapTile("Aroha", "End Break");
    tapTile("Aroha", "Clock Out");
    screen.tap("Confirm");
    ASSERT_TRUE(screen.shows("Aroha\nOut\n02:05:"));
    clock.advance(1h);
    tapTile("Aroha", "Confirm");
    clock.advance(5min);
    // The hour between the two clock-ins is left out, so 02:05 becomes 02:10 and not 03:10.
    EXPECT_TRUE(screen.shows("Aroha\nIn\n02:10:"));

    openTimeSheet();
    screen.tap("Aroha");
    // The manager's PIN opens Aroha's tile in the steps above, while the cashier's must be turned
    // away with a message.
    enterPin(sandbox::cafe::cashierPin);
    EXPECT_TRUE(screen.shows("Please Authorise using your pin"));
    screen.tapOutside();

    screen.tap("Print");
    const std::string paper = printout();
    EXPECT_THAT(paper, HasSubstr("Timesheet"));
    // What the tile says: the unpaid break and the hour away are not worked.
    EXPECT_THAT(paper, HasSubstr("02:10:"));
    // 03:40 is the plain span from the first clock-in: 1 h + 30 min + 1 h + 5 min + 1 h + 5 min.
    // It would appear if the unpaid break and the time away were not taken off.
    EXPECT_THAT(paper, Not(HasSubstr("03:40:")));
    // Ben was not clocked in by this test and must be on the sheet all the same.
    EXPECT_THAT(paper, HasSubstr("Ben"));

    // Hours pass at once, which a request of a busy machine may not outlast.
    QStringList reports = takeCrashReports();
    reports.removeIf(
        [](const QString& report) { return report.contains("did not answer in time"); });
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

TEST(TimeSheet, PrintsTheTimeWorkedLessTheUnpaidBreakAndTheTimeAway)
{
    // In at 09:00, out at 14:00, in again at 15:00 and out at 17:15, with half an hour unpaid.
    constexpr qint64 hourMs = 3'600'000;
    // Times count in milliseconds from zero, whereas breakDiff and total_break are in seconds:
    // 1800 is the half hour.
    constexpr qint64 nine = 9 * hourMs;
    const QString breaks =
        QString(R"([{"breakStart":%1,"breakEnd":%2,"type":"unpaid","breakDiff":1800},)"
                R"({"breakStart":%3,"breakEnd":%4,"type":"multiCheckIn"}])")
            .arg(nine + 2 * hourMs)
            .arg(nine + 2 * hourMs + hourMs / 2)
            .arg(nine + 5 * hourMs)
            .arg(nine + 6 * hourMs);
    // One record covers the whole day. The time away is an entry of type multiCheckIn in the
    // breaks and is not part of total_break, so it has to be taken off separately.
    const std::vector<AttendanceObject> day{{.checkInTime = nine,
                                             .checkOutTime = nine + 8 * hourMs + hourMs / 4,
                                             .staffId = 1,
                                             .total_break = 1800,
                                             .breaks = breaks}};
    // The closing time passed in, 20:00, is later than the clock-out at 17:15 and must not
    // lengthen the day.
    const std::vector<TimeSheetLine> lines =
        timeSheetTotals({{.id = 1, .name = "Aroha"}}, [&](qint64) { return day; }, 20 * hourMs);
    ASSERT_EQ(lines.size(), 1U);
    // From 09:00 to 17:15 is 8:15; less 0:30 unpaid and 1:00 away leaves 6:45.
    EXPECT_EQ(printDuration(lines[0].seconds), "06:45:00");
    // The sheet must agree with summarise for the same records, so that the two cannot drift
    // apart.
    EXPECT_EQ(lines[0].seconds, summarise(day, 20 * hourMs).totalDuration);
}

TEST(TimeSheet, TwoStaffWithOneNameStayTwoLinesAndDurationsPrintInFull)
{
    const std::vector<StaffObject> staff{{.id = 1, .name = "Sam"}, {.id = 2, .name = "Sam"}};
    // Each id gets its own length, 3725 s for the first and 7450 s for the second. Lines merged or
    // looked up by name would show the wrong time.
    const auto records = [](qint64 id) {
        return std::vector<AttendanceObject>{
            {.checkInTime = 0, .checkOutTime = id * 3'725'000, .staffId = id}};
    };
    const std::vector<TimeSheetLine> lines = timeSheetTotals(staff, records, 0);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(printDuration(lines[0].seconds), "01:02:05");
    EXPECT_EQ(printDuration(lines[1].seconds), "02:04:10");
    // Hours run past two digits and do not wrap into days: 360000 s is 100 hours.
    EXPECT_EQ(printDuration(100 * 3600), "100:00:00");
    // A negative age, as when a time lies slightly ahead of the clock, reads like a very recent
    // one.
    EXPECT_EQ(relativeTime(-5000), "a moment");
    EXPECT_EQ(relativeTime(50 * 60'000), "about an hour");
    // The LL suffix is needed: 40 days are 3,456,000,000 ms, more than a 32-bit int can hold.
    EXPECT_EQ(relativeTime(40LL * 86'400'000), "about a month");
}

} // namespace
} // namespace vanu::test
