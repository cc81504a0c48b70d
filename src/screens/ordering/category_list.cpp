/*
 * Paints each category as a rounded tile with its name and a spot of its colour, and sizes the
 * list around those tiles. The grid preference is read both in paintCategory and in arrange, so
 * the two must agree on what a grid looks like; arrange has to run again for a changed preference
 * to reach the columns and the width.
 */
#include "screens/ordering/category_list.h"

#include "screens/shared/menu_tile.h"
#include "services/ordering/ordering_prefs.h"
#include "ui/painting.h"

namespace vanu {
namespace {

using namespace ui;

constexpr int dotSize = 10;
constexpr int inset = 14;

void paintCategory(QPainter& painter, const CategoryObject& category, const Cell& cell)
{
    fillRounded(painter, cell.area, cell.selected ? Tone::Accent : Tone::Surface);
    // A selected tile is filled with the accent, so its spot takes the contrasting tone. Otherwise
    // a missing or unreadable colour falls back to the muted one.
    const QColor dot =
        cell.selected
            ? colour(Tone::OnAccent)
            : HexColor::fromHex(category.color.value_or("")).value_or(colour(Tone::Muted));
    QRect name = cell.area.adjusted(4, 4, -4, -4);
    Qt::Alignment alignment = Qt::AlignCenter;
    if (Pref::get(prefs::gridStyleCategory)) {
        // The bar is 28 wide and starts 14 left of the middle, which centres it. The name then
        // gives up room at the bottom to stay clear of it.
        fillRounded(painter, QRect(name.center().x() - 14, name.bottom() - 10, 28, 4), dot, 2);
        name.adjust(0, 0, 0, -gap);
    } else {
        fillRounded(painter,
                    QRect(cell.area.left() + inset, name.center().y() - 4, dotSize, dotSize), dot,
                    dotSize / 2);
        // With an inset of 14 and a dot of 10, the dot ends at 24 and the name starts at 34.
        name.setLeft(cell.area.left() + inset + 2 * dotSize);
        alignment = alignStart;
    }
    const TextStyle style = text::strong.sized(textSizeOf(prefs::categoryNameSize))
                                .in(cell.selected ? Tone::OnAccent : Tone::Text);
    drawWholeWords(painter, name, category.catName, style, alignment);
}

} // namespace

CategoryList::CategoryList()
    : ListOf({.name = "Categories"},
             {[](const CategoryObject& category) { return category.catName; }, paintCategory})
{}

void CategoryList::arrange(bool narrow)
{
    const bool grid = Pref::get(prefs::gridStyleCategory);
    setColumns(grid ? 2 : 1);
    setItemHeight(layoutNumber(prefs::categoryButtonHeight, touchSize, 300));
    if (grid)
        setFixedWidth(narrow ? 192 : 224);
    else
        setFixedWidth(narrow ? 128 : 152);
}

} // namespace vanu
