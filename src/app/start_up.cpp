#include "app/start_up.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"

namespace vanu {

void launchPrecheck(Registry& registry, const Folders& folders, Prompts& prompts)
{
    auto& db = registry.create<DatabaseController>(prompts);
    db.initialiseDbs(folders);

    registry.create<EventController>(prompts);

    registry.create<AlertNotification>();
}

void startJobs(Registry&) {}

} // namespace vanu
