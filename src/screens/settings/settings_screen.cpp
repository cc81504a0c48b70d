/*
 * Draws the settings hub from two sources that are read at different times. The header with its
 * status text is built once, in the constructor, and showTiles() does not refresh it. The tiles
 * are read from settingsHub again whenever the page is arranged or revealed.
 */
#include "screens/settings/settings_screen.h"

#include "config/config.h"
#include "screens/shared/routes.h"
#include "screens/shared/settings_hub.h"
#include "store/identity.h"
#include "store/pref_keys.h"
#include "ui/app_bar.h"
#include "ui/label.h"
#include "ui/multi_tap.h"
#include "ui/navigator.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/setting_rows.h"

namespace vanu::settings {

using namespace ui;

namespace {

Task<> openExport()
{
    // Asks first whether the route is on offer, so that without it the gesture does nothing.
    if (navigator().offers<TicketExportRoute>())
        co_await navigator().push(TicketExportRoute{});
}

QWidget* header()
{
    auto* status = paragraph(hubStatusText(), text::caption);
    status->setAccessibleName("Terminal status");
    QWidget* content = group(column({logo(40), status}, {.between = 10}));
    return new MultiTap(content, {}, openExport, 4);
}

} // namespace

QString hubStatusText()
{
    const QString flavor = nameOf(Config::appFlavor);
    const bool isMain = utils::getMainTerminal() == utils::getCurrentTerminal();
    // On the main terminal the user name gets a "!", so "cashier" reads "cashier!". Both values go
    // into one arg() call, which keeps a "%1" inside the duration from being replaced in its turn.
    return QStringList{
        flavor + ' ' + Config::version() + ' ',
        flavor + ' ' + Pref::get(prefs::terminalName),
        Pref::get(prefs::userName) + (isMain ? "!" : ""),
        QString("Local Sync %1 %2")
            .arg(UiUtil::isLocalSyncEnabled() ? "true" : "false", Pref::get(prefs::syncDuration)),
    }
        .join('\n');
}

SettingsScreen::SettingsScreen()
    : TileGridPage("Settings",
                   {iconButton(Icon::Search, "Search",
                               [] { return navigator().push(SettingsSearchRoute{}); })},
                   header(), 0.9)
{}

void SettingsScreen::showTiles()
{
    std::vector<QWidget*> tiles;
    for (const settingsHub::Tile& tile : settingsHub::tiles())
        tiles.push_back(new SettingsTile(tile.label, tile.icon, tile.open, tile.faded));
    setTiles(tiles);
}

} // namespace vanu::settings
