/*
 * Splits a card's width evenly among a list of texts, and gives a heading labels that grow alike,
 * so that titles stand over the texts below them.
 */
#include "screens/shifts/columns.h"

#include "ui/label.h"
#include "ui/layout.h"
#include "ui/painting.h"

namespace vanu {

QWidget* columnHeading(const QStringList& titles)
{
    std::vector<ui::Item> items;
    for (const QString& title : titles)
        items.push_back(ui::grow(ui::label(title, ui::text::muted)));
    return ui::group(ui::row(items, {.between = 0, .around = ui::padding}));
}

void paintColumns(QPainter& painter, const QStringList& texts, const ui::Cell& cell)
{
    ui::paintCard(painter, cell);
    if (texts.isEmpty())
        return;
    const QRect area = cell.area.adjusted(ui::padding, 0, -ui::padding, 0);
    // Whole pixels: 3 texts in an area 400 wide get 133 each, and the odd pixel stays empty.
    const int width = area.width() / static_cast<int>(texts.size());
    for (int index = 0; index < texts.size(); ++index) {
        const QRect column(area.left() + index * width, area.top(), width - ui::gap, area.height());
        ui::drawText(painter, column, texts[index], ui::text::body);
    }
}

} // namespace vanu
