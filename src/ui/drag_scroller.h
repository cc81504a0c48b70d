// Makes every scroll area follow a dragging finger or mouse, and coast after a flick.
#pragma once

#include "base/clock.h"

#include <QAbstractScrollArea>
#include <QPointer>

class QMouseEvent;

namespace vanu::ui {

/// Filters the application's events, because the press usually lands on a control inside the area.
class DragScroller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool press(QWidget& widget, const QMouseEvent& event);
    bool move(const QMouseEvent& event);
    bool release();
    bool startDragging(QPoint travel);
    void coast();

    QPointer<QWidget> m_pressed;
    QPointer<QScrollBar> m_bar;
    QPoint m_position;
    qint64 m_movedAt = 0;
    bool m_dragging = false;
    double m_pixelsPerMillisecond = 0;
    Timer m_coasting;
};

/// The slim mark's width, at the right edge of the area.
inline constexpr int scrollMarkWidth = 3;

/// Replaces an area's frame and scroll bars with a slim mark that shows there is more.
void makeTouchScrollable(QAbstractScrollArea& area);

} // namespace vanu::ui
