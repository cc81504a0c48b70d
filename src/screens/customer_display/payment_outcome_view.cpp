/*
 * Paints the display during a payment as two stacked panels: the QR code or the payment's outcome
 * above, the totals below. It first works out the height of both panels without drawing on the
 * page, centres the pair in its area, and then paints them. The heights added up while measuring
 * have to match the steps taken while painting, so a change to one needs the same change in the
 * other. The text shown is also added to the scene's reading list.
 */
#include "screens/customer_display/payment_outcome_view.h"

#include "screens/shared/photo_cache.h"
#include "ui/icon.h"
#include "ui/painting.h"

namespace vanu {

using namespace display_look;

void paintPaymentOutcome(DisplayScene& scene)
{
    QPainter& painter = scene.painter;
    QStringList& reading = scene.reading;
    const CustomerDisplayController& display = scene.display;
    const int width = scene.page.width();
    const int height = scene.page.height();
    const bool portrait = height > width;
    // The right half takes the odd pixel: a width of 1025 starts it at 512 and makes it 513 wide.
    const QRect half =
        portrait ? QRect(0, 0, width, height) : QRect(width / 2, 0, width - width / 2, height);
    const QRect area = half.adjusted(half.width() / 7, height / 8, -half.width() / 7, -height / 8);
    if (!portrait) {
        scene.logo(QRect(QPoint(width / 4, height / 2) - QPoint(logoWidth / 2, logoHeight / 2),
                         QSize(logoWidth, logoHeight)));
    }
    // Both panels fit what they hold, and stand together in the middle of their area.
    QStringList measured;
    // The totals are measured on a throwaway pixmap with a throwaway reading list, so nothing
    // reaches the page and no row is read out twice.
    QPixmap scratch(1, 1);
    QPainter measure(&scratch);
    // The 40 taken off the width matches the 20 pixel inset on each side where the totals are
    // finally painted.
    const int totalsHeight =
        paintTotals(scene, measure, QRect(0, 0, area.width() - 40, 0), false, measured);
    measure.end();
    const QFont alertFont = displayFont(22);
    // The 12 is the step after the thin rule above the alert. The box is made very tall so that
    // only its width limits the wrapped text, and that width is the one used to paint it.
    const int alertHeight =
        display.alert().isEmpty()
            ? 0
            : 12
                  + static_cast<int>(QFontMetricsF(alertFont)
                                         .boundingRect(QRectF(0, 0, area.width() - 32, 1e5),
                                                       Qt::TextWordWrap, display.alert())
                                         .height());
    // The 140 covers the 56 title band, 20 under the code, the 16 gap and the totals' 32 of
    // padding, with 16 to spare. An area 600 high with totals of 120 allows a side of 340.
    const int qrSide = std::min({350, area.width() - 20, area.height() - totalsHeight - 140});
    // Adds up the steps painted below: with an outcome line and no alert, 24 + 84 + 44 + 44 + 0 +
    // 24 = 220.
    const int upperHeight =
        display.isQrPayment() ? 56 + qrSide + 20
                              : 24 + 84 + 44 + (display.outcomeLine() ? 44 : 0) + alertHeight + 24;
    const int groupHeight = upperHeight + 16 + totalsHeight + 32;
    // A group taller than its area starts at the top of the area and not above it.
    int y = area.top() + std::max(0, (area.height() - groupHeight) / 2);
    const QRect upper(area.left(), y, area.width(), upperHeight);
    if (display.isQrPayment()) {
        painter.fillRect(QRect(upper.left(), y, upper.width(), 56), paper);
        write(painter, QRectF(upper.left(), y, upper.width(), 56), "Pay with Crypto",
              displayFont(24, QFont::Bold), ink, Qt::AlignCenter);
        reading << "Pay with Crypto";
        const QRect qrPanel(upper.left(), y + 56, upper.width(), upper.height() - 56);
        painter.fillRect(qrPanel, withAlpha(paper, 0.75));
        const int side = std::max(0, qrSide);
        const QRect qrBox(qrPanel.center() - QPoint(side / 2, side / 2), QSize(side, side));
        // The pixmap may be null, in which case the panel stays without a code during this paint.
        const QPixmap qr = scene.photos.photo(display.qrImageAddress(), qrBox.size(), scene.viewer);
        if (!qr.isNull())
            painter.drawPixmap(qrBox, qr);
    } else {
        painter.fillRect(upper, withAlpha(paper, 0.75));
        int line = upper.top() + 24;
        // A declined payment must not look like one that went through.
        const bool failed = display.outcomeLine() == QString("Transaction Failed");
        ui::drawIcon(painter, QRect(upper.left(), line, upper.width(), 72),
                     failed ? ui::Icon::HighlightOff : ui::Icon::CheckCircleOutline,
                     failed ? ui::Tone::Danger : ui::Tone::Success, 64);
        line += 84;
        write(painter, QRectF(upper.left() + 16, line, upper.width() - 32, 36),
              display.paymentType(), displayFont(24, QFont::DemiBold), ink, Qt::AlignCenter);
        reading << display.paymentType();
        line += 44;
        if (const std::optional<QString> outcome = display.outcomeLine()) {
            write(painter, QRectF(upper.left() + 16, line, upper.width() - 32, 36), *outcome,
                  displayFont(22, QFont::Bold), ink, Qt::AlignCenter);
            reading << *outcome;
            line += 44;
        }
        if (!display.alert().isEmpty()) {
            painter.fillRect(QRect(upper.left() + 24, line, upper.width() - 48, 1), rule);
            line += 12;
            write(painter,
                  QRectF(upper.left() + 16, line, upper.width() - 32, upper.bottom() - line),
                  display.alert(), displayFont(22), ink,
                  Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
            reading << display.alert();
        }
    }
    y = upper.bottom() + 16;
    const QRect lower(area.left(), y, area.width(), totalsHeight + 32);
    painter.fillRect(lower, paper);
    // The inset of 16 above and below uses up the 32 added to the panel's height.
    paintTotals(scene, painter, lower.adjusted(20, 16, -20, -16), false, reading);
}

} // namespace vanu
