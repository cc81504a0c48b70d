/*
 * Lets staff choose a first and a last day and writes the tickets of that period to a file in the
 * documents folder. The two dates are the only state: pickDate() changes one of them, showDates()
 * puts both on their buttons, and exportTickets() reads them when the export starts. Each export
 * ends in one message: the path, the error, or that there were no tickets.
 */
#include "screens/export/export_screen.h"

#include "base/clock.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "platform/folders.h"
#include "services/export/ticket_export.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/label.h"
#include "ui/month_calendar.h"

#include <QDir>

namespace vanu {

using namespace ui;

// The clock is read once and m_to copies m_from, so both start on the same day even around
// midnight. This needs m_from to be declared before m_to.
ExportScreen::ExportScreen() : m_from(Clock::now().date()), m_to(m_from)
{
    m_fromButton =
        button({.icon = Icon::CalendarToday, .name = "From"}, [this] { return pickDate(&m_from); });
    m_toButton =
        button({.icon = Icon::CalendarToday, .name = "To"}, [this] { return pickDate(&m_to); });
    // Named apart from the title, which reads the same.
    Button* write = button(
        {.text = "Export", .icon = Icon::SaveAlt, .style = ButtonStyle::Primary, .name = "Export "},
        [this] { return exportTickets(); });
    // The empty label above the export button gives its column the same two rows as the date
    // columns, so the button sits level with theirs.
    setLayout(
        column({new AppBar("Export"),
                row({grow(column({label("From", text::caption), m_fromButton}, {.between = 4})),
                     grow(column({label("To", text::caption), m_toButton}, {.between = 4})),
                     grow(column({label({}, text::caption), write}, {.between = 4}))},
                    {.around = 24}),
                stretch()},
               {.between = 0}));
    showDates();
}

void ExportScreen::showDates()
{
    m_fromButton->setText(m_from.toString("dd-MM-yyyy"));
    m_toButton->setText(m_to.toString("dd-MM-yyyy"));
}

// The pointer says which date to change, m_from or m_to, so one method serves both buttons.
// Leaving the calendar without a choice keeps the old day.
Task<> ExportScreen::pickDate(QDate* day)
{
    // The ui:: is needed although the namespace is in use: inside the class, the plain name finds
    // this method instead of the calendar.
    const std::optional<QDate> picked = co_await ui::pickDate(
        "Date", {.first = QDate(2020, 1, 1), .last = QDate(2101, 1, 1), .selected = *day});
    if (picked)
        *day = *picked;
    showDates();
}

// The path is shown only once the whole file is written.
Task<> ExportScreen::exportTickets()
{
    // Qualified for the same reason: the method of that name hides the free function.
    const ExportOutcome outcome = vanu::exportTickets(Registry::find<DatabaseController>(), m_from,
                                                      m_to, Registry::find<Folders>().documents);
    if (const auto* written = std::get_if<ExportWritten>(&outcome))
        co_await AlertBox::showAlert(QDir::toNativeSeparators(written->path), "Alert");
    else if (const auto* failed = std::get_if<ExportFailed>(&outcome))
        co_await AlertBox::errorAlert(failed->message);
    else
        co_await AlertBox::showAlert("No tickets found", "Alert");
}

} // namespace vanu
