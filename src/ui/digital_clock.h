// The time and the date, kept current.
#pragma once

#include "base/clock.h"
#include "ui/label.h"

namespace vanu::ui {

class DigitalClock : public QWidget {
public:
    explicit DigitalClock(const TextStyle& timeStyle = text::display);

    void hideDate() { m_date->hide(); }

private:
    void showTime();

    Label* m_time;
    Label* m_date;
    Timer m_tick;
};

} // namespace vanu::ui
