// A grid of tiles that each carry a real control in their lower right corner.
#pragma once

#include "screens/shared/menu_tile.h"

namespace vanu {

class TileGrid : public ui::ListOf<MenuTile> {
public:
    /// The tiles get narrower than this only when there is a single column.
    static constexpr int leastTileWidth = 136;

    explicit TileGrid(ui::ListOptions options);

    /// The grid has fewer where the tiles would be too narrow for their controls.
    void setWantedColumns(int columns);
    /// One for each tile, in place of those before. An expanding control spans its tile.
    void setControls(std::vector<QWidget*> controls);

    void doItemsLayout() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> m_controls;
    int m_wantedColumns = 1;
};

} // namespace vanu
