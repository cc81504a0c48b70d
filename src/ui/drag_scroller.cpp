#include "ui/drag_scroller.h"

#include "ui/painting.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace vanu::ui {
namespace {

constexpr int dragThreshold = 14;
constexpr Milliseconds frame = 16ms;

class ScrollMark : public QWidget {
public:
    explicit ScrollMark(QAbstractScrollArea& area) : QWidget(&area), m_area(area)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        connect(area.verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollMark::place);
        connect(area.verticalScrollBar(), &QScrollBar::rangeChanged, this, &ScrollMark::place);
        area.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            place();
        return false;
    }

    void place()
    {
        const QScrollBar& bar = *m_area.verticalScrollBar();
        setVisible(bar.maximum() > 0);
        if (bar.maximum() <= 0)
            return;
        const int track = m_area.height();
        const int length = std::max(32, track * track / (track + bar.maximum()));
        const double position = static_cast<double>(bar.value()) / bar.maximum();
        setGeometry(m_area.width() - scrollMarkWidth, qRound((track - length) * position),
                    scrollMarkWidth, length);
        raise();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(0.5);
        fillRounded(painter, rect(), Tone::Muted, 1);
    }

    QAbstractScrollArea& m_area;
};

} // namespace

bool DragScroller::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || !event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return press(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return move(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return release();
    default:
        return false;
    }
}

bool DragScroller::press(QWidget& widget, const QMouseEvent& event)
{
    // An ignored press comes again for each parent.
    if (!m_pressed || !widget.isAncestorOf(m_pressed))
        m_pressed = &widget;
    m_position = event.globalPosition().toPoint();
    m_pixelsPerMillisecond = 0;
    // A finger that stops a coasting list does not also choose what happens to be under it.
    m_dragging = m_coasting.isActive() && m_bar
                 && m_bar->parentWidget()->parentWidget()->isAncestorOf(&widget);
    m_coasting.stop();
    return m_dragging;
}

bool DragScroller::move(const QMouseEvent& event)
{
    if (!m_pressed || !(event.buttons() & Qt::LeftButton))
        return false;
    const QPoint travel = m_position - event.globalPosition().toPoint();
    if (!m_dragging && !startDragging(travel))
        return false;
    if (m_bar) {
        const int distance = m_bar->orientation() == Qt::Vertical ? travel.y() : travel.x();
        const auto elapsed = static_cast<double>(std::max<qint64>(Clock::nowMs() - m_movedAt, 4));
        m_pixelsPerMillisecond = 0.6 * distance / elapsed + 0.4 * m_pixelsPerMillisecond;
        m_bar->setValue(m_bar->value() + distance);
    }
    m_position -= travel;
    m_movedAt = Clock::nowMs();
    return true;
}

bool DragScroller::startDragging(QPoint travel)
{
    if (travel.manhattanLength() < dragThreshold)
        return false;
    const bool vertical = std::abs(travel.y()) >= std::abs(travel.x());
    for (QWidget* widget = m_pressed; widget && !m_dragging; widget = widget->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            m_bar = vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
            m_dragging = m_bar->maximum() > 0;
        }
    }
    if (m_dragging) {
        // A release far outside makes the pressed control let go without acting.
        const QPointF outside(-10'000, -10'000);
        QMouseEvent cancel(QEvent::MouseButtonRelease, outside, outside, Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(m_pressed, &cancel);
    }
    return m_dragging;
}

bool DragScroller::release()
{
    m_pressed.clear();
    if (m_dragging && Clock::nowMs() - m_movedAt < 80)
        coast();
    return std::exchange(m_dragging, false);
}

void DragScroller::coast()
{
    const int step = qRound(m_pixelsPerMillisecond * frame.count());
    if (!m_bar || step == 0)
        return;
    const int target = m_bar->value() + step;
    m_bar->setValue(target);
    m_pixelsPerMillisecond *= 0.94;
    if (m_bar->value() == target)
        m_coasting.startOnce(frame, [this] { coast(); });
}

void makeTouchScrollable(QAbstractScrollArea& area)
{
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.viewport()->setAutoFillBackground(false);
    new ScrollMark(area);
}

} // namespace vanu::ui
