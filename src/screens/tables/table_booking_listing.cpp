/*
 * Shows bookings on a calendar, one status at a time, with the number of bookings marked on each
 * day. Opening the page, tapping a status tab and returning from a day all lead to loadData(),
 * which shows a spinner and then either the calendar or a failure icon. The calendar holds no
 * bookings itself: its markers and the day page both ask bookingsOn(), which filters the list last
 * loaded. Loads may overlap, and only the latest may change the page.
 */
#include "screens/tables/table_booking_listing.h"

#include "base/registry.h"
#include "screens/tables/table_booking_day.h"
#include "services/backoffice/sync_controller.h"
#include "ui/app_bar.h"
#include "ui/label.h"
#include "ui/month_calendar.h"
#include "ui/navigator.h"
#include "ui/progress.h"

namespace vanu {
namespace {

struct StatusTab {
    const char* text;
    ui::Icon icon;
    const char* status;
};

constexpr StatusTab statusTabs[] = {
    {"Pending", ui::Icon::HourglassBottom, bookingStatuses::pending},
    {"Accepted", ui::Icon::EventAvailable, bookingStatuses::accepted},
    {"Rejected", ui::Icon::EventBusy, bookingStatuses::rejected},
};

} // namespace

TableBookingListing::TableBookingListing()
    : m_loading(new ui::Spinner),
      m_failed(new ui::IconLabel(ui::Icon::CloudOff, ui::Tone::Line, 96))
{
    // The calendar runs from the first day of this year to the last of the next, so bookings
    // outside those two years have no day to appear on.
    const int year = Clock::now().date().year();
    m_calendar = new ui::MonthCalendar(
        {.first = {year, 1, 1},
         .last = {year + 1, 12, 31},
         .markers = [this](QDate day) { return static_cast<int>(bookingsOn(day).size()); }},
        [this](QDate day) { return openDay(day); });
    m_loaded = new ui::Panel(ui::row({m_calendar}, {.around = ui::padding}));

    QLayout* body = ui::row(
        {m_loaded, ui::aligned(m_loading, Qt::AlignCenter), ui::aligned(m_failed, Qt::AlignCenter)},
        {.around = ui::padding});
    setLayout(ui::column({new ui::AppBar("Table Bookings"), ui::grow(ui::group(body)), statusBar()},
                         {.between = 0}));
}

void TableBookingListing::opened()
{
    launch([this] { return loadData(m_status); });
}

QWidget* TableBookingListing::statusBar()
{
    QBoxLayout* bar = ui::row({});
    bar->setContentsMargins(ui::padding, 12, ui::padding, 12);
    for (const StatusTab& tab : statusTabs) {
        // Not the button's own task, which would keep it from taking the next tap.
        ui::Button* button =
            ui::button({.text = tab.text, .icon = tab.icon, .height = 56},
                       [this, tab] { launch([this, tab] { return loadData(tab.status); }); });
        bar->addWidget(button, 1);
        // Kept so that loadData() can mark the button that belongs to the current status.
        m_tabs.emplace_back(tab.status, button);
    }
    return new ui::Panel(bar, ui::Tone::Surface, 0);
}

Task<> TableBookingListing::loadData(QString status)
{
    // Set before the wait, so that the tabs show the tapped status at once and openDay() passes on
    // the latest choice.
    m_status = status;
    for (const auto& [tabStatus, button] : m_tabs)
        button->setSelected(tabStatus == status);
    showOnly(m_loading);

    // Each load takes a number and gives up if a later one has started. Tap Pending (1), then
    // Accepted (2): the reply to 1 finds 2 in the counter and is dropped, whichever reply comes
    // first.
    const int request = ++m_lastRequest;
    const auto bookings =
        Booking::listFrom(co_await Registry::find<SyncController>().getTableBookings(status));
    if (request != m_lastRequest)
        co_return;
    // A failed load empties the list, so old markers do not linger. An empty but successful reply
    // still shows the calendar, just without markers.
    m_bookings = bookings.value_or(std::vector<Booking>());
    m_calendar->refresh();
    showOnly(bookings ? m_loaded : m_failed);
}

Task<> TableBookingListing::openDay(QDate day)
{
    // The day page changes only its own copy, so the list is loaded again on return to bring the
    // markers up to date, unless this page has been closed meanwhile.
    co_await navigator().show<TableBookingDay>(bookingsOn(day), m_status);
    if (!isClosed())
        co_await loadData(m_status);
}

std::vector<Booking> TableBookingListing::bookingsOn(QDate day) const
{
    // Dates are compared as text in the form yyyy-MM-dd; a booking whose date is written in
    // another way matches no day.
    const QString date = day.toString(Qt::ISODate);
    std::vector<Booking> bookings;
    std::ranges::copy_if(m_bookings, std::back_inserter(bookings),
                         [&](const Booking& booking) { return booking.date == date; });
    return bookings;
}

void TableBookingListing::showOnly(const QWidget* state)
{
    for (QWidget* widget : {m_loaded, m_loading, m_failed})
        widget->setVisible(widget == state);
}

} // namespace vanu
