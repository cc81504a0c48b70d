#include "app/set_up_wiring.h"

#include "base/registry.h"
#include "screens/export/export_screen.h"
#include "screens/label_print/label_print_screen.h"
#include "screens/label_print/pick_products.h"
#include "screens/settings/code_push_page.h"
#include "screens/settings/display_images.h"
#include "screens/settings/drawer_settings.h"
#include "screens/settings/messaging_settings.h"
#include "screens/settings/printer_listing.h"
#include "screens/shared/settings_hub.h"
#include "services/links/global_state_controller.h"

namespace vanu {

void registerSetUpScreens(ui::Navigator& navigator)
{
    navigator.registerRoute<LabelPrintRoute, LabelPrintScreen>();
    navigator.registerRoute<PickProductsRoute, PickProducts>();
    navigator.registerRoute<TicketExportRoute, ExportScreen>();
    navigator.registerRoute<PrinterListingRoute, settings::PrinterListing>();
    navigator.registerRoute<DrawerSettingsRoute, settings::DrawerSettings>();
    navigator.registerRoute<CustomerDisplayImagesRoute, settings::ImageUploadingScreen>();
    navigator.registerRoute<CodePushRoute, settings::CodePushPage>();
    navigator.registerRoute<MessagingRoute, settings::WhatsappIntegration>();

    settingsHub::addTile(
        {.position = 6,
         .label = "Products",
         .icon = ui::Icon::Label,
         .open = []() -> Task<> { co_await vanu::navigator().push(LabelPrintRoute{}); },
         .offered = [] { return vanu::navigator().offers<LabelPrintRoute>(); }});
    settingsHub::addTile({.position = 12,
                          .label = "Whatsapp Integration",
                          .icon = ui::Icon::Whatshot,
                          .open = [] { return vanu::navigator().push(MessagingRoute{}); },
                          .offered =
                              [] {
                                  return utils::modulePermission(
                                      Registry::find<GlobalStateController>(),
                                      "ENABLE_WHATSAPP_INTEGRATION");
                              }});
    // The update service's tile is built hidden.
    settingsHub::addTile({.position = 17,
                          .label = "Code Push",
                          .icon = ui::Icon::Update,
                          .open = [] { return vanu::navigator().push(CodePushRoute{}); },
                          .offered = [] { return false; }});
}

} // namespace vanu
