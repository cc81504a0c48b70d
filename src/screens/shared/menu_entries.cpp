/*
 * Builds menu entries whose actions run later, when an entry is chosen. Guarded screens go through
 * gated(), whose action asks for the PIN and permission before it pushes the route; the others
 * start their task directly. Whether an entry is shown is settled while it is built, so a later
 * change of a preference or of the host needs a newly built entry.
 */
#include "screens/shared/menu_entries.h"

#include "base/registry.h"
#include "screens/shared/routes.h"
#include "screens/shared/sync_ui.h"
#include "services/printing/print_controller.h"
#include "store/pref_keys.h"
#include "ui/snackbar.h"

#include <utility>

namespace vanu::menuEntries {
namespace {

using ui::Icon;

template <typename Route>
ui::MenuEntry gated(const QString& text, Icon icon, const QString& permission = {})
{
    // The permission is captured by value, because the caller's string may be gone by the time the
    // action runs.
    return {.text = text,
            .icon = icon,
            .action = [permission] { return pushPastGate<Route>(permission); },
            .shown = navigator().offers<Route>()};
}

Task<> openDrawer()
{
    if (co_await UiUtil::validateLockScreenPin({.permission = permissions::openDrawer}))
        Registry::find<PrintController>().openDrawer(true);
}

} // namespace

ui::MenuEntry terminalReport()
{
    return gated<TerminalReportRoute>("Terminal Report", Icon::Assessment,
                                      permissions::terminalReport);
}

ui::MenuEntry sync()
{
    return {"Sync", Icon::Sync, [] { return SyncUI::run(); }};
}

ui::MenuEntry drawer()
{
    return {"Drawer", Icon::PointOfSale, &openDrawer};
}

ui::MenuEntry builtInScale(const QString& text, HostMethod method)
{
    const bool wanted = Pref::get(prefs::scale);
    const bool present = NativeHost::current().isPresent();
    static bool told = false;
    // The flag is tested last, so it is set only when the message really appears. Being static, it
    // is shared by all scale commands and lasts for the run of the program.
    if (wanted && !present && !std::exchange(told, true))
        ui::showSnackbar("Scale", "The built-in scale needs its host program");
    return {.text = text,
            .icon = Icon::Scale,
            .action = [method] { return NativeHost::current().invokeMethod(method); },
            .shown = wanted && present};
}

ui::MenuEntry customers()
{
    return gated<CustomersRoute>("Manage Customer", Icon::People, permissions::customer);
}

ui::MenuEntry payLater()
{
    // Names no permission, yet still passes the gate, with an empty one.
    return gated<PayLaterRoute>("Pay Later", Icon::MoreTime);
}

ui::MenuEntry settings()
{
    return gated<SettingsRoute>("Settings", Icon::Settings, permissions::settings);
}

ui::MenuEntry logout()
{
    return {"Logout", Icon::Logout,
            [] { return UiUtil::validateLockScreenPin({.force = true, .signOut = true}); }};
}

} // namespace vanu::menuEntries
