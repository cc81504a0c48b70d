/*
 * Prepares and paints the tiles of a grid. productTile() applies the shop's preferences and yields
 * a MenuTile; paintTile() draws it from back to front: face, photo or colour, selection, name,
 * price, mark. tileName() works out the name's place and size, and its arithmetic must stay in
 * step with the foot in paintTile() and with tileHeight(). The functions at the end turn
 * preferences into sizes and column counts, falling back on each preference's default.
 */
#include "screens/shared/menu_tile.h"

#include "base/number_text.h"
#include "base/registry.h"
#include "screens/shared/photo_cache.h"
#include "ui/painting.h"

namespace vanu {
namespace {

using ui::Tone;

constexpr int inset = 12;
constexpr int footHeight = 24;
constexpr int narrowTile = 88;

// Without a value the tile keeps its plain face. The comparison is exact, so the default is
// recognised only in this spelling.
std::optional<QColor> ownColour(const std::optional<QString>& color)
{
    // The back office's default, which stands for the theme's own.
    if (!color || *color == "#303030")
        return std::nullopt;
    return ui::HexColor::fromHex(*color);
}

/// For a stored product and for what the menu keeps of one alike.
template <typename Product>
MenuTile tileOf(const Product& product, const QString& price)
{
    // A missing short name and an empty one both fall back on the full name, so the optional is
    // dereferenced below only when it holds a text.
    const bool shortName =
        Pref::get(prefs::showProductShortName) && !product.shortName.value_or("").isEmpty();
    return {.name = shortName ? *product.shortName : product.name,
            .price = price,
            .photo = shownPhoto(product.photo),
            .colour = ownColour(product.color),
            .nameSize = textSizeOf(prefs::productNameSize)};
}

QColor faded(QColor colour, float opacity)
{
    // Replaces the colour's own alpha instead of multiplying it.
    colour.setAlphaF(opacity);
    return colour;
}

// Raised grey is too faint for a whole page of tiles in the light theme.
void paintFace(QPainter& painter, const QRect& area)
{
    ui::fillRounded(painter, area, ui::isDarkTheme() ? Tone::Raised : Tone::Surface);
    if (!ui::isDarkTheme())
        ui::outlineRounded(painter, area, Tone::Line, ui::cornerRadius, 1);
}

/// False while there is no photo to paint.
bool paintPhoto(QPainter& painter, const QString& url, const QRect& area)
{
    if (url.isEmpty())
        return false;
    // The photo is asked for in device pixels: a tile of 150 x 100 at a ratio of 2 needs 300 x
    // 200.
    const qreal ratio = painter.device()->devicePixelRatio();
    const QPixmap photo = Registry::find<PhotoCache>().photo(
        url, area.size() * ratio, dynamic_cast<QWidget*>(painter.device()));
    if (photo.isNull())
        return false;
    QBrush brush(photo);
    // Moves the brush's origin to the tile's corner, as a texture otherwise starts at the
    // painter's origin and each tile would show another slice. The scale undoes the ratio, so 300
    // pixels cover 150 units again.
    brush.setTransform(QTransform::fromTranslate(area.x(), area.y()).scale(1 / ratio, 1 / ratio));
    ui::fillRounded(painter, area, brush);

    // Veiled where the texts lie, so that they can be read on any photo.
    const QColor veil = ui::colour(Tone::Surface);
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setStops({{0, faded(veil, 0.85F)}, {0.6, faded(veil, 0.2F)}, {1, faded(veil, 0.85F)}});
    ui::fillRounded(painter, area, shade);
    return true;
}

/// The margin left and right of the texts, less on a narrow tile, where every pixel counts.
int sideOf(const QRect& cellArea)
{
    // A tile 87 wide gets a margin of 4, one 88 wide gets 12.
    return cellArea.width() < narrowTile ? inset / 3 : inset;
}

/// One size for every tile of a grid, in which a word of usual length fits a tile; a longer word
/// is made smaller on its own tile only.
int evenNameSize(int nameSize, int width)
{
    static const QString usualWord(10, u'n');
    ui::TextStyle style = ui::text::strong.sized(nameSize);
    // Steps down until ten letters n fit, but not below 10. A size that starts at 10 or less is
    // returned unchanged.
    while (style.size > 10 && ui::textWidth(usualWord, style) > width)
        --style.size;
    return style.size;
}

void paintMark(QPainter& painter, const QRect& foot, const QString& mark)
{
    const ui::TextStyle style = ui::text::strong.sized(14).in(Tone::OnAccent);
    QRect badge = foot.adjusted(0, 0, 4, 0);
    // A mark 8 wide asks for 20 and gets the least width, 24; one 30 wide gets 42. The badge grows
    // to the left from a fixed right edge.
    badge.setLeft(badge.right() - std::max(footHeight, ui::textWidth(mark, style) + 12));
    ui::fillRounded(painter, badge, Tone::Accent);
    ui::drawText(painter, badge, mark, style, Qt::AlignCenter);
}

} // namespace

MenuTile productTile(const ProductObject& product, const QString& price)
{
    return tileOf(product, price);
}

MenuTile productTile(const MenuProduct& product, const QString& price)
{
    return tileOf(product, price);
}

QString shownPhoto(const std::optional<QString>& address)
{
    // Surrounding blanks are removed first, since they would make the test of the beginning fail.
    const QString url = address.value_or("").trimmed();
    const bool loadable = url.startsWith("http") && !url.contains("vanu_server3");
    return loadable && Pref::get(prefs::showImages) ? url : QString();
}

QString describeTile(const MenuTile& tile)
{
    QStringList lines{tile.name, tile.price, tile.mark, tile.unavailable ? "Unavailable" : ""};
    lines.removeAll(QString());
    return lines.join('\n');
}

TileName tileName(const MenuTile& tile, const QRect& cellArea)
{
    const int side = sideOf(cellArea);
    // The right margin is half the left one: with a side of 12 the edge moves in by 6. The bottom
    // leaves out the control and the foot.
    QRect area = cellArea.adjusted(side, inset, side / 2 - side,
                                   2 - inset - tile.controlHeight - footHeight);
    const ui::TextStyle even = ui::text::strong.sized(evenNameSize(tile.nameSize, area.width()));
    const ui::TextStyle style = ui::fittedToWords(tile.name, even, area.width());
    area.setHeight(std::min(area.height(), tile.nameLines * ui::lineHeight(style) + ui::gap));
    return {area, style, ui::wholeWordLines(tile.name, style, area)};
}

void paintTile(QPainter& painter, const MenuTile& tile, const ui::Cell& cell)
{
    // Set for every tile, because a painter keeps its opacity and would fade the tiles after an
    // unavailable one.
    painter.setOpacity(tile.unavailable ? 0.35 : 1);
    paintFace(painter, cell.area);
    const bool pictured = paintPhoto(painter, tile.photo, cell.area);
    // The colour also stands in while a photo has not loaded yet.
    if (!pictured && tile.colour)
        ui::fillRounded(painter, cell.area, faded(*tile.colour, 0.5F));
    if (cell.selected)
        ui::outlineRounded(painter, cell.area, Tone::AccentText);

    const int side = sideOf(cell.area);
    // Uses the same bottom as tileName(). For a cell ending at 199 without a control, the foot
    // covers 166 to 189 and the name ends at 165 at the latest.
    const QRect content = cell.area.adjusted(side, inset, -side, 2 - inset - tile.controlHeight);
    const QRect foot(content.left(), content.bottom() - footHeight + 1, content.width(),
                     footHeight);
    const TileName name = tileName(tile, cell.area);
    const ui::TextStyle& nameStyle = name.style;
    ui::drawLines(painter, name.area, name.lines, nameStyle);
    // Never louder than the name it belongs to.
    const ui::TextStyle body = ui::text::body;
    // With a name of size 10 the price gets 12 at most; a long price shrinks further to fit the
    // foot.
    const auto priceStyle = body.sized(std::min(body.size, nameStyle.size + 2))
                                .in(pictured || tile.colour ? Tone::Text : Tone::Muted);
    ui::drawText(painter, foot, tile.price,
                 ui::fittedToWords(tile.price, priceStyle, foot.width()));
    if (!tile.mark.isEmpty())
        paintMark(painter, foot, tile.mark);
}

int tileHeight(int nameSize)
{
    return 3 * ui::lineHeight(ui::text::strong.sized(nameSize)) + footHeight + 2 * inset + 5;
}

int layoutNumber(TextPref pref, int least, int most)
{
    const std::optional<double> number = parseDouble(Pref::get(pref));
    // The bounds are tested before rounding: with a maximum of 10, 9.6 becomes 10, while 10.4
    // gives the default and is not clamped. The default itself is not tested.
    const bool fits = number && *number >= least && *number <= most;
    return fits ? qRound(*number) : QString(pref.fallback).toInt();
}

int textSizeOf(TextPref pref)
{
    return layoutNumber(pref, 8, 48);
}

int columnsWithin(int width, TextPref pref)
{
    constexpr int roomyTile = 112;
    constexpr int legibleTile = 68;
    const int tile = Pref::contains(pref.key) ? legibleTile : roomyTile;
    // With 400 to fill, a shop that set 8 columns gets 400 / 68 = 5; with nothing set and a
    // default of 5 it gets 400 / 112 = 3. The default must be at least 2, as std::clamp needs its
    // upper bound no lower than its lower one.
    return std::clamp(width / tile, 2, layoutNumber(pref, 2, 10));
}

int gridColumns(TextPref pref, bool portrait)
{
    // A setting of 5 gives 3 in portrait, and 2 gives 1 instead of 0.
    return std::max(1, layoutNumber(pref, 2, 10) - (portrait ? 2 : 0));
}

} // namespace vanu
