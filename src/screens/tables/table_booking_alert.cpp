/*
 * Shows a booking that arrived as an event, rings once on opening, and lets staff accept or
 * decline it on the spot. Both buttons go through answer(), which leaves the sending and any
 * failure message to answerBooking(). An accepted booking is printed; a declined one is not.
 */
#include "screens/tables/table_booking_alert.h"

#include "base/registry.h"
#include "screens/tables/booking_answer.h"
#include "services/links/alert_notification.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace vanu {
namespace {

// Rows appear in this order. A further text field of the booking needs only a line here, as the
// constructor loops over the table.
constexpr std::pair<const char*, QString Booking::*> shownFields[] = {
    {"Number of people", &Booking::people},
    {"Date", &Booking::date},
    {"Time", &Booking::time},
    {"Notes", &Booking::notes},
    {"Customer Email", &Booking::email},
    {"Customer Phone", &Booking::phone},
};

} // namespace

TableBookingAlert::TableBookingAlert(const Json& payload)
    : Dialog({.title = "Table Booking", .width = 560}), m_booking(Booking::fromEvent(payload))
{
    QBoxLayout* rows = ui::column({}, {.between = 12});
    for (const auto& [name, field] : shownFields) {
        rows->addLayout(ui::row({ui::withWidth(160, ui::label(name, ui::text::muted)),
                                 ui::grow(ui::paragraph(m_booking.*field, ui::text::title))}));
    }
    addContent(new ui::ScrollArea(rows));
    addButton({.text = "Accept", .icon = ui::Icon::Check, .style = ui::ButtonStyle::Success},
              [this] { return answer(bookingStatuses::accepted); });
    addButton({.text = "Decline", .icon = ui::Icon::Close, .style = ui::ButtonStyle::Danger},
              [this] { return answer(bookingStatuses::rejected); });
}

void TableBookingAlert::opened()
{
    Registry::find<AlertNotification>().playNotificationSingle();
}

void TableBookingAlert::mouseReleaseEvent(QMouseEvent*)
{
    // Only a press and release that both reach the dialog close it. A finger already down when the
    // alert pops up gives a release without a press, and the alert stays.
    if (std::exchange(m_pressed, false))
        close();
}

Task<> TableBookingAlert::answer(QString status)
{
    // When the answer was not taken the dialog stays open, so staff can try again.
    if (!co_await answerBooking(m_booking.id, status))
        co_return;
    close();
    if (status == bookingStatuses::accepted)
        printToPrinterTableBooking(m_booking);
}

} // namespace vanu
