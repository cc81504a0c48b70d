/*
 * Turns products, combos and cart lines into plain tile data, and paints those tiles, the category
 * tiles and single photos. The functions that make tiles read the database and the preferences;
 * the painters draw from the finished data, and the describing functions give the same data as
 * text. KioskGrid and CategoryColumn hand a describer and a painter to the list they derive from.
 * Two tables inside painting helpers outlive the widgets and are shared by them: when each picture
 * was first painted, and the text size found for each category name.
 */
#include "screens/kiosk/kiosk_tiles.h"

#include "base/money.h"
#include "base/number_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/kiosk/kiosk_look.h"
#include "screens/shared/photo_cache.h"
#include "services/kiosk/kiosk_combo_builder.h"
#include "services/kiosk/kiosk_prefs.h"
#include "ui/painting.h"

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QHash>
#include <QResizeEvent>
#include <QTimer>

namespace vanu {
namespace {

using ui::Tone;

// Both the space inside the tile's edge and the space between the picture and the name.
constexpr int margin = 10;

// An address that doesn't start with "http" in lower case becomes empty, which paintPicture()
// takes as having no photo. That covers a missing address too, while "https" passes.
QString loadable(const std::optional<QString>& address)
{
    const QString url = address.value_or("").trimmed();
    return url.startsWith("http") ? url : QString();
}

// Read at each painting, so a changed setting shows as soon as a tile is painted again.
int titleLines()
{
    return Pref::get(prefs::kioskTitleInThreeLines) ? 3 : 2;
}

/// The photo, or a plate where there is none yet.
/// How far a picture has come in, from 0 to 1: it fades in and grows to its size over a short
/// while from the first time it could be painted. Until then its widget is painted again.
double appearance(const QString& url, QWidget* widget)
{
    constexpr qint64 appearing = 300;
    // Kept by address and not by widget: a picture that has come in once is drawn in full straight
    // away wherever it appears next. Entries stay for as long as the program runs.
    static QHash<QString, QElapsedTimer> firstShown;
    auto found = firstShown.find(url);
    if (found == firstShown.end()) {
        found = firstShown.insert(url, {});
        found->start();
    }
    // After 150 of the 300 milliseconds this is 0.5, which the curve turns into 0.875: fast at
    // first, then slowing.
    const double shown = std::min(1.0, static_cast<double>(found->elapsed()) / appearing);
    // Each painting asks for the next one until the picture is complete. The widget is the timer's
    // context, so the call is dropped if the widget is destroyed first.
    if (shown < 1 && widget)
        QTimer::singleShot(16, widget, qOverload<>(&QWidget::update));
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(shown);
}

void paintPicture(QPainter& painter, const QString& url, const QRect& area, ui::Icon standIn)
{
    // The plate is painted first in every case, so there is something behind a picture that is
    // still fading in and behind the icon.
    ui::fillRounded(painter, area, Tone::Raised, 8);
    if (!url.isEmpty()) {
        // The photo is asked for in device pixels, so it stays sharp on a dense screen: an area
        // 200 wide at ratio 2 asks for 400.
        const qreal ratio = painter.device()->devicePixelRatio();
        // Null when the painter draws on something other than a widget; appearance() then asks for
        // no repaint.
        auto* widget = dynamic_cast<QWidget*>(painter.device());
        const QPixmap photo = Registry::find<PhotoCache>().photo(url, area.size() * ratio, widget);
        if (!photo.isNull()) {
            const double shown = appearance(url, widget);
            // The picture starts 5% in from each edge: one 200 wide begins at 180 and grows to
            // 200.
            const QRectF grown = QRectF(area).adjusted(
                area.width() * (1 - shown) * 0.05, area.height() * (1 - shown) * 0.05,
                -area.width() * (1 - shown) * 0.05, -area.height() * (1 - shown) * 0.05);
            painter.save();
            // Multiplied rather than set, so that a photo on a tile painted at half opacity stays
            // faded.
            painter.setOpacity(painter.opacity() * shown);
            QBrush brush(photo);
            // A brush starts at the painter's origin and repeats. The shift puts its first pixel
            // at the area's corner, and the scale brings device pixels back to the area's units.
            brush.setTransform(
                QTransform::fromTranslate(area.x(), area.y()).scale(1 / ratio, 1 / ratio));
            // The grown rectangle and the area share their centre, so this pair of moves makes the
            // picture grow from the middle.
            painter.translate(grown.center());
            painter.scale(grown.width() / area.width(), grown.height() / area.height());
            painter.translate(-QRectF(area).center());
            ui::fillRounded(painter, area, brush, 8);
            painter.restore();
            return;
        }
    }
    // Reached when there is no address or the cache has no picture to give yet.
    const int size = std::min(area.width(), area.height()) / 2;
    ui::drawIcon(painter, area, standIn, Tone::Muted, size);
}

void paintPill(QPainter& painter, QRect area, const QString& text, Tone fill, Tone ink,
               Qt::Alignment side)
{
    const ui::TextStyle style = kiosk::text::caption.in(ink);
    // The text gets 12 pixels on either side, and the pill is no wider than the area: a text of 60
    // gives 84.
    const int width = std::min(area.width(), ui::textWidth(text, style) + 24);
    if (side & Qt::AlignRight)
        area.setLeft(area.right() - width);
    else
        area.setWidth(width);
    area.setHeight(32);
    ui::fillRounded(painter, area, fill, 16);
    ui::drawText(painter, area, text, style, Qt::AlignCenter);
}

void paintCount(QPainter& painter, const QRect& picture, int count)
{
    const QString text = QString::number(count);
    const ui::TextStyle style = kiosk::text::strong.in(Tone::OnAccent);
    // The badge stays a circle and grows with the number: 44 is the least, and a text 30 wide
    // gives 50.
    const int side = std::max(44, ui::textWidth(text, style) + 20);
    const QRect badge(picture.right() - side - 6, picture.bottom() - side - 6, side, side);
    ui::fillRounded(painter, badge, Tone::Accent, side / 2);
    ui::drawText(painter, badge, text, style, Qt::AlignCenter);
}

void paintKioskTile(QPainter& painter, const KioskTile& tile, const ui::Cell& cell)
{
    const bool unavailable = !tile.unavailable.isEmpty();
    // Holds for all that is painted up to the unavailable notice, which sets it back to 1.
    painter.setOpacity(unavailable ? 0.5 : 1);
    ui::fillRounded(painter, cell.area, Tone::Surface);
    if (!ui::isDarkTheme())
        ui::outlineRounded(painter, cell.area, Tone::Line, ui::cornerRadius, 1);
    if (tile.selected)
        ui::outlineRounded(painter, cell.area, Tone::AccentText, ui::cornerRadius, 4);

    const ui::TextStyle nameStyle = kiosk::text::strong;
    const int nameHeight = titleLines() * ui::lineHeight(nameStyle);
    // Every tile keeps the row of prices, so that the pictures of a grid line up.
    const int textHeight = nameHeight + 36;
    const QRect inner = cell.area.adjusted(margin, margin, -margin, -margin);
    const QRect picture(inner.left(), inner.top(), inner.width(),
                        inner.height() - textHeight - margin);
    paintPicture(painter, tile.photo, picture,
                 tile.combo ? ui::Icon::LunchDining : ui::Icon::Fastfood);
    if (tile.count > 0)
        paintCount(painter, picture, tile.count);
    if (!tile.banner.isEmpty())
        paintPill(painter, picture.adjusted(6, 6, -6, -6), tile.banner, Tone::Accent,
                  Tone::OnAccent, Qt::AlignRight);
    if (!tile.tags.isEmpty())
        paintPill(painter, picture.adjusted(6, 6, -6, -6), tile.tags.join("  ·  "), Tone::Raised,
                  Tone::Text, Qt::AlignLeft);

    const QRect name(inner.left(), picture.bottom() + margin, inner.width(), nameHeight);
    ui::drawWrappedText(painter, name, tile.name,
                        ui::fittedToWords(tile.name, nameStyle, name.width()));
    const QRect foot(inner.left(), name.bottom(), inner.width(), inner.bottom() - name.bottom());
    // A price is never cut short: where the extra and the price do not both fit, they are
    // written smaller.
    ui::TextStyle priceStyle = kiosk::text::price;
    // The extra and the price shrink together, so they keep one size. The loop stops at 12 in any
    // case.
    while (priceStyle.size > 12
           && ui::textWidth(tile.extra, priceStyle) + ui::textWidth(tile.price, priceStyle)
                      + 2 * ui::gap
                  > foot.width())
        --priceStyle.size;
    // The tile's own ink is a plain colour and not a tone, so this text goes straight to the
    // painter, with its font and pen set by hand.
    if (!tile.extra.isEmpty() && tile.ink) {
        painter.setPen(*tile.ink);
        painter.setFont(ui::font(priceStyle));
        painter.drawText(foot, ui::alignStart, tile.extra);
    } else if (!tile.extra.isEmpty()) {
        ui::drawText(painter, foot, tile.extra, priceStyle, ui::alignStart);
    }
    if (!tile.price.isEmpty())
        ui::drawText(painter, foot, tile.price, priceStyle, ui::alignEnd);

    if (unavailable) {
        // The notice must be read easily over the faded tile, so it is painted at full strength.
        painter.setOpacity(1);
        const ui::TextStyle style = ui::fittedToWords(
            tile.unavailable, kiosk::text::strong.in(Tone::Danger), picture.width() - 16);
        const int height = ui::wrappedTextHeight(tile.unavailable, style, picture.width() - 16);
        QRect band = picture;
        // Centres the band on the picture: a text 40 high starts the band 30 above the centre and
        // makes it 60 high.
        band.setTop(picture.center().y() - height / 2 - 10);
        band.setHeight(height + 20);
        ui::fillRounded(painter, band, Tone::Surface, 0);
        ui::drawWrappedText(painter, band.adjusted(8, 10, -8, -10), tile.unavailable, style,
                            Qt::AlignCenter);
    }
}

QString describeKioskTile(const KioskTile& tile)
{
    QStringList lines{tile.name,
                      tile.price,
                      tile.extra,
                      tile.banner,
                      tile.tags.join(", "),
                      tile.count > 0 ? QString::number(tile.count) : QString(),
                      tile.unavailable};
    // Qt treats a null string and an empty one as equal, so this drops each part the tile doesn't
    // have, and no blank lines remain.
    lines.removeAll(QString());
    return lines.join('\n');
}

/// Left of the name, in the staff's mode.
constexpr int categoryToggleWidth = 44;

/// Broken between words, and where its lines do not fit the height, smaller to take fewer. Kept,
/// since the column is painted again at every tap.
ui::TextStyle fittedToTile(const QString& name, const ui::TextStyle& style, QSize room)
{
    static QHash<QString, int> sizes;
    // The name goes in last, so that a "%1" within it isn't taken for a place to fill. The colour
    // is not in the key and comes from the caller's style, so a tile keeps its entry when it is
    // selected.
    const QString key =
        QString("%1 %2 %3 %4").arg(style.size).arg(room.width()).arg(room.height()).arg(name);
    ui::TextStyle fitted = style;
    if (const auto known = sizes.constFind(key); known != sizes.constEnd()) {
        fitted.size = *known;
        return fitted;
    }
    // Two steps: first the size at which the words fit the width, then smaller until the lines fit
    // the height. The lines are counted again at each size, since smaller text may need fewer of
    // them.
    fitted = ui::fittedToWords(name, style, room.width());
    constexpr int least = 14;
    const auto linesOf = [&](const ui::TextStyle& in) {
        // The height of 1000 is there to leave room for the lines to be counted, and has nothing
        // to do with the tile.
        return static_cast<int>(ui::wholeWordLines(name, in, {0, 0, room.width(), 1000}).size());
    };
    while (fitted.size > least && linesOf(fitted) * ui::lineHeight(fitted) > room.height())
        --fitted.size;
    constexpr int mostKept = 2000;
    // Emptying the whole table costs no more than fitting the names again when they are next
    // painted.
    if (sizes.size() > mostKept)
        sizes.clear();
    sizes.insert(key, fitted.size);
    return fitted;
}

void paintCategory(QPainter& painter, const CategoryTile& tile, const ui::Cell& cell)
{
    // The 4 here and the 14 below are written again in isOnCategoryToggle(). Change them together,
    // or taps will miss the icon.
    const QRect area = cell.area.adjusted(4, 2, -4, -2);
    ui::fillRounded(painter, area, tile.selected ? Tone::Raised : Tone::Surface, 10);
    if (tile.selected) {
        ui::outlineRounded(painter, area, Tone::AccentText, 10, 3);
        QRect bar = area.adjusted(0, 10, 0, -10);
        bar.setWidth(8);
        ui::fillRounded(painter, bar, Tone::AccentText, 4);
    }
    QRect content = area.adjusted(14, 6, -8, -6);
    if (tile.editing) {
        QRect toggle = content;
        toggle.setWidth(categoryToggleWidth);
        ui::drawIcon(painter, toggle, tile.hidden ? ui::Icon::AddCircle : ui::Icon::RemoveCircle,
                     tile.hidden ? Tone::Success : Tone::Danger, 36);
        // The name and picture move to the right of the icon, so neither is painted under it.
        content.setLeft(toggle.right() + 6);
    }
    const ui::TextStyle style =
        kiosk::text::strong.in(tile.selected ? Tone::AccentText : Tone::Text);
    // The category's picture takes the height that one line of the name leaves. Without one the
    // name has the whole tile, where a plate too small to read would only squeeze it.
    constexpr int smallestPicture = 12;
    // In a tile 64 high the content is 48. A line height of 30 leaves 14, enough for a picture;
    // one of 34 leaves 10, and the name takes it all.
    if (QRect picture = content;
        !tile.image.isEmpty() && content.height() - ui::lineHeight(style) - 4 >= smallestPicture) {
        picture.setHeight(content.height() - ui::lineHeight(style) - 4);
        paintPicture(painter, tile.image, picture, ui::Icon::Restaurant);
        content.setTop(picture.bottom() + 4);
    }
    // Fades just the name of a hidden category. The icon that brings it back and the picture are
    // already painted, at full strength.
    painter.setOpacity(tile.editing && tile.hidden ? 0.5 : 1);
    ui::drawWrappedText(painter, content, tile.name, fittedToTile(tile.name, style, content.size()),
                        Qt::AlignCenter);
    // Set back so that whatever this painter draws next isn't faded as well.
    painter.setOpacity(1);
}

QString describeCategory(const CategoryTile& tile)
{
    return tile.editing ? tile.name + (tile.hidden ? "\nHidden" : "\nShown") : tile.name;
}

} // namespace

// A banner can arrive as the word "null", which counts as no banner, just like a missing or blank
// one.
QString bannerText(const std::optional<QString>& banner)
{
    const QString text = banner.value_or("").trimmed();
    return text.isEmpty() || text == "null" ? QString() : kiosk::toCapitalized(text);
}

// Reads the preference and the colour once, so that a caller making many tiles can pass the same
// look to each.
KioskTileLook KioskTileLook::current()
{
    return {.prices = Pref::get(prefs::showKioskPrices), .ink = kiosk::textColour()};
}

// Convenient for a single tile. It reads the look anew at each call, which the other overload
// avoids.
KioskTile productButton(DatabaseController& db, const ProductObject& product, int count,
                        bool showPrice, double extraPrice)
{
    return productButton(db, product, count, showPrice, KioskTileLook::current(), extraPrice);
}

KioskTile productButton(DatabaseController& db, const ProductObject& product, int count,
                        bool showPrice, const KioskTileLook& look, double extraPrice)
{
    const bool prices = look.prices;
    QStringList tags;
    for (const auto& tag : db.menu().getTags(product.id))
        tags << tag.tag;
    // The look's prices switch governs both amounts, while `showPrice` governs the price alone. A
    // tile can thus show "+ " and its extra without a price, and an extra of 0 or less is left
    // out.
    return {.name = product.name,
            .price = prices && showPrice ? moneyText(product.salePrice) : QString(),
            .extra = prices && extraPrice > 0 ? "+ " + moneyText(extraPrice) : QString(),
            .photo = loadable(product.photo),
            .count = count,
            .banner = bannerText(product.banner),
            .tags = tags,
            .unavailable = isSoldOut(product.is_inactive) ? "Currently Unavailable" : QString(),
            .ink = look.ink};
}

// No count, tags or extra are set, so the painter skips those parts. The `combo` mark picks the
// icon used when there is no photo.
KioskTile comboCoreButton(const ComboObject& combo)
{
    return {.name = combo.comboName,
            .price = Pref::get(prefs::showKioskPrices)
                         ? QString(currencySymbol) + ' ' + amountText(combo.comboPrice)
                         : QString(),
            .photo = loadable(combo.image),
            .combo = true};
}

KioskTile suggestedButton(DatabaseController& db, const OrderModel& line, bool selected)
{
    KioskTile tile = productButton(db, line.menu, line.menu.kioskQuantity, false);
    // Written after a call without a price, so the amount shows here whatever showKioskPrices
    // says.
    tile.price = QString(currencySymbol) + ' ' + amountText(line.menu.salePrice);
    tile.selected = selected;
    // With the notice cleared, the tile is painted at full strength and without the band.
    tile.unavailable.clear();
    return tile;
}

// The ratio is width over height: a tile 300 wide at 0.75 becomes 400 high. It divides, so it must
// not be 0. The height of 360 serves until the first resize.
KioskGrid::KioskGrid(const QString& name, int columns, double ratio, const QString& emptyText)
    : ui::ListOf<KioskTile>({.name = name,
                             .emptyText = emptyText,
                             .emptyIcon = ui::Icon::Fastfood,
                             .itemHeight = 360,
                             .columns = columns,
                             .spacing = 12},
                            {describeKioskTile, paintKioskTile, {}}),
      m_ratio(ratio)
{}

void KioskGrid::setColumnsFor(bool portrait, int portraitColumns, int landscapeColumns)
{
    // The columns come first, because the width of an item, from which its height follows, depends
    // on how many stand side by side.
    setColumns(portrait ? portraitColumns : landscapeColumns);
    setItemHeight(static_cast<int>(itemWidth() / m_ratio));
}

void KioskGrid::resizeEvent(QResizeEvent* event)
{
    // The list takes its new size first, so that itemWidth() is measured on it.
    ui::ListOf<KioskTile>::resizeEvent(event);
    const int height = static_cast<int>(itemWidth() / m_ratio);
    // A grid that has no width yet would give 0, and then keeps the height it had.
    if (height > 0)
        setItemHeight(height);
}

// The height is read when the column is made; a later change of the setting is not picked up here.
CategoryColumn::CategoryColumn()
    : ui::ListOf<CategoryTile>(
          {.name = "Categories", .itemHeight = categoryTileHeight(), .spacing = 6},
          {describeCategory, paintCategory, {}})
{}

// Nothing is fetched here: the first painting asks the cache for the photo, at the size the widget
// has by then.
KioskPhoto::KioskPhoto(const std::optional<QString>& url, ui::Icon standIn)
    : m_url(loadable(url)), m_standIn(standIn)
{}

void KioskPhoto::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter's device is this widget, so the picture can ask it for repaints while it fades
    // in.
    paintPicture(painter, m_url, rect(), m_standIn);
}

int categoryTileHeight()
{
    // A setting that isn't a number counts as 60, which the limit below raises to 64; "72.6" gives
    // 73.
    const double stored = parseDouble(Pref::get(prefs::kioskCategoryHeight).trimmed()).value_or(60);
    // A customer's fingertip needs 64 pixels, whatever height the setting asks for.
    return std::max(64, static_cast<int>(std::lround(stored)));
}

// The sum is 68, so x 67 is on the toggle and 68 is on the name, at any height in the tile.
// Whether the column is being edited is not known here, so the caller has to check that.
bool isOnCategoryToggle(QPoint inTile)
{
    // The toggle's column, from the tile's edge to the name's margin.
    return inTile.x() < 4 + 14 + categoryToggleWidth + 6;
}

} // namespace vanu
