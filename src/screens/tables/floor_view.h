// The home screen's body where the shop has tables: one floor's tiles above the bottom bar.
#pragma once

#include "model/table_group_object.h"
#include "screens/tables/departments.h"
#include "ui/button.h"
#include "ui/refresher.h"

namespace vanu {

class TableController;
class TableGrid;

class FloorView : public QWidget {
public:
    explicit FloorView(const Departments& departments);

    /// Has the controller hold this terminal's floor again, whatever was loaded in between.
    void loadData();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QWidget* bottomBar(const Departments& departments);
    [[nodiscard]] Task<> selectGroup();
    void showTables();

    TableController& m_tables;
    std::vector<TableGroupObject> m_groups;
    /// Into `m_groups`; -1 when there are none.
    int m_selectedGroup = -1;
    TableGrid* m_grid;
    ui::Button* m_floorButton;
    QPixmap m_watermark;
    ui::Refresher m_refresher;
};

} // namespace vanu
