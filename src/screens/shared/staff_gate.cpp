/*
 * Decides whether a guarded action may go ahead. `passesWithoutPin` settles the cases that need no
 * question; otherwise the lock screen opens, and closing it without a result counts as a refusal.
 */
#include "screens/shared/staff_gate.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/lock_screen.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

bool someoneIsSignedIn()
{
    return !Pref::get(prefs::staffId, "").isEmpty();
}

bool currentRoleGrants(const QString& permission)
{
    StaffAccess& staff = Registry::find<DatabaseController>().staff();
    const std::optional<StaffObject> member = staff.getStaffById(utils::getCurrentStaff());
    // A missing staff record or role grants nothing.
    const std::optional<RolesObject> role = member ? staff.roleOf(*member) : std::nullopt;
    return role && role->grants(permission);
}

bool passesWithoutPin(const GateRequest& request)
{
    if (request.signOut)
        return false;
    // `force` outranks the preference both ways: false passes even with automatic logout on, and
    // true goes on to the checks below even with it off.
    if (!request.force.value_or(Pref::get(prefs::autoLogout)))
        return true;
    // From here on the settings need a PIN even when the current role grants them.
    if (!someoneIsSignedIn() || request.permission == permissions::settings)
        return false;
    return request.permission.isEmpty() || currentRoleGrants(request.permission);
}

} // namespace

Task<bool> UiUtil::validateLockScreenPin(GateRequest request)
{
    if (passesWithoutPin(request))
        co_return true;
    const LockRequest lock{.permission = request.permission,
                           .signIn = request.signOut || !someoneIsSignedIn()};
    co_return (co_await navigator().show<LockScreen>(lock)).has_value();
}

} // namespace vanu
