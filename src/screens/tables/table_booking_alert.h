// Rings over whatever is open when a guest has just booked a table.
#pragma once

#include "services/tables/booking.h"
#include "ui/dialog.h"

namespace vanu {

/// A tap anywhere but on its buttons closes it and leaves the booking pending.
class TableBookingAlert : public ui::Dialog {
public:
    explicit TableBookingAlert(const Json& payload);

protected:
    void opened() override;
    void mousePressEvent(QMouseEvent*) override { m_pressed = true; }
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] Task<> answer(QString status);

    Booking m_booking;
    bool m_pressed = false;
};

} // namespace vanu
