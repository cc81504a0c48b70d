#include "screens/customer_display/product_screen_customer.h"

#include "base/date_text.h"
#include "screens/shared/photo_cache.h"
#include "ui/alert_box.h"
#include "ui/dialog.h"
#include "ui/icon.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/painting.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vanu {

using namespace customer_display;

namespace {

// The display's own colours: it is the shop's window, the same in either theme of the till.
const QColor ink{0, 0, 0};
const QColor paper{0xFF, 0xFF, 0xFF};
const QColor rule{0xBD, 0xBD, 0xBD};
const QColor voidRed{0xF4, 0x43, 0x36};
const QColor crossRed{0xB7, 0x1C, 0x1C};
const QColor backdrop{0x1E, 0x21, 0x27};

constexpr char currency[] = "$";
constexpr int logoWidth = 200;
constexpr int logoHeight = 100;

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QFont displayFont(int size, QFont::Weight weight = QFont::Normal, bool italic = false)
{
    QFont font(QStringList{"Inter"}, -1, weight, italic);
    font.setPixelSize(size);
    return font;
}

void write(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
           const QColor& colour, int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    painter.setFont(font);
    painter.setPen(colour);
    const bool wraps = (flags & Qt::TextWordWrap) != 0;
    painter.drawText(area, flags,
                     wraps ? text
                           : QFontMetricsF(font).elidedText(text, Qt::ElideRight, area.width()));
}

void strike(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
            bool alignRight)
{
    const qreal width = std::min<qreal>(QFontMetricsF(font).horizontalAdvance(text), area.width());
    const qreal left = alignRight ? area.right() - width : area.left();
    painter.setPen(QPen(voidRed, 2));
    painter.drawLine(QPointF(left, area.center().y()), QPointF(left + width, area.center().y()));
}

/// A place that takes taps and presses; the page paints it.
class Spot : public QAbstractButton {
public:
    explicit Spot(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }
    std::function<void()> tapped;
    std::function<void()> held;

protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override
    {
        m_held = false;
        m_press.startOnce(500ms, [this] {
            m_held = true;
            if (held)
                held();
        });
        QAbstractButton::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_press.stop();
        QAbstractButton::mouseReleaseEvent(event);
        if (!m_held && tapped && rect().contains(event->position().toPoint()))
            tapped();
    }

private:
    Timer m_press;
    bool m_held = false;
};

/// Shows the pairing code to staff.
class PairingCode : public ui::Dialog {
public:
    explicit PairingCode(const QString& id) : Dialog({.title = "Display id", .width = 360})
    {
        addContent(ui::label(id, ui::text::headline, Qt::AlignCenter));
        addButton({.text = "Close"}, [this] { close(); });
    }
};

} // namespace

std::pair<QString, QString> displayClock(const QTime& time)
{
    const int hour = time.hour() % 12 == 0 ? time.hour() : time.hour() % 12;
    return {QString("%1:%2").arg(hour).arg(time.minute()), time.hour() >= 12 ? "PM" : "AM"};
}

ProductScreenCustomer::ProductScreenCustomer(CustomerDisplayController& display, PhotoCache& photos)
    : m_display(display), m_photos(photos)
{
    setDismissible(false);
    auto* logo = new Spot(this);
    logo->setAccessibleName("Logo");
    logo->tapped = [this] { tapLogo(); };
    logo->held = [this] {
        launch([this] { return navigator().show<PairingCode>(m_display.id()); });
    };
    m_logo = logo;
    auto* fullScreen = new Spot(this);
    fullScreen->setAccessibleName("Full screen");
    fullScreen->tapped = [this] {
        QWidget* window = this->window();
        window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
        update();
    };
    m_fullScreen = fullScreen;
    m_reading = new QWidget(this);
    m_reading->setGeometry(0, 0, 1, 1);

    connect(&m_display, &CustomerDisplayController::changed, this, [this] { refresh(); });
    connect(&m_display, &CustomerDisplayController::imagesChanged, this, [this] {
        m_slide = 0;
        refresh();
    });
    connect(&m_display, &CustomerDisplayController::clearRequested, this,
            [] { navigator().closeDialogs(); });
}

void ProductScreenCustomer::opened()
{
    launch([this] { return m_display.initSocket(); });
    m_slides.startRepeating(3s, [this] {
        if (m_display.images().size() < 2)
            return;
        m_slide = (m_slide + 1) % m_display.images().size();
        m_slideStartedAt = Clock::nowMs();
        m_animation.startRepeating(16ms, [this] {
            if (Clock::nowMs() - m_slideStartedAt >= 800)
                m_animation.stop();
            update();
        });
    });
    // The clock on the idle screen follows the minute.
    m_clock.startRepeating(1s, [this] { update(); });
}

void ProductScreenCustomer::closed()
{
    m_slides.stop();
    m_clock.stop();
    m_animation.stop();
}

void ProductScreenCustomer::refresh()
{
    update();
}

void ProductScreenCustomer::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    placeControls();
}

void ProductScreenCustomer::placeControls()
{
    m_fullScreen->setGeometry(width() - 34, 4, 30, 30);
    m_fullScreen->raise();
}

void ProductScreenCustomer::tapLogo()
{
    const qint64 now = Clock::nowMs();
    m_logoTapCount = now - m_lastLogoTap >= 300 ? 0 : m_logoTapCount + 1;
    if (m_logoTapCount > 1) {
        m_logoVisible = !m_logoVisible;
        update();
    }
    m_lastLogoTap = now;
}

void ProductScreenCustomer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), backdrop);
    paintSlideShow(painter, rect());
    QStringList reading;
    m_logo->hide();
    if (m_display.paymentMode())
        paintPayment(painter, reading);
    else if (m_display.cart().empty())
        paintIdle(painter, reading);
    else
        paintCart(painter, reading);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(ink, 0.45));
    painter.drawEllipse(m_fullScreen->geometry());
    ui::drawIcon(painter, m_fullScreen->geometry(),
                 isFullScreen() || window()->isFullScreen() ? ui::Icon::FullscreenExit
                                                            : ui::Icon::Fullscreen,
                 ui::Tone::Text, 24);
    reading.removeAll(QString());
    m_reading->setAccessibleName(reading.join('\n'));
}

void ProductScreenCustomer::paintSlideShow(QPainter& painter, const QRect& area)
{
    const QStringList& images = m_display.images();
    if (images.isEmpty())
        return;
    // One picture at a time across the whole width, in a 16:9 frame that covers the screen's
    // middle, sliding in from the right.
    const int frameHeight = std::max(area.height(), area.width() * 9 / 16);
    const QRect frame(area.left(), area.center().y() - frameHeight / 2, area.width(), frameHeight);
    const double progress =
        std::clamp(static_cast<double>(Clock::nowMs() - m_slideStartedAt) / 800.0, 0.0, 1.0);
    const int shift = static_cast<int>((1.0 - progress) * area.width());
    const std::size_t current = m_slide % static_cast<std::size_t>(images.size());
    const std::size_t previous = (current + images.size() - 1) % images.size();
    painter.save();
    painter.setClipRect(area);
    if (shift > 0) {
        const QPixmap before =
            m_photos.photo(images[static_cast<qsizetype>(previous)], frame.size(), this);
        if (!before.isNull())
            painter.drawPixmap(frame.translated(shift - area.width(), 0), before);
    }
    const QPixmap shown =
        m_photos.photo(images[static_cast<qsizetype>(current)], frame.size(), this);
    if (!shown.isNull())
        painter.drawPixmap(frame.translated(shift, 0), shown);
    painter.restore();
}

void ProductScreenCustomer::paintLogo(QPainter& painter, const QRect& box)
{
    const QString& address = m_display.shopLogo();
    const QPixmap logo = address.isEmpty() ? QPixmap() : m_photos.photo(address, box.size(), this);
    if (!logo.isNull()) {
        painter.drawPixmap(box, logo);
        return;
    }
    QPixmap asset(":/images/logo.svg");
    if (!asset.isNull()) {
        const QSize fitted = asset.size().scaled(box.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(
            QRect(box.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted), asset);
    }
}

void ProductScreenCustomer::paintIdle(QPainter& painter, QStringList& reading)
{
    const int bandHeight = height() / 8;
    const QRect upper = rect().adjusted(20, 20, -20, -bandHeight - 20);
    m_logoBox =
        QRect(upper.center() - QPoint(logoWidth / 2, logoHeight / 2), QSize(logoWidth, logoHeight));
    if (m_logoVisible)
        paintLogo(painter, m_logoBox);
    m_logo->setGeometry(m_logoBox);
    m_logo->show();

    const QDateTime now = Clock::now();
    const auto [time, marker] = displayClock(now.time());
    const int big = std::clamp(width() / 12, 48, 120);
    const QFont timeFont = displayFont(big, QFont::DemiBold);
    const qreal timeWidth = QFontMetricsF(timeFont).horizontalAdvance(time);
    write(painter, QRectF(upper.left(), upper.top(), timeWidth + 4, big * 1.3), time, timeFont,
          paper);
    write(painter, QRectF(upper.left() + timeWidth + 12, upper.top() + big * 0.2, big, big), marker,
          displayFont(big / 3, QFont::DemiBold), paper, Qt::AlignLeft | Qt::AlignTop);
    const QString date = dateText(now, "EEEE, MMMM d, y");
    write(painter, QRectF(upper.left(), upper.top() + big * 1.3, upper.width() / 2.0, big / 2.5),
          date, displayFont(big / 4), paper);
    write(painter, QRectF(upper.center().x(), upper.top(), upper.width() / 2.0, big * 1.3),
          m_display.shopName(), displayFont(big / 2, QFont::DemiBold), paper,
          Qt::AlignRight | Qt::AlignVCenter);

    const QRect band(0, height() - bandHeight, width(), bandHeight);
    painter.fillRect(band, withAlpha(ink, 0.54));
    const QFont footerFont = displayFont(std::clamp(bandHeight / 4, 16, 32), QFont::DemiBold);
    const QFont mobileFont = displayFont(std::clamp(bandHeight / 6, 13, 22));
    const qreal footerHeight = QFontMetricsF(footerFont).height();
    const qreal mobileHeight = QFontMetricsF(mobileFont).height();
    const qreal top = band.center().y() - (footerHeight + 10 + mobileHeight) / 2;
    write(painter, QRectF(0, top, width(), footerHeight), m_display.footerInformation(), footerFont,
          paper, Qt::AlignCenter);
    write(painter, QRectF(0, top + footerHeight + 10, width(), mobileHeight), m_display.mobile(),
          mobileFont, paper, Qt::AlignCenter);
    reading << time + ' ' + marker << date << m_display.shopName() << m_display.footerInformation()
            << m_display.mobile();
}

int ProductScreenCustomer::paintTotals(QPainter& painter, const QRect& area, bool withDiscount,
                                       QStringList& reading)
{
    const QFont font = displayFont(18);
    const QFont totalFont = displayFont(26, QFont::Bold);
    std::vector<std::tuple<QString, QString, QFont>> rows{
        {"Tax", currency + money(m_display.tax()), font}};
    if (withDiscount)
        rows.emplace_back("Discount", QString("-") + currency + m_display.discountAmount(), font);
    rows.emplace_back("Sub Total", currency + money(m_display.subTotal()), font);
    rows.emplace_back("Total", currency + money(m_display.total()), totalFont);
    int y = area.top();
    for (const auto& [name, amount, rowFont] : rows) {
        const int rowHeight = static_cast<int>(QFontMetricsF(rowFont).height()) + 10;
        write(painter, QRectF(area.left(), y, area.width() / 2.0, rowHeight), name, rowFont, ink);
        write(painter, QRectF(area.center().x(), y, area.width() / 2.0, rowHeight), amount, rowFont,
              ink, Qt::AlignRight | Qt::AlignVCenter);
        reading << name + ' ' + amount;
        y += rowHeight;
    }
    return y - area.top();
}

bool ProductScreenCustomer::hasPhotos() const
{
    return std::ranges::any_of(m_display.cart(),
                               [](const TicketObject& line) { return !line.menu.photo.isEmpty(); });
}

int ProductScreenCustomer::lineHeight(const TicketObject& line, int width) const
{
    const int textWidth = std::max(40, width - (hasPhotos() ? 90 : 18));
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

void ProductScreenCustomer::paintLine(QPainter& painter, std::size_t index, const QRect& area,
                                      QStringList& reading)
{
    const std::vector<TicketObject>& cart = m_display.cart();
    const TicketObject& line = cart[index];
    const QFont small = displayFont(16);
    if (!line.menu.photo.isEmpty()) {
        const QPixmap photo = m_photos.photo(line.menu.photo, QSize(60, 60), this);
        if (!photo.isNull())
            painter.drawPixmap(QRect(area.left() + 10, area.top() + 4, 60, 60), photo);
    }
    const int gutter = hasPhotos() ? 80 : 8;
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
    const bool voided = line.voidItem != 0;
    const qreal nameWidth = text.width() * 0.5;
    const qreal priceWidth = text.width() * 0.3333;
    const qreal amountWidth = text.width() - nameWidth - priceWidth;
    QString name = line.menu.name;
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
        const QString off = QString("- ") + currency
                            + money(line.rateOfDiscount * line.tempRate * line.count / 100) + "  ";
        write(painter, QRectF(text.left(), y, text.width(), 26), off, small, ink,
              Qt::AlignRight | Qt::AlignVCenter);
        reading << "Discount" << off.trimmed();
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

void ProductScreenCustomer::paintCart(QPainter& painter, QStringList& reading)
{
    const bool portrait = height() > width();
    // Side by side on a wide screen; on a tall one the logo sits above the checkout.
    const QRect logoHalf =
        portrait ? QRect(0, 0, width(), height() / 5) : QRect(0, 0, width() / 2, height());
    const QRect panelHalf = portrait ? QRect(0, height() / 5, width(), height() - height() / 5)
                                     : QRect(width() / 2, 0, width() - width() / 2, height());
    m_logoBox = QRect(logoHalf.center() - QPoint(logoWidth / 2, logoHeight / 2),
                      QSize(logoWidth, logoHeight));
    if (m_logoVisible)
        paintLogo(painter, m_logoBox);

    const QRect panel = panelHalf.adjusted(0, 0, 0, 0);
    painter.fillRect(panel, paper);
    const QRect inner = panel.adjusted(24, 20, -24, -20);
    write(painter, QRectF(inner.left(), inner.top(), inner.width(), 40), "Checkout",
          displayFont(28, QFont::Bold), ink);
    reading << "Checkout";

    QStringList totals;
    QPixmap scratch(1, 1);
    QPainter measure(&scratch);
    const int totalsHeight = paintTotals(measure, QRect(0, 0, inner.width(), 0), true, totals);
    measure.end();
    const int listTop = inner.top() + 52;
    const int listBottom = inner.bottom() - totalsHeight - 24;
    painter.fillRect(QRect(inner.left(), listTop - 4, inner.width(), 1), rule);
    painter.fillRect(QRect(inner.left(), listBottom + 4, inner.width(), 1), rule);

    // The newest line is always in view: the list shows as much of its end as fits.
    const std::vector<TicketObject>& cart = m_display.cart();
    std::vector<int> heights;
    for (const TicketObject& line : cart)
        heights.push_back(lineHeight(line, inner.width()));
    std::size_t first = cart.size();
    int used = 0;
    while (first > 0 && used + heights[first - 1] <= listBottom - listTop) {
        used += heights[first - 1];
        --first;
    }
    if (first == cart.size() && !cart.empty())
        first = cart.size() - 1;
    painter.save();
    painter.setClipRect(QRect(inner.left(), listTop, inner.width(), listBottom - listTop));
    int y = listTop;
    for (std::size_t index = first; index < cart.size(); ++index) {
        paintLine(painter, index, QRect(inner.left(), y, inner.width(), heights[index]), reading);
        y += heights[index];
        const int gutter = hasPhotos() ? 80 : 0;
        painter.fillRect(QRect(inner.left() + gutter, y - 2, inner.width() - gutter, 1), rule);
    }
    painter.restore();
    paintTotals(painter, QRect(inner.left(), listBottom + 14, inner.width(), totalsHeight), true,
                reading);
    painter.fillRect(QRect(inner.left(), inner.bottom() - 4, inner.width(), 1), rule);
}

void ProductScreenCustomer::paintPayment(QPainter& painter, QStringList& reading)
{
    const bool portrait = height() > width();
    const QRect half = portrait ? QRect(0, 0, width(), height())
                                : QRect(width() / 2, 0, width() - width() / 2, height());
    const QRect area =
        half.adjusted(half.width() / 7, height() / 8, -half.width() / 7, -height() / 8);
    if (!portrait) {
        m_logoBox = QRect(QPoint(width() / 4, height() / 2) - QPoint(logoWidth / 2, logoHeight / 2),
                          QSize(logoWidth, logoHeight));
        if (m_logoVisible)
            paintLogo(painter, m_logoBox);
    }
    // Both panels fit what they hold, and stand together in the middle of their area.
    QStringList measured;
    QPixmap scratch(1, 1);
    QPainter measure(&scratch);
    const int totalsHeight =
        paintTotals(measure, QRect(0, 0, area.width() - 40, 0), false, measured);
    measure.end();
    const QFont alertFont = displayFont(22);
    const int alertHeight =
        m_display.alert().isEmpty()
            ? 0
            : 12
                  + static_cast<int>(QFontMetricsF(alertFont)
                                         .boundingRect(QRectF(0, 0, area.width() - 32, 1e5),
                                                       Qt::TextWordWrap, m_display.alert())
                                         .height());
    const int qrSide = std::min({350, area.width() - 20, area.height() - totalsHeight - 140});
    const int upperHeight =
        m_display.isQrPayment()
            ? 56 + qrSide + 20
            : 24 + 84 + 44 + (m_display.outcomeLine() ? 44 : 0) + alertHeight + 24;
    const int groupHeight = upperHeight + 16 + totalsHeight + 32;
    int y = area.top() + std::max(0, (area.height() - groupHeight) / 2);
    const QRect upper(area.left(), y, area.width(), upperHeight);
    if (m_display.isQrPayment()) {
        painter.fillRect(QRect(upper.left(), y, upper.width(), 56), paper);
        write(painter, QRectF(upper.left(), y, upper.width(), 56), "Pay with Crypto",
              displayFont(24, QFont::Bold), ink, Qt::AlignCenter);
        reading << "Pay with Crypto";
        const QRect qrPanel(upper.left(), y + 56, upper.width(), upper.height() - 56);
        painter.fillRect(qrPanel, withAlpha(paper, 0.75));
        const int side = std::max(0, qrSide);
        const QRect qrBox(qrPanel.center() - QPoint(side / 2, side / 2), QSize(side, side));
        const QPixmap qr = m_photos.photo(m_display.qrImageAddress(), qrBox.size(), this);
        if (!qr.isNull())
            painter.drawPixmap(qrBox, qr);
    } else {
        painter.fillRect(upper, withAlpha(paper, 0.75));
        int line = upper.top() + 24;
        ui::drawIcon(painter, QRect(upper.left(), line, upper.width(), 72),
                     ui::Icon::CheckCircleOutline, ui::Tone::Success, 64);
        line += 84;
        write(painter, QRectF(upper.left() + 16, line, upper.width() - 32, 36),
              m_display.paymentType(), displayFont(24, QFont::DemiBold), ink, Qt::AlignCenter);
        reading << m_display.paymentType();
        line += 44;
        if (const std::optional<QString> outcome = m_display.outcomeLine()) {
            write(painter, QRectF(upper.left() + 16, line, upper.width() - 32, 36), *outcome,
                  displayFont(22, QFont::Bold), ink, Qt::AlignCenter);
            reading << *outcome;
            line += 44;
        }
        if (!m_display.alert().isEmpty()) {
            painter.fillRect(QRect(upper.left() + 24, line, upper.width() - 48, 1), rule);
            line += 12;
            write(painter,
                  QRectF(upper.left() + 16, line, upper.width() - 32, upper.bottom() - line),
                  m_display.alert(), displayFont(22), ink,
                  Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
            reading << m_display.alert();
        }
    }
    y = upper.bottom() + 16;
    const QRect lower(area.left(), y, area.width(), totalsHeight + 32);
    painter.fillRect(lower, paper);
    paintTotals(painter, lower.adjusted(20, 16, -20, -16), false, reading);
}

} // namespace vanu
