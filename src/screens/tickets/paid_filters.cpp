/*
 * Holds the search fields for settled tickets and turns them into a filter. The owner calls
 * checkedPeriod first, which validates the two dates and tells staff what is wrong, and passes the
 * period to filterFor, which adds the names and the status toggles. The panel runs no query
 * itself: it calls the search action from the button or a text field, and the other action from
 * the toggles.
 */
#include "screens/tickets/paid_filters.h"

#include "base/clock.h"
#include "ui/alert_box.h"
#include "ui/label.h"
#include "ui/month_calendar.h"

namespace vanu {
namespace {

using ui::Icon;

QDate dateIn(const ui::TextField& field)
{
    // Text that is empty or not an ISO date gives an invalid QDate, which checkedPeriod tests for.
    return QDate::fromString(field.text(), Qt::ISODate);
}

ui::TextField* dateField(const QString& hint)
{
    auto* field = new ui::TextField({.hint = hint,
                                     .text = Clock::now().date().toString(Qt::ISODate),
                                     .icon = Icon::CalendarMonth,
                                     .keypadOnly = true});
    field->onTap([field, hint]() -> Task<> {
        // Opens on the date now in the field. Dismissing the picker gives no day and leaves the
        // text alone.
        const std::optional<QDate> day = co_await ui::pickDate(
            hint, {.first = {1900, 1, 1}, .last = {2100, 1, 1}, .selected = dateIn(*field)});
        if (day)
            field->setText(day->toString(Qt::ISODate));
    });
    return field;
}

ui::Toggle* statusToggle(const QString& text, const ui::Action& toggled)
{
    // Starts switched on, so the first filter includes all three statuses. The new state is not
    // passed on, as filterFor reads the toggles when needed.
    return new ui::Toggle(text, true, [toggled](bool) { return toggled(); });
}

} // namespace

PaidFilters::PaidFilters(const ui::Action& search, const ui::Action& statusToggled)
    : Panel(nullptr),
      m_start(dateField("Start Date")),
      m_end(dateField("End Date")),
      m_customer(new ui::TextField({.hint = "Customer name", .icon = Icon::Person})),
      m_invoice(new ui::TextField({.hint = "Invoice number", .icon = Icon::Tag})),
      m_withVoid(statusToggle("Void", statusToggled)),
      m_withRefund(statusToggle("Refund", statusToggled)),
      m_withPaid(statusToggle("Paid", statusToggled))
{
    m_customer->onSubmit(search);
    m_invoice->onSubmit(search);
    QWidget* finer = ui::group(ui::column(
        {ui::row({m_customer, m_invoice}),
         ui::row({m_withVoid, m_withRefund, m_withPaid, ui::stretch()}, {.between = 32})}));
    finer->hide();
    // Created without an action because the action needs the button's own pointer, which exists
    // from here on.
    ui::Button* fold = ui::iconButton(Icon::Tune, "More filters", {});
    fold->setAction([fold, finer] {
        // The button's selected state is the record of whether the filters are open. Folding them
        // away does not reset them, so hidden values still count in a search.
        fold->setSelected(!fold->isSelected());
        finer->setVisible(fold->isSelected());
    });
    QLayout* days = ui::row({ui::grow(m_start), ui::label("To", ui::text::muted), ui::grow(m_end),
                             ui::button({.text = "Search", .icon = Icon::Search}, search), fold});
    setAccessibleName("Filters");
    setLayout(ui::column({days, finer}, {.around = 12}));
}

PaidTicketFilter PaidFilters::filterFor(const Period& period) const
{
    // Takes the period as an argument instead of reading the dates, so a caller can also ask for a
    // range that has not come from the fields.
    return {.period = period,
            .customer = m_customer->text(),
            .invoice = m_invoice->text(),
            .withVoid = m_withVoid->isChecked(),
            .withRefund = m_withRefund->isChecked(),
            .withPaid = m_withPaid->isChecked()};
}

std::optional<Period> PaidFilters::checkedPeriod() const
{
    const QDate start = dateIn(*m_start);
    const QDate end = dateIn(*m_end);
    // Validity is tested before order, since comparing an invalid date would say nothing useful.
    if (!start.isValid() || !end.isValid())
        Toast::show("Please select Date");
    else if (start > end)
        Toast::show("start date must be lower than end date");
    else
        return Period{start.startOfDay(), end.addDays(1).startOfDay()};
    return std::nullopt;
}

} // namespace vanu
