/*
 * Binds each settings route type to the screen class that shows it, and gives the hub the tiles
 * that lead into them. One call to registerSettingsScreens does both, the routes first and then
 * the tiles. The two lists do not match one to one: the search, service code, advanced and
 * SmartPay routes have no route tile, while tiles such as Orders and Downloads name routes that
 * are not registered here.
 */
#include "screens/settings/settings_routes.h"

#include "screens/settings/payment_settings.h"
#include "screens/settings/search_screen.h"
#include "screens/settings/service_code.h"
#include "screens/settings/settings_pages.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/tile_pages.h"
#include "screens/shared/routes.h"
#include "screens/shared/settings_hub.h"

namespace vanu {

using ui::Icon;
using namespace settings;

namespace {

// The labels are the text the hub shows. Positions 6 and 12 are not taken by any tile in this
// list.
void addTiles()
{
    using settingsHub::addRouteTile;
    addRouteTile<HardwareSettingsRoute>({.position = 1, .label = "Hardwares", .icon = Icon::Print});
    addRouteTile<DepartmentsRoute>(
        {.position = 2, .label = "Departments", .icon = Icon::ChromeReaderMode});
    addRouteTile<ScreenOptionsRoute>(
        {.position = 3, .label = "Order/ Screen Options", .icon = Icon::ScreenSearchDesktop});
    // This tile opens a dialog instead of a route, so a tap asks for the service code and does not
    // lead straight to AdvancedSettingsRoute. The lambda calls navigator() when it runs, not when
    // the tile is added.
    settingsHub::addTile({.position = 4,
                          .label = "Advanced Settings",
                          .icon = Icon::Settings,
                          .open = [] { return navigator().show<ServiceCodeDialog>(); },
                          .faded = true});
    addRouteTile<BasicSettingsRoute>(
        {.position = 5, .label = "Basic Settings", .icon = Icon::Settings});
    addRouteTile<CategoryGroupingRoute>(
        {.position = 7, .label = "Category Grouping", .icon = Icon::Category});
    addRouteTile<PrintOptionsRoute>(
        {.position = 8, .label = "Print Options", .icon = Icon::LocalPrintshop});
    addRouteTile<PaymentSettingsRoute>({.position = 9, .label = "Payment", .icon = Icon::Payment});
    addRouteTile<OrdersRoute>({.position = 10, .label = "Orders", .icon = Icon::List});
    addRouteTile<DefaultPriceTagRoute>(
        {.position = 11, .label = "Default Price Tag", .icon = Icon::PriceChange});
    addRouteTile<DownloadsRoute>({.position = 13, .label = "Downloads", .icon = Icon::Download});
    addRouteTile<DiagnosisRoute>(
        {.position = 14, .label = "Diaganosis", .icon = Icon::MedicalServices});
    addRouteTile<KitchenDisplayRoute>(
        {.position = 15, .label = "kds", .icon = Icon::MedicalServices});
    addRouteTile<SubPosIpRoute>(
        {.position = 16, .label = "Sub Terminal", .icon = Icon::MedicalServices});
}

} // namespace

// The parameter hides the free function navigator() throughout this body. Lambdas that need the
// function, like the service code tile's, therefore have to be written outside it, as in
// addTiles().
void registerSettingsScreens(ui::Navigator& navigator)
{
    navigator.registerRoute<SettingsRoute, SettingsScreen>();
    navigator.registerRoute<SettingsSearchRoute, SearchScreen>();
    navigator.registerRoute<ServiceCodeRoute, ServiceCodePage>();
    navigator.registerRoute<AdvancedSettingsRoute, AdvancedSettings>();
    navigator.registerRoute<BasicSettingsRoute, BasicSettings>();
    navigator.registerRoute<HardwareSettingsRoute, Hardware>();
    // TbdSettings is the page titled "Departments", so the route and the class differ in name
    // only.
    navigator.registerRoute<DepartmentsRoute, TbdSettings>();
    navigator.registerRoute<ScreenOptionsRoute, ScreenOptions>();
    navigator.registerRoute<PrintOptionsRoute, PrintOptions>();
    navigator.registerRoute<PaymentSettingsRoute, PaymentSettingsScreen>();
    navigator.registerRoute<SmartPaySettingsRoute, SmartPaySettings>();
    navigator.registerRoute<CategoryGroupingRoute, CategoryGrouping>();
    navigator.registerRoute<DefaultPriceTagRoute, DefaultPriceTag>();
    addTiles();
}

} // namespace vanu
