/*
 * Draws four vector animations and slides a snapshot of a page out of sight. The view's variant
 * animation runs from 0 to 1, each new value asks for a repaint, and paintEvent() hands progress()
 * to the painter for the view's motion. The painters keep no state: a picture follows from the
 * side and the progress alone, with shapes given as fractions of the side and stage() cutting the
 * progress into overlapping parts. Showing the view starts the run and hiding it stops it.
 * slideAway() shares nothing with the view.
 */
#include "screens/kiosk/kiosk_motion.h"

#include "ui/theme.h"

#include <QEasingCurve>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QtMath>

namespace vanu::kiosk {
namespace {

using ui::colour;
using ui::Tone;

/// The kiosk's amber, which reads on the veil in both themes.
const QColor amber(0xF2, 0xB1, 0x26);
// Fixed like the amber it is written on, since a themed ink could change while its ground does
// not.
const QColor onAmber(0x1A, 0x13, 0x00);

/// The part of a stretch of the motion that has passed, from 0 to 1.
double stage(double progress, double from, double to)
{
    // Before `from` the result stays at 0 and after `to` at 1, so stage(0.5, 0.4, 1) is 0.1 / 0.6,
    // about 0.17. The two ends must differ, as their distance is the divisor.
    return std::clamp((progress - from) / (to - from), 0.0, 1.0);
}

// OutBack runs past 1 before it settles there, so a shape scaled by this is for a moment larger
// than its final size.
double springy(double value)
{
    return QEasingCurve(QEasingCurve::OutBack).valueForProgress(value);
}

QColor faded(QColor colour, double opacity)
{
    // The opacity replaces the alpha the colour had rather than multiplying it. The colour came by
    // value, so the caller's own is unchanged.
    colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

/// The tick in a circle of the given radius about the centre, drawn as far as `drawn`.
void paintTick(QPainter& painter, double side, double drawn, double width)
{
    // Without this, the round cap of the pen could leave a dot where the tick is about to start.
    if (drawn <= 0)
        return;
    QPainterPath tick;
    tick.moveTo(0.30 * side, 0.52 * side);
    tick.lineTo(0.44 * side, 0.66 * side);
    tick.lineTo(0.72 * side, 0.37 * side);
    // The short stroke is about 0.20 of the side long and the long one 0.40, so the pen turns the
    // corner when `drawn` is near a third.
    const double length = tick.length() * drawn;
    QPainterPath part;
    part.moveTo(tick.pointAtPercent(0));
    // A path is drawn in steps short enough that the corner keeps its point.
    for (int step = 1; step <= 40; ++step) {
        // The steps divide the drawn length, not the whole tick: at `drawn` 0.5 each one covers an
        // eightieth of it.
        const double at = tick.percentAtLength(length * step / 40);
        part.lineTo(tick.pointAtPercent(at));
    }
    painter.setPen(QPen(colour(Tone::OnAlarm), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(part);
}

void paintAdded(QPainter& painter, double side, double progress)
{
    // The disc has its full size at 0.45, while the tick starts at 0.4, so the two movements
    // overlap slightly instead of following each other with a pause.
    const double grown = springy(stage(progress, 0, 0.45));
    const QPointF centre(side / 2, side / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(Tone::Success));
    painter.drawEllipse(centre, 0.46 * side * grown, 0.46 * side * grown);
    paintTick(painter, side, stage(progress, 0.4, 1), 0.09 * side);
}

void paintPlaced(QPainter& painter, double side, double progress)
{
    const QPointF centre(side / 2, side / 2);
    const double radius = 0.36 * side;
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const QColor success = colour(Tone::Success);
    // The ring closes, then fills.
    painter.setPen(Qt::NoPen);
    // The fill starts at 0.3, just before the arc closes at 0.35, and is solid at 0.5. Until then
    // its alpha is 0 and the ellipse can't be seen.
    painter.setBrush(faded(success, stage(progress, 0.3, 0.5)));
    painter.drawEllipse(ring);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(success, 0.04 * side, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. The ring thus
    // starts at the top and the minus sends it clockwise: at progress 0.175 the span is -2880,
    // half the circle.
    painter.drawArc(ring, 90 * 16, -static_cast<int>(stage(progress, 0, 0.35) * 360 * 16));
    painter.save();
    // Moving the centre to the origin and back makes the tick shrink about the centre. Scaling
    // alone would pull it towards the top left corner.
    painter.translate(centre);
    painter.scale(0.78, 0.78);
    painter.translate(-centre);
    paintTick(painter, side, stage(progress, 0.4, 0.75), 0.08 * side);
    painter.restore();

    // A burst of dots leaves the ring and fades.
    const double burst = stage(progress, 0.55, 1);
    // Both ends are left out, so no dots show before the burst or in the picture the motion rests
    // on.
    if (burst > 0 && burst < 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(amber, 1 - burst));
        for (int dot = 0; dot < 12; ++dot) {
            const double angle = dot * M_PI / 6;
            // The dots travel from 0.42 to 0.50 of the side from the centre, and so fade out as
            // they reach the edge.
            const double at = radius + (0.06 + 0.08 * burst) * side;
            painter.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * at,
                                0.022 * side, 0.022 * side);
        }
    }
}

void paintSaving(QPainter& painter, double side, double progress)
{
    const QPointF centre(side / 2, side / 2);
    const double grown = springy(stage(progress, 0, 0.5));
    painter.save();
    painter.translate(centre);
    // The seal starts 30 degrees anticlockwise and stands upright at 0.5, at the same moment as
    // its growth ends.
    painter.rotate(-30 * (1 - stage(progress, 0, 0.5)));
    painter.scale(grown, grown);
    // A seal with sixteen points.
    QPolygonF seal;
    // Even corners reach out to 0.34 of the side and odd ones to 0.29, so 32 corners, 11.25
    // degrees apart, give the sixteen points.
    for (int corner = 0; corner < 32; ++corner) {
        const double angle = corner * M_PI / 16;
        const double reach = (corner % 2 == 0 ? 0.34 : 0.29) * side;
        seal << QPointF(std::cos(angle), std::sin(angle)) * reach;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(amber);
    painter.drawPolygon(seal);
    // The sign is drawn before restore(), so it turns and springs up together with the seal.
    QFont font = ui::font({static_cast<int>(0.26 * side), QFont::Black});
    painter.setFont(font);
    painter.setPen(onAmber);
    painter.drawText(QRectF(-0.3 * side, -0.3 * side, 0.6 * side, 0.6 * side), Qt::AlignCenter,
                     "%");
    painter.restore();

    // Sparks fly out once the seal stands.
    const double sparks = stage(progress, 0.35, 1);
    if (sparks > 0 && sparks < 1) {
        painter.setPen(QPen(faded(amber, 1 - sparks), 0.02 * side, Qt::SolidLine, Qt::RoundCap));
        for (int spark = 0; spark < 8; ++spark) {
            const double angle = spark * M_PI / 4 + M_PI / 8;
            const QPointF towards(std::cos(angle), std::sin(angle));
            // A spark's inner end moves from 0.38 to 0.46 of the side, and its length stays at
            // 0.05.
            const double from = (0.38 + 0.08 * sparks) * side;
            painter.drawLine(centre + towards * from, centre + towards * (from + 0.05 * side));
        }
    }
}

void paintPreparing(QPainter& painter, double side, double progress)
{
    const QColor pot = amber;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pot);
    // The pot and its handles.
    // Square at the rim, round at the foot.
    painter.drawRoundedRect(QRectF(0.22 * side, 0.50 * side, 0.56 * side, 0.30 * side), 0.08 * side,
                            0.08 * side);
    // Covers the rounded upper corners of the body: it is 0.1 of the side high and their radius is
    // 0.08.
    painter.drawRect(QRectF(0.22 * side, 0.50 * side, 0.56 * side, 0.1 * side));
    painter.drawRoundedRect(QRectF(0.12 * side, 0.54 * side, 0.12 * side, 0.05 * side), 0.02 * side,
                            0.02 * side);
    painter.drawRoundedRect(QRectF(0.76 * side, 0.54 * side, 0.12 * side, 0.05 * side), 0.02 * side,
                            0.02 * side);
    // The lid lifts twice a round.
    const double lift = 0.035 * side * std::abs(std::sin(progress * 2 * M_PI));
    painter.drawRoundedRect(QRectF(0.19 * side, 0.45 * side - lift, 0.62 * side, 0.05 * side),
                            0.025 * side, 0.025 * side);
    painter.drawEllipse(QPointF(0.5 * side, 0.43 * side - lift), 0.04 * side, 0.03 * side);

    // Three wisps of steam rise and fade, one after the other.
    const QColor steam = Qt::white;
    for (int wisp = 0; wisp < 3; ++wisp) {
        // The wisps are a third of a round apart: at progress 0.5 their phases are 0.5, 0.83 and
        // 0.17.
        const double phase = std::fmod(progress + wisp / 3.0, 1.0);
        const double x = (0.36 + 0.14 * wisp) * side;
        const double bottom = (0.38 - 0.12 * phase) * side;
        QPainterPath curl;
        curl.moveTo(x, bottom);
        for (int step = 1; step <= 12; ++step) {
            const double rise = step / 12.0;
            curl.lineTo(x + 0.025 * side * std::sin(rise * 2 * M_PI + phase * 2 * M_PI),
                        bottom - rise * 0.18 * side);
        }
        // The opacity is 0 at phase 0 and 1, which hides the wisp's jump back to the bottom when
        // its phase wraps.
        painter.setPen(QPen(faded(steam, std::sin(phase * M_PI) * 0.8), 0.025 * side, Qt::SolidLine,
                            Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(curl);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pot);
    }
}

} // namespace

MotionView::MotionView(Motion motion, int side) : m_motion(motion)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    m_run.setStartValue(0.0);
    m_run.setEndValue(1.0);
    const bool loops = motion == Motion::Preparing;
    m_run.setDuration(loops ? 1600 : motion == Motion::Added ? 900 : 1200);
    m_run.setLoopCount(loops ? -1 : 1);
    // A loop needs an even pace, as easing would slow it down at each seam. The motions that play
    // once start and end gently.
    m_run.setEasingCurve(loops ? QEasingCurve::Linear : QEasingCurve::InOutQuad);
    connect(&m_run, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

// Not running covers a view that has yet to be shown, has been hidden or has finished. The pot
// then rests at 0.25, where its lid is at its highest.
double MotionView::progress() const
{
    // Once played, the motion rests on its last picture.
    if (m_run.state() != QAbstractAnimation::Running)
        return m_motion == Motion::Preparing ? 0.25 : 1.0;
    return m_run.currentValue().toDouble();
}

void MotionView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // start() does nothing to an animation that is already running, so the stop makes each show
    // event begin at the first picture.
    m_run.stop();
    m_run.start();
}

void MotionView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The pot's loop has no end of its own and would go on asking for repaints while hidden.
    m_run.stop();
}

void MotionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const double progress = this->progress();
    // A new motion needs its case here, otherwise the view stays blank.
    switch (m_motion) {
    case Motion::Added:
        paintAdded(painter, side, progress);
        break;
    case Motion::Saving:
        paintSaving(painter, side, progress);
        break;
    case Motion::Preparing:
        paintPreparing(painter, side, progress);
        break;
    case Motion::Placed:
        paintPlaced(painter, side, progress);
        break;
    }
}

// Call this before the page changes, because the picture is taken during the call. The label
// belongs to the page's parent and the animation to the label, so both go if the parent is
// destroyed in mid-slide.
void slideAway(QWidget* page, bool forward, int milliseconds, QEasingCurve curve)
{
    QWidget* holder = page->parentWidget();
    // With nothing to picture, the page simply changes without a slide.
    if (!holder || !page->isVisible() || page->width() == 0)
        return;
    auto* old = new QLabel(holder);
    old->setAttribute(Qt::WA_TransparentForMouseEvents);
    old->setPixmap(page->grab());
    // The label and the page share a parent, so the page's geometry fits the label as it is.
    old->setGeometry(page->geometry());
    old->show();
    old->raise();
    auto* slide = new QPropertyAnimation(old, "pos", old);
    slide->setDuration(milliseconds);
    slide->setEasingCurve(curve);
    slide->setStartValue(old->pos());
    // The way is the parent's whole width: from x 0 in a parent 1080 wide, forward ends at -1080.
    slide->setEndValue(old->pos() + QPoint(forward ? -holder->width() : holder->width(), 0));
    // Deleting the label deletes the animation too, as its child.
    QObject::connect(slide, &QAbstractAnimation::finished, old, &QObject::deleteLater);
    slide->start();
}

} // namespace vanu::kiosk
