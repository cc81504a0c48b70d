#include "app/sync_wiring.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "data/database_helper.h"
#include "screens/sync/no_internet_dialog.h"
#include "services/backoffice/sync_controller.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/payment/payment_in_flight.h"
#include "services/printing/print_controller.h"
#include "services/sync/network_controller.h"
#include "services/sync/sync.h"

namespace vanu {
namespace {

/// Runs `action` as a task of the engine at each such notice.
template <typename... Arguments, typename Action>
void onNotice(void (EventController::*notice)(Arguments...), Action action)
{
    auto& sync = Registry::find<Sync>();
    QObject::connect(&Registry::find<EventController>(), notice, &sync,
                     [&sync, action](Arguments... arguments) {
                         sync.launch([action, arguments...] { return action(arguments...); });
                     });
}

CardPayment cardPayment()
{
    if (Registry::find<PaymentController>().isBusy())
        return CardPayment::Running;
    const bool open = !Registry::find<DatabaseController>().journal().openAttempts().empty();
    return open ? CardPayment::Unresolved : CardPayment::None;
}

} // namespace

void wireSync()
{
    auto& db = Registry::find<DatabaseController>();
    auto& backOffice = Registry::find<SyncController>();
    auto& sync = Registry::find<Sync>();

    db.setShortIdCounter(&backOffice);
    db.setRecordFetcher(&backOffice);
    sync.setCardPaymentTest(cardPayment);

    onNotice(&EventController::fullSyncRequested, [&sync] { return sync.sync(); });
    onNotice(&EventController::downSyncRequested, [&sync] { return sync.downSync(); });
    onNotice(&EventController::tableDownSyncRequested,
             [&backOffice](DownTable table) { return backOffice.downSync(table); });
    onNotice(&EventController::ticketReloadRequested,
             [&backOffice](const QString& id) { return backOffice.reloadTicket(id); });

    QObject::connect(&sync, &Sync::pushNotice, &Registry::find<EventController>(),
                     &EventController::fireEvent);
    QObject::connect(&sync, &Sync::signedOut, &Registry::find<EventController>(),
                     &EventController::stopListing);
    QObject::connect(&sync, &Sync::cycleFinished, &Registry::find<GlobalStateController>(),
                     &GlobalStateController::getTheme);
    QObject::connect(&sync, &Sync::kitchenPrintDue, [](const QString& ticketId) {
        Registry::find<PrintController>().printToKitchen(ticketId);
    });
    const auto preloadProducts = [&db] { db.menu().preloadProducts(); };
    QObject::connect(&sync, &Sync::cycleFinished, &db, preloadProducts);
    QObject::connect(&DatabaseHelper::instance(), &DatabaseHelper::productCatChange, &db,
                     preloadProducts);
    NoInternetDialog::follow(Registry::find<NetworkController>());
}

} // namespace vanu
