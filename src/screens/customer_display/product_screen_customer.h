// What the customer sees beside the till: the shop's pictures and a clock while nobody is buying,
// the cart with its totals as it fills, and how the payment went. It has no controls but the logo.
#pragma once

#include "base/clock.h"
#include "services/customer_display/customer_display_controller.h"
#include "ui/page.h"

class QAbstractButton;

namespace vanu {

class PhotoCache;

/// "1:05 PM": the hour of a twelve-hour clock, save that midnight and noon keep the day's hour,
/// and the minute in two digits.
[[nodiscard]] std::pair<QString, QString> displayClock(const QTime& time);

class ProductScreenCustomer : public ui::Page {
public:
    ProductScreenCustomer(CustomerDisplayController& display, PhotoCache& photos);

protected:
    void opened() override;
    void closed() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintSlideShow(QPainter& painter, const QRect& area);
    void paintIdle(QPainter& painter, QStringList& reading);
    void paintLogo(QPainter& painter, const QRect& box);
    void tapLogo();
    void placeControls();
    void refresh();

    CustomerDisplayController& m_display;
    PhotoCache& m_photos;
    QAbstractButton* m_logo;
    QAbstractButton* m_fullScreen;
    QWidget* m_reading;
    std::size_t m_slide = 0;
    qint64 m_slideStartedAt = 0;
    Timer m_slides;
    Timer m_clock;
    Timer m_animation;
    qint64 m_lastLogoTap = 0;
    int m_logoTapCount = 0;
    bool m_logoVisible = true;
};

} // namespace vanu
