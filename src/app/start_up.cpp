#include "app/start_up.h"

#include "app/kiosk_wiring.h"
#include "app/kitchen_display_wiring.h"
#include "app/links_wiring.h"
#include "app/online_orders_wiring.h"
#include "app/printing_wiring.h"
#include "app/shell_wiring.h"
#include "app/shifts_wiring.h"
#include "app/sync_wiring.h"
#include "app/tables_wiring.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/card_payment/window_payment_prompts.h"
#include "screens/printing/window_print_prompts.h"
#include "screens/shared/photo_cache.h"
#include "screens/shared/tables/window_ticket_prompts.h"
#include "services/backoffice/sync_controller.h"
#include "services/customers/account_payment.h"
#include "services/customers/voucher_controller.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/links/relay_command.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"
#include "services/sync/network_controller.h"
#include "services/sync/sync.h"
#include "services/tables/table_controller.h"

namespace vanu {

void launchPrecheck(Registry& registry, const Folders& folders, Prompts& prompts)
{
    registry.create<Folders>(folders);
    auto& db = registry.create<DatabaseController>(prompts);
    db.initialiseDbs(folders);
    db.setTicketPrompts(&registry.create<WindowTicketPrompts>());
    registry.create<TableController>(db);

    registry.create<NetworkController>();
    auto& backOffice = registry.create<SyncController>(db);
    auto& globalState = registry.create<GlobalStateController>(backOffice, prompts);
    registry.create<RelayCommand>(db, globalState);
    auto& events = registry.create<EventController>(prompts);
    auto& printing = registry.create<PrintController>(db, globalState, events, prompts,
                                                      registry.create<WindowPrintPrompts>());

    registry.create<PhotoCache>(folders);
    auto& sounds = registry.create<AlertNotification>();
    auto& payments = registry.create<PaymentController>(
        PaymentContext{.database = db,
                       .backOffice = backOffice,
                       .events = events,
                       .sounds = sounds,
                       .printer = printing,
                       .prompts = registry.create<KioskPaymentPrompts>(prompts),
                       .paymentPrompts = registry.create<WindowPaymentPrompts>()},
        folders.documents);
    wireKiosk(registry);
    registry.create<Sync>(db, backOffice, prompts);
    registry.create<VoucherController>(db, backOffice, prompts).joinPayments(payments, printing);
    registry.create<AccountPayment>(db, payments);

    wireShell(registry);
    wireLinks(registry);
    wireOnlineOrders(registry);
    wirePrinting();
    wireSync();
    wireTables();
    wireShifts(registry);
    wireKitchenDisplay(registry);
}

void startJobs()
{
    Registry::find<DatabaseController>().startJobs();
    Registry::find<GlobalStateController>().onInit(Registry::find<RelayCommand>());
    Registry::find<GlobalStateController>().getTheme();
    Registry::find<Sync>().initSync();
}

} // namespace vanu
