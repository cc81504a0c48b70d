#include "app/shell_wiring.h"

#include "app/inactivity_lock.h"
#include "base/registry.h"
#include "screens/shared/routes.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/sync/sync.h"
#include "ui/navigator.h"
#include "ui/theme.h"

namespace vanu {

void wireShell(Registry& registry)
{
    QObject::connect(&Registry::find<GlobalStateController>(),
                     &GlobalStateController::darkThemeChanged, &navigator(), ui::applyTheme);
    QObject::connect(&Registry::find<Sync>(), &Sync::signedOut, &navigator(),
                     [] { navigator().replaceAll(LoginRoute{}); });
    registry.create<InactivityLock>([] { return Registry::find<PaymentController>().isBusy(); });
}

} // namespace vanu
