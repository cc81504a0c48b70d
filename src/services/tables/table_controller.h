// The tables of the floor that was loaded last, each with its open tickets.
#pragma once

#include "model/table_data_model.h"

#include <QObject>

namespace vanu {

class DatabaseController;

/// Follows every ticket write and table down-sync. The store is read only when a view asks for
/// the list, so a sale costs nothing here while the floor is covered.
class TableController : public QObject {
    Q_OBJECT

public:
    explicit TableController(DatabaseController& db);

    /// Replaces the list for every view.
    void loadTableData(qint64 groupId);
    void reloadTables();

    [[nodiscard]] std::optional<qint64> groupId() const { return m_groupId; }
    /// Empty until a group has been loaded.
    [[nodiscard]] const std::vector<TableDataModel>& tables();

signals:
    /// After every load and reload, also while no group is loaded.
    void tablesChanged();

private:
    DatabaseController& m_db;
    std::optional<qint64> m_groupId;
    std::vector<TableDataModel> m_tables;
    bool m_stale = false;
};

} // namespace vanu
