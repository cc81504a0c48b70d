#include "screens/shifts/window_shift_prompts.h"

#include "screens/shared/routes.h"
#include "screens/shifts/shift_dialogs.h"
#include "screens/shifts/terminal_cash_up.h"
#include "ui/alert_box.h"
#include "ui/navigator.h"

namespace vanu {

void WindowShiftPrompts::holdAtShiftsScreen()
{
    // What was opened from the shifts screen (a report, the cash-ups, the time sheet) is already
    // held there: a later check must not put a second shifts screen over it.
    if (!navigator().contains(ShiftsRoute::name) && navigator().offers<ShiftsRoute>())
        launch([] { return navigator().push(ShiftsRoute{}); });
}

bool WindowShiftPrompts::releaseShiftsScreen()
{
    if (!navigator().contains(ShiftsRoute::name))
        return true;
    if (navigator().currentRouteName() != ShiftsRoute::name)
        return false;
    const std::vector<ui::View*>& stack = navigator().stack();
    for (auto view = stack.rbegin(); view != stack.rend(); ++view) {
        if ((*view)->routeName() == ShiftsRoute::name) {
            (*view)->close();
            break;
        }
    }
    return true;
}

Task<bool> WindowShiftPrompts::keepUnpaidTickets()
{
    co_return (co_await navigator().show<VoidUnpaidOnEndShift>()).value_or(true);
}

Task<bool> WindowShiftPrompts::countDrawers(ShiftType type, std::optional<qint64> start,
                                            std::optional<qint64> end)
{
    co_return (co_await navigator().show<TerminalCashUp>(type, start, end)).value_or(false);
}

Task<> WindowShiftPrompts::showError(QString message)
{
    return AlertBox::errorAlert(message);
}

Task<bool> WindowShiftPrompts::askToResend(QString message)
{
    co_return co_await ui::ask({.title = "Alert", .text = message, .buttons = {"Cancel", "Resend"}})
        == 1;
}

} // namespace vanu
