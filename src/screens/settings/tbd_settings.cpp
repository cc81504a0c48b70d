// The departments of the terminal, and the table options.
#include "screens/settings/settings_pages.h"

namespace vanu::settings {

namespace {

std::vector<SettingRow> rows()
{
    QStringList columns{"auto"};
    for (int count = 1; count <= 10; ++count)
        columns << QString::number(count);
    return {
        tick("Enable Bar", "ENABLE_BAR", true),
        tick("Enable Delivery", "ENABLE_DELIVERY", true),
        tick("Enable Takeout", "ENABLE_TAKEOUT", true),
        tick("Enable Tables", "ENABLE_TABLE", true),
        tick("Enable Pickup", "ENABLE_PICKUP"),
        // Off, as every reader of these two takes a missing key.
        tick("Secondary table selection", "alt_table_option"),
        tick("Hide dine in from home screen", "hide_dine_in_from_home"),
        tick("Auto pick tables", "DONT_SHOW_TABLES", true),
        choice("Table columns", "TABLE_COLUMNS", "auto", columns),
    };
}

} // namespace

TbdSettings::TbdSettings()
    : SettingsPage({.title = "Departments", .page = Pages::Departments}, rows())
{}

} // namespace vanu::settings
