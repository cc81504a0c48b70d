#include "app/tables_wiring.h"

#include "base/registry.h"
#include "screens/tables/table_booking_alert.h"
#include "services/links/event_controller.h"
#include "ui/navigator.h"

namespace vanu {

void wireTables()
{
    QObject::connect(&Registry::find<EventController>(), &EventController::tableBooking,
                     [](const Json& payload) {
                         runReportingErrors([&] { navigator().show<TableBookingAlert>(payload); });
                     });
}

} // namespace vanu
