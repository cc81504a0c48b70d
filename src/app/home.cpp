/*
 * Decides which screen the terminal shows once it has started. Opening the page launches route(),
 * which goes through login, registration, payment recovery, sign-in and down-sync in that order. A
 * missing login or registration replaces the page with the screen for it and ends the run.
 * Otherwise openLandingScreen() picks the first mode that applies and whose screen is offered.
 */
#include "app/home.h"

#include "app/kiosk_wiring.h"
#include "app/online_orders_wiring.h"
#include "base/registry.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "model/order_type.h"
#include "screens/shared/lock_screen.h"
#include "screens/shared/routes.h"
#include "services/backoffice/sync_controller.h"
#include "services/kiosk/kiosk_checkout.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/printing/print_controller.h"
#include "services/sync/sync.h"
#include "store/pref_keys.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/picture.h"
#include "ui/progress.h"
#include "ui/theme.h"

namespace vanu {
namespace {

// Returns false without touching the navigator when the route is not offered, so that attempts can
// be chained with ||.
template <typename Route>
bool landOn(const Route& route)
{
    if (!navigator().offers<Route>())
        return false;
    navigator().replaceAll(route);
    return true;
}

/// A mode whose screen is not in this build falls through to the table floor.
void openLandingScreen()
{
    const bool kiosk = isKioskTerminal();
    // Customers see the kiosk's own colours.
    ui::useKioskColours(kiosk && navigator().offers<KioskRoute>());
    ui::applyTheme(Pref::get(prefs::darkTheme));
    // The order settles it when several modes hold, and || stops at the first landing. A retail
    // terminal that is also a kiosk lands on OrderRoute; were that not offered, it would go on to
    // KioskRoute.
    const bool landed = (Config::isRetail() && landOn(OrderRoute{.orderType = orderTypes::retail}))
                        || (Config::onlineOrdering() && landOn(OnlineOrderRoute{}))
                        || (kiosk && landOn(KioskRoute{}))
                        || (Config::isKDS() && landOn(KitchenDisplayRoute{}));
    if (!landed)
        navigator().replaceAll(TableRoute{});
}

} // namespace

Home::Home()
{
    setDismissible(false);
    setLayout(ui::column({ui::stretch(), ui::aligned(ui::logo(96), Qt::AlignHCenter),
                          ui::aligned(new ui::Spinner(32), Qt::AlignHCenter), ui::stretch()},
                         {.between = 24}));
}

void Home::opened()
{
    launch([this] { return route(); });
}

Task<> Home::route()
{
    if (!Pref::get(prefs::userLogged)) {
        navigator().replaceAll(LoginRoute{});
        co_return;
    }
    // Launched without being awaited, so the steps below do not wait for the token.
    if (!Config::onlineOrdering())
        launch([] { return Registry::find<SyncController>().reInintToken(); });
    if (!Pref::get(prefs::terminalLogged)) {
        navigator().replaceAll(RegistrationRoute{});
        co_return;
    }
    Registry::find<EventController>().startListing();
    Registry::find<GlobalStateController>().refreshTerminals();

    // Awaited, so that the recovery has ended before the lock or a landing screen comes up.
    co_await Registry::find<PaymentController>().recoverInterruptedPayment();
    if (Pref::get(prefs::isSelfKiosk)) {
        KioskCheckout::sendUnsentToKitchen(Registry::find<DatabaseController>(),
                                           Registry::find<PrintController>());
    }
    if (!co_await LockScreen::requireSignIn())
        co_return;
    co_await catchUp();
    // The page may have closed during the wait, and replaceAll() would then clear away whatever is
    // showing instead.
    if (isClosed())
        co_return;
    openLandingScreen();
    // Over the landing screen, which would otherwise close its dialog.
    resumeOnlineOrder();
}

// A slow or silent back office must not keep staff from selling, so the down-sync gets a moment
// and then finishes behind the landing screen.
Task<> Home::catchUp()
{
    // The launched task holds its own copy, so it can still complete after catchUp() has returned.
    const Completer<> synced;
    launch([synced]() -> Task<> {
        co_await Registry::find<Sync>().downSync();
        synced.complete();
    });
    // A sync of half a second delays the landing by half a second, one of ten seconds by only two.
    // If downSync() throws, complete() is not reached and the full two seconds pass.
    co_await synced.waitAtMost(2s);
}

} // namespace vanu
