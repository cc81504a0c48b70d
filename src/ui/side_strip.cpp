/*
 * Lays two arrow buttons over the ends of a sideways scroll area. The scroll bar holds the only
 * position: taps set its value, and its signals, like a resize of the strip, lead to placeArrows,
 * which shows or hides each arrow.
 */
#include "ui/side_strip.h"

#include "ui/button.h"
#include "ui/layout.h"

#include <QScrollBar>

namespace vanu::ui {

SideStrip::SideStrip(QLayout* content) : m_area(new ScrollArea(content, Qt::Horizontal))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setLayout(column({grow(m_area)}, {.between = 0}));
    QScrollBar& bar = *m_area->horizontalScrollBar();
    const auto arrow = [this, &bar](Icon icon, const QString& name, int direction) {
        const auto scroll = [this, &bar, direction] {
            // A strip 400 wide moves by 300, so some chips stay in view; QScrollBar keeps the
            // value within its range.
            bar.setValue(bar.value() + direction * std::max(touchSize, width() * 3 / 4));
        };
        // Darker than the chips that it stands over.
        Button* made = iconButton(icon, name, scroll, ButtonStyle::Inset);
        // A child outside the layout, so the arrow takes no room from the chips and placeArrows
        // must position it.
        made->setParent(this);
        made->hide();
        return made;
    };
    m_back = arrow(Icon::ChevronLeft, "Scroll back", -1);
    m_on = arrow(Icon::ChevronRight, "Scroll on", 1);
    // Connected once both arrows exist, since placeArrows uses both.
    connect(&bar, &QScrollBar::valueChanged, this, [this] { placeArrows(); });
    connect(&bar, &QScrollBar::rangeChanged, this, [this] { placeArrows(); });
}

void SideStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeArrows();
}

void SideStrip::placeArrows()
{
    const QScrollBar& bar = *m_area->horizontalScrollBar();
    const QSize size(touchSize, std::max(touchSize, height()));
    m_back->setGeometry(QRect(QPoint(0, 0), size));
    m_on->setGeometry(QRect(QPoint(width() - size.width(), 0), size));
    m_back->setVisible(bar.value() > bar.minimum());
    m_on->setVisible(bar.value() < bar.maximum());
    m_back->raise();
    m_on->raise();
}

} // namespace vanu::ui
