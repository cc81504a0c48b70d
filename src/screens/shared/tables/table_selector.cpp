/*
 * Shows the tables of one floor at a time and finishes with the one tapped. Loading a floor goes
 * through the table controller, whose change signal leads the refresher to fill the grid again;
 * "Next floor" moves the index on and loads anew. With automatic picking, loading finishes at once
 * with the floor's first table, even from within the constructor.
 */
#include "screens/shared/tables/table_selector.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/tables/table_grid.h"
#include "services/tables/table_controller.h"
#include "services/tables/table_prefs.h"
#include "ui/navigator.h"
#include "ui/panel.h"

namespace vanu {

TableSelector::TableSelector(Pick pick)
    : WithResult({.title = "Tables", .width = navigator().width(), .height = navigator().height()}),
      m_pick(pick),
      m_tables(Registry::find<TableController>()),
      m_grid(new TableGrid([this](const TableDataModel& table) { finish(table); })),
      m_floor(ui::button({.icon = ui::Icon::Layers,
                          .style = ui::ButtonStyle::Primary,
                          .name = "Next floor",
                          .height = 56},
                         [this] {
                             ++m_groupIndex;
                             loadData();
                         })),
      m_refresher(*this, [this] { m_grid->setTables(m_tables.tables()); })
{
    // Also without tables, as some callers allow no other way out.
    addTitleControl(
        ui::button({.text = "Close", .style = ui::ButtonStyle::Danger}, [this] { close(); }));
    addContent(ui::grow(new ui::Panel(ui::row({m_grid}), ui::Tone::Background)));
    m_floor->setMinimumWidth(160);
    addContent(ui::row({m_floor, ui::stretch()}));

    // Followed before loadData() runs, so that a change it signals is not missed.
    m_refresher.follow(m_tables, &TableController::tablesChanged);
    m_refresher.request();
    loadData();
}

void TableSelector::loadData()
{
    const auto groups = Registry::find<DatabaseController>().setUp().getAllTableGroups();
    if (groups.empty())
        return;
    // The index just grows and the remainder wraps it: with three floors, index 3 is the first
    // again. The check above keeps this from dividing by zero.
    const TableGroupObject& group = groups[m_groupIndex % groups.size()];
    m_floor->setText(group.floorname);
    m_tables.loadTableData(group.id);
    if (m_pick == Pick::AsTheShopDoes && Pref::get(prefs::autoPickTable)
        && !m_tables.tables().empty())
        finish(m_tables.tables().front());
}

} // namespace vanu
