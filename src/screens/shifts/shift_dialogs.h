// The questions that stand between "End Shift" and the end: unpaid tickets, and staff who are
// still clocked in.
#pragma once

#include "model/attendance_object.h"
#include "ui/dialog.h"

class QBoxLayout;

namespace vanu {

namespace ui {
class Toggle;
}

/// True stops the end of the shift; false goes on with the tickets left unpaid.
class VoidUnpaidOnEndShift : public ui::DialogOf<bool> {
public:
    VoidUnpaidOnEndShift();

private:
    void showButtons();

    ui::Toggle* m_endWithUnpaid;
    std::vector<ui::Button*> m_plain;
    std::vector<ui::Button*> m_ticked;
};

/// True to look again; false to keep the shift open.
class StaffForceClockout : public ui::DialogOf<bool> {
public:
    StaffForceClockout(std::vector<AttendanceObject> records, QDate day);

private:
    void showRows();
    [[nodiscard]] Task<> checkoutTimeSelecter(AttendanceObject record);

    std::vector<AttendanceObject> m_records;
    QDate m_day;
    QBoxLayout* m_rows;
};

} // namespace vanu
