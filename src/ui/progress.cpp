/*
 * Paints a turning ring, placed by the clock and not by a frame count, and a bar filled to a
 * clamped fraction.
 */
#include "ui/progress.h"

#include "ui/painting.h"

namespace vanu::ui {

Spinner::Spinner(int size)
{
    setFixedSize(size, size);
}

void Spinner::paintEvent(QPaintEvent*)
{
    constexpr int fullCircle = 360 * 16;
    const int thickness = std::max(3, width() / 12);
    // The pen straddles its path, so the inset keeps the outer half of the line inside the widget.
    const QRect ring = rect() - QMargins(thickness, thickness, thickness, thickness);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour(Tone::Line), thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(colour(Tone::Accent), thickness, Qt::SolidLine, Qt::RoundCap));
    // QPainter counts sixteenths of a degree, and negative angles run clockwise: 250 ms into a
    // second gives -1440, a quarter turn.
    painter.drawArc(ring, -static_cast<int>(Clock::nowMs() % 1000) * fullCircle / 1000,
                    fullCircle / 3);
    // Each frame asks for the next, so a hidden spinner costs nothing.
    m_nextFrame.startOnce(33ms, [this] { update(); });
}

ProgressBar::ProgressBar()
{
    setFixedHeight(gap);
}

void ProgressBar::setFraction(double fraction)
{
    m_fraction = std::clamp(fraction, 0.0, 1.0);
    update();
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillRounded(painter, rect(), Tone::Line, height() / 2);
    fillRounded(painter, QRectF(0, 0, width() * m_fraction, height()), accentGradient(rect()),
                height() / 2);
}

} // namespace vanu::ui
