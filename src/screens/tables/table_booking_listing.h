// The back office's bookings on a month calendar, one status at a time.
#pragma once

#include "services/tables/booking.h"
#include "ui/page.h"

#include <QDate>

namespace vanu {

namespace ui {
class Button;
class MonthCalendar;
} // namespace ui

class TableBookingListing : public ui::Page {
public:
    TableBookingListing();

protected:
    void opened() override;

private:
    [[nodiscard]] QWidget* statusBar();
    [[nodiscard]] Task<> loadData(QString status);
    [[nodiscard]] Task<> openDay(QDate day);
    [[nodiscard]] std::vector<Booking> bookingsOn(QDate day) const;
    void showOnly(const QWidget* state);

    QString m_status = bookingStatuses::pending;
    std::vector<Booking> m_bookings;
    int m_lastRequest = 0;
    std::vector<std::pair<QString, ui::Button*>> m_tabs;
    ui::MonthCalendar* m_calendar;
    QWidget* m_loaded;
    QWidget* m_loading;
    QWidget* m_failed;
};

} // namespace vanu
