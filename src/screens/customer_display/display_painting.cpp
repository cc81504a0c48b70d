/*
 * Gives the customer display's views their shared text drawing. paintTotals takes the amounts from
 * the scene's controller, draws each row through write, adds the same text to the reading list and
 * returns the height used. A view can therefore run it once to measure and again to paint.
 */
#include "screens/customer_display/display_painting.h"

#include "ui/painting.h"

#include <QFontMetricsF>

namespace vanu {
namespace display_look {

QColor withAlpha(QColor colour, double alpha)
{
    // The colour arrives as a copy, so the shared constants such as paper keep their own alpha.
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QFont displayFont(int size, QFont::Weight weight, bool italic)
{
    QFont font(QStringList{"Inter"}, -1, weight, italic);
    font.setPixelSize(size);
    return font;
}

void write(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
           const QColor& colour, int flags)
{
    painter.setFont(font);
    painter.setPen(colour);
    // Wrapped text goes in whole, since shortening it to one line's width first would leave
    // nothing to wrap.
    const bool wraps = (flags & Qt::TextWordWrap) != 0;
    painter.drawText(area, flags, wraps ? text : ui::elided(text, font, area.width()));
}

void strike(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
            bool alignRight)
{
    // Capped at the area's width, so the line does not run past text that write had to shorten.
    const qreal width = std::min<qreal>(QFontMetricsF(font).horizontalAdvance(text), area.width());
    const qreal left = alignRight ? area.right() - width : area.left();
    painter.setPen(QPen(voidRed, 2));
    painter.drawLine(QPointF(left, area.center().y()), QPointF(left + width, area.center().y()));
}

} // namespace display_look

using namespace customer_display;
using namespace display_look;

int paintTotals(const DisplayScene& scene, QPainter& painter, const QRect& area, bool withDiscount,
                QStringList& reading)
{
    const QFont font = displayFont(18);
    const QFont totalFont = displayFont(26, QFont::Bold);
    std::vector<std::tuple<QString, QString, QFont>> rows{
        {"Tax", currency + money(scene.display.tax()), font}};
    // The till sends a discount only where it has one; "-$0.00" would read as a cut price. One
    // below 0 is what its surcharge or gratuity adds.
    if (withDiscount && scene.display.hasDiscount()) {
        // The amount is text that carries its own sign: "-5.00" becomes "Surcharge $5.00", and
        // "5.00" becomes "Discount -$5.00".
        const QString& discount = scene.display.discountAmount();
        if (discount.startsWith('-'))
            rows.emplace_back("Surcharge", currency + discount.mid(1), font);
        else
            rows.emplace_back("Discount", QString("-") + currency + discount, font);
    }
    rows.emplace_back("Sub Total", currency + money(scene.display.subTotal()), font);
    rows.emplace_back("Total", currency + money(scene.display.total()), totalFont);
    int y = area.top();
    for (const auto& [name, amount, rowFont] : rows) {
        // Row height comes from the font alone and the area's height is not read, so a caller may
        // measure with a height of 0.
        const int rowHeight = static_cast<int>(QFontMetricsF(rowFont).height()) + 10;
        write(painter, QRectF(area.left(), y, area.width() / 2.0, rowHeight), name, rowFont, ink);
        write(painter, QRectF(area.center().x(), y, area.width() / 2.0, rowHeight), amount, rowFont,
              ink, Qt::AlignRight | Qt::AlignVCenter);
        reading << name + ' ' + amount;
        y += rowHeight;
    }
    return y - area.top();
}

} // namespace vanu
