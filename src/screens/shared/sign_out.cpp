/*
 * Waits for the logout to finish once the question is confirmed. A failure is reported and shown
 * in an alert, and does not reach the caller as an exception.
 */
#include "screens/shared/sign_out.h"

#include "base/registry.h"
#include "services/sync/sync.h"
#include "ui/alert_box.h"

namespace vanu {

Task<> confirmAndSignOut()
{
    if (!co_await AlertBox::confirmAlert("Are you sure you want to Sign Out?", "Sign Out"))
        co_return;
    try {
        co_await Registry::find<Sync>().logout();
    } catch (const std::exception& error) {
        reportCurrentException();
        AlertBox::errorAlert(messageOf(error));
    }
}

} // namespace vanu
