/*
 * Paints rounded panels and the one-pixel divider made from them, and wraps a layout in a scroll
 * area whose size hints follow its content.
 */
#include "ui/panel.h"

#include "ui/drag_scroller.h"
#include "ui/layout.h"
#include "ui/painting.h"

#include <QEvent>

namespace vanu::ui {

Panel::Panel(QLayout* layout, Tone tone, int radius) : m_tone(tone), m_radius(radius)
{
    if (layout)
        setLayout(layout);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillRounded(painter, rect(), m_tone, m_radius);
}

QWidget* divider()
{
    auto* line = new Panel(nullptr, Tone::Line, 0);
    line->setFixedHeight(1);
    return line;
}

ScrollArea::ScrollArea(QLayout* content, Qt::Orientation orientation)
{
    makeTouchScrollable(*this);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(group(content));
    // QScrollArea::setWidget turns the background fill on, so this has to come after it for what
    // lies behind to show through.
    widget()->setAutoFillBackground(false);
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ScrollArea::sizeHint() const
{
    QSize size = widget()->sizeHint();
    // Wrapped content is measured at the area's present width, so the hint goes stale on a resize
    // until viewportEvent calls updateGeometry.
    if (widget()->hasHeightForWidth())
        size.setHeight(widget()->heightForWidth(width()));
    return size;
}

QSize ScrollArea::minimumSizeHint() const
{
    return sizeHint().boundedTo({touchSize, touchSize});
}

bool ScrollArea::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}

} // namespace vanu::ui
