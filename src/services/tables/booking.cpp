/*
 * Turns the back office's list entries and the event server's notices into the same Booking, then
 * prints bookings or groups them by hour. Both sources pass through fromJson, which uses one table
 * of key names, so a new text field needs a row there. Grouping relies on hour, which gives
 * nothing for a time it cannot parse.
 */
#include "services/tables/booking.h"

#include "services/printing/printer_commands.h"

#include <QTime>

#include <algorithm>

namespace vanu {
namespace {

struct BookingKeys {
    QString Booking::* field;
    const char* inList;
    const char* inEvent;
};

constexpr BookingKeys bookingKeys[] = {
    {&Booking::date, "reservation_date", "date"}, {&Booking::time, "reservation_time", "time"},
    {&Booking::people, "person_count", "person"}, {&Booking::name, "customer_name", "name"},
    {&Booking::email, "customer_email", "email"}, {&Booking::phone, "customer_phone", "phone"},
    {&Booking::notes, "notes", "comments"},
};

QString textUnder(const Json& json, const char* key)
{
    const Json& value = member(json, key);
    return value.is_null() ? QString() : textOf(value);
}

} // namespace

Booking Booking::fromJson(const Json& json)
{
    Booking booking{.id = textUnder(json, "reservation_id")};
    // The list's key wins, and the event's key is tried when that value is null. An entry without
    // "person_count" but with "person" 4 thus still fills people.
    for (const auto& [field, inList, inEvent] : bookingKeys)
        booking.*field = textUnder(json, member(json, inList).is_null() ? inEvent : inList);
    return booking;
}

Booking Booking::fromEvent(const Json& payload)
{
    Booking booking = fromJson(member(payload, "data"));
    // An event carries its id beside "data" and under another key, so this replaces whatever
    // fromJson put there.
    booking.id = textUnder(payload, "reserve_id");
    return booking;
}

std::optional<std::vector<Booking>> Booking::listFrom(const std::optional<Json>& reply)
{
    // An empty array passes this test and gives an empty list, which callers can tell from a reply
    // without a list.
    if (!reply || !member(*reply, "data").is_array())
        return std::nullopt;
    std::vector<Booking> bookings;
    for (const Json& entry : member(*reply, "data"))
        bookings.push_back(fromJson(entry));
    return bookings;
}

std::optional<int> Booking::hour() const
{
    // The seconds are required: "18:30:00" gives 18, but "18:30" gives nothing.
    const QTime moment = QTime::fromString(time, "H:mm:ss");
    return moment.isValid() ? std::optional(moment.hour()) : std::nullopt;
}

QByteArray Booking::printout() const
{
    const escpos::Style large{.bold = true, .align = escpos::Align::Centre, .size = {2, 2}};
    escpos::Generator paper = newPrintout();
    paper.text("Table Booking", large);
    paper.rule(u'-', 48);
    for (const QString& line : QStringList{"On : " + date, "@ : " + time,
                                           "For " + people + " people", name, email, phone, notes})
        paper.text(line, large);
    paper.feed(4);
    paper.cut();
    return paper.bytes();
}

std::vector<BookingHour> groupByHour(const std::vector<Booking>& bookings)
{
    std::vector<BookingHour> groups;
    for (const Booking& booking : bookings) {
        const std::optional<int> hour = booking.hour();
        auto group = std::ranges::find(groups, hour, &BookingHour::hour);
        // The new group goes in at the end, and insert returns its iterator, since the old one may
        // be invalid after the vector grows.
        if (group == groups.end())
            group = groups.insert(group, {.hour = hour});
        group->bookings.push_back(booking);
    }
    // The rotation moves just this group and keeps the others in order: hours 19, none, 18 become
    // 19, 18, none.
    const auto unreadable = std::ranges::find(groups, std::optional<int>(), &BookingHour::hour);
    if (unreadable != groups.end())
        std::rotate(unreadable, unreadable + 1, groups.end());
    return groups;
}

} // namespace vanu
