// The terminal-level switches and maintenance actions behind the service code.
#include "base/registry.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "screens/settings/service_code.h"
#include "screens/settings/settings_pages.h"
#include "screens/shared/routes.h"
#include "screens/shared/settings_hub.h"
#include "screens/shared/sign_out.h"
#include "screens/shared/sync_ui.h"
#include "services/backoffice/sync_controller.h"
#include "services/sync/sync.h"
#include "store/pref_keys.h"
#include "ui/alert_box.h"
#include "ui/button.h"

namespace vanu::settings {

using namespace ui;

namespace {

// Goes to the home screen only when the clearing answers true; on false the settings page stays as
// it is. The await sits inside the try, so a failure during the work is caught too, then reported
// and shown to the user.
Task<> clearDatabase()
{
    try {
        if (co_await Registry::find<Sync>().clearDatabase())
            navigator().replaceAll(HomeRoute{});
    } catch (const std::exception& error) {
        reportCurrentException();
        AlertBox::errorAlert(messageOf(error));
    }
}

// Offers a button for each kiosk route that the navigator offers here, so the list may be empty.
// The checks run when the buttons are built, not when they are pressed.
std::vector<QWidget*> kioskButtons(SettingsPage&)
{
    std::vector<QWidget*> buttons;
    if (navigator().offers<KioskRoute>())
        buttons.push_back(button({.text = "Self Kiok", .style = ButtonStyle::Inset},
                                 [] { return navigator().push(KioskRoute{}); }));
    if (navigator().offers<KioskSettingsRoute>())
        buttons.push_back(button({.text = "Settings", .style = ButtonStyle::Inset},
                                 [] { return navigator().push(KioskSettingsRoute{}); }));
    return buttons;
}

ChoiceOptions flavorChoices()
{
    ChoiceOptions options;
    for (const Flavor flavor : selectableFlavors())
        options.items.emplace_back(nameOf(flavor), QString(nameOf(flavor)).replace('_', ' '));
    return options;
}

std::vector<SettingRow> rows()
{
    // Built ahead of the list because its switch look and trailing buttons are set on the row's
    // fields and not through chained calls.
    SettingRow kiosk = tick("Self Kiosk", prefs::isSelfKiosk).unconfirmed();
    kiosk.tick.switchLook = true;
    kiosk.tick.trailing = kioskButtons;

    return {
        std::move(kiosk),
        tick("Kitchen Display", "KOT_DISPLAY"),
        action("Logout", confirmAndSignOut),
        tick("Enable Scale", prefs::scale),
        tick("Stay on order", "STAY_ON_ORDER"),
        tick("Table booking visibility", "TABLE_VISIBILITY"),
        tick("Enable Online order", "ENABLE_ONLINE_ORDER").searchAs("Enable online order"),
        tick("Online Order Status Control", "ONLINE_ORDER_STATUS_CONTROL")
            .searchAs("Online order status control"),
        tick("TimeSheet", "TIME_SHEET_VISIBILITY").searchAs("Time sheet"),
        tick("Make This Main Terminal for shift", prefs::markAsMainTerminal),
        tick("Variable Tax", prefs::variableTax).searchAs("variable tax"),
        tick("Local Sync", prefs::localSync).searchAs("Local sync").withDivider("Local Sync"),
        tick("Allow void in paid Ticket", prefs::allowVoidInPaidTicket).withDivider(),
        tick("Enable Shift", "SHIFT_OPTION"),
        textRow("Sizes to hide", prefs::sizesToHide, {.hint = "Sizes to hide"})
            .searchAs("sizes to hide"),
        stepper("Sync Interval", prefs::syncDuration.key, prefs::syncDuration.fallback,
                {.lowest = 5})
            .withDivider(),
        namedPanel("Online ordering", settingsHub::onlineOrderingPanel).named("onlineOrdering"),
        action("Force Sync", [] { return SyncUI::run({.force = true, .dropTables = true}); })
            .searchAs("force sync"),
        action("Clear Database", clearDatabase).searchAs("clear database"),
        action("Reinit Token",
               []() -> Task<> {
                   // It stores the new token itself; nothing is shown.
                   co_await Registry::find<SyncController>().reInintToken();
               }),
        action("Void all unpaid tickets",
               []() -> Task<> {
                   // A lambda that awaits is a coroutine, and its return type cannot be deduced,
                   // hence the explicit Task<>. Awaiting here keeps the action running until the
                   // voiding has finished.
                   co_await Registry::find<DatabaseController>().tickets().voidAllUnpaidTickets();
               })
            .searchAs("void all unpaid tickets"),
        choice("Terminal Flavor", prefs::selectedFlavor.key, prefs::selectedFlavor.fallback,
               flavorChoices())
            .searchAs("Terminal flavor"),
    };
}

} // namespace

AdvancedSettings::AdvancedSettings()
    : SettingsPage({.title = "Advanced Settings", .page = Pages::Advanced}, rows())
{}

// Leaves the service code prompt together with this page, so that going back does not land on the
// prompt again. With a stack of home, code page and this page, the code page is closed first, then
// this one, and home remains.
void AdvancedSettings::back()
{
    const std::vector<View*>& stack = navigator().stack();
    const auto self = std::ranges::find(stack, this);
    // Both tests guard the step to self - 1: the first entry has nothing beneath it, and end()
    // means that this page is not on the stack.
    if (self != stack.begin() && self != stack.end()) {
        View* beneath = *(self - 1);
        // The code may have been asked for in a dialog or on a page, so both kinds are tested. Any
        // other view beneath is left open.
        if (dynamic_cast<ServiceCodeDialog*>(beneath) || dynamic_cast<ServiceCodePage*>(beneath))
            beneath->close();
    }
    close();
}

} // namespace vanu::settings
