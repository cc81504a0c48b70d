// "Time-Sheet": a tile for each member of staff with their state and the time worked on the
// day, where they clock in and out and take breaks, and the print of today's time sheet.
#pragma once

#include "model/staff_object.h"
#include "ui/list_view.h"
#include "ui/page.h"

namespace vanu {

namespace ui {
class Button;
}

class AttendanceUI : public ui::Page {
public:
    AttendanceUI();

protected:
    void opened() override;
    void closed() override;

private:
    [[nodiscard]] Task<> loadData();
    [[nodiscard]] Task<> pickDay();
    [[nodiscard]] Task<> act(StaffObject member);
    [[nodiscard]] Task<> printl();
    void showDay();

    QDate m_day;
    ui::Button* m_dayButton;
    ui::ListOf<StaffObject>* m_tiles;
    Timer m_refresh;
    Timer m_lifetime;
};

} // namespace vanu
