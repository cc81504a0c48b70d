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

#include <QGridLayout>
#include <QResizeEvent>

namespace vanu::settings {

using namespace ui;

namespace {

Task<> openExport()
{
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
    return QStringList{
        flavor + ' ' + Config::version() + ' ',
        flavor + ' ' + Pref::get(prefs::terminalName),
        Pref::get(prefs::userName) + (isMain ? "!" : ""),
        QString("Local Sync %1 %2")
            .arg(UiUtil::isLocalSyncEnabled() ? "true" : "false", Pref::get(prefs::syncDuration)),
    }
        .join('\n');
}

SettingsScreen::SettingsScreen() : m_grid(new QGridLayout), m_gridHolder(new QWidget)
{
    m_grid->setSpacing(10);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_gridHolder->setLayout(m_grid);
    auto* bar = new AppBar("Settings", {iconButton(Icon::Search, "Search", [] {
                               return navigator().push(SettingsSearchRoute{});
                           })});
    auto* body = new ScrollArea(
        column({header(), m_gridHolder, stretch()}, {.between = padding * 2, .around = 30}));
    setLayout(column({bar, grow(body)}, {.between = 0}));
}

void SettingsScreen::arrange(bool)
{
    m_columns = 0;
    placeTiles();
}

void SettingsScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    if (settingsGridColumns(size()) != m_columns)
        placeTiles();
}

void SettingsScreen::placeTiles()
{
    m_columns = settingsGridColumns(size());
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const double ratio = isPortrait() ? 0.8 : 0.9;
    int index = 0;
    for (const settingsHub::Tile& tile : settingsHub::tiles()) {
        auto* view = new SettingsTile(tile.label, tile.icon, tile.open, tile.faded);
        view->setAspectRatio(ratio);
        m_grid->addWidget(view, index / m_columns, index % m_columns);
        ++index;
    }
    for (int column = 0; column < std::max(m_grid->columnCount(), m_columns); ++column)
        m_grid->setColumnStretch(column, column < m_columns ? 1 : 0);
    const int margin = width() / 5 - 30;
    m_gridHolder->setContentsMargins(std::max(0, margin), 0, std::max(0, margin), 0);
}

} // namespace vanu::settings
