#include "screens/links/link_alerts.h"

#include "data/database_controller.h"
#include "screens/links/customer_alert.h"
#include "screens/links/notice_dialogs.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_texts.h"
#include "store/identity.h"
#include "ui/alert_box.h"
#include "ui/navigator.h"

#include <set>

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
    QObject::connect(&events, &EventController::kioskStaffNotice,
                     [](const QString& text) { AlertBox::showAlert(text, "Kiosk"); });
}

void connectKioskCounterNotices(DatabaseController& db)
{
    // Each order is told of once on hold and once voided, however often its copies come.
    QObject::connect(
        &db, &DatabaseController::kioskOrderAtCounter,
        [told = std::set<std::pair<QString, QString>>()](const TicketsObject& ticket) mutable {
            const bool isNew =
                told.emplace(ticket.ticketId, ticket.ticketStatus.value_or("")).second;
            if (isNew && utils::isThisMainTerminal())
                AlertBox::showAlert(kioskOrderAtCounterText(ticket), "Kiosk Order");
        });
}

} // namespace vanu
