#include "app/set_up_wiring.h"

#include "screens/export/export_screen.h"
#include "screens/label_print/label_print_screen.h"
#include "screens/label_print/pick_products.h"
#include "screens/settings/code_push_page.h"
#include "screens/settings/display_images.h"
#include "screens/settings/drawer_settings.h"
#include "screens/settings/printer_listing.h"
#include "screens/shared/settings_hub.h"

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

    settingsHub::addTile(
        {.position = 6,
         .label = "Products",
         .icon = ui::Icon::Label,
         .open = []() -> Task<> { co_await vanu::navigator().push(LabelPrintRoute{}); },
         .offered = [] { return vanu::navigator().offers<LabelPrintRoute>(); }});
}

} // namespace vanu
