#include "app/kitchen_display_wiring.h"

#include "base/registry.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "screens/shared/settings_hub.h"
#include "services/kitchen_display/kds_controller.h"
#include "services/links/alert_notification.h"

namespace vanu {

void wireKitchenDisplay(Registry& registry)
{
    auto& db = Registry::find<DatabaseController>();
    auto& kds = registry.create<KdsController>(db, Registry::find<AlertNotification>());
    // A kitchen display keeps its cards, and its count for the sound, as tickets and lines come.
    // A till that opens the display from its settings has the page reload it while it is open.
    for (const auto signal :
         {&DatabaseController::orderLinesReceived, &DatabaseController::ticketsChanged}) {
        QObject::connect(&db, signal, &kds, [&kds] {
            if (Config::isKDS())
                kds.scheduleReload();
        });
    }
    // The basic settings' "Clear All Kds Orders", once its question is answered.
    settingsHub::addAction(settingsHub::clearKitchenDisplay, [&kds]() -> Task<> {
        kds.loadData();
        kds.clearAll();
        co_return;
    });
}

} // namespace vanu
