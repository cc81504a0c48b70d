// One day's bookings of one status, by the hour, to accept, reject or print.
#pragma once

#include "services/tables/booking.h"
#include "ui/page.h"

class QBoxLayout;

namespace vanu {

class TableBookingDay : public ui::Page {
public:
    TableBookingDay(std::vector<Booking> bookings, QString status);

private:
    void showBookings();
    [[nodiscard]] QWidget* card(const Booking& booking);
    [[nodiscard]] QLayout* decisions(const QString& bookingId);
    /// A booking that has changed its status leaves the page.
    [[nodiscard]] Task<> decide(QString bookingId, QString status);

    std::vector<Booking> m_bookings;
    QString m_status;
    QBoxLayout* m_blocks;
};

} // namespace vanu
