/*
 * Draws a floor's tables as tiles, in columns suited to the grid's size. Setting the tables turns
 * each model into a tile with its summary and name line worked out once, so painting and
 * describing read ready values, and the columns and tile height are then fitted to the room.
 * Resizing fits them again without rebuilding the tiles. A tap hands the table's model to the
 * handler given at construction.
 */
#include "screens/shared/tables/table_grid.h"

#include "base/money.h"
#include "base/number_text.h"
#include "screens/shared/record_labels.h"
#include "services/tables/table_prefs.h"
#include "ui/painting.h"

#include <algorithm>

namespace vanu {
namespace {

using ui::Icon;
using ui::Tone;

constexpr int gridMargin = 20;
constexpr int tileSpacing = 10;
constexpr double tileAspect = 1.2;

QString describeTile(const TableButton& tile)
{
    QStringList lines{tile.model.table.name,
                      tile.nameLine,
                      QString::number(tile.summary.guests) + " guests",
                      tile.summary.elapsedText(),
                      moneyText(tile.summary.amount),
                      tile.summary.alert ? "Waiting" : ""};
    // Empty parts are dropped before joining, so a table without a name line or an alert leaves no
    // blank line.
    lines.removeAll(QString());
    return lines.join('\n');
}

/// Tiles range from a thumb's width to half a portrait screen, so their contents grow with them.
class TilePainter {
public:
    // The scale is 1 up to a width of 200, 1.5 at 300 and 2 from 400 on. m_small comes last
    // because scaled() and tone() read m_scale and m_tile, so the order of the members matters.
    TilePainter(QPainter& painter, const TableButton& tile, const QRect& area)
        : m_painter(painter),
          m_tile(tile),
          m_area(area),
          m_scale(std::clamp(area.width() / 200.0, 1.0, 2.0)),
          m_small(ui::text::body.sized(scaled(13)).in(tone(Tone::Muted)))
    {}

    void paint()
    {
        paintFace();
        const QRect inside = m_area.adjusted(scaled(10), scaled(4), -scaled(10), -scaled(8));
        const QRect top(inside.topLeft(), QSize(inside.width(), scaled(28)));
        const QRect bottom(inside.left(), inside.bottom() - scaled(24), inside.width(), scaled(24));
        paintGuests(top);
        paintName({top.bottomLeft(), bottom.topRight()});
        paintTimeAndAmount(bottom);
    }

private:
    int scaled(int size) const { return qRound(size * m_scale); }
    // An occupied tile has the accent gradient behind it, so the tone asked for applies to free
    // tiles alone.
    Tone tone(Tone whenFree) const { return m_tile.summary.occupied ? Tone::OnAccent : whenFree; }

    void paintFace()
    {
        if (m_tile.summary.occupied) {
            ui::fillRounded(m_painter, m_area, ui::accentGradient(m_area));
        } else if (ui::isDarkTheme()) {
            ui::fillRounded(m_painter, m_area, Tone::Raised);
        } else {
            ui::fillRounded(m_painter, m_area, Tone::Surface);
            ui::outlineRounded(m_painter, m_area, Tone::Line, ui::cornerRadius, 1);
        }
    }

    void paintGuests(const QRect& line)
    {
        const QString guests = QString::number(m_tile.summary.guests);
        // Measured from the right: the count, then 20 scaled units that hold the 16-wide icon and
        // a gap. The name line ends 4 pixels short of the icon.
        const int iconLeft = line.right() - ui::textWidth(guests, m_small) - scaled(20);
        ui::drawText(m_painter, line, guests, m_small, ui::alignEnd);
        ui::drawIcon(m_painter, {iconLeft, line.top(), scaled(16), line.height()}, Icon::People,
                     m_small.tone, scaled(16));
        ui::drawText(m_painter, {line.topLeft(), QPoint(iconLeft - 4, line.bottom())},
                     m_tile.nameLine, m_small);
        m_painter.setOpacity(0.2);
        m_painter.fillRect(line.left(), line.bottom(), line.width(), 1, ui::colour(m_small.tone));
        // Opacity belongs to the shared painter, so it must be put back or later drawing would
        // stay faint.
        m_painter.setOpacity(1);
    }

    void paintName(QRect area)
    {
        const ui::TextStyle style = ui::text::strong.sized(scaled(18)).in(tone(Tone::Text));
        const int nameHeight = ui::lineHeight(style);
        // The icon gets what the name leaves, up to 48 scaled, and is dropped below 16. At scale
        // 1, with a height of 100 and a name of 24, it is 48 and starts at (100 - 48 - 24) / 2 =
        // 14, which centres icon and name as one block.
        const int iconSize = std::min(scaled(48), area.height() - nameHeight - scaled(12));
        if (iconSize >= 16) {
            const int top = area.top() + (area.height() - iconSize - nameHeight) / 2;
            m_painter.setOpacity(0.5);
            ui::drawIcon(m_painter, {area.left(), top, area.width(), iconSize},
                         Icon::TableRestaurant, m_small.tone, iconSize);
            m_painter.setOpacity(1);
            area = {area.left(), top + iconSize, area.width(), nameHeight};
        }
        ui::drawText(m_painter, area, m_tile.model.table.name, style, Qt::AlignCenter);
    }

    // The amount comes first: on a narrow tile the clock gives way to it.
    void paintTimeAndAmount(const QRect& line)
    {
        const TableSummary& summary = m_tile.summary;
        const ui::TextStyle amountStyle{m_small.size, QFont::Bold, m_small.tone};
        const ui::TextStyle timeStyle = summary.alert ? m_small.in(Tone::OnAlarm) : m_small;
        const QString amount = moneyText(summary.amount);
        const int inset = scaled(6);
        const int bare = ui::textWidth(summary.elapsedText(), timeStyle) + 2 * inset;
        const int spare = line.width() - bare - ui::textWidth(amount, amountStyle);
        // At scale 1, a line of 130 with a time of 40 and an amount of 60 has 130 - 52 - 60 = 18
        // to spare, just enough for the clock; one pixel less and it goes.
        const int clock = spare >= scaled(18) ? scaled(18) : 0;

        const QRect badge(line.left() - scaled(4), line.top(), bare + clock, line.height());
        if (summary.alert)
            ui::fillRounded(m_painter, badge, Tone::Alarm, badge.height() / 2);
        if (clock > 0) {
            ui::drawIcon(m_painter, {badge.left() + inset, badge.top(), scaled(14), badge.height()},
                         Icon::Schedule, timeStyle.tone, scaled(14));
        }
        ui::drawText(m_painter, badge.adjusted(inset + clock, 0, 0, 0), summary.elapsedText(),
                     timeStyle);
        ui::drawText(m_painter, {badge.topRight(), line.bottomRight()}, amount, amountStyle,
                     ui::alignEnd);
    }

    QPainter& m_painter;
    const TableButton& m_tile;
    QRect m_area;
    double m_scale;
    ui::TextStyle m_small;
};

void paintTile(QPainter& painter, const TableButton& tile, const ui::Cell& cell)
{
    TilePainter(painter, tile, cell.area).paint();
}

QString nameLineOf(const TableDataModel& model)
{
    if (model.tickets.empty())
        return {};
    const TicketsObject& first = model.tickets.front();
    return first.customerId ? FutureCustomer::textOf(first.customerId)
                            : FutureStaff::textOf(first.createBy);
}

} // namespace

TableGrid::TableGrid(ui::Handler<TableDataModel> tableTapped)
    : ListOf({.name = "Tables",
              .emptyText = noTablesText,
              .emptyIcon = Icon::TableRestaurant,
              .spacing = tileSpacing},
             {describeTile, paintTile})
{
    setViewportMargins(gridMargin, gridMargin, gridMargin, 0);
    onTap([tableTapped](const TableButton& tile, int) { return tableTapped(tile.model); });
}

void TableGrid::setTables(const std::vector<TableDataModel>& tables)
{
    std::vector<TableButton> tiles;
    for (const TableDataModel& model : tables)
        tiles.push_back({model, TableSummary::of(model), nameLineOf(model)});
    setItems(std::move(tiles));
    fitTiles();
}

int TableGrid::columnsFor(const QString& setting, QSize room)
{
    // A portrait room has two columns whatever the setting says.
    if (room.width() < room.height())
        return 2;
    if (const int fixed = parseInt(setting).value_or(0); fixed > 0)
        return fixed;
    // The first band wider than the room wins, so the bounds must rise. They are exclusive: 799
    // gives 4 columns, 800 gives 5, and 1200 falls through to 8.
    constexpr std::pair<int, int> bands[] = {{600, 2}, {800, 4}, {1000, 5}, {1200, 4}};
    for (const auto& [widthBelow, columns] : bands) {
        if (room.width() < widthBelow)
            return columns;
    }
    return 8;
}

void TableGrid::resizeEvent(QResizeEvent* event)
{
    ListOf::resizeEvent(event);
    fitTiles();
}

void TableGrid::fitTiles()
{
    // The columns are set first, as the tile's width depends on them; a width of 180 then gives a
    // height of 180 / 1.2 = 150.
    setColumns(columnsFor(Pref::get(prefs::tableColumns), size()));
    setItemHeight(qRound(itemWidth() / tileAspect));
}

} // namespace vanu
