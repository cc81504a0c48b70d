// Asks for a table, one floor at a time.
#pragma once

#include "model/table_data_model.h"
#include "ui/dialog.h"
#include "ui/refresher.h"

namespace vanu {

class TableController;
class TableGrid;

/// Where the shop picks tables automatically, it gives the floor's first table without showing.
class TableSelector : public ui::DialogOf<TableDataModel> {
public:
    enum class Pick { AsTheShopDoes, ByStaff };

    explicit TableSelector(Pick pick = Pick::AsTheShopDoes);

private:
    void loadData();

    Pick m_pick;
    TableController& m_tables;
    TableGrid* m_grid;
    ui::Button* m_floor;
    ui::Refresher m_refresher;
    std::size_t m_groupIndex = 0;
};

} // namespace vanu
