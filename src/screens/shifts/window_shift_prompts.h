// The shift controller's questions and screens, in the window.
#pragma once

#include "base/task_owner.h"
#include "services/shifts/shift_controller.h"

namespace vanu {

class WindowShiftPrompts : public ShiftPrompts, private TaskOwner {
public:
    void holdAtShiftsScreen() override;
    // True when the shifts screen is not open, or was on top and has been told to close. False
    // when another screen covers it; nothing is closed then.
    [[nodiscard]] bool releaseShiftsScreen() override;
    // A dialog closed without an answer counts as true here, but as false in countDrawers().
    Task<bool> keepUnpaidTickets() override;
    Task<bool> countDrawers(ShiftType type, std::optional<qint64> start,
                            std::optional<qint64> end) override;
    Task<> showError(QString message) override;
    Task<bool> askToResend(QString message) override;
};

} // namespace vanu
