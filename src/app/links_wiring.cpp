/*
 * Connects the signals of the event server to the shop-wide state, the relay to peers and the
 * dialogs. wireLinks() runs once the database, state, event and alert controllers are registered,
 * and adds the PeerLink itself. Remote commands take a longer path: each starts obey(), which
 * counts down first and then acts.
 */
#include "app/links_wiring.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "data/down_sync_writer.h"
#include "screens/links/link_alerts.h"
#include "screens/links/remote_command_countdown.h"
#include "screens/shared/sync_ui.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/links/peer_link.h"

#include <QCoreApplication>

namespace vanu {
namespace {

/// The sync engine sees to it that neither the refresh nor the logout loses an unsent sale.
Task<> obey(RemoteCommand command)
{
    // A countdown that returns false drops the command.
    if (!co_await countDownTo(command))
        co_return;
    switch (command) {
    case RemoteCommand::totalRefresh:
        co_await SyncUI::run({.force = true, .dropTables = true});
        break;
    case RemoteCommand::killApp:
        // Only asks the event loop to end; main() then returns and destroys the application in the
        // usual way.
        QCoreApplication::exit(0);
        break;
    case RemoteCommand::logOut:
        std::ignore = co_await Registry::find<Sync>().logout();
        break;
    }
}

} // namespace

void wireLinks(Registry& registry)
{
    auto& db = Registry::find<DatabaseController>();
    auto& state = Registry::find<GlobalStateController>();
    auto& events = Registry::find<EventController>();
    auto& peers = registry.create<PeerLink>(state);

    db.setRelaySender(&peers);
    // Asks the state anew on each call, so the answer follows the locked ticket as it changes.
    db.downSync().setLockTest(
        [&state](const QString& ticketId) { return state.lockedTicketId() == ticketId; });

    QObject::connect(&events, &EventController::permissionsChanged, &state,
                     &GlobalStateController::responsiveListner);
    QObject::connect(&events, &EventController::peerListChanged, &state,
                     &GlobalStateController::reloadPeerAddresses);
    QObject::connect(&events, &EventController::peerNoticeReady,
                     std::bind_front(&PeerLink::emitSocketDataForSlaves, &peers));
    QObject::connect(&events, &EventController::remoteCommandReceived, [](RemoteCommand command) {
        // The task is launched on Sync rather than on a page, so it does not belong to any screen.
        Registry::find<Sync>().launch([command] { return obey(command); });
    });
    connectLinkAlerts(events, state, Registry::find<AlertNotification>());
    connectKioskNotices(events, db);
}

} // namespace vanu
