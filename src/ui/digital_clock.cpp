#include "ui/digital_clock.h"

#include "base/date_text.h"
#include "ui/layout.h"
#include "ui/painting.h"

namespace vanu::ui {

DigitalClock::DigitalClock(const TextStyle& timeStyle)
    : m_timeStyle(timeStyle), m_time(label({}, timeStyle)), m_date(label({}, text::muted.sized(20)))
{
    setLayout(column({m_time, m_date}, {.between = 0}));
    showTime();
    m_tick.startRepeating(1s, [this] { showTime(); });
}

void DigitalClock::showTime()
{
    m_time->setText(dateText(Clock::now(), "hh.mm aa"));
    m_date->setText(dateText(Clock::now(), "EEE , MMMM yy"));
    fitTime();
}

void DigitalClock::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTime();
}

void DigitalClock::fitTime()
{
    const int room = contentsRect().width() - 8;
    TextStyle style = m_timeStyle;
    while (style.size > 12 && textWidth(m_time->text(), style) > room)
        style = style.sized(style.size - 4);
    if (style.size != m_time->font().pixelSize())
        m_time->setTextStyle(style);
}

} // namespace vanu::ui
