/*
 * Lays real widgets over painted tiles, matching them by index. Each layout pass of the list
 * places the controls anew, and each resize works out the columns again from the wanted number.
 */
#include "screens/shared/combos/tile_grid.h"

#include <algorithm>

namespace vanu {

TileGrid::TileGrid(ui::ListOptions options) : ListOf(std::move(options), {describeTile, paintTile})
{}

void TileGrid::setWantedColumns(int columns)
{
    m_wantedColumns = columns;
    // Columns of 136 need one gap fewer than there are columns, so one gap is added to the width
    // to make the division come out even. The wanted number must be at least 1, or the clamp's
    // bounds would cross.
    setColumns(std::clamp((width() + ui::gap) / (leastTileWidth + ui::gap), 1, columns));
}

void TileGrid::setControls(std::vector<QWidget*> controls)
{
    // The old controls are hidden at once, as deleteLater removes them only later.
    for (QWidget* old : std::exchange(m_controls, std::move(controls))) {
        old->hide();
        old->deleteLater();
    }
    for (QWidget* control : m_controls) {
        control->setParent(viewport());
        control->show();
    }
    doItemsLayout();
}

// Scrolling moves the viewport's children along with the tiles.
void TileGrid::doItemsLayout()
{
    constexpr int inset = 4;
    ListOf::doItemsLayout();
    // Tiles and controls are set one after the other, so their numbers can differ for a moment;
    // the surplus is left alone.
    for (int index = 0; index < std::min<qsizetype>(count(), std::ssize(m_controls)); ++index) {
        QWidget& control = *m_controls[index];
        const QRect tile = itemArea(index).adjusted(inset, inset, -inset, -inset);
        QRect place({}, control.sizeHint());
        if (control.sizePolicy().horizontalPolicy() == QSizePolicy::Expanding)
            place.setWidth(tile.width());
        place.moveBottomRight(tile.bottomRight());
        control.setGeometry(place);
    }
}

void TileGrid::resizeEvent(QResizeEvent* event)
{
    ListOf::resizeEvent(event);
    // The wanted number is kept apart from the actual one, so a grid that was narrowed gets its
    // columns back when it widens.
    setWantedColumns(m_wantedColumns);
}

} // namespace vanu
