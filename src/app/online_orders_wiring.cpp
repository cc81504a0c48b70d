#include "app/online_orders_wiring.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/online_orders/enable_online_order.h"
#include "screens/online_orders/window_online_order_prompts.h"
#include "screens/shared/settings_hub.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/online_orders/online_order_controller.h"
#include "services/online_orders/online_order_intake.h"
#include "services/printing/print_controller.h"

namespace vanu {
namespace {

void registerOnlineOrderSettings()
{
    settingsHub::addPanel(settingsHub::onlineOrderingPanel, [] { return new EnableOnlineOrder; });
}

} // namespace

void wireOnlineOrders(Registry& registry)
{
    auto& db = Registry::find<DatabaseController>();
    auto& prompts = db.prompts();
    auto& onlinePrompts = registry.create<WindowOnlineOrderPrompts>();
    auto& requests = registry.create<OnlineOrderRequests>(prompts, onlinePrompts);
    auto& orders = registry.create<OnlineOrderController>(db, requests, prompts);
    auto& helper = registry.create<OnlineOrderHelper>(OnlineOrderHelper::Parts{
        .db = db,
        .requests = requests,
        .printer = Registry::find<PrintController>(),
        .sounds = Registry::find<AlertNotification>(),
        .prompts = prompts,
        .onlinePrompts = onlinePrompts,
        .state = Registry::find<GlobalStateController>(),
    });
    QObject::connect(&helper, &OnlineOrderHelper::ticketStored, &orders,
                     &OnlineOrderController::loadFromTable);
    registry.create<OnlineOrderIntake>(OnlineOrderIntake::Parts{
        .db = db,
        .helper = helper,
        .requests = requests,
        .orders = orders,
        .state = Registry::find<GlobalStateController>(),
        .events = Registry::find<EventController>(),
        .sounds = Registry::find<AlertNotification>(),
        .onlinePrompts = onlinePrompts,
    });
    registerOnlineOrderSettings();
}

void resumeOnlineOrder()
{
    Registry::find<OnlineOrderIntake>().pushOnlineOrderNotification();
}

} // namespace vanu
