/*
 * Shows a list of bookings handed over at construction, grouped by hour, with a card for each. The
 * page works on its own copy and never loads anything: once a decision is taken, the booking is
 * removed from that copy and all blocks are rebuilt. The caller's list therefore goes stale and
 * must be reloaded after the page closes. The status tells which decisions still make sense and is
 * assumed to be shared by all bookings passed in.
 */
#include "screens/tables/table_booking_day.h"

#include "screens/tables/booking_answer.h"
#include "ui/app_bar.h"
#include "ui/label.h"

namespace vanu {
namespace {

using ui::Icon;
using ui::Tone;

constexpr int widestCard = 760;

QLayout* detail(Icon icon, const QString& text)
{
    return ui::row({new ui::IconLabel(icon, Tone::Muted, 20), ui::grow(ui::label(text))});
}

// Contact details get three parts of the free width and date and time two, since email addresses
// run longer. The people count keeps a fixed square beside them.
QLayout* details(const Booking& booking)
{
    auto* people =
        new ui::Panel(ui::column({ui::aligned(new ui::IconLabel(Icon::People), Qt::AlignCenter),
                                  ui::label(booking.people, ui::text::strong, Qt::AlignCenter)},
                                 {.between = 0, .around = ui::gap}),
                      Tone::Raised, ui::cornerRadius);
    people->setFixedSize(64, 64);
    return ui::row({ui::grow(ui::column({detail(Icon::Email, booking.email),
                                         detail(Icon::Phone, booking.phone)}),
                             3),
                    ui::grow(ui::column({detail(Icon::CalendarMonth, booking.date),
                                         detail(Icon::Schedule, booking.time)}),
                             2),
                    people},
                   {.between = ui::padding});
}

QWidget* notes(const Booking& booking)
{
    ui::Label* text = booking.notes.isEmpty() ? ui::paragraph("No Notes", ui::text::muted)
                                              : ui::paragraph(booking.notes);
    return new ui::Panel(ui::row({text}, {.around = 12}), Tone::Background, ui::cornerRadius);
}

} // namespace

TableBookingDay::TableBookingDay(std::vector<Booking> bookings, QString status)
    : m_bookings(std::move(bookings)),
      m_status(std::move(status)),
      m_blocks(ui::column({}, {.between = 12}))
{
    QWidget* blocks = ui::group(m_blocks);
    // The large share of 100 lets the cards grow up to this width, and the surplus goes to both
    // sides. With 1000 available, about 120 stays free on each side.
    blocks->setMaximumWidth(widestCard);
    auto* centred =
        ui::row({ui::stretch(), ui::grow(blocks, 100), ui::stretch()}, {.around = ui::padding});
    setLayout(ui::column({new ui::AppBar("Days Bookings"), ui::grow(new ui::ScrollArea(centred))},
                         {.between = 0}));
    showBookings();
}

// Clears and rebuilds everything from the list, so hour headings whose last booking has gone
// disappear by themselves.
void TableBookingDay::showBookings()
{
    ui::clear(*m_blocks);
    if (m_bookings.empty()) {
        // Together with the stretch at the end of the method this centres the message vertically.
        // When there are bookings, only the end stretch remains and the cards sit at the top.
        m_blocks->addStretch();
        m_blocks->addWidget(new ui::IconLabel(Icon::EventAvailable, Tone::Line, 48), 0,
                            Qt::AlignCenter);
        m_blocks->addWidget(ui::label("No bookings on this day", ui::text::muted, Qt::AlignCenter));
    }
    for (const auto& [hour, bookings] : groupByHour(m_bookings)) {
        // An hour of 18 reads "18 Hours"; bookings grouped without an hour come under "Other
        // times".
        m_blocks->addWidget(ui::label(hour ? QString::number(*hour) + " Hours" : "Other times",
                                      ui::text::headline.in(Tone::Danger)));
        for (const Booking& booking : bookings)
            m_blocks->addWidget(card(booking));
    }
    m_blocks->addStretch();
}

QWidget* TableBookingDay::card(const Booking& booking)
{
    // The print action captures a copy of the booking, because the reference passed in belongs to
    // the temporary groups of showBookings() and is gone before any tap.
    QLayout* title = ui::row(
        {ui::grow(ui::label(booking.name, ui::text::title)),
         ui::iconButton(Icon::Print, "Print", [booking] { printToPrinterTableBooking(booking); }),
         new ui::IconLabel(Icon::MoreVert)});
    auto* made = new ui::Panel(
        ui::column({title, ui::divider(), details(booking), notes(booking), decisions(booking.id)},
                   {.between = 12, .around = ui::padding}));
    made->setAccessibleName("Booking of " + booking.name);
    return made;
}

QLayout* TableBookingDay::decisions(const QString& bookingId)
{
    // The decision that equals the page's status is left out: accepted bookings offer only Reject,
    // rejected ones only Accept, and pending ones both. The inner capture copies the id and
    // status, as the button outlives this call.
    const auto decision = [&](ui::ButtonOptions options, const QString& status) {
        return ui::grow(m_status == status ? nullptr : ui::button(options, [=, this] {
            return decide(bookingId, status);
        }));
    };
    return ui::row(
        {decision({.text = "Accept", .icon = Icon::Check, .style = ui::ButtonStyle::Success},
                  bookingStatuses::accepted),
         decision({.text = "Reject", .icon = Icon::Close, .style = ui::ButtonStyle::Danger},
                  bookingStatuses::rejected)},
        {.between = 12});
}

// Both strings are taken by value because they are used after the wait, and showBookings() then
// clears the card whose button started this task.
Task<> TableBookingDay::decide(QString bookingId, QString status)
{
    // A refused or failed answer leaves the list and the cards untouched.
    if (!co_await answerBooking(bookingId, status))
        co_return;
    std::erase_if(m_bookings, [&](const Booking& booking) { return booking.id == bookingId; });
    showBookings();
}

} // namespace vanu
