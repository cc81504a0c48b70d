/*
 * Signals only mark the list stale and notify the views; the next call of tables() does the
 * reading.
 */
#include "services/tables/table_controller.h"

#include "data/database_controller.h"
#include "data/database_helper.h"

namespace vanu {

TableController::TableController(DatabaseController& db) : m_db(db)
{
    connect(&db, &DatabaseController::ticketsChanged, this, &TableController::reloadTables);
    connect(&DatabaseHelper::instance(), &DatabaseHelper::databaseEvents, this,
            &TableController::reloadTables);
}

void TableController::loadTableData(qint64 groupId)
{
    m_groupId = groupId;
    reloadTables();
}

void TableController::reloadTables()
{
    // The flag is set before the signal, because a directly connected view may call tables() while
    // it is being emitted.
    m_stale = true;
    emit tablesChanged();
}

const std::vector<TableDataModel>& TableController::tables()
{
    if (m_stale && m_groupId) {
        m_tables = m_db.setUp().getTableDataModelByGroup(*m_groupId);
        m_stale = false;
    }
    return m_tables;
}

} // namespace vanu
