#include "app/shifts_wiring.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shifts/window_shift_prompts.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/printing/print_controller.h"
#include "services/shifts/shift_controller.h"

namespace vanu {

void wireShifts(Registry& registry)
{
    auto& shifts = registry.create<ShiftController>(
        Registry::find<DatabaseController>(), Registry::find<EventController>(),
        Registry::find<PrintController>(), registry.create<WindowShiftPrompts>());
    QObject::connect(&Registry::find<GlobalStateController>(),
                     &GlobalStateController::shiftCheckDue, &shifts,
                     [&shifts] { shifts.launch([&shifts] { return shifts.checkShiftStatus(); }); });
    QObject::connect(
        &Registry::find<EventController>(), &EventController::shiftChanged, &shifts,
        [&shifts] { shifts.launch([&shifts] { return shifts.checkShiftStatus(true); }); });
}

} // namespace vanu
