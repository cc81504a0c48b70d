// The time and the date, kept current.
#pragma once

#include "base/clock.h"
#include "ui/label.h"

namespace vanu::ui {

class DigitalClock : public QWidget {
public:
    explicit DigitalClock(const TextStyle& timeStyle = text::display);

    void hideDate() { m_date->hide(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTime();
    /// Smaller, where the time would not fit whole.
    void fitTime();

    TextStyle m_timeStyle;

    Label* m_time;
    Label* m_date;
    Timer m_tick;
};

} // namespace vanu::ui
