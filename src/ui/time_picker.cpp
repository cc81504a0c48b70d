/*
 * Shows a dialog with two steppers and ends the task with the time they stand at. A step changes
 * its number in place, then rewrites both labels.
 */
#include "ui/time_picker.h"

#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/navigator.h"

namespace vanu::ui {
namespace {

constexpr int hoursPerDay = 24;
constexpr int minutesPerHour = 60;

class TimePicker : public DialogOf<QTime> {
public:
    TimePicker(const QString& title, QTime start)
        : DialogOf<QTime>({.title = title, .width = 400}),
          m_hours(start.hour()),
          m_minutes(start.minute())
    {
        addContent(row({stretch(), stepper("hours", m_hours, hoursPerDay, m_hourText),
                        label(":", text::headline),
                        stepper("minutes", m_minutes, minutesPerHour, m_minuteText), stretch()}));
        addButton({.text = "Cancel"}, [this] { close(); });
        addButton({.text = "OK", .style = ButtonStyle::Primary},
                  [this] { finish(QTime(m_hours, m_minutes)); });
        // The private `show` below, which writes through both label pointers. The steppers set
        // those, so it must come after `addContent`.
        show();
    }

private:
    // `value` and `shown` refer to members: the buttons go on changing the one, and `show` finds
    // the new label through the other.
    QLayout* stepper(const QString& unit, int& value, int modulus, Label*& shown)
    {
        shown = label({}, text::headline, Qt::AlignCenter);
        const auto step = [this, &value, modulus](int by) {
            // Adding the modulus keeps the remainder from going negative: hour 0 less 1 is 23.
            // Minute 59 plus 1 is 0, and the hour stays.
            value = (value + by + modulus) % modulus;
            show();
        };
        return column({iconButton(Icon::KeyboardArrowUp, "More " + unit, [step] { step(1); }),
                       shown,
                       iconButton(Icon::KeyboardArrowDown, "Fewer " + unit, [step] { step(-1); })});
    }

    void show()
    {
        m_hourText->setText(QString("%1").arg(m_hours, 2, 10, QChar('0')));
        m_minuteText->setText(QString("%1").arg(m_minutes, 2, 10, QChar('0')));
    }

    int m_hours;
    int m_minutes;
    Label* m_hourText = nullptr;
    Label* m_minuteText = nullptr;
};

} // namespace

Task<std::optional<QTime>> pickTime(const QString& title, QTime start)
{
    return navigator().show<TimePicker>(title, start);
}

} // namespace vanu::ui
