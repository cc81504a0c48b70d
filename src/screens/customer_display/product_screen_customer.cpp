/*
 * Runs the customer-facing page, which is painted by hand in paintEvent and not built from visible
 * widgets. Signals from the controller and three timers only change a little state and ask for a
 * repaint; each paint then reads the controller afresh and picks the payment, idle or checkout
 * view over the slide show. Two unpainted buttons take the taps for the logo and the full-screen
 * corner, and have to lie where the page paints those pictures. The timers start in opened() and
 * stop in closed(). The painted text is gathered on each paint and handed to a tiny widget as its
 * accessible name.
 */
#include "screens/customer_display/product_screen_customer.h"

#include "base/date_text.h"
#include "screens/customer_display/checkout_view.h"
#include "screens/customer_display/payment_outcome_view.h"
#include "screens/shared/photo_cache.h"
#include "ui/alert_box.h"
#include "ui/button.h"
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

using namespace display_look;

namespace {

/// A place that takes taps and presses; the page paints it.
class Spot : public QAbstractButton {
public:
    // Without focus, the keyboard cannot land on a button that draws nothing of its own.
    explicit Spot(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }
    std::function<void()> tapped;
    std::function<void()> held;

protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override
    {
        // Each press starts afresh. After 500 ms it counts as held, and the release that follows
        // is then not a tap.
        m_held = false;
        m_press.startOnce(500ms, [this] {
            // Set even where no held action was given, so a long press on the full-screen corner
            // does nothing at all.
            m_held = true;
            if (held)
                held();
        });
        QAbstractButton::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Stopped before anything else, so that a short press cannot turn into a hold after the
        // finger has lifted.
        m_press.stop();
        QAbstractButton::mouseReleaseEvent(event);
        // A finger that slides off before lifting cancels the tap.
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
    // 13:05 gives hour 1, while 0:05 and 12:05 leave a remainder of 0 and so keep 0 and 12.
    const int hour = time.hour() % 12 == 0 ? time.hour() : time.hour() % 12;
    // Minutes always take two digits: 4:03 read as "4:3" looks like half past four.
    return {QString("%1:%2").arg(hour).arg(time.minute(), 2, 10, QChar('0')),
            time.hour() >= 12 ? "PM" : "AM"};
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
    // Spot is known only in this file, so its callbacks are set through the local pointer before
    // the member keeps it as a plain button.
    m_logo = logo;
    auto* fullScreen = new Spot(this);
    fullScreen->setAccessibleName("Full screen");
    ui::keepGivenSize(*fullScreen); // 30 pixels high, in the corner
    fullScreen->tapped = [this] {
        QWidget* window = this->window();
        // The exclusive or flips only the full-screen bit, so a maximised window is still marked
        // as maximised when it comes back.
        window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
        update();
    };
    m_fullScreen = fullScreen;
    // Painted text means nothing to a screen reader, so paintEvent puts it in this one-pixel
    // widget's accessible name.
    m_reading = new QWidget(this);
    m_reading->setGeometry(0, 0, 1, 1);

    connect(&m_display, &CustomerDisplayController::changed, this, [this] { refresh(); });
    connect(&m_display, &CustomerDisplayController::imagesChanged, this, [this] {
        // An index into the old list says nothing about the new one, so the show starts again with
        // the first picture.
        m_slide = 0;
        refresh();
    });
    // Also closes the pairing code if staff left it open.
    connect(&m_display, &CustomerDisplayController::clearRequested, this,
            [] { navigator().closeDialogs(); });
}

void ProductScreenCustomer::opened()
{
    launch([this] { return m_display.initSocket(); });
    // With fewer than two pictures there is nothing to slide to, so the index and the animation
    // are left alone.
    m_slides.startRepeating(3s, [this] {
        if (m_display.images().size() < 2)
            return;
        // With three pictures the index runs 0, 1, 2 and back to 0. The start time is taken next,
        // because paintSlideShow works out the slide's position from it.
        m_slide = (m_slide + 1) % m_display.images().size();
        m_slideStartedAt = Clock::nowMs();
        m_animation.startRepeating(16ms, [this] {
            // The slide lasts 800 ms. The tick that stops the timer still asks for one more paint,
            // which shows the picture at rest.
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
    // All three have to stop, or a closed page would go on asking for repaints. The animation
    // timer is started by the slide timer, so opened() need not restart it.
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
    // A 30 pixel square with a margin of 4 at the top and right. It is raised so that it takes
    // taps before the logo's button if the two overlap.
    m_fullScreen->setGeometry(width() - 34, 4, 30, 30);
    m_fullScreen->raise();
}

void ProductScreenCustomer::tapLogo()
{
    const qint64 now = Clock::nowMs();
    // Counts taps that follow each other within 300 ms. Taps at 0, 200 and 400 ms count 0, 1 and
    // 2, and the third switches the logo; a longer pause begins again at 0.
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
    // Hidden on every paint, and only paintIdle puts it back, so the logo's tap and hold work on
    // the idle screen alone.
    m_logo->hide();
    // The scene refers to this function's painter and reading list, and its logo callback captures
    // the painter, so nothing may keep the scene beyond this paint.
    DisplayScene scene{.painter = painter,
                       .page = rect(),
                       .display = m_display,
                       .photos = m_photos,
                       .viewer = this,
                       .reading = reading,
                       .logo = [this, &painter](const QRect& box) {
                           if (m_logoVisible)
                               paintLogo(painter, box);
                       }};
    // Payment is asked first, because the cart may still hold lines while the customer pays.
    if (m_display.paymentMode())
        paintPaymentOutcome(scene);
    else if (m_display.cart().empty())
        paintIdle(painter, reading);
    else
        paintCheckout(scene);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(ink, 0.45));
    // Painted from the button's own geometry, so the circle and the place that takes the tap stay
    // together, and last, so that no view covers it.
    painter.drawEllipse(m_fullScreen->geometry());
    ui::drawIcon(painter, m_fullScreen->geometry(),
                 isFullScreen() || window()->isFullScreen() ? ui::Icon::FullscreenExit
                                                            : ui::Icon::Fullscreen,
                 ui::Tone::Text, 24);
    // A shop without a footer or mobile number would otherwise leave blank lines in what is read
    // out.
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
    // At 400 ms on a width of 1000 the new picture stands 500 to the right and the old one 500 to
    // the left, so their edges meet throughout the slide.
    const int shift = static_cast<int>((1.0 - progress) * area.width());
    // The remainder keeps the index inside the list even if the list has become shorter since the
    // last step.
    const std::size_t current = m_slide % static_cast<std::size_t>(images.size());
    // Adding the size before taking 1 avoids going below zero in unsigned numbers: of three
    // pictures, the one before 0 is 2.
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
    // A null pixmap, from an empty address or a photo that is not to be had now, falls through to
    // the built-in logo.
    const QPixmap logo = address.isEmpty() ? QPixmap() : m_photos.photo(address, box.size(), this);
    if (!logo.isNull()) {
        painter.drawPixmap(box, logo);
        return;
    }
    QPixmap asset(":/images/logo.svg");
    if (!asset.isNull()) {
        // The built-in logo keeps its proportions: one of 300 by 100 is drawn 200 by 66 in the 200
        // by 100 box.
        const QSize fitted = asset.size().scaled(box.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(
            QRect(box.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted), asset);
    }
}

void ProductScreenCustomer::paintIdle(QPainter& painter, QStringList& reading)
{
    const int bandHeight = height() / 8;
    const QRect upper = rect().adjusted(20, 20, -20, -bandHeight - 20);
    const QRect logoBox(upper.center() - QPoint(logoWidth / 2, logoHeight / 2),
                        QSize(logoWidth, logoHeight));
    if (m_logoVisible)
        paintLogo(painter, logoBox);
    // The button follows the painted box even while the logo is hidden, so staff can tap there to
    // bring it back.
    m_logo->setGeometry(logoBox);
    m_logo->show();

    const QDateTime now = Clock::now();
    const auto [time, marker] = displayClock(now.time());
    // The other text sizes derive from this one: a width of 1200 gives 100 for the time, 33 for AM
    // or PM, 25 for the date and 50 for the shop's name.
    const int big = std::clamp(width() / 12, 48, 120);
    const QFont timeFont = displayFont(big, QFont::DemiBold);
    const qreal timeWidth = QFontMetricsF(timeFont).horizontalAdvance(time);
    // The 4 spare pixels matter because write shortens text that does not fit its area.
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
    // Centres the two footer lines and the 10 pixels between them as one block in the band.
    const qreal top = band.center().y() - (footerHeight + 10 + mobileHeight) / 2;
    write(painter, QRectF(0, top, width(), footerHeight), m_display.footerInformation(), footerFont,
          paper, Qt::AlignCenter);
    write(painter, QRectF(0, top + footerHeight + 10, width(), mobileHeight), m_display.mobile(),
          mobileFont, paper, Qt::AlignCenter);
    reading << time + ' ' + marker << date << m_display.shopName() << m_display.footerInformation()
            << m_display.mobile();
}

} // namespace vanu
