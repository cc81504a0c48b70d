// The tables of a floor as tiles, each with the guests, time and amount of its open tickets.
#pragma once

#include "services/tables/table_summary.h"
#include "ui/list_view.h"

namespace vanu {

struct TableButton {
    TableDataModel model;
    TableSummary summary;
    /// The first ticket's customer, or else the staff member who made it.
    QString nameLine;
};

class TableGrid : public ui::ListOf<TableButton> {
public:
    static constexpr char noTablesText[] = "This floor has no tables";

    explicit TableGrid(ui::Handler<TableDataModel> tableTapped);

    /// The elapsed times are as of now, and the columns follow "TABLE_COLUMNS" as it is now.
    void setTables(const std::vector<TableDataModel>& tables);

    /// A setting that is no number above 0 counts as "auto".
    [[nodiscard]] static int columnsFor(const QString& setting, QSize room);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTiles();
};

} // namespace vanu
