/*
 * Paints the customer's checkout: the logo, a heading, the newest cart lines that fit and the
 * totals. paintCheckout measures the totals first, gives the list the height that is left, and
 * picks lines by what lineHeight says of each. paintLine then draws them at those heights, so the
 * two must change together. Texts are added to scene.reading as they are painted, which keeps it
 * in the order of the screen.
 */
#include "screens/customer_display/checkout_view.h"

#include "screens/shared/photo_cache.h"
#include "ui/icon.h"

#include <QPainterPath>

namespace vanu {

using namespace customer_display;
using namespace display_look;

namespace {

/// Lines leave room for a photo only when one of them has one.
bool hasPhotos(const std::vector<TicketObject>& cart)
{
    return std::ranges::any_of(cart,
                               [](const TicketObject& line) { return !line.menu.photo.isEmpty(); });
}

// Adds up the rows that paintLine will draw. A name 24 pixels high with a size and one modifier
// takes 24 + 12 + 24 + 24 = 84, and 92 with the gap below; the least is 58.
int lineHeight(const TicketObject& line, int width, bool photos)
{
    // 90 and 18 are paintLine's gutter of 80 or 8 plus its right margin of 10. The floor of 40
    // keeps the width positive on a very narrow panel.
    const int textWidth = std::max(40, width - (photos ? 90 : 18));
    // The rectangle is practically endless downwards, so the wrapped name reports its full height,
    // which is then capped at three rows of 24.
    const qreal nameHeight =
        QFontMetricsF(displayFont(18, QFont::Bold))
            .boundingRect(QRectF(0, 0, textWidth * 0.5, 1e5), Qt::TextWordWrap, line.menu.name)
            .height();
    int height = static_cast<int>(std::min(nameHeight, 3 * 24.0)) + 12;
    if (line.isInCombo())
        height += 30;
    const int row = 24;
    height += (line.size ? row : 0) + (line.rateOfDiscount > 0 && !line.isInCombo() ? row + 4 : 0)
              + (line.voidItem == 1 ? row : 0) + (line.kitchenNote ? row : 0)
              + row * static_cast<int>(line.modifiers.size());
    return std::max(height, 50) + 8;
}

void paintLine(const DisplayScene& scene, std::size_t index, const QRect& area)
{
    QPainter& painter = scene.painter;
    QStringList& reading = scene.reading;
    const std::vector<TicketObject>& cart = scene.display.cart();
    const TicketObject& line = cart[index];
    const QFont small = displayFont(16);
    if (!line.menu.photo.isEmpty()) {
        const QPixmap photo = scene.photos.photo(line.menu.photo, QSize(60, 60), scene.viewer);
        // Without a pixmap the line is painted all the same, and its gutter stays empty.
        if (!photo.isNull())
            painter.drawPixmap(QRect(area.left() + 10, area.top() + 4, 60, 60), photo);
    }
    // Decided by the whole cart and not by this line, so that names line up whether or not a line
    // has a photo.
    const int gutter = hasPhotos(cart) ? 80 : 8;
    const QRect text(area.left() + gutter, area.top() + 4, area.width() - gutter - 10,
                     area.height() - 8);
    int y = text.top();
    if (startsCombo(cart, index)) {
        const QString heading = line.comboName + "  " + currency + money(line.comboCombinedPrice);
        write(painter, QRectF(text.left(), y, text.width(), 28), heading,
              displayFont(22, QFont::DemiBold, true), ink);
        reading << heading;
        y += 30;
    }
    // Any value but 0 strikes the line through, while only 1 adds the cross and the row with the
    // reason. lineHeight counts that row by the same test.
    const bool voided = line.voidItem != 0;
    const qreal nameWidth = text.width() * 0.5;
    const qreal priceWidth = text.width() * 0.3333;
    // The amount takes what the other two columns leave: of 510 pixels the name gets 255, the
    // price about 170 and the amount about 85.
    const qreal amountWidth = text.width() - nameWidth - priceWidth;
    QString name = line.menu.name;
    // The count joins the name before it is measured, as in "Tea(2)", so that wrapping allows for
    // it.
    if (line.paidcount > 0)
        name += QString("(%1)").arg(line.paidcount);
    const QFont nameFont = displayFont(18, QFont::Bold);
    const qreal nameHeight =
        std::min<qreal>(QFontMetricsF(nameFont)
                            .boundingRect(QRectF(0, 0, nameWidth - 24, 1e5), Qt::TextWordWrap, name)
                            .height(),
                        3 * 24.0);
    const QRectF nameArea(text.left(), y, nameWidth - 24, std::max<qreal>(nameHeight, 24));
    write(painter, nameArea, name, nameFont, ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    if (line.voidItem == 1) {
        QFont icons(QStringList{"Material Icons"}, -1, QFont::Normal);
        icons.setPixelSize(22);
        const auto cross = static_cast<char32_t>(ui::Icon::Close);
        painter.setPen(crossRed);
        painter.setFont(icons);
        painter.drawText(QRectF(nameArea.right(), y, 24, 24), Qt::AlignCenter,
                         QString::fromUcs4(&cross, 1));
    }
    // A line in a combo shows its count but no price or amount of its own, since the combo's
    // heading carries the combined price.
    const QString price = line.isInCombo() ? "@  X  " + countText(line.count)
                                           : QString(currency) + ' ' + money(line.tempRate)
                                                 + "  X  " + countText(line.count);
    const QString amount =
        line.isInCombo() ? QString() : QString(" ") + currency + money(line.tempRate * line.count);
    const QRectF priceArea(text.left() + nameWidth, y, priceWidth, 24);
    const QRectF amountArea(text.left() + nameWidth + priceWidth, y, amountWidth, 24);
    write(painter, priceArea, price, small, ink);
    write(painter, amountArea, amount, small, ink, Qt::AlignRight | Qt::AlignVCenter);
    if (voided) {
        strike(painter, QRectF(nameArea.left(), y, nameArea.width(), 24), name, nameFont, false);
        strike(painter, priceArea, price, small, false);
        strike(painter, amountArea, amount, small, true);
    }
    reading << name << price << amount;
    y += static_cast<int>(std::max<qreal>(nameHeight, 24)) + 4;

    // Each call moves y down by 24, the same row that lineHeight counts for a size or a modifier.
    const auto detail = [&](const QString& left, const QString& right) {
        write(painter, QRectF(text.left() + 12, y, text.width() * 0.7, 24), left, small, ink);
        write(painter, QRectF(text.left(), y, text.width(), 24), right, small, ink,
              Qt::AlignRight | Qt::AlignVCenter);
        reading << left << right;
        y += 24;
    };
    if (line.size)
        detail(*line.size, {});
    if (line.rateOfDiscount > 0 && !line.isInCombo()) {
        const QRectF badge(text.left() + 12, y + 2, 84, 22);
        QPainterPath shape;
        shape.addRoundedRect(badge, 6, 6);
        painter.fillPath(shape, voidRed);
        write(painter, badge, "Discount", displayFont(14, QFont::DemiBold), paper, Qt::AlignCenter);
        // The rate is a percentage: 10 on two items at 5 takes off 10 * 5 * 2 / 100 = 1. The
        // amount above stays at the full 10.
        const QString off = QString("- ") + currency
                            + money(line.rateOfDiscount * line.tempRate * line.count / 100) + "  ";
        write(painter, QRectF(text.left(), y, text.width(), 26), off, small, ink,
              Qt::AlignRight | Qt::AlignVCenter);
        reading << "Discount" << off.trimmed();
        // Matches the row + 4 that lineHeight adds for a discount.
        y += 28;
    }
    if (line.voidItem == 1) {
        write(painter, QRectF(text.left(), y, text.width(), 24), line.voidReason, small, ink,
              Qt::AlignCenter);
        reading << line.voidReason;
        y += 24;
    }
    if (line.kitchenNote) {
        write(painter, QRectF(text.left(), y, text.width(), 24), *line.kitchenNote, small, ink,
              Qt::AlignCenter);
        write(painter, QRectF(text.left(), y, text.width(), 24), money(line.notePrice), small, ink,
              Qt::AlignRight | Qt::AlignVCenter);
        reading << *line.kitchenNote << money(line.notePrice);
        y += 24;
    }
    for (const Modifier& modifier : line.modifiers) {
        detail(modifier.name,
               currency + money(modifier.price * static_cast<double>(modifier.quantity)));
    }
}

} // namespace

void paintCheckout(DisplayScene& scene)
{
    QPainter& painter = scene.painter;
    QStringList& reading = scene.reading;
    const int width = scene.page.width();
    const int height = scene.page.height();
    const bool portrait = height > width;
    // Side by side on a wide screen; on a tall one the logo sits above the checkout.
    const QRect logoHalf =
        portrait ? QRect(0, 0, width, height / 5) : QRect(0, 0, width / 2, height);
    const QRect panelHalf = portrait ? QRect(0, height / 5, width, height - height / 5)
                                     : QRect(width / 2, 0, width - width / 2, height);
    scene.logo(QRect(logoHalf.center() - QPoint(logoWidth / 2, logoHeight / 2),
                     QSize(logoWidth, logoHeight)));

    const QRect panel = panelHalf.adjusted(0, 0, 0, 0);
    painter.fillRect(panel, paper);
    const QRect inner = panel.adjusted(24, 20, -24, -20);
    write(painter, QRectF(inner.left(), inner.top(), inner.width(), 40), "Checkout",
          displayFont(28, QFont::Bold), ink);
    reading << "Checkout";

    QStringList totals;
    // A trial run to learn the height of the totals. It paints on a throwaway pixmap and collects
    // its texts in a list of its own, so nothing appears on the screen or twice in reading.
    QPixmap scratch(1, 1);
    QPainter measure(&scratch);
    const int totalsHeight =
        paintTotals(scene, measure, QRect(0, 0, inner.width(), 0), true, totals);
    measure.end();
    const int listTop = inner.top() + 52;
    const int listBottom = inner.bottom() - totalsHeight - 24;
    painter.fillRect(QRect(inner.left(), listTop - 4, inner.width(), 1), rule);
    painter.fillRect(QRect(inner.left(), listBottom + 4, inner.width(), 1), rule);

    // The newest line is always in view: the list shows as much of its end as fits.
    const std::vector<TicketObject>& cart = scene.display.cart();
    const bool photos = hasPhotos(cart);
    std::vector<int> heights;
    for (const TicketObject& line : cart)
        heights.push_back(lineHeight(line, inner.width(), photos));
    // Walks back from the end while lines still fit. With heights 60, 92 and 58 and room for 160,
    // the last two use 150 and the first would make 210, so painting starts at index 1.
    std::size_t first = cart.size();
    int used = 0;
    while (first > 0 && used + heights[first - 1] <= listBottom - listTop) {
        used += heights[first - 1];
        --first;
    }
    // A newest line taller than the whole list is shown anyway, cut off at the bottom.
    if (first == cart.size() && !cart.empty())
        first = cart.size() - 1;
    painter.save();
    // The clip keeps such a line off the totals. It is lifted by restore before they are painted.
    painter.setClipRect(QRect(inner.left(), listTop, inner.width(), listBottom - listTop));
    int y = listTop;
    for (std::size_t index = first; index < cart.size(); ++index) {
        paintLine(scene, index, QRect(inner.left(), y, inner.width(), heights[index]));
        y += heights[index];
        const int gutter = photos ? 80 : 0;
        painter.fillRect(QRect(inner.left() + gutter, y - 2, inner.width() - gutter, 1), rule);
    }
    painter.restore();
    // The same width and flag as in the trial run, so the totals fill just the height kept for
    // them. Coming after the list, their texts also end up after the lines in reading.
    paintTotals(scene, painter, QRect(inner.left(), listBottom + 14, inner.width(), totalsHeight),
                true, reading);
    painter.fillRect(QRect(inner.left(), inner.bottom() - 4, inner.width(), 1), rule);
}

} // namespace vanu
