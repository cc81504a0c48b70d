// A month of days to tap, and the dialog that asks for a date with it.
#pragma once

#include "ui/action.h"

#include <QDate>
#include <QWidget>

#include <optional>
#include <vector>

namespace vanu::ui {

class Button;
class Label;

struct CalendarOptions {
    /// The days that can be chosen, both included.
    QDate first;
    QDate last;
    /// Its month shows at first; today's when there is none.
    QDate selected;
    /// How many things happen on a day. Each gets a dot, up to four.
    std::function<int(QDate)> markers;
};

/// Weeks start on Sunday. A day is named "2026-03-10" and described by its number of dots.
class MonthCalendar : public QWidget {
public:
    MonthCalendar(CalendarOptions options, Handler<QDate> chosen);

    /// Asks for the markers again.
    void refresh();

private:
    class Day;

    [[nodiscard]] QLayout* heading();
    [[nodiscard]] QLayout* weeks();
    void choose(QDate day);
    [[nodiscard]] QDate monthAfter(int months) const;

    CalendarOptions m_options;
    Handler<QDate> m_chosen;
    /// The first of the month that shows.
    QDate m_month;
    Label* m_title;
    /// With the months that each turns.
    std::vector<std::pair<Button*, int>> m_turners;
    std::vector<Day*> m_days;
};

/// Nothing when the dialog was dismissed.
[[nodiscard]] Task<std::optional<QDate>> pickDate(const QString& title,
                                                  const CalendarOptions& options);

} // namespace vanu::ui
