/*
 * Shows one month on a fixed grid of 42 day buttons, which are made once and given new dates as
 * the month turns. Turning the month and choosing a day both end in refresh(), which derives the
 * title, the turners and the look of each day from m_month and m_options. A tap stores the day
 * before the handler is launched. The date dialog wraps the same calendar and finishes with the
 * day it is handed.
 */
#include "ui/month_calendar.h"

#include "base/date_text.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/painting.h"

#include <QGridLayout>

#include <algorithm>

namespace vanu::ui {
namespace {

constexpr int daysPerWeek = 7;
// Enough for the worst case: 31 days that start on a Saturday take 6 + 31 = 37 of the 42 places.
constexpr int weeksShown = 6;
constexpr int mostMarkers = 4;

QDate firstOfMonth(QDate day)
{
    return {day.year(), day.month(), 1};
}

class DatePicker : public DialogOf<QDate> {
public:
    DatePicker(const QString& title, const CalendarOptions& options)
        : WithResult({.title = title, .closeButton = true})
    {
        addContent(new MonthCalendar(options, [this](QDate day) { finish(day); }));
    }
};

} // namespace

class MonthCalendar::Day : public QAbstractButton {
public:
    struct Look {
        QDate date;
        bool inMonth = false;
        bool selected = false;
        int markers = 0;
    };

    Day()
    {
        setMinimumSize(touchSize, touchSize);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setFocusPolicy(Qt::TabFocus);
    }

    [[nodiscard]] QDate date() const { return m_look.date; }

    void setLook(const Look& look)
    {
        m_look = look;
        setAccessibleName(look.date.toString(Qt::ISODate));
        setAccessibleDescription(look.markers > 0 ? QString::number(look.markers) : QString());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(isEnabled() ? 1 : 0.3);
        if (m_look.selected || m_look.inMonth)
            fillRounded(painter, rect(), m_look.selected ? Tone::Accent : Tone::Raised);
        // There is one outline at most, and focus outranks today.
        if (hasFocus() || m_look.date == Clock::now().date())
            outlineRounded(painter, rect(), hasFocus() ? Tone::Text : Tone::AccentText);
        if (isDown())
            shadePressed(painter, rect());

        const TextStyle style = m_look.inMonth ? text::strong : text::muted;
        drawText(
            painter, rect(), QString::number(m_look.date.day()),
            style.sized(height() > 64 ? 20 : 16).in(m_look.selected ? Tone::OnAccent : style.tone),
            Qt::AlignCenter);
        paintMarkers(painter);
    }

private:
    void paintMarkers(QPainter& painter) const
    {
        const int size = height() > 64 ? 8 : 6;
        const int pitch = size + 4;
        // No gap follows the last dot, hence the + 4: three dots of 6 take 3 * 10 - 4 = 26, so in
        // a width of 60 they start at (60 - 30 + 4) / 2 = 17.
        QRect dot((width() - m_look.markers * pitch + 4) / 2, height() / 2 + 2 * size, size, size);
        for (int marker = 0; marker < m_look.markers; ++marker, dot.translate(pitch, 0))
            fillRounded(painter, dot, m_look.selected ? Tone::OnAccent : Tone::AccentText,
                        size / 2);
    }

    Look m_look;
};

// m_month reads m_options, not the parameter that was moved from, and so relies on m_options being
// declared first.
MonthCalendar::MonthCalendar(CalendarOptions options, Handler<QDate> chosen)
    : m_options(std::move(options)),
      m_chosen(std::move(chosen)),
      m_month(
          firstOfMonth(m_options.selected.isValid() ? m_options.selected : Clock::now().date())),
      m_title(label({}, text::title, Qt::AlignCenter))
{
    // Builds m_turners and m_days, which refresh() then fills in.
    setLayout(column({heading(), grow(weeks())}, {.between = 12}));
    refresh();
}

QLayout* MonthCalendar::heading()
{
    const auto turner = [this](Icon icon, const QString& name, int months) {
        Button* made = iconButton(icon, name, [this, months] {
            m_month = monthAfter(months);
            refresh();
        });
        m_turners.emplace_back(made, months);
        return made;
    };
    // 2025 to 2026 differ by 1 and get no year buttons; 2024 to 2026 do.
    const bool spansYears = m_options.last.year() - m_options.first.year() > 1;
    return row({spansYears ? turner(Icon::KeyboardDoubleArrowLeft, "Previous year", -12) : nullptr,
                turner(Icon::ChevronLeft, "Previous month", -1), grow(m_title),
                turner(Icon::ChevronRight, "Next month", 1),
                spansYears ? turner(Icon::KeyboardDoubleArrowRight, "Next year", 12) : nullptr});
}

QLayout* MonthCalendar::weeks()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    int weekday = 0;
    for (const char* name : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}) {
        grid->addWidget(label(name, text::caption, Qt::AlignCenter), 0, weekday);
        grid->setColumnStretch(weekday++, 1);
    }
    for (int place = 0; place < weeksShown * daysPerWeek; ++place) {
        Day* day = m_days.emplace_back(new Day);
        // The date is read at the tap, since the same button stands for another day once the month
        // turns.
        connect(day, &Day::clicked, this, [this, day] { choose(day->date()); });
        grid->addWidget(day, 1 + place / daysPerWeek, place % daysPerWeek);
    }
    return grid;
}

void MonthCalendar::refresh()
{
    m_title->setText(dateText(m_month.startOfDay(), "MMMM yyyy"));
    // A turner that would stay on the same month, because the range ends there, is disabled.
    for (const auto& [turner, months] : m_turners)
        turner->setEnabled(monthAfter(months) != m_month);

    // Qt counts Monday as 1 and Sunday as 7, so the remainder is the number of days since Sunday.
    // 1 April 2026 is a Wednesday, 3, and the grid starts on 29 March.
    QDate date = m_month.addDays(-(m_month.dayOfWeek() % daysPerWeek));
    for (Day* day : m_days) {
        day->setEnabled(m_options.first <= date && date <= m_options.last);
        day->setLook(
            {.date = date,
             .inMonth = date.month() == m_month.month(),
             .selected = date == m_options.selected,
             .markers = m_options.markers ? std::min(m_options.markers(date), mostMarkers) : 0});
        date = date.addDays(1);
    }
}

void MonthCalendar::choose(QDate day)
{
    // The month that shows stays, even when the day belongs to a neighbouring one.
    m_options.selected = day;
    refresh();
    m_chosen.launch(*this, day);
}

QDate MonthCalendar::monthAfter(int months) const
{
    // A turn past the range stops at its end: with the last day in March 2026, a year on from
    // November 2025 gives March 2026. The first day must not lie in a later month than the last,
    // as std::clamp requires.
    return std::clamp(m_month.addMonths(months), firstOfMonth(m_options.first),
                      firstOfMonth(m_options.last));
}

Task<std::optional<QDate>> pickDate(const QString& title, const CalendarOptions& options)
{
    return navigator().show<DatePicker>(title, options);
}

} // namespace vanu::ui
