// A guest's reservation of a table. The back office keeps these; the terminal stores none.
#pragma once

#include "base/json.h"

#include <QByteArray>

namespace vanu {

namespace bookingStatuses {
inline constexpr char pending[] = "PENDING";
inline constexpr char accepted[] = "ACCEPT";
inline constexpr char rejected[] = "REJECT";
} // namespace bookingStatuses

/// Everything is text as the guest or the back office wrote it, and empty when it is missing.
struct Booking {
    QString id;
    /// "yyyy-MM-dd".
    QString date;
    QString time;
    QString people;
    QString name;
    QString email;
    QString phone;
    QString notes;

    /// An entry of the back office's list.
    [[nodiscard]] static Booking fromJson(const Json& json);
    /// What the event server sends when a guest has just booked.
    [[nodiscard]] static Booking fromEvent(const Json& payload);
    /// Nothing when no list came.
    [[nodiscard]] static std::optional<std::vector<Booking>>
    listFrom(const std::optional<Json>& reply);

    /// On the 24-hour clock; nothing when the time cannot be read.
    [[nodiscard]] std::optional<int> hour() const;
    /// For the receipt printer.
    [[nodiscard]] QByteArray printout() const;
};

struct BookingHour {
    std::optional<int> hour;
    std::vector<Booking> bookings;
};

/// In the order in which each hour first occurs, with the unreadable times last.
[[nodiscard]] std::vector<BookingHour> groupByHour(const std::vector<Booking>& bookings);

} // namespace vanu
