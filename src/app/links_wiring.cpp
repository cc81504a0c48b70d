#include "app/links_wiring.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "data/down_sync_writer.h"
#include "screens/links/link_alerts.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/links/peer_link.h"

namespace vanu {

void wireLinks(Registry& registry)
{
    auto& db = Registry::find<DatabaseController>();
    auto& state = Registry::find<GlobalStateController>();
    auto& events = Registry::find<EventController>();
    auto& peers = registry.create<PeerLink>(state);

    db.setRelaySender(&peers);
    db.downSync().setLockTest(
        [&state](const QString& ticketId) { return state.lockedTicketId() == ticketId; });

    QObject::connect(&events, &EventController::permissionsChanged, &state,
                     &GlobalStateController::responsiveListner);
    QObject::connect(&events, &EventController::peerListChanged, &state,
                     &GlobalStateController::reloadPeerAddresses);
    QObject::connect(&events, &EventController::peerNoticeReady,
                     std::bind_front(&PeerLink::emitSocketDataForSlaves, &peers));
    connectLinkAlerts(events, state, Registry::find<AlertNotification>());
}

} // namespace vanu
