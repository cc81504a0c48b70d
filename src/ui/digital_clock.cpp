#include "ui/digital_clock.h"

#include "base/date_text.h"
#include "ui/layout.h"

namespace vanu::ui {

DigitalClock::DigitalClock(const TextStyle& timeStyle)
    : m_time(label({}, timeStyle)), m_date(label({}, text::muted.sized(20)))
{
    setLayout(column({m_time, m_date}, {.between = 0}));
    showTime();
    m_tick.startRepeating(1s, [this] { showTime(); });
}

void DigitalClock::showTime()
{
    m_time->setText(dateText(Clock::now(), "hh.mm aa"));
    m_date->setText(dateText(Clock::now(), "EEE , MMMM yy"));
}

} // namespace vanu::ui
