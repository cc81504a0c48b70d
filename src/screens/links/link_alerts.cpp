#include "screens/links/link_alerts.h"

#include "screens/links/customer_alert.h"
#include "screens/links/notice_dialogs.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

/// The dialog is constructed from the signal's arguments.
template <typename Alert, typename Sender, typename... Arguments>
void showOn(Sender& sender, void (Sender::*signal)(Arguments...))
{
    QObject::connect(&sender, signal,
                     [](Arguments... arguments) { navigator().show<Alert>(arguments...); });
}

} // namespace

void connectLinkAlerts(EventController& events, GlobalStateController& state,
                       AlertNotification& sounds)
{
    QObject::connect(&events, &EventController::waiterCalled, [&sounds] { sounds.playKds(); });
    showOn<CustomerAlert>(events, &EventController::waiterActionReceived);
    showOn<TicketCompletedAlert>(events, &EventController::orderCompleted);
    showOn<KioskAlert>(events, &EventController::kioskOrderPlaced);
    showOn<AdminAlert>(state, &GlobalStateController::adminAlertRaised);
}

} // namespace vanu
